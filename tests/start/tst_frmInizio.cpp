/*
 * Tests the start screen frmInizio inside a fresh TestProgram for each test: reading and writing
 * the two-number settings file operazioni.dat in the test folder, the order in which an objective,
 * a level and Avanti become reachable, the swap between two groups of objectives by lblCambiaOb,
 * and leaving through Option3(1) or the close box. Further tests drive the curtain timer
 * TimerTendine tick by tick, which enables the mnuSchede action once the curtains are open, and
 * check how controls scale and come back when the client area is resized. Most tests open the
 * screen with its curtains already drawn back through open().
 */
#include "ScreenFixture.h"
#include "system/FolderFiles.h"

#include "screens/common/PushOptionButton.h"
#include "screens/common/StartScreenSize.h"
#include "screens/start/frmInizio.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The background colour set in the widget's palette; the marker strips Label9 and Label10 show a
// choice by this colour, not by their text.
QColor backOf(QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

} // namespace

class TestStart : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> t;

    // Writes the bytes exactly as given, with no newline added, so a row can test spacing, line
    // ends and unreadable content; it must run before open() for the screen to read them when it
    // loads.
    void writeSettings(const QByteArray &content)
    {
        QFile f(t->dir.filePath(u"operazioni.dat"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A file that cannot be opened reads as "<missing>", which lets a test tell a file never
    // written from an empty one.
    QByteArray settingsOnDisk()
    {
        QFile f(t->dir.filePath(u"operazioni.dat"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    frmInizio *open()
    {
        // Opened with the curtains drawn back, as the pupil finds it a moment later.
        auto *f = t->program->showForm<frmInizio>();
        openCurtains(f);
        return f;
    }

private slots:
    // Every test gets its own program, with the folder it holds, so a settings file written by one
    // test is not read by the next.
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup()
    {
        t.reset();
        flushDeletes();
    }

    void readsSettingsFile_data();
    void readsSettingsFile();
    void firstRunAvantiCreatesFile();
    void groupBehindIsHiddenAndMarkersUnnamed();
    void clientAreaHasTheDesignSize();
    void unwritableFolderIsSilent();
    void choicesFollowTheOrder_data();
    void choicesFollowTheOrder();
    void laterLevelChoiceReplacesEarlier();
    void cambiaGliObiettiviTwice();
    void cambiaNeedsTheReleaseOnTheLabel();
    void requestsFromOtherScreens();
    void esciWorksWhileFramesAreDisabled();
    void closeBoxSavesAndEnds();
    void curtainsOpenAndEnableStampaSchede();
    void resizeClosesCurtainsAndRestartsThem();
    void curtainsOpenAtAnyResolution();
    void cambiaFromTheLargestGroupGoesToGroup1();
    void buttonsAreOrangeOnlyWithTheFocus();
    void layoutAtTwiceTheDesignSize();
    void layoutAfterSmallThenLarge();
    void hiddenMenus();
};

void TestStart::readsSettingsFile_data()
{
    QTest::addColumn<QByteArray>("content"); // "<none>": no file; "<dir>": a folder in its place
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("frameCaption");
    // With no file the defaults are set 6 and group 1, and the group follows a dot in the title
    // and a blank in the frame caption.
    QTest::newRow("no file") << QByteArray("<none>") << 6 << 1 << "operazioni.1"
                             << "OBIETTIVI 1";
    QTest::newRow("folder in its place") << QByteArray("<dir>") << 6 << 1 << "operazioni.1"
                                         << "OBIETTIVI 1";
    // Blanks and a CRLF around the two numbers are accepted; this is the form the screen itself
    // writes.
    QTest::newRow("group 2") << QByteArray(" 3  2 \r\n") << 3 << 2 << "operazioni.2"
                             << "OBIETTIVI 2";
    // A group outside 1..2 is kept as read, but no group number is added to the title or the
    // caption.
    QTest::newRow("group outside 1..2 changes nothing")
        << QByteArray("4 5") << 4 << 5 << "operazioni"
        << "OBIETTIVI";
    QTest::newRow("set 7, the last") << QByteArray(" 7  1 \r\n") << 7 << 1 << "operazioni.1"
                                     << "OBIETTIVI 1";
    // A set outside 1..7 throws away the whole file, so the group 2 written after it is lost too
    // and both defaults apply.
    QTest::newRow("set outside 1..7 is unreadable") << QByteArray("8 2") << 6 << 1 << "operazioni.1"
                                                    << "OBIETTIVI 1";
    QTest::newRow("set 0 is unreadable") << QByteArray("0 2") << 6 << 1 << "operazioni.1"
                                         << "OBIETTIVI 1";
    // An unreadable second number keeps the first, here set 2, and takes group 1.
    QTest::newRow("second number unreadable") << QByteArray("2 x") << 2 << 1 << "operazioni.1"
                                              << "OBIETTIVI 1";
    QTest::newRow("empty") << QByteArray("") << 6 << 1 << "operazioni.1"
                           << "OBIETTIVI 1";
    // Two MiB of 7 on one line gives no valid set, so both defaults apply.
    QTest::newRow("huge single line")
        << QByteArray(2 * 1024 * 1024, '7') << 6 << 1 << "operazioni.1"
        << "OBIETTIVI 1";
    // Only the first two numbers are read; the megabyte of text after them changes nothing.
    QTest::newRow("numbers then a huge tail")
        << (QByteArray("1 2 ") + QByteArray(1024 * 1024, 'x')) << 1 << 2 << "operazioni.2"
        << "OBIETTIVI 2";
}

void TestStart::readsSettingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, tipo);
    QFETCH(int, gruppo);
    QFETCH(QString, title);
    QFETCH(QString, frameCaption);
    // A folder with the file's name gives the same defaults as no file at all.
    if (content == "<dir>")
        QVERIFY(QDir(t->dir.path()).mkdir(u"operazioni.dat"_s));
    else if (content != "<none>")
        writeSettings(content);
    auto *f = open();
    QCOMPARE(int(t->stato().tipoOperazioni), tipo);
    QCOMPARE(int(f->gruppoObiettivi()), gruppo);
    QCOMPARE(label(f, u"lblNomeOperazione"_s)->text(), title);
    QCOMPARE(controlOf<QGroupBox>(f, u"Frame1"_s)->title(), frameCaption);
    // The window title stays the bare program name whatever group is in front; only
    // lblNomeOperazione carries the suffix.
    QCOMPARE(f->windowTitle(), u"operazioni"_s);
    QCOMPARE(t->stato().nomeOperazione, u"operazioni"_s);
}

void TestStart::firstRunAvantiCreatesFile()
{
    auto *f = open();
    // Opening the screen alone writes nothing.
    QVERIFY(!QFile::exists(t->dir.filePath(u"operazioni.dat"_s)));
    // Group 1 is in front: objectives 1 to 3 can be pressed, 4 to 6 cannot.
    QVERIFY(reachable(button(f, u"Option1(0)"_s)));
    QVERIFY(!reachable(button(f, u"Option1(3)"_s)));
    PRESS(button(f, u"Option1(0)"_s));
    PRESS(button(f, u"Option2(0)"_s));
    // Avanti writes the set and group as they stand, 6 and 1, padded with blanks and ended by
    // CRLF; the objective and level just chosen are not in the file.
    PRESS(button(f, u"Option3(0)"_s));
    QCOMPARE(settingsOnDisk(), QByteArray(" 6  1 \r\n"));
}

// Tab and screen readers skip the objectives behind the front group; the marker strips have no
// name of their own (an empty label in a frame would take the frame's title).
void TestStart::groupBehindIsHiddenAndMarkersUnnamed()
{
    auto *f = open();
    for (int round = 0; round < 2; ++round) {
        // Group 1 puts objectives 0..2 in front and group 2 puts 3..5; the second round checks
        // group 2 after the click.
        const int front = f->gruppoObiettivi() == 1 ? 0 : 3;
        for (int i = 0; i < 6; ++i) {
            const bool inFront = i >= front && i < front + 3;
            QCOMPARE(button(f, u"Option1(%1)"_s.arg(i))->isVisible(), inFront);
            QCOMPARE(label(f, u"Label9(%1)"_s.arg(i))->isVisible(), inFront);
        }
        clickOn(label(f, u"lblCambiaOb"_s));
    }
    // Six Label9 markers, one per objective, and four Label10 markers, one per level.
    const auto markers = f->findChildren<QLabel *>(QRegularExpression(u"^Label(9|10)\\("_s));
    QCOMPARE(markers.size(), 10);
    for (QLabel *marker : markers) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(marker);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), QString());
    }
}

