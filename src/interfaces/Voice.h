#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Reads sentences aloud. Its engine is started the first time reading is switched on, without
// the caller waiting for it; a voice that cannot speak says why, and everything else goes on.
class Voice
{
public:
    enum class State {
        Off, // not started: nothing is loaded yet
        Starting, // the engine is starting off the caller's thread
        Ready, // sentences are heard
        Unavailable, // it cannot speak: problem() says why
    };
    // Why a voice cannot speak.
    enum class Problem {
        NotInstalled, // the program's voice module is missing or does not load
        NoEngine, // no speech engine (Qt's speech-dispatcher plugin) is installed
        EngineSilent, // the speech service does not answer
        NoItalianVoice,
        NoAudio, // no sound output to speak into
    };

    virtual ~Voice() = default;

    // Starts the engine if it is off and returns at once; state() then moves on by itself.
    virtual void start() = 0;
    // Reads `sentence`, interrupting the one still being read, and returns at once. A voice that
    // is off starts; while it starts, the last sentence given waits for it. A voice that cannot
    // speak drops the sentence.
    virtual void say(const QString &sentence) = 0;
    // Stops reading, and drops a sentence waiting for the engine.
    virtual void stop() = 0;

    virtual State state() const = 0;
    // Meaningful when state() is Unavailable.
    virtual Problem problem() const = 0;
    // Calls `changed` on the thread of `context` whenever state() changes, as long as `context`
    // lives.
    virtual void watch(QObject *context, std::function<void()> changed) = 0;

    // Whether it speaks, or may once started; and if not, why, in Italian (for the switch that
    // turns reading on, and for a screen reader). Empty while it can.
    bool canSpeak() const { return state() != State::Unavailable; }
    QString whyNot() const { return canSpeak() ? QString() : problemText(problem()); }
    static QString problemText(Problem problem);

    // A voice that cannot speak, for programs given none.
    static Voice &none();
};
