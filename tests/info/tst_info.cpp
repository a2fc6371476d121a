/*
 * Tests the information screens and the start screen's menus, each test on a fresh TestProgram.
 * The tests cover each label's text, font and colour; each screen's caption and background; the
 * layout at design size; modal waiting until Chiudi; and what the settings screen does to Stato,
 * to the titles it sends and to the settings file. init builds the program, and cleanup destroys
 * it and flushes deferred deletes, so no window carries into the next test. Table colours are
 * written 0xRRGGBB, with kDefault meaning the palette's own colour, and the comparisons add an
 * opaque alpha.
 */
#include "support/ScreenFixture.h"

#include "screens/info/FrmImpostazioni.h"
#include "screens/info/InfoScreen.h"
#include "screens/start/frmInizio.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// Lets ScreenId travel through QTest data columns.
Q_DECLARE_METATYPE(ScreenId)

namespace {

// A carriage return of the designed texts: a line break in a label.
const QString CR = u"\n"_s;

constexpr int kDefault = -1; // the toolkit's own text colour

// One row per screen: its id, the object name used as the row's tag, the window title, and the
// client background, or kDefault for the palette's.
struct Screen
{
    ScreenId id;
    const char *form;
    const char *caption;
    int back;
};

const Screen kScreens[] = {
    {ScreenId::Istruzioni, "frmIstruzioni", "ISTRUZIONI", kDefault},
    {ScreenId::Operazioni, "frmOperazioni", "OPERAZIONI", kDefault},
    {ScreenId::Esempi, "frmEsempi", "Esempi", 0xFFC0C0},
    {ScreenId::Autore, "frmAutore", "AUTORE", 0xFFC0FF},
    {ScreenId::Informazioni, "frmInformazioni", "ISTRUZIONI", 0xFFFFC0},
    {ScreenId::Istruzioni2, "frmIstruzioni2", "ISTRUZIONI", kDefault},
    {ScreenId::NonFunziona, "frmNonFunziona", "IMPOSTAZIONI", 0xFFC0FF},
    {ScreenId::Impostazioni, "FrmImpostazioni", "SCALA  DI  VALUTAZIONE", 0xC0FFFF},
};

QColor textColour(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

QColor backColour(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

// Where a click on a frame touches none of its children.
QPoint bareSpotOf(QWidget *frame)
{
    // Four pixels in from the left and up from the bottom edge. The test still checks childAt, so
    // the click is known to land on the frame itself.
    return QPoint(4, frame->height() - 4);
}

} // namespace

class TestInfo : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> tp;

    // Shows the screen modally and waits for it to be exposed. A window that never is only
    // produces a warning, so the checks that follow still run.
    Form *open(ScreenId id)
    {
        Form *f = tp->program->show(id, true);
        if (f && !QTest::qWaitForWindowExposed(f))
            qWarning("%s not exposed", qPrintable(f->objectName()));
        return f;
    }
    // The start screen with its curtains drawn back, as the pupil finds it a moment later.
    frmInizio *openStart()
    {
        auto *f = tp->program->showForm<frmInizio>();
        openCurtains(f);
        return f;
    }
    // Command1 is the Chiudi button on every screen in kScreens, as screensLook checks.
    static QWidget *closeButtonOf(Form *f) { return controlOf<QPushButton>(f, u"Command1"_s); }

private slots:
    void init() { tp = std::make_unique<TestProgram>(); }
    void cleanup()
    {
        // The program is reset before flushing, so whatever deletion its teardown defers is
        // processed before the next test.
        tp.reset();
        flushDeletes();
    }

    void texts_data();
    void texts();
    void screensLook_data();
    void screensLook();
    // These per-screen tests reuse screensLook's rows, one for each entry of kScreens.
    void textsFitTheirBoxesAtDesignSize_data() { screensLook_data(); }
    void textsFitTheirBoxesAtDesignSize();
    void waitsModalUntilChiudi_data() { screensLook_data(); }
    void waitsModalUntilChiudi();
    void textsAreFreshAtEveryOpening();
    void aboutShowsTheVersionTopRight();
    void menusOfTheStartScreen_data();
    void menusOfTheStartScreen();
    void frameClickNoticeOnlyUnderOperazioni_data();
    void frameClickNoticeOnlyUnderOperazioni();
    void settingsLabels_data();
    void settingsLabels();
    void settingsScreenCloses_data();
    void settingsScreenCloses();
    void settingsFileKeepsTheProgramName_data();
    void settingsFileKeepsTheProgramName();
};

// Each row names a label by object name, with its expected text, colour and point size; the tag
// joins the form and the label name. Texts are compared exactly, blanks and CR breaks included.
void TestInfo::texts_data()
{
    QTest::addColumn<ScreenId>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fore");
    QTest::addColumn<double>("points");
    const auto row = [](ScreenId id, const char *form, const char *name, const QString &text,
                        int fore, double points) {
        QTest::addRow("%s %s", form, name)
            << id << QString::fromUtf8(name) << text << fore << points;
    };

    const auto istruzioni = [&](const char *name, const QString &text, int fore) {
        // Every Istruzioni label is 9.75 points; only the headings are red.
        row(ScreenId::Istruzioni, "frmIstruzioni", name, text, fore, 9.75);
    };
    istruzioni("Label1(0)",
               u" OPERAZIONI"_s + CR + u" Per conoscere le istruzioni clicca sul menu OPERAZIONI"_s
                   + CR + CR,
               kDefault);
    istruzioni("Label1(1)", u" IMMISSIONE DATI."_s + CR, 0xFF0000);
    istruzioni("Label1(2)",
               u" I dati possono essere immessi con: "_s + CR + u" - la tastiera ed il tastierino"_s
                   + CR + u" - il mouse"_s + CR + u" - la scansione manuale"_s + CR + CR + CR,
               kDefault);
    istruzioni("Label1(3)", u" PER UTILIZZARE LA TASTIERA ED IL TASTIERINO"_s + CR, 0xFF0000);
    istruzioni("Label1(4)",
               u" Premere il numero ordinale del pulsante."_s + CR
                   + u" Oltre il numero 9 premere la lettera iniziale dei pulsanti."_s + CR + CR,
               kDefault);
    istruzioni("Label1(5)", u" PER UTILIZZARE  IL MOUSE "_s + CR, 0xFF0000);
    istruzioni("Label1(6)", u" Cliccare con il pulsante sinistro."_s + CR + CR, kDefault);
    istruzioni("Label1(7)", u" PER UTILIZZARE LA SCANSIONE MANUALE "_s + CR, 0xFF0000);
    istruzioni("Label1(8)",
               u" Premere la BARRA-SPAZIO per scegliere, premere INVIO per confermare."_s,
               kDefault);

    row(ScreenId::Operazioni, "frmOperazioni", "Label1",
        u">Per cambiare operazione cliccca sul nome "_s + CR + u"   nell'etichetta azzurra."_s + CR
            + CR + u">Per cambiare la modalità di presentazione clicca"_s + CR
            + u"   sul numero 1 o 2  nell'etichetta azzurra."_s + CR + CR
            + u">Nelle operazioni di -TIPO 1- "_s + CR
            + u"   il risultato è sempre presentato a destra "_s + CR
            + u"   il risultato da calcolare è uno qualsiasi dei tre termini"_s + CR + CR
            + u">Nelle operazioni di -TIPO 2- "_s + CR
            + u"   il risultato è presentato sia a destra che a sinistra "_s + CR
            + u"   il risultato da calcolare è uno dei tre termini o uno dei due segni."_s + CR
            + u"  "_s + CR + u" "_s,
        kDefault, 12);

    row(ScreenId::Informazioni, "frmInformazioni", "Label1",
        u" > Vengono proposte operazioni scritte in linea"_s + CR
            + u"     generalmente di due termini "_s + CR + CR
            + u" > Le operazion i di tipo .1 presentano il segno di  = "_s + CR
            + u"     scritto sempre a destra "_s + CR + CR
            + u" > Viene richiesto di calcolcare uno dei tre numeri:"_s + CR
            + u"     il risultato"_s + CR + u"     il primo termine"_s + CR
            + u"     il secondo termine "_s + CR + CR
            + u" > ESEMPI       ? + 12 = 19       8 + ? = 17       12 + 14 = ?"_s,
        0x000080, 12);

    row(ScreenId::Istruzioni2, "frmIstruzioni2", "Label1",
        u" Il programma è finalizzato alla stampa di schede "_s + CR
            + u" per una proposta collettiva"_s + CR + CR + u" La scheda può essere:"_s + CR
            + u" > generata automaticamente "_s + u"   cliccando sui segni di operazione"_s + CR
            + u" > generata esercizio per esercizio "_s + u"   cliccando sui segni di operazione"_s
            + CR + u" > inserita manualmente digitando i numeri "_s + CR + CR
            + u" La scheda generata automaticamente può,"_s + CR
            + u"ovviamente, essere modificata"_s + CR + CR + u"La scheda può essere salvata"_s + CR
            + u"Per ricaricare la scheda salvata, occorre prima selezionarla"_s + CR,
        kDefault, 12);

    // The examples, top to bottom and left to right; marks red, the rest dark blue.
    const char *const examples[] = {
        "OPERAZIONI   DI   TIPO   1: segno di  = sempre a destra",
        "osa 1",
        "3 + 6 = ?",
        "osa 2",
        "3 + ? = 9",
        "osa 3",
        "? + 6 = 9",
        "OPERAZIONI    DI   TIPO   2: segno di = a destra o a sinistra",
        "osa 1",
        "3 + 6 = ?",
        "3 + ? = 9",
        "? + 6 = 9",
        "osa 2",
        "? = 3 + 6",
        "9 = ? + 6",
        "9 = 3 + ?",
        "osa 3",
        "3 + 6 ? 9",
        "3 + 6 ? 11",
        "9 ?  3 + 6",
        "11 ? 3 + 6",
    };
    // indexedName gives Label1(i) in the array's order, which is why Label1(2) reads '3 + 6 = ?'.
    // Entries starting with 'osa' are red, all the others 0x0000C0.
    for (int i = 0; i < int(std::size(examples)); ++i) {
        const QString text = QString::fromUtf8(examples[i]);
        const QByteArray name = indexedName("Label1", i).toUtf8();
        row(ScreenId::Esempi, "frmEsempi", name.constData(), text,
            text.startsWith(u"osa"_s) ? 0xFF0000 : 0x0000C0, 19.5);
    }

    const auto autore = [&](const char *name, const char *text, int fore) {
        row(ScreenId::Autore, "frmAutore", name, QString::fromUtf8(text), fore, 12);
    };
    autore("Label8", "Ver.1.0.3", 0x000080);
    autore("Label1", "Sito dell'autore:", 0x000080);
    autore("Label2", "https://www.example.org/operazioni", 0x0000C0);
    autore("Label3", "Email:", 0x000080);
    autore("Label4", "operazioni@example.org", 0x0000C0);
    // Labels 5 to 7 exist on the screen but are expected to be empty.
    autore("Label5", "", 0xC00000);
    autore("Label6", "", 0x0000C0);
    autore("Label7", "", 0x0000C0);

    row(ScreenId::NonFunziona, "frmNonFunziona", "Label1",
        u"IL PROGRAMMA NON E' CORRETTAMENTE IMPOSTATO"_s, 0xC00000, 14);
    row(ScreenId::NonFunziona, "frmNonFunziona", "Label2",
        u"CLIC DOPPIO SU  "_s + u"\"OPERAZIONI\""_s, 0x0000C0, 14);

    const auto impostazioni = [&](const char *name, const char *text, int fore) {
        row(ScreenId::Impostazioni, "FrmImpostazioni", name, QString::fromUtf8(text), fore, 12);
    };
    impostazioni("Label9", "CLICCA SULL'OPERAZIONE CHE VUYOI SCEGLIERE", 0x800080);
    impostazioni("Label1", "ADDIZIONI", 0x0000FF);
    impostazioni("Label2", "SOTTRAZIONI", 0x0000FF);
    impostazioni("Label3", "ADDIZIONI  - SOTTRAZIONI", 0x0000FF);
    impostazioni("Label4", "MOLTIPLICAZIONI", 0x0000FF);
    impostazioni("Label5", "DIVISIONI", 0x0000FF);
    impostazioni("Label6", "MOLTIPLICAZIONI  DIVISIONI", 0x0000FF);
    impostazioni("Label7", "LE QUATTRO OPERAZIONI", 0x0000FF);
}

// A label must be visible, plain text, and bold Arial at the row's size. A fore of kDefault is
// compared with the application palette, because the label then keeps the toolkit's colour.
void TestInfo::texts()
{
    QFETCH(ScreenId, id);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, fore);
    QFETCH(double, points);
    Form *f = open(id);
    QVERIFY(f);
    const QLabel *l = label(f, name);
    QCOMPARE(l->text(), text);
    QVERIFY(l->isVisible());
    QCOMPARE(l->textFormat(), Qt::PlainText);
    QCOMPARE(l->font().family(), u"Arial"_s);
    QCOMPARE(l->font().pointSizeF(), points);
    QVERIFY(l->font().bold());
    if (fore != kDefault)
        QCOMPARE(textColour(l), QColor(QRgb(0xFF000000u | unsigned(fore))));
    else
        QCOMPARE(textColour(l), QApplication::palette().color(QPalette::WindowText));
}