// Shown without a window manager that maximizes, the window keeps its size: the client area
// below the menu bar is the design size.
void TestStart::clientAreaHasTheDesignSize()
{
    auto *f = t->program->load<frmInizio>();
    f->showAsDesigned();
    f->showNormal();
    QCoreApplication::processEvents();
    // The design size in twips divided by twips per pixel and rounded; at 15 twips per pixel,
    // 11910 twips give 794 pixels.
    const QSize design(qRound(kInizioWidth / f->twipsPerPixel()),
                       qRound(kInizioHeight / f->twipsPerPixel()));
    // One pixel either way allows for the rounding of the twips conversion.
    QVERIFY(qAbs(f->client()->width() - design.width()) <= 1);
    QVERIFY2(qAbs(f->client()->height() - design.height()) <= 1,
             qPrintable(u"%1 of %2"_s.arg(f->client()->height()).arg(design.height())));
}

void TestStart::unwritableFolderIsSilent()
{
    // A folder that does not exist makes every write of operazioni.dat fail.
    t->files = FolderFiles(t->dir.filePath(u"no/such/folder"_s));
    auto *f = open();
    PRESS(button(f, u"Option1(0)"_s));
    PRESS(button(f, u"Option2(0)"_s));
    PRESS(button(f, u"Option3(0)"_s));
    // The failed write shows no message, and the start screen is still the loaded form after
    // Avanti.
    QVERIFY(t->messages.shown.isEmpty());
    QCOMPARE(t->program->loaded<frmInizio>(), f);
}

