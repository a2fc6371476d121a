#pragma once

#include "sound/SoundCue.h"

// Plays the few short sounds of the practice screen.
class Sound
{
public:
    using Cue = SoundCue;

    virtual ~Sound() = default;
    // Starts the cue and returns at once; a cue still playing gives way to the new one.
    // Without an audio output nothing is heard and nothing is said.
    virtual void play(Cue cue) = 0;
};
