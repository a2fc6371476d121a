/*
 * Tests the screen machinery every screen shares: how Program loads, shows, hides and unloads
 * forms, PushOptionButton's presses, keys and colours, Tab's reading order, the control tables
 * that build and bind widgets, and ClickableLabel. Each test gets a fresh TestProgram whose wiring
 * makes only SampleForm and OtherForm. Both write what happens to them into one static journal, so
 * a test reads the order of loads and unloads across the two; init clears it because static
 * members outlive the forms.
 */
#include "ScreenFixture.h"

#include "screens/common/ClickableLabel.h"
#include "screens/common/KeyboardFocus.h"
#include "screens/common/PushOptionButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// A small screen: a frame holding a button, and a label, on a 3000 x 1500 twips client.
class SampleForm : public Form
{
    Q_OBJECT
public:
    // Stand-ins: ids of screens the program's wiring does not make.
    static constexpr ScreenId kId = ScreenId::Autore;
    static inline QStringList journal;
    // When set, Form_Unload asks for another screen while it is being unloaded;
    // closingAllShowsNothingOnTheWay uses it to check that ChiudiTutto lets no screen load on the
    // way out.
    static inline bool showOtherOnUnload = false;

    explicit SampleForm(Program &runningProgram)
        : Form(runningProgram, QStringLiteral("SampleForm"), {3000, 1500})
    {
        // Twips on the 3000 × 1500 client; Option1 names Frame1 as its parent, so its left and top
        // count from the frame's corner. Static, so the table is made once for every SampleForm.
        static const ControlRow rows[] = {
            {.name = "Frame1",
             .bind = bindTo<&SampleForm::Frame1>,
             .kind = ControlRow::Frame,
             .left = 1500,
             .top = 300,
             .width = 1200,
             .height = 900,
             .caption = "F"},
            {.name = "Option1",
             .index = 0,
             .bind = bindTo<&SampleForm::Option1>,
             .kind = ControlRow::Option,
             .parent = "Frame1",
             .left = 150,
             .top = 300,
             .width = 900,
             .height = 450,
             .caption = "Uno",
             .points = 12,
             .bold = true,
             .fore = 0x0000C0},
            {.name = "Label1",
             .bind = bindTo<&SampleForm::Label1>,
             .left = 150,
             .top = 150,
             .width = 1200,
             .height = 300,
             .caption = "Testo",
             .points = 12},
        };
        buildControls(rows);
        recordLayout();
        journal << u"load"_s;
    }
    void Form_Unload() override;

    QGroupBox *Frame1 = nullptr;
    std::array<PushOptionButton *, 1> Option1{};
    QLabel *Label1 = nullptr;

protected:
    // Records each press the form takes as a press on its bare background;
    // onlyTheBareClientIsBackground and clickableLabelPressAndClick count these entries.
    void backgroundPressed() override { journal << u"background"_s; }
};

class OtherForm : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Informazioni;

    explicit OtherForm(Program &runningProgram)
        : Form(runningProgram, QStringLiteral("OtherForm"), {3000, 1500})
    {
        SampleForm::journal << u"load other"_s;
    }
    void Form_Unload() override { SampleForm::journal << u"unload other"_s; }
};

void SampleForm::Form_Unload()
{
    journal << u"unload"_s;
    // A show request from inside the unload step; after ChiudiTutto it must not bring OtherForm to
    // life.
    if (showOtherOnUnload)
        program.show(ScreenId::Informazioni);
}

// The test's wiring: the two sample screens, nothing else.
std::unique_ptr<Form> sampleScreens(ScreenId id, Program &program)
{
    // Any other id gets nullptr, which is how screensByIdThatTheWiringCannotMake finds that
    // StampaSchede cannot be loaded or shown here.
    if (id == SampleForm::kId)
        return std::make_unique<SampleForm>(program);
    if (id == OtherForm::kId)
        return std::make_unique<OtherForm>(program);
    return nullptr;
}

// The owner of a table under test: members of every binding kind.
class TableOwner : public QWidget
{
public:
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    // Two slots, so option(2) falls past the array and a table with only option(0) leaves a slot
    // empty; both are failing cases in badTableFails_data.
    std::array<PushOptionButton *, 2> Option1{};
};

