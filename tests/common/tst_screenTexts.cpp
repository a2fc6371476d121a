// Every caption of every screen is readable at common window sizes: drawn whole inside its
// control, at 8 points or more, in one size with the other buttons of its group, not hidden by a
// sibling, and wrapped only where its words can stand apart.

#include "ClassNames.h"
#include "ClassPractices.h"
#include "ScreenFixture.h"
#include "TextsFit.h"
#include "results/ResultsFixture.h"

#include "platform/Fonts.h"
#include "screens/common/TextFit.h"
#include "screens/practice/FrmOperativo.h"
#include "screens/results/FrmAttestato.h"
#include "screens/results/FrmStampaEsercizio.h"
#include "screens/start/frmInizio.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double kSmallestReadable = 8.0;
// The sheet lines' face: its lines are much higher than its digits.
const QString kSheetFamily = u"Courier New"_s;

// A label alone in a row of a parent that leaves it no free space beside it.
struct LoneLabel
{
    QWidget parent;
    QLabel *label = new QLabel(&parent);

    LoneLabel(const QString &text, double points, Qt::Alignment align, const QString &family = {})
    {
        QFont font = QApplication::font();
        if (!family.isEmpty())
            font.setFamily(family);
        font.setPointSizeF(points);
        font.setBold(true);
        label->setFont(font);
        label->setText(text);
        label->setWordWrap(true);
        label->setAlignment(align);
    }
    void place(QSize size)
    {
        parent.resize(size.width() + 4, size.height() + 4);
        label->setGeometry(QRect(QPoint(2, 2), size));
    }
};

// Two labels, one above the other, each as wide as the client: a caption too long for its line
// and a short one. `group` and `points` are the short one's.
class TwoLabels : public Form
{
public:
    TwoLabels(Program &runningProgram, const char *group, double points)
        : Form(runningProgram, u"TwoLabels"_s, {6000, 1200})
    {
        const ControlRow rows[] = {
            {.name = "Line",
             .index = 0,
             .group = "lines",
             .width = 6000,
             .height = 600,
             .caption = "OPERAZIONIINRIGACONNUMERIINTERIPERLASCUOLAPRIMARIA",
             .points = 18,
             .bold = true},
            {.name = "Line",
             .index = 1,
             .group = group,
             .top = 600,
             .width = 6000,
             .height = 600,
             .caption = "Uno",
             .points = points,
             .bold = true},
        };
        buildControls(rows);
        recordLayout();
        setOpensMaximized(false);
    }
};

double lineHeightAt(QFont font, double points)
{
    font.setPointSizeF(points);
    return QFontMetricsF(font).height();
}
const QSize kSizes[] = {{800, 600}, {1024, 768}, {1366, 700}, {1280, 1024}};

// A state of one screen to look at, and one text it shows in that state, so that a row that
// opened the wrong screen or state fails at once.
struct ScreenCase
{
    const char *name;
    std::function<Form *(TestProgram &)> open;
    const char *control; // empty: the window title
    QString text;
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

// The register screen past its password showing the class's practices, or the history of the
// pupil with the most of them, a practice chosen.
Form *classPractices(TestProgram &t, bool history)
{
    fillClassPractices(t.classRegister);
    t.classRegister.password = u"maestra"_s;
    t.classRegister.pending = 3;
    t.classRegister.pendingWhy = u"il server non risponde (host=server.scuola.local)"_s;
    t.questions.passwords = {u"maestra"_s};
    Form *f = t.program->show(ScreenId::Registro);
    QCoreApplication::processEvents();
    pressOn(button(f, u"cmdEsercitazioni"_s));
    if (!history)
        return f;
    auto *table = f->findChild<QTableWidget *>(u"grdClasse"_s);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(7, 0)).center());
    auto *practices = f->findChild<QTableWidget *>(u"grdStoria"_s);
    QTest::mouseClick(practices->viewport(), Qt::LeftButton, {},
                      practices->visualItemRect(practices->item(1, 0)).center());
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
        // The sixty sheet lines stand 15 pixels apart at 800x600, lower than a line of the
        // monospaced font at 8 points: their glyphs, not their lines, fit there.
        {"worksheets", [](TestProgram &t) { return worksheets(t, false); }, "Label1",
         u"MOLTIPLICAZIONI - DIVISIONI.1   -   CALCOLO CASUALE DEL RISULTATO O DI UN TERMINE"
         u"   -   NUMERO MASSIMO da  60 a 99"_s},
        {"worksheets, objectives 4-6", [](TestProgram &t) { return worksheets(t, true); }, "Label1",
         u"MOLTIPLICAZIONI - DIVISIONI.2   -   CALCOLO DEL SEGNO   -   NUMERO MASSIMO da  60 a 99"_s},
        {"worksheets intro", plain(ScreenId::InizioSchedario), nullptr, u"     STAMPA SCHEDE"_s},
        {"worksheets backdrop", plain(ScreenId::Sfondo), nullptr,
         u"Schede per la verifica in classe"_s},
        // Its command buttons hold one line each and have no free space beside them at 800x600:
        // they take a narrower face there.
        {"sheet editor", plain(ScreenId::Maschera), nullptr, u"Crea esercizio"_s},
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
        {"class register, practices", [](TestProgram &t) { return classPractices(t, false); },
         "lblRisultati", u"Esercitazioni della classe: premi su un alunno per vedere le sue"_s},
        {"class register, a pupil's history",
         [](TestProgram &t) { return classPractices(t, true); }, "cmdCancella",
         u"Cancella il registro"_s},
    };
    return all;
}

} // namespace

