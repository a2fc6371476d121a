#include "platform/QtVoice.h"

#include "platform/voice/VoiceModule.h"
#include "system/Modules.h"

#include <QLibrary>

#include <utility>

struct QtVoice::Engine
{
    std::unique_ptr<VoiceEngine> engine;
};

QtVoice::QtVoice(QString modulePath, double rate)
    : modulePath_(std::move(modulePath))
    , rate_(rate)
    , engine_(std::make_shared<Engine>())
    , thread_(QStringLiteral("voice"))
{ }

QtVoice::~QtVoice()
{
    // The last job frees the engine on its own thread and ends the thread, after any job
    // still running: an engine start the speech service keeps waiting ends by itself, later.
    thread_.stop(kStopLimit, [engine = engine_] { engine->engine.reset(); });
}

void QtVoice::start()
{
    if (state_ != State::Off)
        return;
    setState(State::Starting);
    thread_.call<std::optional<Problem>>(
        this,
        [engine = engine_, path = modulePath_, rate = rate_]() -> std::optional<Problem> {
            // A module that is missing or does not load leaves the program without reading aloud.
            // The library stays loaded for the rest of the run: the speech service's threads must
            // not outlive its code.
            std::optional<Problem> problem = Problem::NotInstalled;
            const auto make = reinterpret_cast<MakeVoiceEngine>(
                QLibrary::resolve(path, kMakeVoiceEngineSymbol));
            if (make) {
                engine->engine.reset(make(rate));
                problem = engine->engine->problem();
                if (problem)
                    engine->engine.reset();
            }
            return problem;
        },
        [this](std::optional<Problem> problem) { started(problem); });
}

void QtVoice::say(const QString &sentence)
{
    switch (state_) {
    case State::Off:
        waiting_ = sentence;
        start();
        break;
    case State::Starting:
        waiting_ = sentence;
        break;
    case State::Ready:
        thread_.post([engine = engine_, sentence] { engine->engine->say(sentence); });
        break;
    case State::Unavailable:
        break;
    }
}

void QtVoice::stop()
{
    waiting_.reset();
    if (state_ == State::Ready)
        thread_.post([engine = engine_] { engine->engine->stop(); });
}

void QtVoice::watch(QObject *context, std::function<void()> changed)
{
    connect(this, &QtVoice::stateChanged, context, std::move(changed));
}

QString QtVoice::installedModule()
{
    return ::installedModule(QStringLiteral(OPERAZIONI_VOICE_MODULE_NAME));
}

void QtVoice::started(std::optional<Problem> problem)
{
    if (problem) {
        problem_ = *problem;
        waiting_.reset();
        setState(State::Unavailable);
        return;
    }
    setState(State::Ready);
    if (const std::optional<QString> sentence = std::exchange(waiting_, std::nullopt))
        say(*sentence);
}

void QtVoice::setState(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged();
}
