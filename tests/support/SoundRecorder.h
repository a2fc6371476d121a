#pragma once

// Records the cues a screen asks for, in order, instead of playing them.

#include "platform/Sound.h"

#include <QTest>

#include <vector>

class SoundRecorder final : public Sound
{
public:
    std::vector<Cue> played;
    void play(Cue cue) override { played.push_back(cue); }
};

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
