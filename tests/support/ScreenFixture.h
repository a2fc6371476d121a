#pragma once

// A fresh program with fake services, for screen tests: by default with the program's own
// wiring of every screen.

#include "Controls.h"
#include "FakeRegister.h"
#include "Fakes.h"
#include "PrinterRecorder.h"
#include "ScreenWiring.h"
#include "SoundRecorder.h"

#include "interfaces/TextFiles.h"
#include "screens/common/Form.h"
#include "screens/common/Program.h"
#include "system/FolderFiles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct TestProgram
{
    FakeClock clock;
    ScriptedRandom random;
    PrinterRecorder printer;
    MessageRecorder messages;
    SoundRecorder sound;
    // No register until a test sets one up (`classRegister.present = true`).
    FakeRegister classRegister;
    QuestionsRecorder questions;
    QTemporaryDir dir;
    FolderFiles files{dir.path()};
    std::unique_ptr<Program> program;

    // `seed` starts the draws given once the scripted fractions run out (see ScriptedRandom).
    // `realRegister`, when given, takes the fake register's place.
    explicit TestProgram(const QString &exe = QStringLiteral("operazioni"),
                         ScreenFactory factory = makeScreen, quint64 seed = 42,
                         ClassRegister *realRegister = nullptr)
        : random(seed)
    {
        program = std::make_unique<Program>(Services{clock, random, printer, messages, files, sound,
                                                     realRegister ? *realRegister : classRegister,
                                                     questions},
                                            exe, std::move(factory));
        program->setModalWaits(false);
    }
    Stato &stato() { return program->stato(); }
};

// Frees forms whose deletion was deferred (a form unloads itself from its own handlers).
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Resizes the window so that its client area gets the given size.
inline void resizeClient(Form *f, QSize client)
{
    f->showNormal();
    f->resize(client + (f->size() - f->client()->size()));
    QCoreApplication::processEvents();
}

// Runs the start screen's curtain timer until the curtains are open (a bounded number of ticks,
// so that curtains that never open end the loop all the same).
template<class StartScreen>
void openCurtains(StartScreen *f)
{
    for (int tick = 0; tick < 1000 && f->TimerTendine().isActive(); ++tick)
        f->TimerTendine_Timer();
}

// A double click as X11 delivers it to a Qt widget: press, release, double click, release. There
// is no second press. Recorded under Xvfb with `xdotool click --repeat 2 --delay 80 1` on a
// window logging its mouse events:
//     MouseButtonPress, MouseButtonRelease, MouseButtonDblClick, MouseButtonRelease
// (QTest::mouseDClick on a widget sends the double-click event alone.)
inline void doubleClickOn(QWidget *w)
{
    const QPoint at = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}

// True when the pupil could press `w`: shown, enabled, and the topmost widget at its middle.
inline bool reachable(QWidget *w)
{
    if (!w || !w->isVisible() || !w->isEnabled())
        return false;
    QWidget *top = w->window();
    const QPoint at = w->mapTo(top, w->rect().center());
    QWidget *hit = top->childAt(at);
    while (hit && hit != w)
        hit = hit->parentWidget();
    return hit == w;
}

// Presses `w` the way the pupil does: fails the test when it cannot be reached.
#define PRESS(w)                                                                                   \
    do {                                                                                           \
        QWidget *pressed_ = (w);                                                                   \
        QVERIFY2(reachable(pressed_),                                                              \
                 qPrintable(QStringLiteral("cannot press ") + pressed_->objectName()));            \
        pressOn(pressed_);                                                                         \
    } while (0)

// Clicks `w` (a command button acts on click): fails the test when it cannot be reached.
#define CLICK(w)                                                                                   \
    do {                                                                                           \
        QWidget *clicked_ = (w);                                                                   \
        QVERIFY2(reachable(clicked_),                                                              \
                 qPrintable(QStringLiteral("cannot click ") + clicked_->objectName()));            \
        clickOn(clicked_);                                                                         \
    } while (0)
