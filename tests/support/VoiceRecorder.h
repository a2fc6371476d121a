#pragma once

// Records what a screen asks the voice to say, instead of saying it. It starts at once, or,
// told so, cannot speak.

#include "interfaces/Voice.h"

#include <QPointer>
#include <QStringList>

#include <utility>
#include <vector>

class VoiceRecorder final : public Voice
{
public:
    QStringList said; // every sentence given, in order, whether it could be heard or not
    int stops = 0;
    int starts = 0;

    // From now on it cannot speak, for `why`; watchers are told.
    void breakDown(Problem why)
    {
        problem_ = why;
        setState(State::Unavailable);
    }

    void start() override
    {
        ++starts;
        if (state_ == State::Off)
            setState(State::Ready);
    }
    void say(const QString &sentence) override
    {
        said << sentence;
        start();
    }
    void stop() override { ++stops; }
    State state() const override { return state_; }
    Problem problem() const override { return problem_; }
    void watch(QObject *context, std::function<void()> changed) override
    {
        watchers_.emplace_back(context, std::move(changed));
    }

private:
    void setState(State state)
    {
        if (state_ == state)
            return;
        state_ = state;
        for (const auto &[context, changed] : watchers_)
            if (context)
                changed();
    }

    State state_ = State::Off;
    Problem problem_ = Problem::NotInstalled;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> watchers_;
};
