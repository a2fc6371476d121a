/*
 * Tests the certificate screen: the mark and grade it derives from the practice counts in Stato,
 * the card it draws and shows, the printing of that card, and its three buttons. Each test gets a
 * fresh TestProgram from init, fills the log through practice(), and only then opens the screen
 * with open(), because the grade is worked out as the screen opens. Printing goes to the recorder
 * in tp->printer. Its calls list shows each print step, and its failOn setting makes a chosen step
 * fail. Messages shown to the user collect in tp->messages.
 */
#include "ResultsFixture.h"
#include "support/ScreenFixture.h"

#include "results/Grades.h"
#include "screens/common/PushOptionButton.h"
#include "screens/practice/FrmOperativo.h"
#include "screens/results/CertificateCard.h"
#include "screens/results/FrmAttestato.h"
#include "screens/results/FrmStampaEsercizio.h"
#include "screens/start/frmInizio.h"

#include <QGroupBox>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The card's background colour. inkOf treats every other pixel as ink.
const QColor kCardColour(0xC0, 0xFF, 0xFF);

// Rows and columns of the card that hold anything but its background.
struct Inked
{
    // -1 marks "no ink yet". All four fields stay -1 for an image that is background only.
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;
};

// Scans every pixel. top is the first row with ink and bottom the last. left and right are the
// smallest and largest ink columns over all rows. The image is converted to RGB32 first so the
// comparison with kCardColour does not depend on the card's own pixel format.
Inked inkOf(const QImage &image)
{
    Inked ink;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (rgb.pixelColor(x, y) == kCardColour)
                continue;
            if (ink.top < 0)
                ink.top = y;
            ink.bottom = y;
            // left starts at -1, so std::min would keep it there. The first ink column is taken as
            // it is.
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

} // namespace

class TestFrmAttestato : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> tp;

    Stato &stato() { return tp->stato(); }

    // Fills the log with prepared exercises. correct is written to both counters the screen may
    // read.
    void practice(int correct, int prepared)
    {
        fillLog(stato(), prepared);
        stato().esatteValutazione = int16_t(correct);
        stato().risposteEsatte = int16_t(correct);
    }
    FrmAttestato *open()
    {
        // showForm may return null. The exposure wait is skipped then, and the caller gets the
        // null.
        auto *f = tp->program->showForm<FrmAttestato>();
        if (f && !QTest::qWaitForWindowExposed(f))
            qWarning("certificate screen not exposed");
        return f;
    }
    static PushOptionButton *button(FrmAttestato *f, int k)
    {
        // Option5(0) prints the card, Option5(1) goes back to the printout, and Option5(2) ends
        // the session, as the tests below use them.
        return controlOf<PushOptionButton>(f, QStringLiteral("Option5(%1)").arg(k));
    }

