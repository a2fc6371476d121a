#include "ResultsFixture.h"
#include "support/Fakes.h"
#include "support/ScreenFixture.h"

#include "platform/QtPrinter.h"
#include "platform/TextFiles.h"
#include "screens/common/Program.h"
#include "screens/results/FrmAttestato.h"
#include "screens/results/FrmStampaEsercizio.h"

#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPointsPerTwip = 1.0 / 20.0;
// The saved page's printable area starts 5 mm from the paper's edges.
constexpr double kMarginPt = 5.0 / 25.4 * 72.0;

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word
{
    QString text;
    double xMin;
    double yMin;
};

// Words of a PDF with their boxes, in points from the page's top-left.
std::vector<Word> wordsOf(const QString &pdf)
{
    static const char *const pattern
        = R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re";
    static const QRegularExpression word(QString::fromLatin1(pattern));
    std::vector<Word> words;
    const QString html = run(QStringLiteral("pdftotext"), {u"-bbox"_s, pdf, u"-"_s});
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

std::vector<Word> wordsNamed(const std::vector<Word> &words, const QString &text)
{
    std::vector<Word> found;
    for (const Word &w : words) {
        if (w.text == text)
            found.push_back(w);
    }
    return found;
}

} // namespace

class TestQtPrinter : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    FakeClock clock;
    ScriptedRandom random;
    MessageRecorder messages;
    std::unique_ptr<FolderFiles> files;
    std::unique_ptr<QtPrinter> printer;
    std::unique_ptr<Program> program;
    QString pdf;

