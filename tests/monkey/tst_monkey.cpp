// A seeded random walk over the whole program: presses, clicks and double clicks on whatever
// the pupil can reach, menu commands, window resizes, screens opened by id, the clock moving,
// printing into a recorder; the program's invariants are checked after every step.
//
// By hand: OPERAZIONI_MONKEY_SEED=<n> OPERAZIONI_MONKEY_STEPS=<n> ./tst_monkey
// (OPERAZIONI_MONKEY_TRACE=1 prints every action).

#include "ScreenWiring.h"
#include "support/Fakes.h"
#include "support/PrinterRecorder.h"
#include "support/ScreenFixture.h"
#include "support/SoundRecorder.h"
#include "support/TextsFit.h"

#include "interfaces/RandomSource.h"
#include "interfaces/TextFiles.h"
#include "practice/Practice.h"
#include "screens/common/Form.h"
#include "screens/common/Program.h"
#include "system/FolderFiles.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <deque>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr quint64 kDefaultSeed = 20261213;
constexpr int kDefaultSteps = 20000;
constexpr int kPracticeLength = Practice::kExercisesPerPractice;

quint64 envNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

// One running program with fake services, as a fresh start of the executable; the program's own
// draws come from the walk's seed, so that a run replays exactly.
struct Run : TestProgram
{
    explicit Run(quint64 seed)
        : TestProgram(u"operazioni"_s, makeScreen, seed)
    {
        program->show(ScreenId::Inizio);
    }
};

// Screens that no menu opens; the walk opens them by id from time to time.
constexpr ScreenId kOpenedById[] = {
    ScreenId::Impostazioni, ScreenId::InizioSchedario, ScreenId::Sfondo,      ScreenId::Maschera,
    ScreenId::Istruzioni,   ScreenId::Operazioni,      ScreenId::Esempi,      ScreenId::Autore,
    ScreenId::Informazioni, ScreenId::Istruzioni2,     ScreenId::NonFunziona,
};

// The panels sharing the practice screen's reference spot.
const QString kPracticePanels[] = {u"fraTastierino"_s, u"fraTastierinoRidotto"_s, u"fraAiuto"_s,
                                   u"fraIntervento"_s, u"fraAvviso"_s};

// The offscreen platform's notes that it cannot raise windows say nothing about the program.
QtMessageHandler defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(u"This plugin does not support"_s))
        return;
    defaultHandler(type, context, text);
}