using R = ControlRow;
constexpr R kFrame1{.name = "Frame1",
                    .bind = bindTo<&TableOwner::Frame1>,
                    .kind = R::Frame,
                    .width = 1500,
                    .height = 1500};
constexpr R kLabel1{.name = "Label1",
                    .bind = bindTo<&TableOwner::Label1>,
                    .parent = "Frame1",
                    .left = 150,
                    .width = 900,
                    .height = 300};
// Slot i of Option1 in the given parent, one 300-twip step lower per index: option(0) at top 300,
// option(1) at 600.
constexpr R option(int i, const char *parent = "Frame1")
{
    return {.name = "Option1",
            .index = i,
            .bind = bindTo<&TableOwner::Option1>,
            .kind = R::Option,
            .parent = parent,
            .top = 300 * (i + 1),
            .width = 900,
            .height = 300};
}

} // namespace

// Lets QTest::addColumn and QFETCH carry a whole table as one datum in badTableFails_data.
Q_DECLARE_METATYPE(std::vector<ControlRow>)

class TestCommon : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

private slots:
    void init()
    {
        t = std::make_unique<TestProgram>(QStringLiteral("operazioni"), sampleScreens);
        SampleForm::journal.clear();
        SampleForm::showOtherOnUnload = false;
    }
    void cleanup()
    {
        // The program goes first, then flushDeletes, so deletions still pending from this test are
        // done before the next one starts.
        t.reset();
        flushDeletes();
    }

    void formLoadsOnceAndUnloadsWithItsStep();
    void closingAllShowsNothingOnTheWay();
    void closeBoxUnloads();
    void childrenOfFramesScaleWithTheScreen();
    void buttonActsOnPressOnly();
    void doubleClickIsTwoPresses();
    void onlyTheBareClientIsBackground();
    void buttonKeys_data();
    void buttonKeys();
    void tabGoesInReadingOrder();
    void buttonColoursFollowFocusAndRelease();
    void screensByIdThatTheWiringCannotMake();
    void tableBindsEveryRowToItsMember();
    void badTableFails_data();
    void badTableFails();
    void clickableLabelPressAndClick();
};

void TestCommon::formLoadsOnceAndUnloadsWithItsStep()
{
    auto *a = t->program->load<SampleForm>();
    QCOMPARE(t->program->load<SampleForm>(), a);
    QCOMPARE(SampleForm::journal, QStringList{u"load"_s});
    // QPointer turns null once the form object is deleted; the test checks it only after
    // flushDeletes, where pending deletions run.
    QPointer<SampleForm> guard(a);
    t->program->unload(a);
    QCOMPARE(SampleForm::journal, (QStringList{u"load"_s, u"unload"_s}));
    QVERIFY(!t->program->loaded<SampleForm>());
    flushDeletes();
    QVERIFY(guard.isNull());
    // Unloading twice is harmless; a new use loads a new form.
    t->program->unload(a);
    QVERIFY(t->program->load<SampleForm>() != nullptr);
    QCOMPARE(SampleForm::journal.count(u"load"_s), 2);
}

void TestCommon::closingAllShowsNothingOnTheWay()
{
    SampleForm::showOtherOnUnload = true;
    t->program->showForm<SampleForm>();
    // Watched from before ChiudiTutto, so the count of 1 shows the close emits finished exactly
    // once.
    QSignalSpy finished(t->program.get(), &Program::finished);
    t->program->ChiudiTutto();
    QCOMPARE(finished.count(), 1);
    QVERIFY(t->program->loadedForms().empty());
    // The unload step asked for another screen, but none is born while the program closes.
    QVERIFY(!SampleForm::journal.contains(u"load other"_s));
    // Even a screen the wiring can make is refused once the program has closed.
    QVERIFY(!t->program->load<OtherForm>());
}

void TestCommon::closeBoxUnloads()
{
    auto *f = t->program->showForm<SampleForm>();
    QVERIFY(f->isVisible());
    // Closing the window takes the same path as unload: Form_Unload runs and the program forgets
    // the form.
    f->close();
    QCOMPARE(SampleForm::journal, (QStringList{u"load"_s, u"unload"_s}));
    QVERIFY(!t->program->loaded<SampleForm>());
}