void TestInfo::screensLook_data()
{
    QTest::addColumn<ScreenId>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("back");
    for (const Screen &s : kScreens)
        QTest::newRow(s.form) << s.id << QString::fromUtf8(s.caption) << s.back;
}

// Every screen opens application-modal with its caption. The background is read from the client
// widget, not the form, and the Chiudi button is spaced, 12-point Arial.
void TestInfo::screensLook()
{
    QFETCH(ScreenId, id);
    QFETCH(QString, caption);
    QFETCH(int, back);
    Form *f = open(id);
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), caption);
    QCOMPARE(f->windowModality(), Qt::ApplicationModal);
    const QColor expected = back == kDefault ? QApplication::palette().color(QPalette::Window)
                                             : QColor(QRgb(0xFF000000u | unsigned(back)));
    QCOMPARE(backColour(f->client()), expected);
    auto *chiudi = controlOf<QPushButton>(f, u"Command1"_s);
    QCOMPARE(chiudi->text(), u"C h i u d i"_s);
    QCOMPARE(chiudi->font().family(), u"Arial"_s);
    QCOMPARE(chiudi->font().pointSizeF(), 12.0);
    QVERIFY(reachable(chiudi));
}

// Sizes the client to the designed twips converted to pixels. It then checks that each label lies
// inside the client, that its text fits the contents rect with word wrap, and that no two sibling
// labels overlap.
void TestInfo::textsFitTheirBoxesAtDesignSize()
{
    QFETCH(ScreenId, id);
    Form *f = open(id);
    QVERIFY(f);
    const QSizeF design = f->designClientTwips();
    resizeClient(f, QSize(int(f->toPixels(design.width())), int(f->toPixels(design.height()))));
    const QRect client = f->client()->rect();
    const auto labels = f->client()->findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (QLabel *l : labels) {
        const QRect box(l->mapTo(f->client(), QPoint(0, 0)), l->size());
        QVERIFY2(client.contains(box), qPrintable(l->objectName() + u" leaves the window"_s));
        // Word wrap stays on, as in the designer's labels: a wrapped line must still fit.
        const QRect needed = QFontMetrics(l->font()).boundingRect(
            l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap, l->text());
        QVERIFY2(needed.width() <= l->contentsRect().width()
                     && needed.height() <= l->contentsRect().height(),
                 qPrintable(u"%1 needs %2x%3, has %4x%5"_s.arg(l->objectName())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(l->contentsRect().width())
                                .arg(l->contentsRect().height())));
        // Only labels with the same parent are compared, because geometry() is relative to the
        // parent.
        for (QLabel *other : labels) {
            if (other == l || other->parentWidget() != l->parentWidget())
                continue;
            QVERIFY2(!l->geometry().intersects(other->geometry()),
                     qPrintable(l->objectName() + u" overlaps "_s + other->objectName()));
        }
    }
    QVERIFY(reachable(closeButtonOf(f)));
}

