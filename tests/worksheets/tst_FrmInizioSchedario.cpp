/*
 * Drives the worksheet intro screen through a TestProgram built fresh for each test. It clicks the
 * screen's buttons and reads back the shared fields eserciziPerScheda and fasciaScheda, the
 * buttons' colours and which screens the program still has loaded. The six Command2 buttons set
 * the exercise count and the six Command3 buttons set the range. Command1(0) hides the intro,
 * while Command1(1) closes it along with the windows opened around it. The information screens are
 * plain windows here, so that their opening and closing can be checked on their own.
 */
#include "ScreenWiring.h"
#include "support/ScreenFixture.h"

#include "screens/worksheets/FrmInizioSchedario.h"
#include "screens/worksheets/frmMaschera.h"
#include "screens/worksheets/frmSfondo.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A button's normal and highlighted colours; highlighted() treats any other colour as an error.
const QColor kNormal(0xFF, 0xC0, 0x80);
const QColor kPressed(0xFF, 0x80, 0x80);

// The information screens the intro closes, as plain windows: the intro knows them only by id.
std::unique_ptr<Form> withInformationScreens(ScreenId id, Program &program)
{
    // Only these three ids become plain windows; every other screen is built as usual.
    switch (id) {
    case ScreenId::Autore:
    case ScreenId::Istruzioni2:
    case ScreenId::Informazioni:
        return std::make_unique<Form>(program, u"info%1"_s.arg(int(id)), QSizeF(6000, 4000));
    default:
        return makeScreen(id, program);
    }
}

QPushButton *commandOf(QWidget *f, const QString &name)
{
    return controlOf<QPushButton>(f, name);
}

// Which of the six buttons named `name` show the highlight; -1 for none. Fails on two.
int highlighted(QWidget *f, const QString &name)
{
    int found = -1;
    for (int i = 0; i < 6; ++i) {
        const QColor c
            = commandOf(f, u"%1(%2)"_s.arg(name).arg(i))->palette().color(QPalette::Button);
        if (c == kPressed) {
            // -2 means two highlighted buttons and -3 means a colour that is neither normal nor
            // pressed, so either one fails any comparison with a valid index.
            if (found >= 0)
                return -2;
            found = i;
        } else if (c != kNormal) {
            return -3;
        }
    }
    return found;
}

} // namespace

class TestFrmInizioSchedario : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> tp;

    FrmInizioSchedario *open()
    {
        auto *f = tp->program->showForm<FrmInizioSchedario>();
        // Exposure is waited for so that visibility and geometry checks see a shown window; a
        // timeout only warns.
        if (f && !QTest::qWaitForWindowExposed(f))
            qWarning("intro not exposed");
        return f;
    }

