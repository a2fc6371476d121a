#pragma once

// What the voice module exports: one function that makes its engine. The module alone links
// Qt TextToSpeech; the program reaches it through QLibrary (platform/QtVoice).

#include "interfaces/Voice.h"

#include <QString>

#include <optional>

// The speech engine of the module. It belongs to the thread that made it, which runs an event
// loop. Making it may take seconds (the speech service is started and lists its voices), so
// that thread is never the screens'.
class VoiceEngine
{
public:
    virtual ~VoiceEngine() = default;
    // None when it can speak; once it has a problem it is not used again.
    virtual std::optional<Voice::Problem> problem() const = 0;
    // Reads `sentence` at once, cutting off the one still being read.
    virtual void say(const QString &sentence) = 0;
    virtual void stop() = 0;
};

// `rate`: Qt TextToSpeech's, from -1 (slowest) through 0 (the engine's own) to 1.
using MakeVoiceEngine = VoiceEngine *(*)(double rate);
inline constexpr char kMakeVoiceEngineSymbol[] = "operazioniMakeVoiceEngine";