private slots:
    void init()
    {
        // A new program for each test, so no screen or Stato value carries over from the one
        // before.
        tp = std::make_unique<TestProgram>();
        stato().testoObiettivo = QStringLiteral("CALCOLO DEL RISULTATO");
        stato().testoLivello = QStringLiteral("NUMERO MASSIMO da  1 a 30");
        stato().nomeAlunno = QStringLiteral("Mario");
    }
    void cleanup()
    {
        tp.reset();
        // tp.reset() can leave deferred deletions pending. They are run here so they cannot land
        // in the next test.
        flushDeletes();
    }

    void grades_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("prepared");
        QTest::addColumn<int>("voto");
        QTest::addColumn<QString>("valutazione");
        // The mark is correct × 10 / prepared, rounded down. For example, 19 of 20 gives 9.5 and
        // so 9. The grade follows the mark: 10 and 9 are OTTIMO, 8 DISTINTO, 7 BUONO, 6
        // SUFFICIENTE, 5 SUFFICIENTE (!) and 4 or less Non classificato.
        QTest::newRow("10 of 10") << 10 << 10 << 10 << "OTTIMO";
        QTest::newRow("19 of 20 rounds down") << 19 << 20 << 9 << "OTTIMO";
        QTest::newRow("17 of 20") << 17 << 20 << 8 << "DISTINTO";
        QTest::newRow("14 of 20") << 14 << 20 << 7 << "BUONO";
        QTest::newRow("13 of 20") << 13 << 20 << 6 << "SUFFICIENTE";
        QTest::newRow("11 of 20") << 11 << 20 << 5 << "SUFFICIENTE (!)";
        QTest::newRow("5 of 10") << 5 << 10 << 5 << "SUFFICIENTE (!)";
        QTest::newRow("9 of 20") << 9 << 20 << 4 << "Non classificato";
        QTest::newRow("4 of 10") << 4 << 10 << 4 << "Non classificato";
        // 20 × 10 / 21 is 9.52, so the mark is 9 and not 10.
        QTest::newRow("20 of 21 (exercise on screen counts)") << 20 << 21 << 9 << "OTTIMO";
        // Nothing prepared gives mark 0 and not a division by zero.
        QTest::newRow("0 prepared") << 0 << 0 << 0 << "Non classificato";
        // 6 of 6 grades OTTIMO and the button is enabled. fewerThanTenExercisesAreNotPrinted shows
        // that pressing it still refuses to print.
        QTest::newRow("6 of 6") << 6 << 6 << 10 << "OTTIMO";
    }
    void grades()
    {
        QFETCH(int, correct);
        QFETCH(int, prepared);
        QFETCH(int, voto);
        QFETCH(QString, valutazione);
        practice(correct, prepared);
        auto *f = open();
        QCOMPARE(f->voto(), int16_t(voto));
        QCOMPARE(stato().valutazione, valutazione);
        // The button stays enabled from mark 5 up, so SUFFICIENTE (!) can still be printed.
        const bool printable = voto >= 5;
        QCOMPARE(button(f, 0)->text(),
                 printable ? QStringLiteral("STAMPA L'ATTESTATO")
                           : QStringLiteral("ATTESTATO NON STAMPABILE"));
        QCOMPARE(button(f, 0)->isEnabled(), printable);
        // Opening the screen draws the card but sends nothing to the printer.
        QCOMPARE(tp->printer.calls, QStringList());
    }

    void cardLinesOfAPractice()
    {
        practice(17, 20);
        // The grade is set by hand here because cardLines is called without opening the screen.
        stato().valutazione = gradeFor(markFor(17, 20));
        QStringList texts;
        // The date comes in as an argument. Empty lines are only spacing on the card, so they are
        // left out of the comparison.
        for (const CardLine &line : cardLines(stato(), QStringLiteral("11/12/26"))) {
            if (!line.text.isEmpty())
                texts << line.text;
        }
        QCOMPARE(
            texts,
            (QStringList{u"ATTESTATO DI MERITO"_s, u"rilasciato a"_s, u"Mario"_s,
                         u"per aver eseguito"_s, u"CALCOLO DEL RISULTATO"_s,
                         u"NUMERO MASSIMO da  1 a 30"_s, u"con la valutazione di"_s, u"DISTINTO"_s,
                         u"con 17 risposte esatte su 20 richieste"_s, u"Data  11/12/26"_s}));
        stato().numOperazioni = 0;
        stato().esatteValutazione = 0;
        QCOMPARE(cardLines(stato(), QString()).at(21).text,
                 QStringLiteral("con 0 risposte esatte su 0 richieste"));
    }

    void wholeCardIsSeen_data()
    {
        QTest::addColumn<QString>("objective");
        QTest::addColumn<QSize>("window");
        const QString longest = QStringLiteral("CALCOLO CASUALE DEL RISULTATO O DEL TERMINE");
        QTest::newRow("short objective") << "CALCOLO DEL RISULTATO" << QSize(1280, 1024);
        QTest::newRow("longest objective") << longest << QSize(1280, 1024);
        // Shorter windows: the card shrinks to stay above the buttons.
        QTest::newRow("laptop 1366x700") << longest << QSize(1366, 700);
        QTest::newRow("1024x600") << longest << QSize(1024, 600);
        QTest::newRow("800x600") << longest << QSize(800, 600);
    }
    void wholeCardIsSeen()
    {
        QFETCH(QString, objective);
        QFETCH(QSize, window);
        stato().testoObiettivo = objective;
        practice(17, 20);
        auto *f = open();
        resizeClient(f, window);
        const QImage card = f->card();
        const Inked ink = inkOf(card);
        // The card is drawn at a device pixel ratio above 1. Sizes in logical pixels are
        // multiplied by ratio to compare with image rows.
        const double ratio = card.devicePixelRatio();
        // Every line is inside the card, the date at the bottom included.
        QVERIFY(ink.left > 0);
        QVERIFY(ink.right < card.width() - 1);
        // The last ink, which is the date, must lie within the bottom 60 logical pixels and still
        // clear of the edge.
        QVERIFY2(
            ink.bottom > card.height() - 60 * ratio && ink.bottom < card.height() - 1,
            qPrintable(QStringLiteral("last ink at %1 of %2").arg(ink.bottom).arg(card.height())));
        // The design width is the least the card has.
        QVERIFY(card.width() / ratio >= f->toPixels(3750) - 1);

        // On screen: the whole card, not covered by the buttons, and what is shown is the image.
        auto *surface = controlOf<QWidget>(f, QStringLiteral("Picture1"));
        // The card as drawn, or smaller in the same proportions; the printed image is unchanged.
        const QSizeF natural = card.deviceIndependentSize();
        QVERIFY(surface->width() <= qCeil(natural.width()));
        QVERIFY(surface->height() <= qCeil(natural.height()));
        // Width and height shrink by the same factor, to within 1%, so the card is never
        // stretched.
        QVERIFY(qAbs(surface->width() / natural.width() - surface->height() / natural.height())
                < 0.01);
        if (window.height() >= 1024)
            QCOMPARE(surface->size(), natural.toSize());
        const QRect frame = controlOf<QGroupBox>(f, QStringLiteral("Frame4"))->geometry();
        // The card ends above the button frame, and both fit inside the client area.
        QVERIFY(surface->geometry().bottom() < frame.top());
        QVERIFY(f->client()->rect().contains(surface->geometry()));
        QVERIFY(f->client()->rect().contains(frame));
        // The card is drawn finer than the screen: what is shown is the card smoothed down.
        const QImage shown = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The expected picture is the card smoothed down to the size shown.
        QImage expected
            = card.convertToFormat(QImage::Format_RGB32)
                  .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(shown.size(), expected.size());
        qint64 difference = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b))
                    + qAbs(qBlue(a) - qBlue(b));
            }
        }
        // Average absolute difference for each colour channel, on a 0 to 255 scale. Below 4 allows
        // for differences in smoothing, but not for another picture.
        const double perChannel = double(difference) / (3.0 * shown.width() * shown.height());
        QVERIFY2(perChannel < 4.0, qPrintable(QString::number(perChannel)));
        // The accessible description ends with the card's last line, the date from the fake clock.
        QVERIFY(surface->accessibleDescription().endsWith(QStringLiteral("\nData  11/12/26")));
    }

    void nameTakesItsNormalForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normal");
        // Each word starts with a capital and goes on in lower case, also after an apostrophe and
        // on accented letters. An empty name stays empty.
        QTest::newRow("capitals after the first") << "mARIO"
                                                  << "Mario";
        QTest::newRow("two words") << "ANNA MARIA"
                                   << "Anna Maria";
        QTest::newRow("apostrophe") << "d'angelo"
                                    << "D'Angelo";
        QTest::newRow("one letter") << "l"
                                    << "L";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("accented") << "èLENA"
                                  << "Èlena";
    }
    void nameTakesItsNormalForm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, normal);
        stato().nomeAlunno = typed;
        practice(10, 10);
        // Opening the screen rewrites nomeAlunno in Stato itself, so the card and later printouts
        // use the normal form.
        open();
        QCOMPARE(stato().nomeAlunno, normal);
        QCOMPARE(cardLines(stato(), QString()).at(6).text, normal);
    }

    void printsTheCardAsDrawn()
    {
        practice(17, 20);
        auto *f = open();
        PRESS(button(f, 0));
        const QImage card = f->card();
        // One page holding only the card image, placed at 1000,100, and then closed.
        QCOMPARE(tp->printer.calls,
                 (QStringList{
                     QStringLiteral("empty"),
                     QStringLiteral("picture %1x%2 @1000,100").arg(card.width()).arg(card.height()),
                     QStringLiteral("end")}));
        // Pixel for pixel the card, as large on paper as on a screen of the card's resolution.
        const PagePicture &printed = tp->printer.pictures.front();
        // The printed bytes are the card's own pixels, with no scaling or conversion.
        QCOMPARE(printed.pixels,
                 QByteArray(reinterpret_cast<const char *>(card.constBits()), card.sizeInBytes()));
        // dotsPerMeterX × 0.0254 gives dots per inch, and 1440 twips make an inch. For example, a
        // 480-pixel-wide card at 96 dpi is 480 / 96 × 1440 = 7200 twips wide.
        const double dpi = card.dotsPerMeterX() * 0.0254;
        QCOMPARE(printed.widthTw, card.deviceIndependentSize().width() / dpi * 1440);
        QCOMPARE(printed.heightTw, card.deviceIndependentSize().height() / dpi * 1440);
        QVERIFY(tp->messages.shown.isEmpty());
        // A print that succeeds leaves the button usable for another copy.
        QVERIFY(button(f, 0)->isEnabled());
    }

    // A double click on "STAMPA L'ATTESTATO" prints one card; on the other buttons it is two
    // presses, as everywhere.
    void doubleClickPrintsOnce()
    {
        practice(17, 20);
        auto *f = open();
        doubleClickOn(button(f, 0));
        // The second click of the double click must not start a second print.
        QCOMPARE(tp->printer.calls.count(QStringLiteral("end")), 1);
        QCOMPARE(tp->printer.pictures.size(), size_t(1));
    }

    // Push-style buttons: orange with the focus, light orange without, text dark blue.
    void buttonColoursFollowTheFocus()
    {
        practice(17, 20);
        auto *f = open();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        button(f, 1)->setFocus();
        for (int k = 0; k < 3; ++k) {
            // Button 1 has the focus, so it alone is orange. All three share the dark blue text.
            QCOMPARE(button(f, k)->backgroundColor(), QColor(k == 1 ? 0xFFC080 : 0xFFE0C0));
            QCOMPARE(button(f, k)->textColor(), QColor(0x0000C0));
        }
        // Pressing button 0 moves the focus to it, and the orange moves with it.
        PRESS(button(f, 0));
        QCOMPARE(button(f, 0)->backgroundColor(), QColor(0xFFC080));
        QCOMPARE(button(f, 1)->backgroundColor(), QColor(0xFFE0C0));
    }

    // The card of a practice of fewer than ten exercises is drawn but not printed, whatever
    // its grade; from ten on it is printed.
    void fewerThanTenExercisesAreNotPrinted_data()
    {
        QTest::addColumn<int>("exercises");
        QTest::addColumn<bool>("prints");
        QTest::newRow("6, all right") << 6 << false;
        // kMinimumExercises - 1 and kMinimumExercises test the limit from both sides.
        QTest::newRow("one short") << kMinimumExercises - 1 << false;
        QTest::newRow("just enough") << kMinimumExercises << true;
    }
    void fewerThanTenExercisesAreNotPrinted()
    {
        QFETCH(int, exercises);
        QFETCH(bool, prints);
        practice(exercises, exercises);
        auto *f = open();
        // The grade is OTTIMO in every row, so only the number of exercises decides whether it
        // prints.
        QCOMPARE(stato().valutazione, QStringLiteral("OTTIMO"));
        PRESS(button(f, 0));
        if (prints) {
            QVERIFY(tp->messages.shown.isEmpty());
            QCOMPARE(tp->printer.calls.count(QStringLiteral("end")), 1);
            QCOMPARE(tp->printer.pictures.size(), size_t(1));
            QVERIFY(button(f, 0)->isEnabled());
            return;
        }
        QCOMPARE(tp->messages.shown, QStringList{QStringLiteral("Esegui almeno 10 operazioni. ")});
        QCOMPARE(tp->printer.calls, QStringList());
        // After the refusal the button is disabled, but its text stays the printable one and not
        // "ATTESTATO NON STAMPABILE".
        QVERIFY(!button(f, 0)->isEnabled());
        QCOMPARE(button(f, 0)->text(), QStringLiteral("STAMPA L'ATTESTATO"));
    }

    void printerFailureIsReported()
    {
        practice(17, 20);
        // The recorder fails the picture step, so the page is aborted after "empty" is sent.
        tp->printer.failOn = QStringLiteral("picture");
        auto *f = open();
        PRESS(button(f, 0));
        QCOMPARE(tp->printer.calls.last(), QStringLiteral("abort"));
        QVERIFY(!tp->printer.calls.contains(QStringLiteral("end")));
        QCOMPARE(
            tp->messages.shown,
            QStringList{QStringLiteral("Errore della stampante: la pagina non è stata stampata.")});
        // After the error the screen stays open, so printing can be tried again.
        QVERIFY(f->isVisible());
    }

    void tornaGoesBackToThePrintout()
    {
        practice(17, 20);
        auto *printout = tp->program->showForm<FrmStampaEsercizio>();
        auto *f = open();
        // Torna unloads only the certificate. The printout that opened it is still the same
        // instance and is shown.
        PRESS(button(f, 1));
        QVERIFY(!tp->program->loaded<FrmAttestato>());
        QCOMPARE(tp->program->loaded<FrmStampaEsercizio>(), printout);
        QVERIFY(printout->isVisible());
        QVERIFY(!f->isVisible());
    }

    void fineSessioneEndsTheProgram()
    {
        practice(17, 20);
        QSignalSpy finished(tp->program.get(), &Program::finished);
        // Every screen of a session; the practice and printout screens show another one as
        // they close, which must not happen on the way out.
        auto *start = tp->program->load<frmInizio>();
        // The practice and printout screens are loaded, as in a real session, so that closing them
        // has something to show.
        auto *practiceScreen = tp->program->load<FrmOperativo>();
        auto *printout = tp->program->showForm<FrmStampaEsercizio>();
        auto *f = open();
        QSignalSpy unloaded(tp->program.get(), &Program::formUnloaded);
        PRESS(button(f, 2));
        QCOMPARE(finished.count(), 1);
        // The four screens loaded above are each unloaded once, and the program reports it has
        // finished once.
        QCOMPARE(unloaded.count(), 4);
        QVERIFY(tp->program->loadedForms().empty());
        for (QWidget *w : std::initializer_list<QWidget *>{start, practiceScreen, printout, f})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        // Once finished, the program loads no more screens.
        QVERIFY(!tp->program->load<FrmStampaEsercizio>());
        // The start screen wrote its settings as it closed.
        QVERIFY(tp->files.readHead(QStringLiteral("operazioni.dat"), 100).has_value());
        // The windows were deleted with deferred deletion. They are flushed here, while tp still
        // exists.
        flushDeletes();
    }

    void closeBoxUnloads()
    {
        practice(17, 20);
        auto *f = open();
        // The window's close box goes through the same unload as the buttons.
        f->close();
        QVERIFY(!tp->program->loaded<FrmAttestato>());
    }
};

QTEST_MAIN(TestFrmAttestato)
#include "tst_FrmAttestato.moc"