private slots:
    void init()
    {
        tp = std::make_unique<TestProgram>(u"operazioni"_s, withInformationScreens);
        // A range chosen earlier in the run: loading leaves it alone.
        tp->stato().fasciaScheda = 1;
        tp->stato().eserciziPerScheda = 4;
    }
    void cleanup()
    {
        // The program is destroyed first, then pending deletions are flushed so that no form from
        // this test is left over.
        tp.reset();
        flushDeletes();
    }

    void loadsWithEightExercisesAndNoHighlight()
    {
        auto *f = open();
        // The title keeps its leading blanks.
        QCOMPARE(f->windowTitle(), u"     STAMPA SCHEDE"_s);
        QCOMPARE(tp->stato().eserciziPerScheda, int16_t(8));
        QCOMPARE(tp->stato().fasciaScheda, int16_t(1));
        QCOMPARE(label(f, u"Label6(0)"_s)->text(), u"1.1"_s);
        QCOMPARE(label(f, u"Label1"_s)->text(), u"SCHEDARIO OP.1 e 2"_s);
        QCOMPARE(highlighted(f, u"Command2"_s), -1);
        QCOMPARE(highlighted(f, u"Command3"_s), -1);
        QCOMPARE(commandOf(f, u"Command3(2)"_s)->text(), u"num. max   0 - 99"_s);
        QCOMPARE(commandOf(f, u"Command3(5)"_s)->text(), u"num. max   0 - 90"_s);
        QVERIFY(!label(f, u"Image1"_s)->pixmap().isNull());
        auto *menu = f->findChild<QAction *>(u"mnuInfo1"_s);
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->text(), u"Informazioni"_s);
    }

    void choices_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("countLit");
        QTest::addColumn<int>("rangeLit");
        // Going by these cases, buttons i and i + 3 set the same value: count 4, 6 or 8 and range
        // 0, 1 or 2. Each group highlights only its own last click, and -1 means no highlight in
        // that group.
        QTest::newRow("8 in TIPO 2 after 4 in TIPO 1")
            << QStringList{u"Command2(0)"_s, u"Command2(5)"_s} << 8 << 1 << 5 << -1;
        QTest::newRow("4 in TIPO 1") << QStringList{u"Command2(0)"_s} << 4 << 1 << 0 << -1;
        QTest::newRow("6 in TIPO 2") << QStringList{u"Command2(4)"_s} << 6 << 1 << 4 << -1;
        QTest::newRow("0 - 99 in TIPO 1") << QStringList{u"Command3(2)"_s} << 8 << 2 << -1 << 2;
        QTest::newRow("0 - 90 in TIPO 2") << QStringList{u"Command3(5)"_s} << 8 << 2 << -1 << 5;
        QTest::newRow("0 - 30 in TIPO 2 after 30 - 60 in TIPO 1")
            << QStringList{u"Command3(1)"_s, u"Command3(3)"_s} << 8 << 0 << -1 << 3;
        QTest::newRow("count and range keep their own highlights")
            << QStringList{u"Command2(1)"_s, u"Command3(4)"_s, u"Command2(3)"_s} << 4 << 1 << 3
            << 4;
    }
    void choices()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, count);
        QFETCH(int, range);
        QFETCH(int, countLit);
        QFETCH(int, rangeLit);
        auto *f = open();
        for (const QString &name : clicks)
            CLICK(commandOf(f, name));
        QCOMPARE(tp->stato().eserciziPerScheda, int16_t(count));
        QCOMPARE(tp->stato().fasciaScheda, int16_t(range));
        QCOMPARE(highlighted(f, u"Command2"_s), countLit);
        QCOMPARE(highlighted(f, u"Command3"_s), rangeLit);
    }

    void avantiPutsTheIntroAwayWithItsChoices()
    {
        auto *f = open();
        CLICK(commandOf(f, u"Command1(0)"_s));
        // At once: nothing chosen changes.
        QCOMPARE(tp->stato().eserciziPerScheda, int16_t(8));
        QCOMPARE(tp->stato().fasciaScheda, int16_t(1));
        QVERIFY(!f->isVisible());
        QCOMPARE(tp->program->loaded(ScreenId::InizioSchedario), f);

        tp->program->show(ScreenId::InizioSchedario);
        CLICK(commandOf(f, u"Command2(3)"_s));
        CLICK(commandOf(f, u"Command1(0)"_s));
        // Showing it again returns the same instance with its highlight and count.
        QCOMPARE(tp->program->showForm<FrmInizioSchedario>(), f);
        QCOMPARE(highlighted(f, u"Command2"_s), 3);
        QCOMPARE(tp->stato().eserciziPerScheda, int16_t(4));

        // Loading it again starts from eight exercises.
        tp->program->unload(f);
        open();
        QCOMPARE(tp->stato().eserciziPerScheda, int16_t(8));
    }

    void closingClosesTheWorksheetWindows_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("E S C I") << true;
        QTest::newRow("window closed") << false;
    }
    void closingClosesTheWorksheetWindows()
    {
        QFETCH(bool, byButton);
        Program &program = *tp->program;
        program.show(ScreenId::Sfondo);
        for (ScreenId id :
             {ScreenId::Autore, ScreenId::Istruzioni2, ScreenId::Informazioni, ScreenId::Maschera})
            QVERIFY(program.show(id));
        // Showing those screens has already loaded the intro, so the test reaches it without
        // opening it.
        auto *f = program.loaded<FrmInizioSchedario>();
        QVERIFY(f);
        program.show(ScreenId::InizioSchedario);
        if (byButton)
            CLICK(commandOf(f, u"Command1(1)"_s));
        else
            f->close();
        for (ScreenId id : {ScreenId::InizioSchedario, ScreenId::Sfondo, ScreenId::Autore,
                            ScreenId::Istruzioni2, ScreenId::Informazioni})
            QVERIFY2(!program.loaded(id), qPrintable(u"still loaded: %1"_s.arg(int(id))));
        // The editor is not one of the intro's windows.
        QVERIFY(program.loaded(ScreenId::Maschera));
    }

    void esciWithNothingElseOpen()
    {
        auto *f = open();
        CLICK(commandOf(f, u"Command1(1)"_s));
        QVERIFY(tp->program->loadedForms().empty());
    }

    void informazioniOpensModally()
    {
        auto *f = open();
        f->findChild<QAction *>(u"mnuInfo1"_s)->trigger();
        Form *info = tp->program->loaded(ScreenId::Informazioni);
        QVERIFY(info && info->isVisible());
        QCOMPARE(info->windowModality(), Qt::ApplicationModal);
    }

    void backdropShowsTheIntroAndKeepsItsBannerCentred()
    {
        Program &program = *tp->program;
        // Showing the backdrop also shows the intro, which resets the count to 8.
        auto *backdrop = program.showForm<frmSfondo>();
        auto *intro = program.loaded<FrmInizioSchedario>();
        QVERIFY(intro && intro->isVisible());
        QCOMPARE(tp->stato().eserciziPerScheda, int16_t(8));
        QLabel *banner = label(backdrop, u"Label1"_s);
        QVERIFY(!banner->text().isEmpty());
        for (const QSize size : {QSize(800, 560), QSize(1280, 980)}) {
            resizeClient(backdrop, size);
            // The banner's centre must stay within one pixel of the middle at both client sizes.
            QVERIFY(qAbs(banner->geometry().center().x() - size.width() / 2) <= 1);
        }

        // The focus on the backdrop does not bring back an intro put away by "A V A N T I".
        QEvent activate(QEvent::WindowActivate);
        CLICK(commandOf(intro, u"Command1(0)"_s));
        QCoreApplication::sendEvent(backdrop, &activate);
        QVERIFY(!intro->isVisible());
    }
};

// A GUI application is needed here because the screens are real widgets.
QTEST_MAIN(TestFrmInizioSchedario)
#include "tst_FrmInizioSchedario.moc"
