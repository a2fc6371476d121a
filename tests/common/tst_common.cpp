#include "ScreenFixture.h"

#include "screens/common/PushOptionButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>

namespace {

// A small screen: a frame holding a button, and a label, on a 3000 x 1500 twips client.
class SampleForm : public Form
{
public:
    static inline QStringList journal;
    static inline bool showOtherOnUnload = false;

    explicit SampleForm(Program &program)
        : Form(program, QStringLiteral("SampleForm"), {3000, 1500})
    {
        static const ControlRow rows[] = {
            {"Frame1", ControlRow::Frame, 1500, 300, 1200, 900, "F"},
            {"Option1(0)", ControlRow::Option, 150, 300, 900, 450, "Uno", 12, true, 0x0000C0, -1,
             "Frame1"},
            {"Label1", ControlRow::Label, 150, 150, 1200, 300, "Testo", 12},
        };
        buildControls(rows);
        recordLayout();
        journal << "load";
    }
    void Form_Unload() override;

protected:
    void backgroundPressed() override { journal << "background"; }
};

class OtherForm : public Form
{
public:
    explicit OtherForm(Program &program)
        : Form(program, QStringLiteral("OtherForm"), {3000, 1500})
    {
        SampleForm::journal << "load other";
    }
    void Form_Unload() override { SampleForm::journal << "unload other"; }
};

void SampleForm::Form_Unload()
{
    journal << "unload";
    if (showOtherOnUnload)
        program.showForm<OtherForm>();
}

} // namespace

class TestCommon : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestProgram> t;

private slots:
    void init()
    {
        t = std::make_unique<TestProgram>();
        SampleForm::journal.clear();
        SampleForm::showOtherOnUnload = false;
    }
    void cleanup()
    {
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
    void buttonKeysDoNothing_data();
    void buttonKeysDoNothing();
    void buttonColoursFollowFocusAndRelease();
};

void TestCommon::formLoadsOnceAndUnloadsWithItsStep()
{
    auto *a = t->program->load<SampleForm>();
    QCOMPARE(t->program->load<SampleForm>(), a);
    QCOMPARE(SampleForm::journal, QStringList{"load"});
    QPointer<SampleForm> guard(a);
    t->program->unload(a);
    QCOMPARE(SampleForm::journal, (QStringList{"load", "unload"}));
    QVERIFY(!t->program->loaded<SampleForm>());
    flushDeletes();
    QVERIFY(guard.isNull());
    // Unloading twice is harmless; a new use loads a new form.
    t->program->unload(a);
    QVERIFY(t->program->load<SampleForm>() != nullptr);
    QCOMPARE(SampleForm::journal.count("load"), 2);
}

void TestCommon::closingAllShowsNothingOnTheWay()
{
    SampleForm::showOtherOnUnload = true;
    t->program->showForm<SampleForm>();
    QSignalSpy finished(t->program.get(), &Program::finished);
    t->program->ChiudiTutto();
    QCOMPARE(finished.count(), 1);
    QVERIFY(t->program->loadedForms().empty());
    // The unload step asked for another screen, but none is born while the program closes.
    QVERIFY(!SampleForm::journal.contains("load other"));
    QVERIFY(!t->program->load<OtherForm>());
}

void TestCommon::closeBoxUnloads()
{
    auto *f = t->program->showForm<SampleForm>();
    QVERIFY(f->isVisible());
    f->close();
    QCOMPARE(SampleForm::journal, (QStringList{"load", "unload"}));
    QVERIFY(!t->program->loaded<SampleForm>());
}

void TestCommon::childrenOfFramesScaleWithTheScreen()
{
    auto *f = t->program->showForm<SampleForm>();
    resizeClient(f, QSize(400, 200));
    QCOMPARE(f->client()->size(), QSize(400, 200));
    // Fractions of the design client size, the frame's child measured inside its frame.
    QCOMPARE(controlOf<QGroupBox>(f, "Frame1")->geometry(), QRect(200, 40, 160, 120));
    QCOMPARE(controlOf<PushOptionButton>(f, "Option1(0)")->geometry(), QRect(20, 40, 120, 60));
    QCOMPARE(controlOf<QLabel>(f, "Label1")->geometry(), QRect(20, 20, 160, 40));
    QCOMPARE(controlOf<QLabel>(f, "Label1")->font().pointSizeF(), 12.0);
}

void TestCommon::buttonActsOnPressOnly()
{
    auto *f = t->program->showForm<SampleForm>();
    auto *b = controlOf<PushOptionButton>(f, "Option1(0)");
    QSignalSpy acted(b, &PushOptionButton::pressedByMouse);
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
    auto *b = controlOf<PushOptionButton>(f, "Option1(0)");
    QSignalSpy acted(b, &PushOptionButton::pressedByMouse);
    doubleClickOn(b);
    QCOMPARE(acted.count(), 2);
}

void TestCommon::onlyTheBareClientIsBackground()
{
    auto *f = t->program->showForm<SampleForm>();
    auto *frame = controlOf<QGroupBox>(f, "Frame1");
    auto *b = controlOf<PushOptionButton>(f, "Option1(0)");
    b->setEnabled(false);
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(frame->width() - 3, 30));
    QTest::mousePress(controlOf<QLabel>(f, "Label1"), Qt::LeftButton);
    QVERIFY(!SampleForm::journal.contains("background"));
    QTest::mousePress(f->client(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(2, f->client()->height() - 2));
    QCOMPARE(SampleForm::journal.count("background"), 1);
}

void TestCommon::buttonKeysDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
    QTest::newRow("digit") << int(Qt::Key_1);
}

void TestCommon::buttonKeysDoNothing()
{
    QFETCH(int, key);
    auto *f = t->program->showForm<SampleForm>();
    auto *b = controlOf<PushOptionButton>(f, "Option1(0)");
    b->setFocus();
    QSignalSpy acted(b, &PushOptionButton::pressedByMouse);
    QSignalSpy clicked(b, &QAbstractButton::clicked);
    QTest::keyClick(b, Qt::Key(key));
    QCOMPARE(acted.count(), 0);
    QCOMPARE(clicked.count(), 0);
}

void TestCommon::buttonColoursFollowFocusAndRelease()
{
    auto *f = t->program->showForm<SampleForm>();
    f->activateWindow();
    auto *b = controlOf<PushOptionButton>(f, "Option1(0)");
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

QTEST_MAIN(TestCommon)
#include "tst_common.moc"
