#include "ResultsFixture.h"
#include "ScreenWiring.h"
#include "support/Fakes.h"
#include "support/FileFixtures.h"
#include "support/PdfWords.h"
#include "support/ScreenFixture.h"

#include "interfaces/TextFiles.h"
#include "platform/PageCanvas.h"
#include "platform/QtPrinter.h"
#include "screens/common/Program.h"
#include "screens/results/FrmAttestato.h"
#include "screens/results/FrmStampaEsercizio.h"
#include "system/FolderFiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPointsPerTwip = 1.0 / 20.0;
// The saved page's printable area starts 5 mm from the paper's edges.
constexpr double kMarginPt = 5.0 / 25.4 * 72.0;

using Word = PdfWord;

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
    SoundRecorder sound;
    std::unique_ptr<FolderFiles> files;
    std::unique_ptr<QtPrinter> printer;
    std::unique_ptr<Program> program;
    QString pdf;

    // A printer with no print service to find: every page is saved as a PDF in `folder`.
    struct Fallback
    {
        QTemporaryDir folder;
        QtPrinter printer;
        explicit Fallback(MessageBox &messages)
            : printer(messages, folder.path())
        { }
        QStringList pdfs() const { return QDir(folder.path()).entryList({u"*.pdf"_s}); }
    };