void TestStart::choicesFollowTheOrder_data()
{
    QTest::addColumn<int>("objective");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("objectiveLine");
    QTest::addColumn<QString>("levelLine");
    QTest::addColumn<int>("casoMin");
    QTest::addColumn<int>("casoMax");
    // The level heading has nine blanks after its colon, and its range text two blanks after da.
    const QString nine(9, QLatin1Char(' '));
    // Objective indices are zero-based: objective 1 allows only pattern 1, objective 5 the sign
    // patterns 7..12 and objective 6 all twelve.
    QTest::newRow("objective 1, level 1")
        << 0 << 0 << "Obiettivo n.1:     CALCOLO DEL RISULTATO"
        << u"Livello n.1:"_s + nine + u"NUMERO MASSIMO da  1 a 30"_s << 1 << 1;
    QTest::newRow("objective 2, level 2")
        << 1 << 1 << "Obiettivo n.2:     CALCOLO DEL TERMINE"
        << u"Livello n.2:"_s + nine + u"NUMERO MASSIMO da  30 a 60"_s << 2 << 3;
    QTest::newRow("objective 3, level 3")
        << 2 << 2 << "Obiettivo n.3:     CALCOLO CASUALE DEL RISULTATO O DEL TERMINE"
        << u"Livello n.3:"_s + nine + u"NUMERO MASSIMO da  60 a 99"_s << 1 << 3;
    QTest::newRow("objective 4, level 4")
        << 3 << 3 << "Obiettivo n.4:     CALCOLO DEL NUMERO"
        << u"Livello n.4:"_s + nine + u"NUMERO MASSIMO da  1 a 99"_s << 1 << 6;
    QTest::newRow("objective 5, level 1")
        << 4 << 0 << "Obiettivo n.5:     CALCOLO DEL SEGNO"
        << u"Livello n.1:"_s + nine + u"NUMERO MASSIMO da  1 a 30"_s << 7 << 12;
    QTest::newRow("objective 6, level 2")
        << 5 << 1 << "Obiettivo n.6:     CALCOLO CASUALE DEL NUMERO O DEL SEGNO"
        << u"Livello n.2:"_s + nine + u"NUMERO MASSIMO da  30 a 60"_s << 1 << 12;
}