// With modal waits on, show(id, true) does not return until the screen closes. So the check runs
// from a zero timer inside that wait: the screen must be loaded, visible and the active modal
// widget, while show has not yet returned. The timer then clicks Chiudi, which must end the wait
// and unload the screen.
void TestInfo::waitsModalUntilChiudi()
{
    QFETCH(ScreenId, id);
    tp->program->setModalWaits(true);
    auto *start = openStart();
    bool shownWhileWaiting = false;
    bool returned = false;
    QTimer::singleShot(0, this, [&] {
        Form *f = tp->program->loaded(id);
        shownWhileWaiting = f && f->isVisible() && f->windowModality() == Qt::ApplicationModal
            && !returned && QApplication::activeModalWidget() == f;
        if (f)
            clickOn(closeButtonOf(f));
    });
    QTimer::singleShot(5000, this, [&] {
        // Never needed when the button works; keeps a broken one from hanging the test.
        if (!returned)
            tp->program->unload(id);
    });
    tp->program->show(id, true);
    returned = true;
    QVERIFY(shownWhileWaiting);
    QVERIFY(!tp->program->loaded(id));
    // The start screen is still the same object and still visible after the modal screen closes.
    QVERIFY(tp->program->loaded<frmInizio>() == start);
    QVERIFY(start->isVisible());
}

