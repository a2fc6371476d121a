#pragma once

#include "interfaces/Voice.h"
#include "system/Worker.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

// Reads aloud through Qt TextToSpeech, which lives in a module of its own: the module and the
// speech service are started the first time reading is switched on, on a thread of the voice's
// own, so the screens never wait for them (the service may take seconds to list its voices). A
// program that never reads aloud neither loads nor carries them.
class QtVoice final : public QObject, public Voice
{
    Q_OBJECT
public:
    // A child's pace: slower than the engine's own (Qt's scale: -1 the slowest, 0 the engine's
    // own). With espeak-ng through speech-dispatcher, about 135 words a minute instead of 170.
    static constexpr double kChildRate = -0.4;
    // How long closing waits for a voice thread still starting its engine.
    static constexpr std::chrono::milliseconds kStopLimit{3000};

    // `modulePath`: the voice module's file; see installedModule().
    explicit QtVoice(QString modulePath, double rate = kChildRate);
    ~QtVoice() override;

    void start() override;
    void say(const QString &sentence) override;
    void stop() override;
    State state() const override { return state_; }
    Problem problem() const override { return problem_; }
    void watch(QObject *context, std::function<void()> changed) override;

    // The module beside the executable (the build tree) or in the installed modules folder.
    static QString installedModule();

signals:
    void stateChanged();

private:
    // What lives on the voice thread: the engine, made, used and freed there only.
    struct Engine;

    void started(std::optional<Problem> problem);
    void setState(State state);

    QString modulePath_;
    double rate_;
    State state_ = State::Off;
    Problem problem_ = Problem::NotInstalled;
    std::optional<QString> waiting_; // the last sentence given while the engine starts
    std::shared_ptr<Engine> engine_;
    Worker thread_; // the voice thread, started by start()
};