private slots:
    void init()
    {
        pdf = dir.filePath(QStringLiteral("page.pdf"));
        QFile::remove(pdf);
        files = std::make_unique<FolderFiles>(dir.path());
        printer = std::make_unique<QtPrinter>(QtPrinter::PdfFile{pdf});
        program = std::make_unique<Program>(Services{clock, random, *printer, messages, *files},
                                            QStringLiteral("operazioni"));
        program->setModalWaits(false);
        messages.shown.clear();
    }
    void cleanup()
    {
        program.reset();
        printer.reset();
        flushDeletes();
    }

    void offersCourierAsAFixedPitchFont()
    {
        const QStringList fonts = QtPrinter::printerFonts();
        QVERIFY(fonts.contains(QStringLiteral("Courier")));
        QVERIFY(fonts.contains(QStringLiteral("Courier New")));
        QVERIFY(fonts.indexOf(QStringLiteral("Courier"))
                < fonts.indexOf(QStringLiteral("Courier New")));
        QCOMPARE(printer->fontCount(), int(fonts.size()));
        QCOMPARE(printer->fontName(fonts.indexOf(QStringLiteral("Courier"))),
                 QStringLiteral("Courier"));
        QVERIFY(printer->fontName(printer->fontCount()).isEmpty());
    }

    void printsTheExerciseListIntoAPdf()
    {
        Stato &s = program->stato();
        fillLog(s, 30);
        s.nomeAlunno = QStringLiteral("Mario");
        s.tempiTotali[1] = QStringLiteral(" 84");
        auto *f = program->showForm<FrmStampaEsercizio>();
        pressOn(controlOf<QWidget>(f, QStringLiteral("Option1(2)")));
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(QFileInfo::exists(pdf));

        const QString text = run(QStringLiteral("pdftotext"), {u"-layout"_s, pdf, u"-"_s});
        const auto lines = text.split(QLatin1Char('\n'));
        QStringList expected{QStringLiteral("Nome Mario    Data di stampa 11/12/26"),
                             QStringLiteral("Esercizio n.1"),
                             QStringLiteral("Esercizio n.2"),
                             QStringLiteral("Esercizio n.3"),
                             QStringLiteral("Eser. n.1: Tempo tot.  84 secondi"),
                             QStringLiteral("Eser. n.2: Tempo tot.  secondi"),
                             QStringLiteral("Eser. n.3: Tempo tot.  secondi")};
        for (int i = 1; i <= 30; ++i)
            expected << logLine(i);
        // Reading back merges runs of blanks; the columns are checked by position below.
        for (const QString &line : expected) {
            QVERIFY2(
                std::any_of(lines.begin(), lines.end(),
                            [&](const QString &l) { return l.simplified() == line.simplified(); }),
                qPrintable(QStringLiteral("missing: '%1' in\n%2").arg(line, text)));
        }

        // Positions: twips from the printable area's corner, y at the top of each line.
        const auto words = wordsOf(pdf);
        const auto name = wordsNamed(words, QStringLiteral("Nome"));
        QCOMPARE(name.size(), size_t(1));
        QVERIFY(qAbs(name[0].xMin - (kMarginPt + 1000 * kPointsPerTwip)) < 1.0);
        QVERIFY2(qAbs(name[0].yMin - (kMarginPt + 1000 * kPointsPerTwip)) < 2.0,
                 qPrintable(QString::number(name[0].yMin)));
        const auto totals = wordsNamed(words, QStringLiteral("Eser."));
        QCOMPARE(totals.size(), size_t(3));
        for (int k = 0; k < 3; ++k) {
            QVERIFY(qAbs(totals[k].xMin - (kMarginPt + 1000 * kPointsPerTwip)) < 1.0);
            QVERIFY2(qAbs(totals[k].yMin - (kMarginPt + (13000 + 500 * k) * kPointsPerTwip)) < 2.0,
                     qPrintable(QString::number(totals[k].yMin)));
        }
        // The list starts one empty line below y = 2000; thirty lines end above the totals.
        const auto blocks = wordsNamed(words, QStringLiteral("Esercizio"));
        QCOMPARE(blocks.size(), size_t(3));
        QVERIFY(blocks[0].yMin > kMarginPt + 2000 * kPointsPerTwip + 10);
        // A fixed-pitch font keeps the log's columns: every time stands at the same x.
        std::vector<double> timeColumns;
        for (const Word &w : words) {
            if (w.text.startsWith(QStringLiteral("(s.")))
                timeColumns.push_back(w.xMin);
        }
        QVERIFY(timeColumns.size() > 15);
        const auto [left, right] = std::minmax_element(timeColumns.begin(), timeColumns.end());
        QVERIFY2(*right - *left < 0.1,
                 qPrintable(QStringLiteral("%1 .. %2").arg(*left).arg(*right)));
        const auto last = wordsNamed(words, QStringLiteral("(s.30)"));
        QCOMPARE(last.size(), size_t(1));
        QVERIFY2(last[0].yMin + 12 < totals[0].yMin, qPrintable(QString::number(last[0].yMin)));

        // "Courier" was printed with an installed fixed-pitch font.
        const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(fonts.contains(QRegularExpression(QStringLiteral("Mono|Cousine"))),
                 qPrintable(fonts));
    }

    // A second printout of the same page looks like the first: bold is not carried over into
    // the next document's heading.
    void everyDocumentStartsFromThePrintersFont()
    {
        Stato &s = program->stato();
        fillLog(s, 10);
        s.nomeAlunno = QStringLiteral("Mario");
        auto *f = program->showForm<FrmStampaEsercizio>();
        QStringList fonts[2];
        for (QStringList &names : fonts) {
            pressOn(controlOf<QWidget>(f, QStringLiteral("Option1(2)")));
            QVERIFY(QFileInfo::exists(pdf));
            // name type encoding emb sub uni object ID, after two heading rows; no subset tag.
            const QStringList rows = run(QStringLiteral("pdffonts"), {pdf})
                                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                         .mid(2);
            for (const QString &row : rows)
                names << row.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
            names.sort();
            QFile::remove(pdf);
        }
        QVERIFY2(fonts[0].size() == 2, qPrintable(fonts[0].join(QLatin1Char(','))));
        QCOMPARE(fonts[1], fonts[0]);
    }

    void printsTheCardAsItsPicture()
    {
        Stato &s = program->stato();
        fillLog(s, 20);
        s.esatteValutazione = 17;
        s.nomeAlunno = QStringLiteral("mario");
        s.testoObiettivo = QStringLiteral("CALCOLO DEL RISULTATO");
        auto *f = program->showForm<FrmAttestato>();
        pressOn(controlOf<QWidget>(f, QStringLiteral("Option5(0)")));
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(QFileInfo::exists(pdf));

        // One image, pixel for pixel the card, at the card's own resolution, not recompressed.
        const QStringList rows = run(QStringLiteral("pdfimages"), {u"-list"_s, pdf})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                     .mid(2);
        QCOMPARE(rows.size(), 1);
        const QStringList cols = rows[0].simplified().split(QLatin1Char(' '));
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
        QCOMPARE(cols.value(3).toInt(), f->card().width());
        QCOMPARE(cols.value(4).toInt(), f->card().height());
        QVERIFY(cols.value(8) != QLatin1String("jpeg"));
        const double dpi = f->card().dotsPerMeterX() * 0.0254 * f->card().devicePixelRatio();
        QVERIFY2(qAbs(cols.value(12).toDouble() - dpi) < 1.5, qPrintable(rows[0]));
        // The card carries its texts as pixels only.
        QVERIFY(run(QStringLiteral("pdftotext"), {pdf, u"-"_s}).trimmed().isEmpty());
    }

    void abortedPageLeavesNoFile()
    {
        QVERIFY(printer->printLine(QStringLiteral("mezza pagina")));
        printer->abortDoc();
        QVERIFY(!QFileInfo::exists(pdf));
        QVERIFY(printer->printLine(QStringLiteral("pagina intera")));
        QVERIFY(printer->endDoc());
        QVERIFY(QFileInfo::exists(pdf));
    }

    void withoutPrinterSavesAPdfAndSaysWhere()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a system printer is set up; pages go to it");
        QTemporaryDir folder;
        QtPrinter fallback(messages, folder.path());
        QStringList saved;
        for (int page = 0; page < 2; ++page) {
            fallback.setDocumentName(QStringLiteral("esercizi-eseguiti"));
            QVERIFY(fallback.printLine(QStringLiteral("Esercizio n.1")));
            QVERIFY(fallback.endDoc());
            saved << fallback.lastPdfPath();
        }
        QCOMPARE(saved[0].section(QLatin1Char('/'), 0, -2), folder.path());
        QVERIFY(QFileInfo(saved[0]).fileName().startsWith(QStringLiteral("esercizi-eseguiti-")));
        QVERIFY(saved[0] != saved[1]);
        QVERIFY(QFileInfo::exists(saved[0]) && QFileInfo::exists(saved[1]));
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY(messages.shown[0].contains(QDir::toNativeSeparators(saved[0])));
    }
};

QTEST_MAIN(TestQtPrinter)
#include "tst_QtPrinter.moc"