void TestStart::choicesFollowTheOrder()
{
    QFETCH(int, objective);
    QFETCH(int, level);
    QFETCH(QString, objectiveLine);
    QFETCH(QString, levelLine);
    QFETCH(int, casoMin);
    QFETCH(int, casoMax);
    auto *f = open();
    // Indices 3 to 5 are objectives 4 to 6, which stand in group 2.
    if (objective >= 3)
        clickOn(label(f, u"lblCambiaOb"_s)); // bring objectives 4 to 6 to the front
    // Before any choice the heading is Obiettivo followed by a colon and a blank while group 1 is
    // in front, and plain Obiettivo after a swap.
    QCOMPARE(label(f, u"Label1"_s)->text(), objective >= 3 ? u"Obiettivo"_s : u"Obiettivo: "_s);

    auto *obj = button(f, u"Option1(%1)"_s.arg(objective));
    auto *lev = button(f, u"Option2(%1)"_s.arg(level));
    auto *avanti = button(f, u"Option3(0)"_s);
    // Only the objectives can be pressed at first; the level and then Avanti open up one step at a
    // time.
    QVERIFY(!reachable(lev));
    QVERIFY(!reachable(avanti));

    PRESS(obj);
    QCOMPARE(label(f, u"Label1"_s)->text(), objectiveLine);
    QCOMPARE(t->stato().objectiveHeading, objectiveLine);
    // The chosen button's text and its marker strip turn red (0xFF0000).
    QCOMPARE(obj->textColor(), QColor(0xFF0000));
    QCOMPARE(backOf(label(f, u"Label9(%1)"_s.arg(objective))), QColor(0xFF0000));
    QCOMPARE(int(t->stato().casoMin), casoMin);
    QCOMPARE(int(t->stato().casoMax), casoMax);
    QVERIFY(!reachable(avanti));

    PRESS(lev);
    QCOMPARE(label(f, u"Label3"_s)->text(), levelLine);
    QCOMPARE(t->stato().levelHeading, levelLine);
    QCOMPARE(lev->textColor(), QColor(0xFF0000));
    QCOMPARE(backOf(label(f, u"Label10(%1)"_s.arg(level))), QColor(0xFF0000));
    QVERIFY(reachable(avanti));
}

void TestStart::laterLevelChoiceReplacesEarlier()
{
    auto *f = open();
    // Choosing level index 3 and then index 1 leaves only index 1 marked; the others go back to
    // blue text (0x0000C0) and pale yellow strips (0xFFFFC0).
    PRESS(button(f, u"Option1(1)"_s));
    PRESS(button(f, u"Option2(3)"_s));
    PRESS(button(f, u"Option2(1)"_s));
    for (int i = 0; i < 4; ++i) {
        const bool chosen = i == 1;
        QCOMPARE(button(f, u"Option2(%1)"_s.arg(i))->textColor(),
                 QColor(chosen ? 0xFF0000 : 0x0000C0));
        QCOMPARE(backOf(label(f, u"Label10(%1)"_s.arg(i))), QColor(chosen ? 0xFF0000 : 0xFFFFC0));
    }
    // numMax follows the last level chosen, and index 1 sets 60.
    QCOMPARE(int(t->stato().numMax), 60);
}

