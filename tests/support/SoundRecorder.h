#pragma once

// Records the cues a screen asks for, in order, instead of playing them.

#include "interfaces/Sound.h"

#include <vector>

// Benchmarks use the recorder without QtTest; tests get readable cues in their failures.
#if __has_include(<QTest>)
#include <QTest>
#define OPERAZIONI_SOUND_NAMES
#endif

class SoundRecorder final : public Sound
{
public:
    std::vector<Cue> played;
    void play(Cue cue) override { played.push_back(cue); }
};

#ifdef OPERAZIONI_SOUND_NAMES
namespace QTest {
template<>
inline char *toString(const Sound::Cue &cue)
{
    switch (cue) {
    case Sound::Cue::Right:
        return qstrdup("Right");
    case Sound::Cue::Wrong:
        return qstrdup("Wrong");
    case Sound::Cue::End:
        return qstrdup("End");
    }
    return qstrdup("?");
}
} // namespace QTest
#endif