private slots:
    void initTestCase()
    {
        // No system printer is seen by this test.
        qputenv("CUPS_SERVER", QFile::encodeName(dir.filePath(u"no-print-service"_s)));
    }

    void init()
    {
        pdf = dir.filePath(QStringLiteral("page.pdf"));
        QFile::remove(pdf);
        files = std::make_unique<FolderFiles>(dir.path());
        printer = std::make_unique<QtPrinter>(QtPrinter::PdfFile{pdf});
        program
            = std::make_unique<Program>(Services{clock, random, *printer, messages, *files, sound},
                                        QStringLiteral("operazioni"), makeScreen);
        program->setModalWaits(false);
        messages.shown.clear();
        clock.date = FakeClock().date;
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

    // Headings too long for the sheet shrink to the largest half-point size that fits; Courier
    // measured on the real page advances 0.6 of its size a character.
    void fitsAHeadingToThePrintableWidth_data()
    {
        QTest::addColumn<int>("chars");
        QTest::addColumn<double>("maxPoints");
        QTest::addColumn<double>("expected");
        QTest::newRow("short stays at its size") << 40 << 12.0 << 12.0;
        // 1000 + 81 x 0.6 x S x 20 <= 11338.6 gives S <= 10.63.
        QTest::newRow("81 characters at 12") << 81 << 12.0 << 10.5;
        QTest::newRow("63 characters at 16") << 63 << 16.0 << 13.5;
        QTest::newRow("nothing fits: the floor") << 2000 << 12.0 << 6.0;
    }
    void fitsAHeadingToThePrintableWidth()
    {
        QFETCH(int, chars);
        QFETCH(double, maxPoints);
        QFETCH(double, expected);
        const QString text(chars, QLatin1Char('M'));
        QVERIFY(printer->setFontName(QStringLiteral("Courier")));
        const double points = fitFontSize(*printer, text, 1000, maxPoints);
        QCOMPARE(points, expected);
        const double width = printer->textWidth(text);
        QVERIFY2(qAbs(width - chars * points * 12) <= chars * points * 12 * 0.01,
                 qPrintable(QString::number(width)));
        printer->abortDoc();
    }

    // The list's heading, with or without a name and with a four-digit year, lies inside the
    // page as the PDF is read back: every word ends left of the page's right edge.
    void headingStaysInsideThePage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no name") << QString();
        QTest::newRow("15 characters") << QStringLiteral("Massimiliano Be");
    }
    void headingStaysInsideThePage()
    {
        QFETCH(QString, name);
        Stato &s = program->stato();
        fillLog(s, 10);
        s.nomeAlunno = name;
        clock.date = QStringLiteral("13/12/2026");
        auto *f = program->showForm<FrmStampaEsercizio>();
        pressOn(controlOf<QWidget>(f, QStringLiteral("Option1(2)")));
        QVERIFY(messages.shown.isEmpty());
        // An A4 page is 595.28 points wide.
        constexpr double kPageWidthPt = 595.28;
        const auto words = pdfWords(pdf);
        bool dateSeen = false;
        for (const PdfWord &w : words) {
            QVERIFY2(w.xMin >= 0 && w.xMax <= kPageWidthPt,
                     qPrintable(w.text + u" ends at "_s + QString::number(w.xMax)));
            dateSeen = dateSeen || w.text == u"13/12/2026"_s;
        }
        QVERIFY(words.size() > 30);
        QVERIFY(dateSeen);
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

        const QString text = runTool(QStringLiteral("pdftotext"), {u"-layout"_s, pdf, u"-"_s});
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
        const auto words = pdfWords(pdf);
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
        const QString fonts = runTool(QStringLiteral("pdffonts"), {pdf});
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
            const QStringList rows = runTool(QStringLiteral("pdffonts"), {pdf})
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
        const QStringList rows = runTool(QStringLiteral("pdfimages"), {u"-list"_s, pdf})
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
        QVERIFY(runTool(QStringLiteral("pdftotext"), {pdf, u"-"_s}).trimmed().isEmpty());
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
        Fallback fallback(messages);
        QStringList saved;
        for (int page = 0; page < 2; ++page) {
            fallback.printer.setDocumentName(QStringLiteral("esercizi-eseguiti"));
            QVERIFY(fallback.printer.printLine(QStringLiteral("Esercizio n.1")));
            QVERIFY(fallback.printer.endDoc());
            QTRY_VERIFY(!fallback.printer.busy());
            saved << fallback.printer.lastPdfPath();
        }
        QCOMPARE(saved[0].section(QLatin1Char('/'), 0, -2), fallback.folder.path());
        QVERIFY(QFileInfo(saved[0]).fileName().startsWith(QStringLiteral("esercizi-eseguiti-")));
        QVERIFY(saved[0] != saved[1]);
        QCOMPARE(fallback.pdfs().size(), 2);
        QCOMPARE(
            messages.shown,
            QStringList({u"Nessuna stampante disponibile: la pagina è stata salvata nel file\n"_s
                             + QDir::toNativeSeparators(saved[0]),
                         u"Nessuna stampante disponibile: la pagina è stata salvata nel file\n"_s
                             + QDir::toNativeSeparators(saved[1])}));
        // A whole document: the PDF reader takes it.
        const QString info = runTool(u"pdfinfo"_s, {saved[0]});
        QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(info));
    }

    // The disk fills up while the PDF is written: no cut PDF is left, and the message says the
    // PDF was not saved, and where it was to go.
    void aPdfThatCannotBeWrittenIsNotReportedSaved_data()
    {
        QTest::addColumn<int>("room");
        QTest::newRow("full disk") << 4096;
        QTest::newRow("no room at all") << 0;
    }
    void aPdfThatCannotBeWrittenIsNotReportedSaved()
    {
        QFETCH(int, room);
        Fallback fallback(messages);
        fallback.printer.setDocumentName(QStringLiteral("attestato"));
        QVERIFY(fallback.printer.printLine(QString(60, u'x')));
        // A grey picture of 400 x 300 pixels, 4 by 3 inches on paper.
        const PagePicture grey{400, 300, QByteArray(400 * 300 * 4, '\x80'), 4 * 1440, 3 * 1440};
        QVERIFY(fallback.printer.drawPicture(grey, 0, 0));
        {
            FileSizeLimit limit{rlim_t(room)};
            // The printer took the page and told what became of it.
            QVERIFY(fallback.printer.endDoc());
            QTRY_VERIFY(!fallback.printer.busy());
        }
        QCOMPARE(fallback.pdfs(), QStringList());
        QVERIFY(fallback.printer.lastPdfPath().isEmpty());
        QCOMPARE(messages.shown,
                 QStringList{u"Nessuna stampante disponibile: non è stato possibile salvare la "
                             u"pagina in PDF nella cartella\n"_s
                             + QDir::toNativeSeparators(fallback.folder.path())});
    }

    // A class folder that takes no new file: the page goes to the home folder, and the message
    // names the file there; when the home folder takes none either, the message names it.
    void aReadOnlyClassFolderSendsThePdfHome_data()
    {
        QTest::addColumn<bool>("homeWritable");
        QTest::newRow("home takes it") << true;
        QTest::newRow("home read-only too") << false;
    }
    void aReadOnlyClassFolderSendsThePdfHome()
    {
        QFETCH(bool, homeWritable);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        Fallback fallback(messages);
        fallback.printer.setDocumentName(QStringLiteral("attestato"));
        QVERIFY(fallback.printer.printLine(QStringLiteral("ATTESTATO DI MERITO")));
        {
            // The home folder is the user's own (given to nobody, as whom root runs this).
            if (geteuid() == 0)
                QVERIFY(chown(QFile::encodeName(home.path()).constData(), kNobody, kNobody) == 0);
            std::optional<ReadOnlyFolder> readOnlyHome;
            if (!homeWritable)
                readOnlyHome.emplace(home.path());
            ReadOnlyFolder classFolder(fallback.folder.path());
            QVERIFY(fallback.printer.endDoc());
            QTRY_VERIFY(!fallback.printer.busy());
        }
        qputenv("HOME", oldHome);
        QCOMPARE(fallback.pdfs(), QStringList());
        const QStringList inHome = QDir(home.path()).entryList({u"attestato-*.pdf"_s});
        if (homeWritable) {
            QCOMPARE(inHome.size(), 1);
            const QString saved = QDir(home.path()).filePath(inHome[0]);
            QCOMPARE(fallback.printer.lastPdfPath(), saved);
            QCOMPARE(messages.shown,
                     QStringList{u"Nessuna stampante disponibile: la pagina è stata salvata nel "
                                 u"file\n"_s
                                 + QDir::toNativeSeparators(saved)});
        } else {
            QCOMPARE(inHome, QStringList());
            QVERIFY(fallback.printer.lastPdfPath().isEmpty());
            QCOMPARE(messages.shown,
                     QStringList{u"Nessuna stampante disponibile: non è stato possibile salvare la "
                                 u"pagina in PDF nella cartella\n"_s
                                 + QDir::toNativeSeparators(home.path())});
        }
    }

    // A device whose dots are twice as tall as they are wide: x counts in horizontal dots.
    void placesTextWithEachAxissOwnResolution()
    {
        constexpr int kDpiX = 288;
        constexpr int kDpiY = 144;
        QImage page(3 * kDpiX, 3 * kDpiY, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.setDotsPerMeterX(qRound(kDpiX / 0.0254));
        page.setDotsPerMeterY(qRound(kDpiY / 0.0254));
        QFont font(u"Liberation Mono"_s);
        font.setPointSize(12);
        double widthTw = 0;
        double lineTw = 0;
        {
            PageCanvas canvas(page);
            QVERIFY(canvas.isActive());
            canvas.drawText(u"HHHH"_s, font, 1440, 1440);
            widthTw = canvas.textWidthTw(u"HHHH"_s, font);
            lineTw = canvas.lineHeightTw(font);
            QVERIFY(canvas.end());
        }
        // The ink of "HHHH" starts one inch from each edge, give or take its side bearing, and
        // the measured width is the width painted: a text printed after it follows it.
        int left = page.width();
        int right = -1;
        int top = page.height();
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                }
            }
        }
        QVERIFY2(left >= kDpiX && left < kDpiX + kDpiX / 20, qPrintable(QString::number(left)));
        QVERIFY2(top >= kDpiY && top < kDpiY + kDpiY / 4, qPrintable(QString::number(top)));
        const double inkTw = (right + 1 - kDpiX) * 1440.0 / kDpiX;
        QVERIFY2(widthTw > inkTw && widthTw < inkTw * 1.25,
                 qPrintable(u"%1 %2"_s.arg(widthTw).arg(inkTw)));
        QVERIFY2(lineTw > 12 * 20 && lineTw < 16 * 20, qPrintable(QString::number(lineTw)));
    }
};

QTEST_MAIN(TestQtPrinter)
#include "tst_QtPrinter.moc"
