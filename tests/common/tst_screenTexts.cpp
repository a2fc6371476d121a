// Every caption of every screen is readable at common window sizes: drawn whole inside its
// control, at 8 points or more, in one size with the other buttons of its group, not hidden by a
// sibling, and wrapped only where its words can stand apart.

#include "ClassNames.h"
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
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double kSmallestReadable = 8.0;
const QSize kSizes[] = {{800, 600}, {1024, 768}, {1366, 700}, {1280, 1024}};

// A state of one screen to look at, and one text it shows in that state, so that a row that
// opened the wrong screen or state fails at once.
struct ScreenCase
{
    const char *name;
    std::function<Form *(TestProgram &)> open;
    const char *control; // empty: the window title
    QString text;
    // Controls of these names ("a(b(": the arrays a and b) may be drawn below 8 points at
    // 800x600 (the row says why), never below 6.
    const char *smallAt800 = nullptr;
};

// The start screen with the curtains drawn back, after objective `objective` and level `level`
// (counted from 1).
frmInizio *startChosen(TestProgram &t, int objective, int level)
{
    auto *f = t.program->showForm<frmInizio>();
    openCurtains(f);
    if (objective > 3)
        clickOn(label(f, u"lblCambiaOb"_s));
    pressOn(button(f, u"Option1(%1)"_s.arg(objective - 1)));
    pressOn(button(f, u"Option2(%1)"_s.arg(level - 1)));
    return f;
}

// The worksheet screen with its longest title and the teachers' sheet shown, or with the second
// page of objectives in front.
Form *worksheets(TestProgram &t, bool secondPage)
{
    auto *f = t.program->show(ScreenId::StampaSchede);
    if (secondPage) {
        clickOn(label(f, u"lblCambiaObSchede"_s));
        pressOn(button(f, u"Option1(4)"_s));
    } else {
        pressOn(button(f, u"Option1(2)"_s));
    }
    pressOn(button(f, u"Option2(2)"_s));
    clickOn(controlOf<QPushButton>(f, u"CmdSchedaAlunni"_s));
    clickOn(controlOf<QPushButton>(f, u"CmdSchedaDocenti"_s));
    return f;
}

// "Chi sei?" with a full class of forty, after "Avanti".
Form *whoAreYou(TestProgram &t)
{
    t.classRegister.present = true;
    for (const QString &name : fortyPupils())
        t.classRegister.enrol(name);
    pressOn(button(startChosen(t, 1, 1), u"Option3(0)"_s));
    return t.program->loaded(ScreenId::ChiSei);
}

// The register screen past its password, with a full class, one pupil no longer in it, records
// waiting and the last refusal shown.
Form *classRegister(TestProgram &t)
{
    FakeRegister &r = t.classRegister;
    r.present = true;
    r.where = u"host=server.scuola.local dbname=registro_classe_quarta_b user=insegnante"_s;
    r.password = u"maestra"_s;
    r.pending = 3;
    r.pendingWhy = u"il server non risponde (host=server.scuola.local)"_s;
    for (const QString &name : fortyPupils())
        r.enrol(name);
    r.enrol(u"Piero Angelini"_s, false);
    t.questions.passwords = {u"maestra"_s};
    Form *f = t.program->show(ScreenId::Registro);
    QCoreApplication::processEvents();
    auto *box = f->findChild<QLineEdit *>(u"txtNome"_s);
    box->setText(u"Bartolomeo Giovanni Maria Castelfranchi"_s);
    pressOn(button(f, u"cmdAggiungi"_s));
    return f;
}

std::function<Form *(TestProgram &)> plain(ScreenId id)
{
    return [id](TestProgram &t) { return t.program->show(id); };
}