QString describe(const QWidget *w)
{
    if (!w)
        return u"(gone)"_s;
    const QWidget *top = w->window();
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return top->objectName() + u'.' + name;
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

    std::mt19937_64 rng_;
    std::unique_ptr<Run> run_;
    std::deque<QString> lastActions_;
    quint64 seed_ = kDefaultSeed;
    int step_ = 0;
    bool trace_ = false;
    int restarts_ = 0;
    int presses_ = 0;
    int menuCommands_ = 0;
    QSet<QString> screensSeen_;

    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    void note(const QString &action)
    {
        lastActions_.push_back(QStringLiteral("%1: %2").arg(step_).arg(action));
        if (trace_)
            std::fprintf(stderr, "%s\n", qPrintable(lastActions_.back()));
        if (lastActions_.size() > 20)
            lastActions_.pop_front();
    }

    QString failure(const QString &what) const
    {
        QString text = QStringLiteral("%1\n  seed %2, step %3 (rerun: OPERAZIONI_MONKEY_SEED=%2 "
                                      "OPERAZIONI_MONKEY_STEPS=%4)\n  last actions:\n")
                           .arg(what)
                           .arg(seed_)
                           .arg(step_)
                           .arg(step_ + 1);
        for (const QString &a : lastActions_)
            text += u"    "_s + a + u'\n';
        return text;
    }

    std::vector<Form *> visibleForms() const
    {
        std::vector<Form *> shown;
        for (Form *f : run_->program->loadedForms())
            if (f->isVisible())
                shown.push_back(f);
        return shown;
    }

    // The windows the pupil can act on: the modal one alone while one is up.
    std::vector<Form *> activeForms() const
    {
        QWidget *modal = QApplication::activeModalWidget();
        std::vector<Form *> shown = visibleForms();
        if (!modal)
            return shown;
        std::vector<Form *> only;
        for (Form *f : shown)
            if (f == modal)
                only.push_back(f);
        return only;
    }

    // The deepest widget under the middle of `w`, when `w` is what the pupil sees there.
    static QWidget *hitOf(QWidget *w)
    {
        if (!reachable(w))
            return nullptr;
        QWidget *top = w->window();
        QWidget *hit = top->childAt(w->mapTo(top, w->rect().center()));
        return hit ? hit : w;
    }

    void mouse(QTest::MouseAction action, QWidget *w, QPoint globalAt)
    {
        if (w)
            QTest::mouseEvent(action, w, Qt::LeftButton, Qt::NoModifier,
                              w->mapFromGlobal(globalAt));
    }

    // What lies under a point of a window now, as the window system finds it.
    static QWidget *under(QWidget *top, QPoint globalAt)
    {
        if (!top || !top->isVisible())
            return nullptr;
        QWidget *hit = top->childAt(top->mapFromGlobal(globalAt));
        return hit ? hit : top;
    }

    void pressSomething()
    {
        std::vector<QWidget *> targets;
        for (Form *f : activeForms())
            for (QWidget *w : f->findChildren<QWidget *>())
                if (!qobject_cast<QMenuBar *>(w) && !qobject_cast<QMenu *>(w) && hitOf(w))
                    targets.push_back(w);
        if (targets.empty()) {
            note(u"nothing to press"_s);
            return;
        }
        QWidget *chosen = targets[size_t(pick(int(targets.size())))];
        QPointer<QWidget> top = chosen->window();
        QPointer<QWidget> hit = hitOf(chosen);
        const QPoint at = chosen->mapToGlobal(chosen->rect().center());
        ++presses_;
        const int kind = pick(10);
        if (kind < 3) {
            note(u"press "_s + describe(hit));
            mouse(QTest::MousePress, hit, at);
            // Released somewhere else: the press's receiver gets the release.
            mouse(QTest::MouseRelease, hit, at);
        } else if (kind < 8) {
            note(u"click "_s + describe(hit));
            mouse(QTest::MousePress, hit, at);
            mouse(QTest::MouseRelease, hit, at);
        } else {
            note(u"double click "_s + describe(hit));
            // The X11 sequence: press, release, double click, release (no second press). The
            // double click goes to whatever the first click left under the pointer.
            mouse(QTest::MousePress, hit, at);
            mouse(QTest::MouseRelease, hit, at);
            flushDeletes();
            QPointer<QWidget> second = under(top, at);
            mouse(QTest::MouseDClick, second, at);
            mouse(QTest::MouseRelease, second, at);
        }
    }

    static void collectActions(const QList<QAction *> &actions, std::vector<QAction *> &out)
    {
        for (QAction *a : actions) {
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                continue;
            if (QMenu *m = a->menu())
                collectActions(m->actions(), out);
            else
                out.push_back(a);
        }
    }

    void triggerMenu()
    {
        std::vector<QAction *> actions;
        for (Form *f : activeForms())
            if (f->menuWidget() && f->menuBar()->isVisible() && f->menuBar()->isEnabled())
                collectActions(f->menuBar()->actions(), actions);
        if (actions.empty())
            return;
        QAction *a = actions[size_t(pick(int(actions.size())))];
        note(u"menu "_s + a->text());
        ++menuCommands_;
        a->trigger();
    }

    void resizeSomething()
    {
        const auto shown = visibleForms();
        if (shown.empty())
            return;
        Form *f = shown[size_t(pick(int(shown.size())))];
        const QSize size(800 + pick(801), 600 + pick(601));
        note(QStringLiteral("resize %1 to %2x%3")
                 .arg(f->objectName())
                 .arg(size.width())
                 .arg(size.height()));
        if (f->isMaximized() || f->isFullScreen())
            f->showNormal();
        f->resize(size);
    }

    void openById()
    {
        const ScreenId id = kOpenedById[pick(int(std::size(kOpenedById)))];
        const bool modal = chance(0.5);
        note(QStringLiteral("show screen %1%2").arg(int(id)).arg(modal ? u" modal"_s : QString()));
        run_->program->show(id, modal);
    }

    void closeSomething()
    {
        const auto shown = activeForms();
        if (shown.empty())
            return;
        Form *f = shown[size_t(pick(int(shown.size())))];
        note(u"close box of "_s + f->objectName());
        f->close();
    }

    void moveClock()
    {
        FakeClock &clock = run_->clock;
        const double by = chance(0.01) ? pick(6 * 3600) : pick(40);
        clock.now = float(std::fmod(double(clock.now) + by, 86400.0));
    }

    void disturbPrinter()
    {
        PrinterRecorder &p = run_->printer;
        // Keeps the record small over a long walk.
        if (p.calls.size() > 2000) {
            p.calls.clear();
            p.pictures.clear();
        }
        if (chance(0.02)) {
            p.pageOnItsWay = !p.pageOnItsWay;
            note(QStringLiteral("printer busy %1").arg(p.pageOnItsWay));
        }
        if (chance(0.01)) {
            p.failOn = p.failOn.isEmpty() ? (chance(0.5) ? u"line"_s : u"end"_s) : QString();
            note(u"printer fails on '"_s + p.failOn + u'\'');
        }
    }

    QList<QRect> geometries() const
    {
        QList<QRect> all;
        for (Form *f : visibleForms())
            for (QWidget *w : f->findChildren<QWidget *>())
                all << (w->isVisible() ? w->geometry() : QRect());
        return all;
    }

    // Most times the pupil waits for the screen to settle (the start screen's curtains opening)
    // before pressing on; sometimes presses at once.
    void maybeWaitForAnimations(double probability, int atMostMs)
    {
        if (!chance(probability))
            return;
        QElapsedTimer waited;
        waited.start();
        QList<QRect> before = geometries();
        while (waited.elapsed() < atMostMs) {
            QTest::qWait(20);
            QList<QRect> now = geometries();
            if (now == before)
                break;
            before = std::move(now);
        }
        if (trace_)
            std::fprintf(stderr, "waited %lld ms\n", waited.elapsed());
    }

    void oneStep()
    {
        const int what = pick(1000);
        if (what < 880)
            pressSomething();
        else if (what < 940)
            triggerMenu();
        else if (what < 948) {
            resizeSomething();
            maybeWaitForAnimations(0.3, 3000);
        } else if (what < 975)
            openById();
        else if (what < 976)
            closeSomething();
        else
            disturbPrinter();
        moveClock();
        QCoreApplication::processEvents();
        flushDeletes();
    }

    // Every invariant of a running program; returns the first one broken, or an empty text.
    QString broken()
    {
        const Stato &s = run_->program->stato();
        if (s.risposteEsatte != s.esatteValutazione)
            return QStringLiteral("risposteEsatte %1 != esatteValutazione %2")
                .arg(s.risposteEsatte)
                .arg(s.esatteValutazione);
        if (s.numOperazioni < 0 || s.numOperazioni > kUltimoRegistro)
            return QStringLiteral("registro index numOperazioni %1 outside 0..%2")
                .arg(s.numOperazioni)
                .arg(kUltimoRegistro);
        for (int k = 0; k <= kUltimoRegistro; ++k)
            if (QString why = badLogLine(s.registro[size_t(k)]); !why.isEmpty())
                return QStringLiteral("registro(%1) \"%2\": %3")
                    .arg(k)
                    .arg(s.registro[size_t(k)], why);

        Form *practice = run_->program->loaded(ScreenId::Operativo);
        if (practice && practice->isVisible()) {
            screensSeen_.insert(practice->objectName());
            if (s.numOperazioni > kPracticeLength)
                return QStringLiteral("numOperazioni %1 above %2 in a practice")
                    .arg(s.numOperazioni)
                    .arg(kPracticeLength);
            if (QString why = badPanels(practice); !why.isEmpty())
                return why;
        }
        for (Form *f : visibleForms()) {
            screensSeen_.insert(f->objectName());
            if (QString why = cutText(f); !why.isEmpty())
                return why;
        }
        if (!run_->program->loadedForms().empty() && visibleForms().empty())
            return u"the program runs with no window shown"_s;
        return {};
    }

    // A finished line: "(s." at column 45 (further right only past the dots' 38 columns),
    // the seconds and ")" at its end; every wrong try is marked "* ".
    static QString badLogLine(const QString &line)
    {
        for (qsizetype i = line.indexOf(u'*'); i >= 0; i = line.indexOf(u'*', i + 1))
            if (i + 1 >= line.size() || line[i + 1] != u' ')
                return u"a wrong try not marked \"* \""_s;
        const qsizetype at = line.indexOf(u"(s."_s);
        if (at < 0)
            return {};
        static const QRegularExpression closing(u"\\(s\\.[ 0-9]?[0-9]+\\)$"_s);
        if (!closing.match(line).hasMatch() || line.indexOf(u"(s."_s, at + 1) >= 0)
            return u"closing \"(s.NN)\" malformed"_s;
        const bool dotted = at > 0 && (line[at - 1] == u'.' || line.mid(at - 2, 2) == u". "_s);
        if (dotted ? at != 44 : at < 44)
            return QStringLiteral("\"(s.\" at column %1, not 45").arg(at + 1);
        return {};
    }

    static QString badPanels(Form *practice)
    {
        QList<QGroupBox *> shown;
        for (const QString &name : kPracticePanels)
            if (auto *panel = practice->findChild<QGroupBox *>(name); panel && !panel->isHidden())
                shown << panel;
        if (shown.size() != 1) {
            QStringList names;
            for (QGroupBox *p : shown)
                names << p->objectName();
            return QStringLiteral("%1 practice panels shown (%2), not one")
                .arg(shown.size())
                .arg(names.join(u", "_s));
        }
        QWidget *client = practice->client();
        QWidget *hit = client->childAt(shown[0]->geometry().center());
        while (hit && hit->parentWidget() != client)
            hit = hit->parentWidget();
        if (hit != shown[0])
            return shown[0]->objectName() + u" is not in front"_s;
        if (!shown[0]->isEnabled() && practice->isEnabled())
            return shown[0]->objectName() + u" is in front but disabled"_s;
        return {};
    }

    // A caption is cut when it does not lie whole inside its control, as drawn.
    static QString cutText(Form *f)
    {
        // A step ends with the events processed, so the screens have mostly been drawn; but a
        // paint may still wait for the window's next update request (under load it comes after
        // the step). A caption counts as cut only if it is still cut once the form is drawn.
        QStringList faults = textsNotFitting(f, true);
        if (!faults.isEmpty())
            faults = textsNotFitting(f, false);
        return faults.isEmpty() ? QString() : f->objectName() + u": "_s + faults.join(u"; "_s);
    }

    void restart()
    {
        ++restarts_;
        note(u"program ended: fresh start"_s);
        run_.reset();
        flushDeletes();
        run_ = std::make_unique<Run>(rng_());
        maybeWaitForAnimations(1.0, 3000);
    }

private slots:
    void walk()
    {
        defaultHandler = qInstallMessageHandler(quietHandler);
        seed_ = envNumber("OPERAZIONI_MONKEY_SEED", kDefaultSeed);
        const int steps = int(envNumber("OPERAZIONI_MONKEY_STEPS", kDefaultSteps));
        trace_ = envNumber("OPERAZIONI_MONKEY_TRACE", 0) != 0;
        rng_.seed(seed_);
        qInfo("monkey: seed %llu, %d steps", seed_, steps);
        run_ = std::make_unique<Run>(rng_());
        maybeWaitForAnimations(1.0, 3000);
        for (step_ = 0; step_ < steps; ++step_) {
            oneStep();
            if (run_->program->loadedForms().empty())
                restart();
            const QString why = broken();
            if (!why.isEmpty())
                QFAIL(qPrintable(failure(why)));
        }
        QStringList seen(screensSeen_.begin(), screensSeen_.end());
        seen.sort();
        qInfo("monkey: %d presses, %d menu commands, %d fresh starts; screens: %s", presses_,
              menuCommands_, restarts_, qPrintable(seen.join(u", "_s)));
        run_.reset();
        flushDeletes();
    }
};

int main(int argc, char *argv[])
{
    // A long walk on a busy machine may outlast QtTest's five minutes per function; a hang is
    // still caught by ctest's time limit.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    QApplication app(argc, argv);
    TestMonkey test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_monkey.moc"