void TestStart::cambiaGliObiettiviTwice()
{
    auto *f = open();
    PRESS(button(f, u"Option1(2)"_s));
    PRESS(button(f, u"Option2(2)"_s));
    clickOn(label(f, u"lblCambiaOb"_s));
    // The swap takes effect at once, without Avanti: the group is saved as " 6  2 " with CRLF and
    // the title shows .2.
    QCOMPARE(f->gruppoObiettivi(), 2);
    QCOMPARE(settingsOnDisk(), QByteArray(" 6  2 \r\n"));
    QCOMPARE(label(f, u"lblNomeOperazione"_s)->text(), u"operazioni.2"_s);
    QVERIFY(reachable(button(f, u"Option1(5)"_s)));
    QVERIFY(!reachable(button(f, u"Option1(2)"_s)));

    // A second click goes back to group 1 and clears the headings and colours of the earlier
    // choices.
    clickOn(label(f, u"lblCambiaOb"_s));
    QCOMPARE(f->gruppoObiettivi(), 1);
    QCOMPARE(settingsOnDisk(), QByteArray(" 6  1 \r\n"));
    QCOMPARE(label(f, u"lblNomeOperazione"_s)->text(), u"operazioni.1"_s);
    QCOMPARE(controlOf<QGroupBox>(f, u"Frame1"_s)->title(), u"OBIETTIVI 1"_s);
    QCOMPARE(label(f, u"Label1"_s)->text(), u"Obiettivo"_s);
    QCOMPARE(label(f, u"Label3"_s)->text(), u"Livello"_s);
    QCOMPARE(t->stato().objectiveHeading, u"Obiettivo"_s);
    QCOMPARE(t->stato().levelHeading, u"Livello"_s);
    QCOMPARE(button(f, u"Option1(2)"_s)->textColor(), QColor(0x0000C0));
    QCOMPARE(button(f, u"Option2(2)"_s)->textColor(), QColor(0x0000C0));
    // Both choices must be made again, although the old values are still stored.
    QVERIFY(!reachable(button(f, u"Option2(2)"_s)));
    QVERIFY(!reachable(button(f, u"Option3(0)"_s)));
    // The state keeps the objective text and the numMin of 60 left by the earlier choices; only
    // the screen is reset.
    QCOMPARE(t->stato().testoObiettivo, u"CALCOLO CASUALE DEL RISULTATO O DEL TERMINE"_s);
    QCOMPARE(int(t->stato().numMin), 60);
}

