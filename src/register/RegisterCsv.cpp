/*
 * Writes the register as a semicolon-separated CSV for spreadsheets. Each practice becomes one
 * row, with the pupil's name looked up by id and the other columns taken from practiceFields().
 * Cells are guarded against formula starts and quoted where needed, rows end with CRLF, and the
 * text is UTF-8 with a byte-order mark.
 */
#include "register/RegisterCsv.h"

#include "register/PracticeFields.h"

#include <QHash>

namespace {

// Example: "=1" becomes "'=1", and a"b becomes "a""b" in quotes. The apostrophe is added before
// quoting, so it ends up inside the quotes.
QString field(QString text)
{
    // A spreadsheet runs a cell beginning with these as a formula.
    static const QString formulaStarts = QStringLiteral("=+-@\t");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(u'\'');
    // A cell is quoted only when it holds the separator, a quote or a line break.
    if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n')
        || text.contains(u'\r')) {
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        text = u'"' + text + u'"';
    }
    return text;
}

} // namespace

QByteArray registerCsv(const RegisterContents &contents)
{
    // A practice whose pupil is not in the list gets an empty name, because value() returns a
    // default string.
    QHash<qint64, QString> names;
    for (const Pupil &p : contents.pupils)
        names.insert(p.id, p.name);
    QString out = QStringLiteral("Alunno;Data;Inizio;Fine;Obiettivo;Livello;Operazioni;Esercizi;"
                                 "Esatte;Aiuti;Interventi;Tempo (s);Giudizio;Completata\r\n");
    // About 120 characters per row is only a size hint for the buffer.
    out.reserve(out.size() + contents.practices.size() * 120);
    for (const PracticeRecord &p : contents.practices) {
        const PracticeFields f = practiceFields(p);
        const QStringList fields{
            names.value(p.pupilId),
            f.date,
            f.started,
            f.ended,
            f.objective,
            f.level,
            f.operations,
            f.exercises,
            f.right,
            f.helps,
            f.interventions,
            f.seconds,
            f.grade,
            f.completed,
        };
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += u';';
            out += field(fields.at(i));
        }
        out += QLatin1String("\r\n");
    }
    // The UTF-8 byte-order mark lets a spreadsheet read the accented letters correctly.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QString registerCsvFileName(const QDate &day)
{
    return QStringLiteral("registro-%1.csv").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

RegisterCsvFile registerCsvFile(const RegisterContents &contents)
{
    // An unreadable register gives no bytes and a count of 0, and passes the reason on.
    if (contents.unreadable)
        return RegisterCsvFile{{}, 0, contents.unreadable};
    return RegisterCsvFile{registerCsv(contents), contents.practices.size(), std::nullopt};
}