// A text changed before closing must not survive. Once Chiudi unloads the screen and the deletes
// are flushed, opening it again shows the designed text of Label1(2).
void TestInfo::textsAreFreshAtEveryOpening()
{
    Form *f = open(ScreenId::Esempi);
    label(f, u"Label1(2)"_s)->setText(u"changed"_s);
    clickOn(closeButtonOf(f));
    QVERIFY(!tp->program->loaded(ScreenId::Esempi));
    flushDeletes();
    f = open(ScreenId::Esempi);
    QCOMPARE(label(f, u"Label1(2)"_s)->text(), u"3 + 6 = ?"_s);
}

// Label8 holds the version. Every other label must sit lower, Label8's centre must lie right of
// the client's centre, and its text must be right-aligned.
void TestInfo::aboutShowsTheVersionTopRight()
{
    auto *f = qobject_cast<InfoScreen *>(tp->program->show(ScreenId::Autore, true));
    QVERIFY(f);
    const QLabel *version = label(f, u"Label8"_s);
    const QRect client = f->client()->rect();
    for (QLabel *other : f->client()->findChildren<QLabel *>())
        QVERIFY(other == version || other->geometry().top() > version->geometry().top());
    QVERIFY(version->geometry().center().x() > client.center().x());
    QVERIFY(version->alignment() & Qt::AlignRight);
}