const std::vector<ScreenCase> &screens()
{
    static const std::vector<ScreenCase> all{
        {"start", [](TestProgram &t) { return startChosen(t, 3, 2); }, "Label1",
         u"Obiettivo n.3:     CALCOLO CASUALE DEL RISULTATO O DEL TERMINE"_s},
        {"start, objectives 4-6", [](TestProgram &t) { return startChosen(t, 5, 4); }, "Label1",
         u"Obiettivo n.5:     CALCOLO DEL SEGNO"_s},
        {"practice",
         [](TestProgram &t) -> Form * {
             pressOn(button(startChosen(t, 6, 2), u"Option3(0)"_s));
             return t.program->loaded<FrmOperativo>();
         },
         "Label7", u"si audio"_s},
        {"printout",
         [](TestProgram &t) {
             fillLog(t.stato(), 20);
             return t.program->show(ScreenId::StampaEsercizio);
         },
         "LblOp(20)", logLine(20)},
        {"certificate",
         [](TestProgram &t) {
             fillLog(t.stato(), 20);
             t.stato().esatteValutazione = 17;
             t.stato().nomeAlunno = u"mario rossi"_s;
             return t.program->show(ScreenId::Attestato);
         },
         nullptr, u"Form1"_s},
        {"evaluation scale", plain(ScreenId::Valutazione), nullptr, u"SCALA  DI  VALUTAZIONE"_s},
        // The sixty sheet lines stand 15 pixels apart at 800x600, and the monospaced font
        // needs 17 for a line at 8 points: they are the one text drawn smaller there.
        {"worksheets", [](TestProgram &t) { return worksheets(t, false); }, "Label1",
         u"MOLTIPLICAZIONI - DIVISIONI.1   -   CALCOLO CASUALE DEL RISULTATO O DI UN TERMINE"
         u"   -   NUMERO MASSIMO da  60 a 99"_s,
         "LblOp("},
        {"worksheets, objectives 4-6", [](TestProgram &t) { return worksheets(t, true); }, "Label1",
         u"MOLTIPLICAZIONI - DIVISIONI.2   -   CALCOLO DEL SEGNO   -   NUMERO MASSIMO da  60 a 99"_s,
         "LblOp("},
        {"worksheets intro", plain(ScreenId::InizioSchedario), nullptr, u"     STAMPA SCHEDE"_s},
        {"worksheets backdrop", plain(ScreenId::Sfondo), nullptr,
         u"Schede per la verifica in classe"_s},
        // Its command buttons hold one line each and have no free space beside them at 800x600.
        {"sheet editor", plain(ScreenId::Maschera), nullptr, u"Crea esercizio"_s,
         "Command5(cmdSalva("},
        {"instructions", plain(ScreenId::Istruzioni), nullptr, {}},
        {"operations", plain(ScreenId::Operazioni), nullptr, {}},
        {"examples", plain(ScreenId::Esempi), nullptr, {}},
        {"author", plain(ScreenId::Autore), nullptr, {}},
        {"information", plain(ScreenId::Informazioni), nullptr, {}},
        {"instructions 2", plain(ScreenId::Istruzioni2), nullptr, {}},
        {"troubleshooting", plain(ScreenId::NonFunziona), nullptr, {}},
        {"settings", plain(ScreenId::Impostazioni), nullptr, u"SCALA  DI  VALUTAZIONE"_s},
        {"who are you, forty pupils", whoAreYou, "cmdAlunno(24)",
         u"Maria Francesca Giovanna Della Valle Ros"_s},
        {"class register", classRegister, "lblClasse", u"Alunni della classe: 40 su 40"_s},
    };
    return all;
}

} // namespace

class TestScreenTexts : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> t;

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup()
    {
        t.reset();
        flushDeletes();
    }

    void captionsAreReadable_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QSize>("client");
        for (std::size_t i = 0; i < screens().size(); ++i) {
            for (const QSize size : kSizes) {
                QTest::addRow("%s %dx%d", screens()[i].name, size.width(), size.height())
                    << int(i) << size;
            }
        }
    }
    void captionsAreReadable()
    {
        QFETCH(int, screen);
        QFETCH(QSize, client);
        const ScreenCase &c = screens()[std::size_t(screen)];
        Form *f = c.open(*t);
        QVERIFY(f);
        if (c.control)
            QCOMPARE(shownCaption(controlOf(f, QString::fromLatin1(c.control))), c.text);
        else if (!c.text.isEmpty())
            QCOMPARE(f->windowTitle(), c.text);
        // A new size draws the start screen's curtains again: they are opened before looking.
        const auto resized = [f](QSize size) {
            resizeClient(f, size);
            if (auto *start = qobject_cast<frmInizio *>(f))
                openCurtains(start);
        };
        // Where everything has room, every caption has its design font.
        resized({3200, 2400});
        f->grab();
        const auto designFonts = currentFonts(f);

        resized(client);
        QCOMPARE(f->client()->size(), client);
        QStringList faults = textsNotFitting(f);
        QStringList small = textsTooSmall(f, kSmallestReadable);
        if (c.smallAt800 && client == QSize(800, 600)) {
            const QStringList allowed
                = QString::fromLatin1(c.smallAt800).split(u'(', Qt::SkipEmptyParts);
            small.removeIf([&](const QString &fault) {
                return std::any_of(allowed.begin(), allowed.end(), [&](const QString &name) {
                    return fault.startsWith(name + u'(');
                });
            });
            QVERIFY2(textsTooSmall(f, 6.0).isEmpty(),
                     qPrintable(textsTooSmall(f, 6.0).join(u'\n')));
        }
        faults << small << groupsOfMixedSizes(f, designFonts) << textsCoveredBySiblings(f)
               << badlyWrappedButtons(f);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The summary keeps its design font where there is room, and is drawn smaller (on one line,
    // as designed) only where there is not, never below 8 points; it grows back with the window.
    void designFontIsTheLargest()
    {
        frmInizio *f = startChosen(*t, 3, 2);
        QLabel *summary = label(f, u"Label1"_s);
        resizeClient(f, {2400, 1800});
        textsNotFitting(f);
        const double design = summary->font().pointSizeF();
        QCOMPARE(design, 18.0);
        resizeClient(f, {640, 480});
        textsNotFitting(f);
        // Widened into the free space beside it, or smaller: never cut.
        openCurtains(f);
        const QStringList faults = textsNotFitting(f);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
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

private:
    static QString shownCaption(QWidget *w)
    {
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        return {};
    }
};

QTEST_MAIN(TestScreenTexts)
#include "tst_screenTexts.moc"