void TestStart::cambiaNeedsTheReleaseOnTheLabel()
{
    auto *f = open();
    auto *cambia = label(f, u"lblCambiaOb"_s);
    // The press lands on the label but the release falls outside it, which must not count as a
    // click: the group stays 1 and no file is written.
    QTest::mousePress(cambia, Qt::LeftButton, Qt::NoModifier, cambia->rect().center());
    QTest::mouseRelease(cambia, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    QCOMPARE(f->gruppoObiettivi(), 1);
    QCOMPARE(settingsOnDisk(), QByteArray("<missing>"));
}

void TestStart::requestsFromOtherScreens()
{
    auto *f = open();
    // A title sent by another screen replaces the operation name as given, with no group suffix.
    emit t->program->operationTitleChanged(QStringLiteral("ADDIZIONI"));
    QCOMPARE(label(f, u"lblNomeOperazione"_s)->text(), u"ADDIZIONI"_s);

    PRESS(button(f, u"Option1(1)"_s));
    PRESS(button(f, u"Option2(2)"_s));
    emit t->program->choicesResetRequested();
    QCOMPARE(label(f, u"Label1"_s)->text(), u"Obiettivo"_s);
    QCOMPARE(label(f, u"Label3"_s)->text(), u"Livello"_s);
    QCOMPARE(t->stato().objectiveHeading, u"Obiettivo"_s);
    QCOMPARE(button(f, u"Option1(1)"_s)->textColor(), QColor(0x0000C0));
    QCOMPARE(backOf(label(f, u"Label10(2)"_s)), QColor(0xFFFFC0));
    QVERIFY(!reachable(button(f, u"Option2(2)"_s)));
    QVERIFY(!reachable(button(f, u"Option3(0)"_s)));
    // Unlike "Cambia gli obiettivi", the group of objectives in front stays.
    QCOMPARE(f->gruppoObiettivi(), 1);
    QVERIFY(reachable(button(f, u"Option1(1)"_s)));
}

void TestStart::esciWorksWhileFramesAreDisabled()
{
    // The file puts group 2 in front.
    writeSettings("3 2");
    auto *f = open();
    QSignalSpy finished(t->program.get(), &Program::finished);
    // Option3(1) ends the program at once: finished is emitted once, every form is unloaded and
    // the start screen is hidden.
    PRESS(button(f, u"Option3(1)"_s));
    QCOMPARE(finished.count(), 1);
    QVERIFY(t->program->loadedForms().empty());
    QVERIFY(!f->isVisible());
    // Nothing was changed: the file stays as it was written.
    QCOMPARE(settingsOnDisk(), QByteArray("3 2"));
}

void TestStart::closeBoxSavesAndEnds()
{
    auto *f = open();
    QSignalSpy finished(t->program.get(), &Program::finished);
    // The close box writes the file, here with the defaults, and ends the program.
    QVERIFY(f->close());
    QCOMPARE(finished.count(), 1);
    QVERIFY(t->program->loadedForms().empty());
    QCOMPARE(settingsOnDisk(), QByteArray(" 6  1 \r\n"));
}

void TestStart::curtainsOpenAndEnableStampaSchede()
{
    // Shown without openCurtains, so the curtains start closed and the timer runs.
    auto *f = t->program->showForm<frmInizio>();
    auto *stampaSchede = f->findChild<QAction *>(u"mnuSchede"_s);
    QVERIFY(stampaSchede);
    QVERIFY(!stampaSchede->isEnabled());
    QVERIFY(f->TimerTendine().isActive());
    // The timer ticks every 5 milliseconds, and each tick moves both curtain edges 75 twips.
    QCOMPARE(f->TimerTendine().interval(), 5);
    const double start = f->curtainRightTwips();
    // The curtains must start wider than 74 twips for the first tick to be checked.
    QVERIFY(start > 74);
    f->TimerTendine_Timer();
    QCOMPARE(f->curtainRightTwips(), start - 75);
    QCOMPARE(f->curtainLeftTwips(), start - 75);
    // Waits up to 20 seconds for the ticks to stop; they stop once the width is 74 twips or less,
    // so the last value lies within one step below 74.
    QTRY_VERIFY_WITH_TIMEOUT(!f->TimerTendine().isActive(), 20000);
    QVERIFY(f->curtainRightTwips() <= 74);
    QVERIFY(f->curtainRightTwips() > 74 - 75);
    // mnuSchede is enabled only after the curtains have opened.
    QVERIFY(stampaSchede->isEnabled());
    // Docked to their edges over the full height.
    auto *right = controlOf<QWidget>(f, u"Picture1"_s);
    auto *left = controlOf<QWidget>(f, u"Picture2"_s);
    // The right curtain stays docked to the right edge and the left one at x 0, both over the full
    // client height, and once open each is at most 5 pixels wide.
    QCOMPARE(right->geometry().right(), f->client()->width() - 1);
    QCOMPARE(left->x(), 0);
    QCOMPARE(right->height(), f->client()->height());
    QVERIFY(right->width() <= 5);
}

void TestStart::resizeClosesCurtainsAndRestartsThem()
{
    auto *f = open();
    // Ticks by hand until the curtains are open, without waiting for the timer.
    while (f->curtainRightTwips() > 74)
        f->TimerTendine_Timer();
    QVERIFY(!f->TimerTendine().isActive());
    // A resize closes the curtains again, each covering half of the 700-pixel width, and restarts
    // the timer.
    resizeClient(f, QSize(700, 500));
    QVERIFY(f->TimerTendine().isActive());
    QCOMPARE(controlOf<QWidget>(f, u"Picture1"_s)->width(), 350);
    QCOMPARE(controlOf<QWidget>(f, u"Picture2"_s)->width(), 350);
}

// Run also on a screen of 110 dots per inch (a separate ctest entry), where a pixel is not a
// whole number of twips.
void TestStart::curtainsOpenAtAnyResolution()
{
    auto *f = open();
    const double tpp = f->twipsPerPixel();
    // A curtain width whose twips, stepped down by 75, end between 74 and 75, if any exists.
    int px = 350;
    // Tries widths of 100 to 599 pixels for one whose twips leave a remainder between 74 and 75
    // after steps of 75; at 15 twips per pixel every remainder is a multiple of 15, none lies
    // there and 350 stays.
    for (int p = 100; p < 600; ++p) {
        const double rest = std::fmod(p * tpp, 75.0);
        if (rest > 74.0 && rest < 75.0) {
            px = p;
            break;
        }
    }
    // The curtains move only when the test ticks them: a slow relayout must not let the timer
    // take a step before the widths are read.
    f->TimerTendine().setInterval(3600 * 1000);
    // The two curtains together span the client width, so each is px pixels wide.
    resizeClient(f, QSize(2 * px, 400));
    QCOMPARE(controlOf<QWidget>(f, u"Picture1"_s)->width(), px);
    QVERIFY(f->TimerTendine().isActive());
    // At most 1000 ticks, so a curtain that never gets down to 74 twips fails the check below
    // instead of looping forever.
    for (int tick = 0; tick < 1000 && f->TimerTendine().isActive(); ++tick)
        f->TimerTendine_Timer();
    QVERIFY2(!f->TimerTendine().isActive(),
             qPrintable(QStringLiteral("still open at %1 twips").arg(f->curtainRightTwips())));
    QVERIFY(f->curtainRightTwips() <= 74);
    QVERIFY(f->findChild<QAction *>(u"mnuSchede"_s)->isEnabled());
}

void TestStart::cambiaFromTheLargestGroupGoesToGroup1()
{
    // 32767 is the largest 16-bit value and is kept as read; the swap from it goes to group 1, not
    // past it.
    writeSettings("6 32767");
    auto *f = open();
    QCOMPARE(f->gruppoObiettivi(), 32767);
    clickOn(label(f, u"lblCambiaOb"_s));
    QCOMPARE(f->gruppoObiettivi(), 1);
    QCOMPARE(label(f, u"lblNomeOperazione"_s)->text(), u"operazioni.1"_s);
    QCOMPARE(settingsOnDisk(), QByteArray(" 6  1 \r\n"));
}

void TestStart::buttonsAreOrangeOnlyWithTheFocus()
{
    auto *f = open();
    // The window must be active for the focus to follow the clicks.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    auto *first = button(f, u"Option1(0)"_s);
    auto *level = button(f, u"Option2(1)"_s);
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
    QTest::mouseClick(level, Qt::LeftButton, Qt::NoModifier, level->rect().center());
    // The button with the focus is orange (0xFFC080); one that has lost it goes back to light
    // orange (0xFFE0C0).
    QCOMPARE(level->backgroundColor(), QColor(0xFFC080));
    QCOMPARE(first->backgroundColor(), QColor(0xFFE0C0));
    // A release on a button that does not keep the focus leaves it light orange.
    first->setFocusPolicy(Qt::NoFocus);
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
    QCOMPARE(first->backgroundColor(), QColor(0xFFE0C0));
    QCOMPARE(level->backgroundColor(), QColor(0xFFC080));
}

void TestStart::layoutAtTwiceTheDesignSize()
{
    auto *f = open();
    const double tpp = f->twipsPerPixel();
    // The design size of 11910 by 8340 twips in pixels; doubling it should make every control
    // twice its design rectangle.
    const QSize design(qRound(11910 / tpp), qRound(8340 / tpp));
    resizeClient(f, design * 2);
    QCOMPARE(f->client()->size(), design * 2);
    const struct
    {
        const char *name;
        QRectF twips;
    } probes[] = {
        {"Label1", {3270, 2130, 7875, 495}},      {"Frame2", {4440, 3615, 4050, 3645}},
        {"Option3(1)", {8685, 5565, 2775, 1575}}, {"Label5", {270, 7440, 11445, 705}},
        {"lblCambiaOb", {480, 3150, 3645, 435}},
    };
    for (const auto &p : probes) {
        const QRect g = controlOf<QWidget>(f, QString::fromUtf8(p.name))->geometry();
        // Each probe's design rectangle in twips, doubled and converted to pixels; position and
        // size may differ by one pixel from rounding.
        const QRectF want(p.twips.x() * 2 / tpp, p.twips.y() * 2 / tpp, p.twips.width() * 2 / tpp,
                          p.twips.height() * 2 / tpp);
        QVERIFY2(qAbs(g.x() - want.x()) <= 1 && qAbs(g.y() - want.y()) <= 1
                     && qAbs(g.width() - want.width()) <= 1
                     && qAbs(g.height() - want.height()) <= 1,
                 p.name);
    }
    // Fonts keep their design size.
    QCOMPARE(label(f, u"Label1"_s)->font().pointSizeF(), 18.0);
    QCOMPARE(button(f, u"Option2(0)"_s)->font().pointSizeF(), 14.25);
}

void TestStart::layoutAfterSmallThenLarge()
{
    auto *f = open();
    resizeClient(f, QSize(900, 700));
    QList<QRect> before;
    // The same list is read before and after, so the geometries are compared control by control in
    // one order.
    const auto all = f->client()->findChildren<QWidget *>();
    for (QWidget *w : all)
        before << w->geometry();
    // A control moved by code goes back to its place at the next resize.
    button(f, u"Option3(1)"_s)->move(3, 3);
    // Shrinking to 120 by 90 and growing back to 900 by 700 must restore every geometry recorded
    // before, the moved button included.
    resizeClient(f, QSize(120, 90));
    resizeClient(f, QSize(900, 700));
    for (int i = 0; i < all.size(); ++i)
        QVERIFY2(all[i]->geometry() == before[i], qPrintable(all[i]->objectName()));
}

void TestStart::hiddenMenus()
{
    auto *f = open();
    // These four menus are hidden, and the four below stay visible.
    const QStringList hidden{u"mnuImpostazioni"_s, u"mnuIstru"_s, u"mnuOperazioni"_s,
                             u"mnuVerifica"_s};
    const QStringList shown{u"mnuSchede"_s, u"mnuValutazione"_s, u"mnuEsempi"_s, u"mnuInfo"_s};
    for (const QString &n : hidden)
        QVERIFY2(!f->findChild<QAction *>(n)->isVisible(), qPrintable(n));
    for (const QString &n : shown)
        QVERIFY2(f->findChild<QAction *>(n)->isVisible(), qPrintable(n));
    // Menu texts are compared exactly as the program spells them.
    QCOMPARE(f->findChild<QAction *>(u"mnuInfo"_s)->text(), u"Abaout"_s);
    QCOMPARE(f->findChild<QAction *>(u"mnuEsempi"_s)->text(), u"Esemplicazione"_s);
    // mnuImpostazioni is disabled as well as hidden.
    QVERIFY(!f->findChild<QAction *>(u"mnuImpostazioni"_s)->isEnabled());
}

QTEST_MAIN(TestStart)
#include "tst_frmInizio.moc"