void TestInfo::menusOfTheStartScreen_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("opens"); // a ScreenId, or -1 for none
    // Hidden menus are triggered too and still open their screen, application-modal.
    QTest::newRow("Esemplicazione")
        << u"mnuEsempi"_s << u"Esemplicazione"_s << true << int(ScreenId::Esempi);
    QTest::newRow("Abaout") << u"mnuInfo"_s << u"Abaout"_s << true << int(ScreenId::Autore);
    QTest::newRow("hidden Istruzioni")
        << u"mnuIstru"_s << u"Istruzioni"_s << false << int(ScreenId::Istruzioni);
    QTest::newRow("hidden Istruzioni (operations)")
        << u"mnuOperazioni"_s << u"Istruzioni"_s << false << int(ScreenId::Operazioni);
    QTest::newRow("hidden Impostazioni")
        << u"mnuImpostazioni"_s << u"Impostazioni"_s << false << -1;
}

void TestInfo::menusOfTheStartScreen()
{
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    QFETCH(int, opens);
    auto *start = openStart();
    auto *action = start->findChild<QAction *>(menu);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->isVisible(), visible);
    action->trigger();
    // A menu that opens nothing leaves the start screen as the only loaded form.
    if (opens < 0) {
        QCOMPARE(tp->program->loadedForms().size(), std::size_t(1));
        return;
    }
    Form *f = tp->program->loaded(ScreenId(opens));
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowModality(), Qt::ApplicationModal);
}

