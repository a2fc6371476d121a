// Every caption of every screen is drawn whole inside its control at common window sizes: a
// caption that does not fit at its design size is drawn smaller, never cut.

#include "ScreenFixture.h"
#include "TextsFit.h"
#include "results/ResultsFixture.h"

#include "screens/common/TextFit.h"
#include "screens/practice/FrmOperativo.h"
#include "screens/results/FrmAttestato.h"
#include "screens/results/FrmStampaEsercizio.h"
#include "screens/start/frmInizio.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <iterator>

#include <memory>

using namespace Qt::StringLiterals;

// The screens after the certificate, in the order of their ids.
const QString kOthers[]
    = {u"Valutazione"_s, u"StampaSchede"_s, u"InizioSchedario"_s, u"Sfondo"_s, u"Maschera"_s,
       u"Istruzioni"_s,  u"Operazioni"_s,   u"Esempi"_s,          u"Autore"_s, u"Informazioni"_s,
       u"Istruzioni2"_s, u"NonFunziona"_s,  u"Impostazioni"_s};

class TestScreenTexts : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> t;

    // The start screen with the curtains drawn back.
    frmInizio *start()
    {
        auto *f = t->program->showForm<frmInizio>();
        openCurtains(f);
        return f;
    }
    // The start screen after objective `objective` and level `level` (counted from 1).
    frmInizio *chosen(int objective, int level)
    {
        auto *f = start();
        if (objective > 3)
            clickOn(label(f, u"lblCambiaOb"_s));
        pressOn(button(f, u"Option1(%1)"_s.arg(objective - 1)));
        pressOn(button(f, u"Option2(%1)"_s.arg(level - 1)));
        return f;
    }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup()
    {
        t.reset();
        flushDeletes();
    }

    void captionsFitTheirControls_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("client");
        // The pupil's screens in a state of a practice; the others as they open.
        const char *const screens[]
            = {"start",        "practice",        "printout", "certificate",  "Valutazione",
               "StampaSchede", "InizioSchedario", "Sfondo",   "Maschera",     "Istruzioni",
               "Operazioni",   "Esempi",          "Autore",   "Informazioni", "Istruzioni2",
               "NonFunziona",  "Impostazioni"};
        for (const char *screen : screens) {
            for (const QSize size :
                 {QSize(800, 600), QSize(1024, 768), QSize(1366, 700), QSize(1280, 1024)}) {
                QTest::addRow("%s %dx%d", screen, size.width(), size.height())
                    << QString::fromLatin1(screen) << size;
            }
        }
    }
    void captionsFitTheirControls()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, client);
        Form *f = nullptr;
        if (screen == u"start"_s) {
            f = chosen(3, 2);
            QCOMPARE(label(f, u"Label1"_s)->text(),
                     u"Obiettivo n.3:     CALCOLO CASUALE DEL RISULTATO O DEL TERMINE"_s);
        } else if (screen == u"practice"_s) {
            frmInizio *s = chosen(6, 2);
            PRESS(button(s, u"Option3(0)"_s));
            f = t->program->loaded<FrmOperativo>();
        } else if (screen == u"printout"_s) {
            fillLog(t->stato(), 20);
            f = t->program->showForm<FrmStampaEsercizio>();
            QCOMPARE(label(f, u"LblOp(20)"_s)->text(), logLine(20));
        } else if (screen == u"certificate"_s) {
            fillLog(t->stato(), 20);
            t->stato().esatteValutazione = 17;
            t->stato().nomeAlunno = u"mario rossi"_s;
            f = t->program->showForm<FrmAttestato>();
        } else {
            const int id = int(std::find(std::begin(kOthers), std::end(kOthers), screen)
                               - std::begin(kOthers));
            QVERIFY(id < int(std::size(kOthers)));
            f = t->program->show(ScreenId(int(ScreenId::Valutazione) + id));
        }
        QVERIFY(f);
        resizeClient(f, client);
        QCOMPARE(f->client()->size(), client);
        const QStringList faults = textsNotFitting(f);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The summary keeps its design font where there is room, and is made smaller (on one line,
    // as designed) where there is not; it grows back when the window does.
    void designFontIsTheLargest()
    {
        frmInizio *f = chosen(3, 2);
        QLabel *summary = label(f, u"Label1"_s);
        resizeClient(f, {2400, 1800});
        textsNotFitting(f);
        const double design = summary->font().pointSizeF();
        QCOMPARE(design, 18.0);
        resizeClient(f, {800, 600});
        textsNotFitting(f);
        const double small = summary->font().pointSizeF();
        QVERIFY2(small < design, qPrintable(QString::number(small)));
        QVERIFY(QFontMetricsF(summary->font()).horizontalAdvance(summary->text())
                <= summary->contentsRect().width());
        resizeClient(f, {2400, 1800});
        textsNotFitting(f);
        QCOMPARE(summary->font().pointSizeF(), design);
    }

    // A caption is made as small as it must be, down to the smallest size: in a box that takes
    // it only a point above that size, it gets the largest size that fits there; where nothing
    // fits, the smallest.
    void smallestFittedSize_data()
    {
        QTest::addColumn<double>("boxAt"); // the size the box is measured for
        QTest::newRow("a point above the smallest") << kSmallestFittedPoints + 1;
        QTest::newRow("below the smallest") << kSmallestFittedPoints / 2;
    }
    void smallestFittedSize()
    {
        QFETCH(double, boxAt);
        const QString text = u"OPERAZIONI IN RIGA"_s;
        QFont design = QApplication::font();
        design.setPointSizeF(12);
        const auto metricsAt = [&](double points) {
            QFont font = design;
            font.setPointSizeF(points);
            return QFontMetricsF(font);
        };
        const QFontMetricsF atBox = metricsAt(boxAt);
        const QSizeF box(atBox.horizontalAdvance(text) + 0.5, atBox.height() + 0.5);
        const auto fits = [&](double points) {
            const QFontMetricsF fm = metricsAt(points);
            return fm.horizontalAdvance(text) <= box.width() && fm.height() <= box.height();
        };

        const double fitted = fittedPointSize(design, text, box, 1);
        if (boxAt < kSmallestFittedPoints) {
            QCOMPARE(fitted, kSmallestFittedPoints);
            return;
        }
        // Sizes are drawn in whole pixels: a few quarter points may look alike.
        QVERIFY2(fitted >= boxAt && fits(fitted), qPrintable(QString::number(fitted)));
        QVERIFY2(!fits(fitted + 0.25), qPrintable(QString::number(fitted)));
    }
};

QTEST_MAIN(TestScreenTexts)
#include "tst_screenTexts.moc"
