/*
 * Checks the exact bytes of registerCsv's export: a header and then one row per practice, fields
 * split by semicolons, lines ending in CR LF. Times are turned from UTC into local time, the
 * operation set is written as its title or, when it has none, as its number, and "sì"/"no" stand
 * for completed. Text that a spreadsheet would take for a formula gets a leading apostrophe, and
 * text with a separator, quote or line break is quoted with inner quotes doubled. readBackByPython
 * parses a written file with python3's csv module to check that the fields come back as meant;
 * fileName checks the name given to the export.
 */
#include "register/RegisterCsv.h"

#include "core/OperationSets.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

// The export as a spreadsheet reads it. Runs with TZ=Europe/Rome (see CMakeLists.txt): records
// are in UTC, the file in local time.
class TestRegisterCsv : public QObject
{
    Q_OBJECT
private slots:
    // Stops the run early when TZ is not set as CMakeLists.txt sets it, since every expected time
    // depends on it.
    void initTestCase();
    void exactBytes();
    void onlyHeaderWhenEmpty();
    void oneField_data();
    void oneField();
    void readBackByPython();
    void fileName();
};

namespace {

// The first three bytes are the UTF-8 byte order mark, which Python's 'utf-8-sig' drops. Fourteen
// columns follow: the wrong answers and the log lines have no column.
const QByteArray kHeader = "\xEF\xBB\xBF"
                           "Alunno;Data;Inizio;Fine;Obiettivo;Livello;Operazioni;Esercizi;Esatte;"
                           "Aiuti;Interventi;Tempo (s);Giudizio;Completata\r\n";

// The id joins the pupil and the start second, so each practice made here has its own. The log
// line holds a semicolon, yet it never appears in the export.
PracticeRecord practice(qint64 pupil, QDateTime startedUtc, int seconds)
{
    PracticeRecord p;
    p.id = QStringLiteral("p%1-%2").arg(pupil).arg(startedUtc.toSecsSinceEpoch());
    p.pupilId = pupil;
    p.started = startedUtc;
    p.ended = startedUtc.addSecs(seconds);
    p.objective = 3;
    p.level = 2;
    p.operationSet = 1;
    p.exercises = 20;
    p.right = 17;
    p.wrong = 4;
    p.helps = 1;
    p.interventions = 2;
    p.totalSeconds = seconds;
    p.totalTime = QStringLiteral("6' 52\"");
    p.grade = QStringLiteral("BUONO");
    p.completed = true;
    p.logLines = {QStringLiteral("never; exported")};
    return p;
}

// Seconds are always 59, so a time printed as hh:mm is cut, not rounded: 07:58:59 UTC is shown as
// 08:58.
QDateTime utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, 59), QTimeZone::utc());
}

} // namespace

void TestRegisterCsv::initTestCase()
{
    // Without the zone the local times below would be another's.
    QCOMPARE(QDateTime(QDate(2026, 1, 15), QTime(12, 0), QTimeZone::utc()).toLocalTime().time(),
             QTime(13, 0));
}

void TestRegisterCsv::exactBytes()
{
    RegisterContents contents;
    contents.pupils = {Pupil{1, QStringLiteral("Nicolò D'Angelo"), true},
                       Pupil{2, QStringLiteral("Zoë"), false}};
    // Winter (UTC+1), across midnight UTC, and summer (UTC+2).
    PracticeRecord winter = practice(1, utc(2026, 1, 15, 7, 58), 412);
    PracticeRecord midnight = practice(2, utc(2026, 3, 28, 23, 30), 65);
    midnight.objective = 6;
    midnight.level = 4;
    midnight.operationSet = 7;
    midnight.right = 0;
    midnight.helps = 0;
    midnight.interventions = 0;
    midnight.grade = QStringLiteral("Non classificato");
    midnight.completed = false;
    PracticeRecord summer = practice(1, utc(2026, 6, 1, 22, 0), 3599);
    summer.operationSet = 9; // not one of the sets: its number
    contents.practices = {winter, midnight, summer};

    // Winter row: 07:58:59 UTC plus 412 s is 08:05:51 UTC, shown as 09:05 local. The second row
    // starts at 23:30:59 UTC on 28 March, which in local time is 00:30 on 29/03, still at UTC+1.
    // The summer row starts at 22:00:59 UTC, which is 00:00 on 02/06 at UTC+2, and 3599 s later is
    // 01:00.
    const QByteArray expected = kHeader
        + "Nicolò D'Angelo;15/01/2026;08:58;09:05;3;2;ADDIZIONI;20;17;1;2;412;BUONO;sì\r\n"
          "Zoë;29/03/2026;00:30;00:32;6;4;ADDIZIONI SOTTRAZIONI MOLTIPLICAZIONI DIVISIONI;20;0;"
          "0;0;65;Non classificato;no\r\n"
          "Nicolò D'Angelo;02/06/2026;00:00;01:00;3;2;9;20;17;1;2;3599;BUONO;sì\r\n";
    QCOMPARE(registerCsv(contents), expected);
}

void TestRegisterCsv::onlyHeaderWhenEmpty()
{
    QCOMPARE(registerCsv(RegisterContents{}), kHeader);
}