// The notice opens on a bare click on the frame only when the title is exactly OPERAZIONI. That
// title either comes from the settings screen or is the program's own name, kept when the group is
// outside 1..2. Case and a trailing blank both matter.
void TestInfo::frameClickNoticeOnlyUnderOperazioni_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("title"); // sent by the settings screen; null for none
    QTest::addColumn<bool>("notice");
    const QString ours = u"operazioni"_s;
    const QByteArray group1(" 6  1 \r\n");
    QTest::newRow("title OPERAZIONI") << ours << group1 << u"OPERAZIONI"_s << true;
    // A group outside 1..2 leaves the title as the program's own name.
    QTest::newRow("program named OPERAZIONI, group 3")
        << u"OPERAZIONI"_s << QByteArray(" 6  3 \r\n") << QString() << true;
    QTest::newRow("program named OPERAZIONI, group 1")
        << u"OPERAZIONI"_s << group1 << QString() << false;
    QTest::newRow("the program's name and group") << ours << group1 << QString() << false;
    QTest::newRow("lower case") << ours << group1 << u"operazioni"_s << false;
    QTest::newRow("trailing blank") << ours << group1 << u"OPERAZIONI "_s << false;
    QTest::newRow("another set") << ours << group1 << u"ADDIZIONI"_s << false;
}

void TestInfo::frameClickNoticeOnlyUnderOperazioni()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, settings);
    QFETCH(QString, title);
    QFETCH(bool, notice);
    // A new program under the row's name replaces the one from init, and the settings file is
    // named after that program.
    tp = std::make_unique<TestProgram>(program);
    QVERIFY(tp->files.replace(program + u".dat"_s, settings));
    auto *start = openStart();
    if (!title.isNull())
        emit tp->program->operationTitleChanged(title);
    auto *frame = controlOf<QGroupBox>(start, u"Frame1"_s);
    const QPoint at = bareSpotOf(frame);
    // Confirms the spot is bare, so the click reaches the frame and not a child.
    QVERIFY(frame->childAt(at) == nullptr);
    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, at);
    Form *f = tp->program->loaded(ScreenId::NonFunziona);
    QCOMPARE(f != nullptr, notice);
    if (f) {
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowModality(), Qt::ApplicationModal);
    }
}

// Clicking a label sets tipoOperazioni to its number. Only ADDIZIONI sends titles, twice, and
// retitles the start screen; the other labels leave its title as 'operazioni.1'. From Label4 on,
// nomeOperazione also stays 'operazioni'.
void TestInfo::settingsLabels_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("tipoOperazioni");
    QTest::addColumn<QString>("nomeOperazione");
    QTest::addColumn<QStringList>("titlesSent");
    QTest::addColumn<QString>("startTitle");
    const QString unchanged = u"operazioni"_s;
    const QString startTitle = u"operazioni.1"_s;
    QTest::newRow("ADDIZIONI") << u"Label1"_s << 1 << u"  ADDIZIONI"_s
                               << QStringList{u"  ADDIZIONI"_s, u"ADDIZIONI"_s} << u"ADDIZIONI"_s;
    QTest::newRow("SOTTRAZIONI") << u"Label2"_s << 2 << u"  SOT"_s << QStringList() << startTitle;
    QTest::newRow("ADDIZIONI  - SOTTRAZIONI")
        << u"Label3"_s << 3 << u"  ADD SOTT"_s << QStringList() << startTitle;
    QTest::newRow("MOLTIPLICAZIONI")
        << u"Label4"_s << 4 << unchanged << QStringList() << startTitle;
    QTest::newRow("DIVISIONI") << u"Label5"_s << 5 << unchanged << QStringList() << startTitle;
    QTest::newRow("MOLTIPLICAZIONI  DIVISIONI")
        << u"Label6"_s << 6 << unchanged << QStringList() << startTitle;
    QTest::newRow("LE QUATTRO OPERAZIONI")
        << u"Label7"_s << 7 << unchanged << QStringList() << startTitle;
}