void TestCommon::childrenOfFramesScaleWithTheScreen()
{
    auto *f = t->program->showForm<SampleForm>();
    // From 3000 × 1500 twips to 400 × 200 pixels both axes scale by 2/15: the frame's 1500, 300,
    // 1200, 900 give 200, 40, 160, 120, and Option1's 150, 300, 900, 450 inside it give 20, 40,
    // 120, 60.
    resizeClient(f, QSize(400, 200));
    QCOMPARE(f->client()->size(), QSize(400, 200));
    // Fractions of the design client size, the frame's child measured inside its frame.
    QCOMPARE(controlOf<QGroupBox>(f, u"Frame1"_s)->geometry(), QRect(200, 40, 160, 120));
    QCOMPARE(controlOf<PushOptionButton>(f, u"Option1(0)"_s)->geometry(), QRect(20, 40, 120, 60));
    QCOMPARE(controlOf<QLabel>(f, u"Label1"_s)->geometry(), QRect(20, 20, 160, 40));
    // The font keeps the row's 12 points at this size; only the geometry scales.
    QCOMPARE(controlOf<QLabel>(f, u"Label1"_s)->font().pointSizeF(), 12.0);
}

void TestCommon::buttonActsOnPressOnly()
{
    auto *f = t->program->showForm<SampleForm>();
    auto *b = controlOf<PushOptionButton>(f, u"Option1(0)"_s);
    QSignalSpy acted(b, &PushOptionButton::pressedByMouse);
    // Acting on the press, not the click: the release adds nothing, and a right-button press
    // counts as well.
    QTest::mousePress(b, Qt::LeftButton);
    QCOMPARE(acted.count(), 1);
    QTest::mouseRelease(b, Qt::LeftButton);
    QCOMPARE(acted.count(), 1);
    QTest::mousePress(b, Qt::RightButton);
    QCOMPARE(acted.count(), 2);
    QVERIFY(!b->isChecked());
    QVERIFY(!b->isDown());
}

void TestCommon::doubleClickIsTwoPresses()
{
    auto *f = t->program->showForm<SampleForm>();
    auto *b = controlOf<PushOptionButton>(f, u"Option1(0)"_s);
    QSignalSpy acted(b, &PushOptionButton::pressedByMouse);
    // The second press of a double click is not swallowed: two presses, two acts.
    doubleClickOn(b);
    QCOMPARE(acted.count(), 2);
}

void TestCommon::onlyTheBareClientIsBackground()
{
    auto *f = t->program->showForm<SampleForm>();
    auto *frame = controlOf<QGroupBox>(f, u"Frame1"_s);
    auto *b = controlOf<PushOptionButton>(f, u"Option1(0)"_s);
    // A disabled button does not pass its press on to the background either.
    b->setEnabled(false);
    QTest::mousePress(b, Qt::LeftButton);
    // Near the frame's right edge, beside Option1 (which spans 150..1050 of the frame's 1200
    // twips), so the press lands on the frame itself.
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(frame->width() - 3, 30));
    QTest::mousePress(controlOf<QLabel>(f, u"Label1"_s), Qt::LeftButton);
    QVERIFY(!SampleForm::journal.contains(u"background"_s));
    // Bottom left of the client: left of Frame1, which starts at 1500 twips, and below Label1,
    // which spans 150..450 twips down, so bare.
    QTest::mousePress(f->client(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(2, f->client()->height() - 2));
    QCOMPARE(SampleForm::journal.count(u"background"_s), 1);
}

void TestCommon::buttonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::newRow("space") << int(Qt::Key_Space) << 1;
    QTest::newRow("return") << int(Qt::Key_Return) << 1;
    QTest::newRow("enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("digit") << int(Qt::Key_1) << 0;
    QTest::newRow("letter") << int(Qt::Key_A) << 0;
}

// Space and Enter on the focused button act as its press; other keys do nothing; a disabled
// button takes no key.
void TestCommon::buttonKeys()
{
    QFETCH(int, key);
    QFETCH(int, presses);
    auto *f = t->program->showForm<SampleForm>();
    auto *b = controlOf<PushOptionButton>(f, u"Option1(0)"_s);
    b->setFocus();
    QSignalSpy acted(b, &PushOptionButton::pressedByMouse);
    QTest::keyClick(b, Qt::Key(key));
    QCOMPARE(acted.count(), presses);
    // Disabled, the same key must add nothing: the count stays at its first value.
    b->setEnabled(false);
    QTest::keyClick(b, Qt::Key(key));
    QCOMPARE(acted.count(), presses);
}