class TestScreenTexts : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> t;

private slots:
    void initTestCase() { installFontSubstitutions(); }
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
        faults << textsTooSmall(f, kSmallestReadable) << groupsOfMixedSizes(f, designFonts)
               << textsCoveredBySiblings(f) << badlyWrappedButtons(f);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The teacher's screen reads at 9 points or more in the smallest window: its captions, and
    // every line of its lists and every cell of its tables.
    void teachersScreenReadsAtNinePoints_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("class list") << 0;
        QTest::newRow("class at a glance") << 1;
        QTest::newRow("a pupil's history") << 2;
    }
    void teachersScreenReadsAtNinePoints()
    {
        QFETCH(int, view);
        Form *f = view == 0 ? classRegister(*t) : classPractices(*t, view == 2);
        QVERIFY(f);
        resizeClient(f, {800, 600});
        f->grab();
        QStringList faults = textsTooSmall(f, 9);
        const auto views = f->findChildren<QAbstractItemView *>();
        for (QAbstractItemView *v : views) {
            if (!v->isVisibleTo(f))
                continue;
            const QAbstractItemModel *model = v->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QVariant own = model->index(r, c).data(Qt::FontRole);
                    const QFont font = own.isValid() ? own.value<QFont>() : v->font();
                    if (font.pointSizeF() < 9)
                        faults << u"%1 %2,%3 at %4 pt"_s.arg(v->objectName())
                                      .arg(r)
                                      .arg(c)
                                      .arg(font.pointSizeF());
                }
            }
        }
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

    // A caption that its siblings cover all over together (the start screen's two curtains,
    // closed again by a new window size) is not seen, but it is fitted to its whole box all the
    // same: it must be whole when they draw back, even before it is drawn again.
    void captionUnderClosedCurtainsFitsItsBox()
    {
        frmInizio *f = startChosen(*t, 3, 2);
        QLabel *summary = label(f, u"Label1"_s);
        resizeClient(f, {1021, 724});
        QVERIFY(f->TimerTendine().isActive());
        const textsfit::Drawn drawn = textsfit::drawnCaption(summary);
        const QRectF needs = textsfit::drawnRect(summary);
        QVERIFY2(needs.width() <= drawn.box.width() && needs.height() <= drawn.box.height(),
                 qPrintable(u"%1 pt needs %2x%3"_s.arg(summary->font().pointSizeF())
                                .arg(needs.width())
                                .arg(needs.height())));
    }

    // The curtains pass over the captions for a moment: while they draw back, every caption is
    // already drawn in the size it keeps once they are open, not shrunk into the strip they leave.
    void captionsKeepTheirSizeAsTheCurtainsOpen()
    {
        frmInizio *f = startChosen(*t, 3, 2);
        resizeClient(f, {1021, 724});
        const double closed = f->curtainRightTwips();
        while (f->TimerTendine().isActive() && f->curtainRightTwips() > closed / 2)
            f->TimerTendine_Timer();
        QVERIFY(f->TimerTendine().isActive());
        f->grab();
        const auto opening = currentFonts(f);
        openCurtains(f);
        f->grab();
        QStringList changed;
        for (QWidget *w : textsfit::captioned(f)) {
            if (opening.value(w) != w->font())
                changed << u"%1 %2 -> %3 pt"_s.arg(w->objectName())
                               .arg(opening.value(w).pointSizeF())
                               .arg(w->font().pointSizeF());
        }
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
    }

    // Captions share one size where their rows declare one group (and one design font), not
    // where their names make them an array.
    void declaredGroupsShareOneSize_data()
    {
        QTest::addColumn<QString>("group"); // the short caption's
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("shared");
        QTest::newRow("one group") << u"lines"_s << 18.0 << true;
        QTest::newRow("an array without a group") << QString() << 18.0 << false;
        QTest::newRow("another group") << u"others"_s << 18.0 << false;
        QTest::newRow("one group, another font") << u"lines"_s << 16.0 << false;
    }
    void declaredGroupsShareOneSize()
    {
        QFETCH(QString, group);
        QFETCH(double, points);
        QFETCH(bool, shared);
        const QByteArray groupName = group.toUtf8();
        TwoLabels f(*t->program, groupName.constData(), points);
        f.showAsDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.grab();
        const QFont longLine = controlOf<QLabel>(&f, u"Line(0)"_s)->font();
        const QFont shortLine = controlOf<QLabel>(&f, u"Line(1)"_s)->font();
        QVERIFY2(longLine.pointSizeF() < 18, qPrintable(QString::number(longLine.pointSizeF())));
        QCOMPARE(shortLine.pointSizeF() == longLine.pointSizeF(), shared);
        if (!shared)
            QCOMPARE(shortLine.pointSizeF(), points);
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

        const double fitted = TextMeasures().fittedPointSize(design, text, box, 1);
        if (boxAt < kSmallestFittedPoints) {
            QCOMPARE(fitted, kSmallestFittedPoints);
            return;
        }
        // Sizes are drawn in whole pixels: a few quarter points may look alike.
        QVERIFY2(fitted >= boxAt && fits(fitted), qPrintable(QString::number(fitted)));
        QVERIFY2(!fits(fitted + 0.25), qPrintable(QString::number(fitted)));
    }

    // A word-wrapping label is measured where QLabel lays its text out: a text that fits the
    // label's contents on one line, but not the narrower width a frame's or an indent's leaves,
    // is made smaller rather than wrapped into a box too low for two lines.
    void wrappedLabelMeasuredAsLaidOut_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("indent");
        QTest::addColumn<int>("margin");
        QTest::newRow("plain") << int(QFrame::NoFrame) << -1 << 0;
        QTest::newRow("framed, indented by half an x") << int(QFrame::Box) << -1 << 0;
        QTest::newRow("indented") << int(QFrame::NoFrame) << 8 << 0;
        QTest::newRow("with a margin") << int(QFrame::NoFrame) << -1 << 4;
    }
    void wrappedLabelMeasuredAsLaidOut()
    {
        QFETCH(int, frame);
        QFETCH(int, indent);
        QFETCH(int, margin);
        LoneLabel l(u"Obiettivo n.3:     CALCOLO CASUALE DEL RISULTATO O DEL TERMINE"_s, 18,
                    Qt::AlignLeft | Qt::AlignVCenter);
        l.label->setFrameShape(QFrame::Shape(frame));
        l.label->setIndent(indent);
        l.label->setMargin(margin);
        const QFontMetricsF fm(l.label->font());
        const int around = 2 * (l.label->frameWidth() + margin);
        const int oneLine = int(std::ceil(fm.horizontalAdvance(l.label->text())));
        // Designed on one line, in a box lower than two.
        const int height = int(fm.height() * 1.5) + around;
        l.place({oneLine + around + 200, height});
        CaptionFitter fitter;
        fitter.add(l.label);
        // The whole text on one line just fits the contents.
        l.place({oneLine + around + 1, height});
        fitter.fitAll();
        l.parent.show();

        const QString fitted = QString::number(l.label->font().pointSizeF());
        QVERIFY2(l.label->heightForWidth(l.label->width()) <= height, qPrintable(fitted));
        const QStringList faults = textsNotFitting(&l.parent);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        if (frame == QFrame::NoFrame && indent < 0)
            QCOMPARE(l.label->font().pointSizeF(), 18.0);
    }

    // In a box lower than a line at 8 points, a label of one line is whole when its glyphs are:
    // the check lets its empty line be cut there, and only there, and finds cut glyphs.
    void glyphsInLowBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("box"); // "glyphs": as low as the sheet line's glyphs reach
        QTest::addColumn<int>("lower"); // pixels less than that
        QTest::addColumn<bool>("cut");
        const QString line = u"12  x   5  =   .          60"_s;
        QTest::newRow("glyphs whole") << line << 8.0 << u"glyphs"_s << 0 << false;
        QTest::newRow("glyphs cut") << line << 8.0 << u"glyphs"_s << 2 << true;
        QTest::newRow("descenders cut") << u"giugno 60"_s << 8.0 << u"glyphs"_s << 0 << true;
        QTest::newRow("two lines") << u"12 x 5\n60"_s << 8.0 << u"glyphs"_s << 0 << true;
        // At the design size, the glyphs are whole in either box, the line is not.
        QTest::newRow("lower than a readable line") << line << 9.75 << u"readable"_s << 1 << false;
        QTest::newRow("a readable line high") << line << 9.75 << u"readable"_s << 0 << true;
    }
    void glyphsInLowBoxes()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(QString, box);
        QFETCH(int, lower);
        QFETCH(bool, cut);
        LoneLabel l(text, points, Qt::AlignLeft | Qt::AlignTop, kSheetFamily);
        const QFont font = l.label->font();
        const QFontMetricsF fm(font);
        const double readable = lineHeightAt(font, kSmallestReadable);
        const int glyphsEnd
            = int(std::ceil(fm.ascent() + fm.tightBoundingRect(u"12  x   5  =  60"_s).bottom()));
        const int height = (box == u"glyphs" ? glyphsEnd : int(std::ceil(readable))) - lower;
        QVERIFY(box != u"glyphs" || height < readable);
        l.place({int(fm.horizontalAdvance(text)) + 20, height});
        l.parent.show();
        const QStringList faults = textsNotFitting(&l.parent);
        QVERIFY2(faults.isEmpty() != cut, qPrintable(faults.join(u'\n')));
    }

    // The fitting agrees: in a box lower than a readable line a sheet line keeps a readable size
    // as long as its glyphs fit, and is drawn smaller, never cut, only where they do not; where
    // a readable line fits, its whole line is fitted.
    void lowBoxesFittedByGlyphs_data()
    {
        QTest::addColumn<int>("lower"); // pixels less than a line at 8 points
        QTest::addColumn<bool>("readable");
        QTest::newRow("a readable line high") << 0 << true;
        QTest::newRow("two pixels lower") << 2 << true;
        QTest::newRow("lower than its glyphs at 8 points") << 8 << false;
    }
    void lowBoxesFittedByGlyphs()
    {
        QFETCH(int, lower);
        QFETCH(bool, readable);
        LoneLabel l(u"75  :   .  =  15           (5)"_s, 12, Qt::AlignLeft | Qt::AlignTop,
                    kSheetFamily);
        const QFont design = l.label->font();
        const int height = int(std::ceil(lineHeightAt(design, kSmallestReadable))) - lower;
        const int width = int(std::ceil(QFontMetricsF(design).horizontalAdvance(l.label->text())));
        l.place({width + 10, 200});
        CaptionFitter fitter;
        fitter.add(l.label);
        l.place({width + 10, height});
        fitter.fitAll();
        l.parent.show();

        const double fitted = l.label->font().pointSizeF();
        QVERIFY2((fitted >= kSmallestReadable) == readable, qPrintable(QString::number(fitted)));
        if (lower == 0)
            QVERIFY(QFontMetricsF(l.label->font()).height() <= height);
        const QStringList faults = textsNotFitting(&l.parent);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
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