void TestInfo::settingsLabels()
{
    QFETCH(QString, clicked);
    QFETCH(int, tipoOperazioni);
    QFETCH(QString, nomeOperazione);
    QFETCH(QStringList, titlesSent);
    QFETCH(QString, startTitle);
    tp->files.replace(u"operazioni.dat"_s, " 5  1 \r\n"); // a set none of the labels chooses
    auto *start = openStart();
    // The start screen has read the settings file, so the set is the 5 written above.
    QCOMPARE(tp->stato().tipoOperazioni, 5);
    auto *f = tp->program->showForm<FrmImpostazioni>(true);
    // The spy starts after the settings screen is shown, so it records only the titles sent by the
    // click.
    QSignalSpy titles(tp->program.get(), &Program::operationTitleChanged);
    QVERIFY(reachable(label(f, clicked)));
    clickOn(label(f, clicked));
    QCOMPARE(tp->stato().tipoOperazioni, tipoOperazioni);
    QCOMPARE(tp->stato().nomeOperazione, nomeOperazione);
    QStringList sent;
    for (const auto &args : titles)
        sent << args.at(0).toString();
    QCOMPARE(sent, titlesSent);
    QCOMPARE(label(start, u"lblNomeOperazione"_s)->text(), startTitle);
    // Only the first label turns red, and stays so while the screen is open.
    for (int i = 1; i <= 7; ++i) {
        const QString name = u"Label%1"_s.arg(i);
        const bool red = name == clicked && clicked == u"Label1"_s;
        // QColor built from an RGB value is opaque, so no alpha is added here.
        QCOMPARE(textColour(label(f, name)), QColor(red ? 0xFF0000 : 0x0000FF));
    }
    QVERIFY(tp->program->loaded<FrmImpostazioni>() == f);
}

void TestInfo::settingsScreenCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("C h i u d i") << u"button"_s;
    QTest::newRow("background") << u"background"_s;
    QTest::newRow("close box") << u"close"_s;
}

// The settings screen must close and unload when closed by its button, by a click on the client's
// background, or by the window's own close.
void TestInfo::settingsScreenCloses()
{
    QFETCH(QString, how);
    auto *f = tp->program->showForm<FrmImpostazioni>(true);
    if (how == u"button"_s)
        clickOn(closeButtonOf(f));
    else if (how == u"background"_s)
        QTest::mouseClick(f->client(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    else
        f->close();
    QVERIFY(!tp->program->loaded<FrmImpostazioni>());
    QVERIFY(!f->isVisible());
}

void TestInfo::settingsFileKeepsTheProgramName_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("renamedTo");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("SOTTRAZIONI") << u"Label2"_s << u"  SOT"_s << QByteArray(" 2  1 \r\n");
    QTest::newRow("ADDIZIONI  - SOTTRAZIONI")
        << u"Label3"_s << u"  ADD SOTT"_s << QByteArray(" 3  1 \r\n");
    QTest::newRow("ADDIZIONI") << u"Label1"_s << u"  ADDIZIONI"_s << QByteArray(" 1  1 \r\n");
}

// Whatever set is chosen, the settings file keeps the program's name, operazioni.dat, and holds
// the chosen set with group 1. No file is written under the new nomeOperazione.
void TestInfo::settingsFileKeepsTheProgramName()
{
    QFETCH(QString, clicked);
    QFETCH(QString, renamedTo);
    QFETCH(QByteArray, written);
    auto *start = openStart();
    auto *f = tp->program->showForm<FrmImpostazioni>(true);
    clickOn(label(f, clicked));
    QCOMPARE(tp->stato().nomeOperazione, renamedTo);
    clickOn(closeButtonOf(f));
    // Closing the start screen must leave no form loaded, and only then is the file read back.
    QVERIFY(start->close());
    QVERIFY(tp->program->loadedForms().empty());
    QFile file(tp->dir.filePath(u"operazioni.dat"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);
    QVERIFY(!QFile::exists(tp->dir.filePath(renamedTo + u".dat"_s)));
    // The directory must hold operazioni.dat and nothing else.
    QCOMPARE(QDir(tp->dir.path()).entryList(QDir::Files), QStringList{u"operazioni.dat"_s});
}

// QTEST_MAIN creates a QApplication, which the widget screens need. The moc include supplies
// TestInfo's meta-object, since the class is declared in this file.
QTEST_MAIN(TestInfo)
#include "tst_info.moc"