// Tab goes through the controls a user can see and use, top to bottom and left to right, a
// frame's controls where the frame stands; Shift+Tab goes back; both wrap around.
void TestCommon::tabGoesInReadingOrder()
{
    QWidget root;
    root.resize(400, 300);
    const auto make = [](QWidget *parent, const char *name, QRect at) {
        auto *b = new PushOptionButton(QString::fromLatin1(name), parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(at);
        return b;
    };
    // Made in an order other than the reading order.
    make(&root, "bottom", {10, 250, 80, 30});
    auto *frame = new QGroupBox(&root);
    frame->setGeometry(200, 10, 190, 200);
    make(frame, "frame second", {10, 100, 80, 30});
    make(frame, "frame first", {10, 40, 80, 30});
    make(&root, "top right", {100, 12, 80, 30});
    make(&root, "top left", {10, 10, 80, 30});
    // Hidden and disabled buttons are skipped, though they lie between the top row and the page of
    // choices.
    make(&root, "hidden", {10, 100, 80, 30})->hide();
    make(&root, "disabled", {10, 140, 80, 30})->setEnabled(false);
    // A page of choices behind another: the one behind is not reached.
    make(&root, "behind", {10, 180, 80, 30});
    // Same rectangle as "behind", made later and so stacked above it; only this one is reached.
    make(&root, "in front", {10, 180, 80, 30});
    auto *text = new QLabel(u"not a control"_s, &root);
    text->setGeometry(100, 100, 80, 30);
    root.show();

    QStringList order;
    QWidget *at = nullptr;
    // Seven steps from nothing: six reachable controls, then the seventh wraps back to "top left".
    for (int i = 0; i < 7; ++i) {
        at = nextInReadingOrder(&root, at, true);
        QVERIFY(at);
        order << at->objectName();
    }
    QCOMPARE(order,
             (QStringList{u"top left"_s, u"top right"_s, u"frame first"_s, u"frame second"_s,
                          u"in front"_s, u"bottom"_s, u"top left"_s}));
    QCOMPARE(nextInReadingOrder(&root, at, false)->objectName(), u"bottom"_s);
    // A start that is not in the cycle still moves on from where it stands: "disabled" at y 140 is
    // followed by "in front" at y 180.
    QCOMPARE(
        nextInReadingOrder(&root, root.findChild<QWidget *>(u"disabled"_s), true)->objectName(),
        u"in front"_s);
}

void TestCommon::buttonColoursFollowFocusAndRelease()
{
    auto *f = t->program->showForm<SampleForm>();
    f->activateWindow();
    auto *b = controlOf<PushOptionButton>(f, u"Option1(0)"_s);
    // Text colour comes from the row's fore value 0x0000C0; the background at rest is 0xFFE0C0.
    QCOMPARE(b->backgroundColor(), QColor(0xFFE0C0));
    QCOMPARE(b->textColor(), QColor(0x0000C0));
    b->setFocus();
    QTRY_VERIFY(b->hasFocus());
    QCOMPARE(b->backgroundColor(), QColor(0xFFC080));
    b->clearFocus();
    QCOMPARE(b->backgroundColor(), QColor(0xFFE0C0));
    // A keypad button released after a press: orange, even where the press gave it no focus.
    b->setReleaseTurnsOrange(true);
    b->setFocusPolicy(Qt::NoFocus);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(b->backgroundColor(), QColor(0xFFC080));
    // What the pupil sees is that colour.
    QCOMPARE(b->grab().toImage().pixelColor(b->width() / 2, 4), QColor(0xFFC080));
}

void TestCommon::screensByIdThatTheWiringCannotMake()
{
    // StampaSchede is a real id but sampleScreens returns nullptr for it, so load and show give
    // nullptr and leave nothing loaded.
    QVERIFY(!t->program->load(ScreenId::StampaSchede));
    QVERIFY(!t->program->show(ScreenId::StampaSchede));
    QVERIFY(t->program->loadedForms().empty());
    // Unloading or hiding a screen that is not loaded does nothing.
    QSignalSpy unloaded(t->program.get(), &Program::formUnloaded);
    t->program->unload(ScreenId::Autore);
    t->program->hide(ScreenId::Autore);
    QCOMPARE(unloaded.count(), 0);

    Form *f = t->program->show(ScreenId::Autore);
    QVERIFY(qobject_cast<SampleForm *>(f));
    QCOMPARE(t->program->loaded(ScreenId::Autore), f);
    QVERIFY(!t->program->loaded(ScreenId::Informazioni));
    // Hiding keeps the form loaded; only unload runs Form_Unload and forgets it.
    t->program->hide(ScreenId::Autore);
    QVERIFY(!f->isVisible());
    QCOMPARE(t->program->loaded(ScreenId::Autore), f);
    t->program->unload(ScreenId::Autore);
    QCOMPARE(SampleForm::journal, (QStringList{u"load"_s, u"unload"_s}));
    QVERIFY(!t->program->loaded(ScreenId::Autore));
}

void TestCommon::tableBindsEveryRowToItsMember()
{
    TableOwner owner;
    const ControlRow rows[] = {kFrame1, kLabel1, option(0), option(1)};
    // The 15 divides twips into pixels, as the geometry expected for option(1) shows: top 600,
    // width 900 and height 300 become 40, 60 and 20.
    const auto widgets = buildControlTable(rows, &owner, 15, owner);
    QCOMPARE(widgets.size(), std::size_t(4));
    QCOMPARE(owner.Frame1, owner.findChild<QGroupBox *>(u"Frame1"_s));
    // Rows naming Frame1 as their parent are made inside the widget built for Frame1.
    QCOMPARE(owner.Label1->parentWidget(), owner.Frame1);
    // A row with an index gets the object name name(index) and fills that slot of the array
    // member.
    QCOMPARE(owner.Option1[1]->objectName(), u"Option1(1)"_s);
    QCOMPARE(owner.Option1[1]->parentWidget(), owner.Frame1);
    QCOMPARE(owner.Option1[1]->geometry(), QRect(0, 40, 60, 20));
}

void TestCommon::badTableFails_data()
{
    // Each table breaks one rule buildControlTable keeps: a parent must exist and come before its
    // children, a name and index appear once, the kind matches the member's type, an index is
    // given only for an array member and fits it, and every slot is filled.
    QTest::addColumn<std::vector<ControlRow>>("rows");
    R misspelt = kLabel1;
    misspelt.parent = "Frame11";
    QTest::newRow("misspelt parent") << std::vector{kFrame1, misspelt, option(0), option(1)};
    QTest::newRow("parent built later") << std::vector{kLabel1, kFrame1, option(0), option(1)};
    QTest::newRow("name twice") << std::vector{kFrame1, kLabel1, option(0), option(1), option(1)};
    R wrongKind = kLabel1;
    wrongKind.kind = R::Command;
    QTest::newRow("widget not of the member's type")
        << std::vector{kFrame1, wrongKind, option(0), option(1)};
    QTest::newRow("index past the array") << std::vector{kFrame1, kLabel1, option(0), option(2)};
    QTest::newRow("plain member given an index") << std::vector{
        R{.name = "Frame1", .index = 0, .bind = bindTo<&TableOwner::Frame1>, .kind = R::Frame}};
    QTest::newRow("array slot left empty") << std::vector{kFrame1, kLabel1, option(0)};
}

void TestCommon::badTableFails()
{
    QFETCH(std::vector<ControlRow>, rows);
    TableOwner owner;
    QVERIFY_THROWS_EXCEPTION(ControlTableError, buildControlTable(rows, &owner, 15, owner));
}

void TestCommon::clickableLabelPressAndClick()
{
    auto *f = t->program->showForm<SampleForm>();
    auto *l = new ClickableLabel(f->client());
    l->setGeometry(0, 0, 50, 20);
    l->show();
    QSignalSpy pressed(l, &ClickableLabel::pressed);
    QSignalSpy clicked(l, &ClickableLabel::clicked);
    QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.count(), 0);
    // The label keeps its press: the form's background does not see it.
    QVERIFY(!SampleForm::journal.contains(u"background"_s));
    QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    // A release away from the label is no click.
    QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The label is 50 pixels wide, so x 80 is outside it.
    QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, QPoint(80, 10));
    QCOMPARE(clicked.count(), 1);
    // The second press still counts as a press even though its release made no click.
    QCOMPARE(pressed.count(), 2);
}

QTEST_MAIN(TestCommon)
#include "tst_common.moc"