void TestRegisterCsv::oneField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written");
    // Text starting with =, +, -, @ or a tab gets a leading apostrophe; an = further in does not.
    QTest::newRow("plain") << QStringLiteral("Luca") << QByteArray("Luca");
    QTest::newRow("apostrophe") << QStringLiteral("D'Angelo") << QByteArray("D'Angelo");
    QTest::newRow("accents") << QStringLiteral("Àlvaro Perù") << QByteArray("Àlvaro Perù");
    QTest::newRow("equals") << QStringLiteral("=1+1") << QByteArray("'=1+1");
    QTest::newRow("plus") << QStringLiteral("+39 333") << QByteArray("'+39 333");
    QTest::newRow("minus") << QStringLiteral("-2") << QByteArray("'-2");
    QTest::newRow("at") << QStringLiteral("@somma") << QByteArray("'@somma");
    QTest::newRow("tab") << QStringLiteral("\tx") << QByteArray("'\tx");
    QTest::newRow("inner equals") << QStringLiteral("a=b") << QByteArray("a=b");
    // A semicolon, a quote or a line break makes the field quoted, with every inner quote doubled.
    QTest::newRow("semicolon") << QStringLiteral("Rossi; Bianchi")
                               << QByteArray("\"Rossi; Bianchi\"");
    QTest::newRow("quote") << QStringLiteral("Il \"capo\"") << QByteArray("\"Il \"\"capo\"\"\"");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << QByteArray("\"a\rb\"");
    // Both rules at once: the apostrophe goes inside the quotes.
    QTest::newRow("formula and semicolon") << QStringLiteral("=HYPERLINK(\"x\";\"y\")")
                                           << QByteArray("\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\"");
}

void TestRegisterCsv::oneField()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    RegisterContents contents;
    contents.pupils = {Pupil{7, name, true}};
    PracticeRecord p = practice(7, utc(2026, 1, 15, 7, 58), 412);
    p.grade = name; // the same rules for every text field
    contents.practices = {p};
    const QByteArray csv = registerCsv(contents);
    QVERIFY(csv.startsWith(kHeader));
    // The pupil's name is the first field, followed by the date.
    QVERIFY2(csv.mid(kHeader.size()).startsWith(written + ";15/01/2026;"), csv.constData());
    // The grade is the second to last field, before the completion flag.
    QVERIFY2(csv.endsWith(";412;" + written + ";sì\r\n"), csv.constData());
}

void TestRegisterCsv::readBackByPython()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Skipped, not failed, where python3 cannot be found.
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    RegisterContents contents;
    // The names mix the rules; the quoted CR LF must stay inside one row when read back.
    const QStringList names{QStringLiteral("Nicolò D'Angelo"),
                            QStringLiteral("=cmd|' /C calc'!A0"),
                            QStringLiteral("Rossi; \"Bobby\""),
                            QStringLiteral("riga\r\ndue"),
                            QStringLiteral("-Zoë"),
                            QStringLiteral("@Ugo\tBassi")};
    for (int i = 0; i < names.size(); ++i) {
        contents.pupils << Pupil{i + 1, names.at(i), i % 2 == 0};
        // Day 10+i at 08:05:59 UTC is 10:05 in May (UTC+2); 100+i seconds later is 08:07:39 to
        // 08:07:44 UTC, hence 10:07 below.
        PracticeRecord p = practice(i + 1, utc(2026, 5, 10 + i, 8, 5), 100 + i);
        p.objective = i + 1;
        p.level = i % 4 + 1;
        p.operationSet = i + 1;
        p.completed = i % 2 == 0;
        contents.practices << p;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registro.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(registerCsv(contents));
    file.close();

    // Python's csv module, as a spreadsheet would read it: every row as one JSON line.
    QProcess reader;
    // Python's csv module needs newline='' to keep a CR LF inside a quoted field as part of that
    // field.
    reader.start(python,
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                 "    for row in csv.reader(f, delimiter=';'):\n"
                                 "        print(json.dumps(row))\n"),
                  path});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    QList<QStringList> rows;
    // json.dumps writes each row on one line, escaping its line breaks, so splitting the output on
    // line feeds gives one row per line.
    for (const QByteArray &line : reader.readAllStandardOutput().split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList row;
        for (const QJsonValue &v : QJsonDocument::fromJson(line).array())
            row << v.toString();
        rows << row;
    }
    // The header plus one row per practice: the quoted CR LF did not split a row.
    QCOMPARE(rows.size(), names.size() + 1);
    QCOMPARE(rows.first().join(u'|'),
             QStringLiteral("Alunno|Data|Inizio|Fine|Obiettivo|Livello|Operazioni|Esercizi|"
                            "Esatte|Aiuti|Interventi|Tempo (s)|Giudizio|Completata"));
    // What the reader gets back: formula-like names keep the apostrophe as text, the others come
    // back unchanged once unquoted.
    const QStringList guarded{QStringLiteral("Nicolò D'Angelo"),
                              QStringLiteral("'=cmd|' /C calc'!A0"),
                              QStringLiteral("Rossi; \"Bobby\""),
                              QStringLiteral("riga\r\ndue"),
                              QStringLiteral("'-Zoë"),
                              QStringLiteral("'@Ugo\tBassi")};
    for (int i = 0; i < names.size(); ++i) {
        const QStringList expected{guarded.at(i),
                                   QStringLiteral("%1/05/2026").arg(10 + i),
                                   QStringLiteral("10:05"),
                                   QStringLiteral("10:07"),
                                   QString::number(i + 1),
                                   QString::number(i % 4 + 1),
                                   *operationSetTitle(i + 1),
                                   QStringLiteral("20"),
                                   QStringLiteral("17"),
                                   QStringLiteral("1"),
                                   QStringLiteral("2"),
                                   QString::number(100 + i),
                                   QStringLiteral("BUONO"),
                                   i % 2 == 0 ? QStringLiteral("sì") : QStringLiteral("no")};
        QCOMPARE(rows.at(i + 1), expected);
    }
}

void TestRegisterCsv::fileName()
{
    // The date is written year, month, day, each padded with zeros.
    QCOMPARE(registerCsvFileName(QDate(2026, 3, 9)), QStringLiteral("registro-2026-03-09.csv"));
}

QTEST_GUILESS_MAIN(TestRegisterCsv)
#include "tst_RegisterCsv.moc"
