#pragma once

#include "interfaces/Sound.h"

#include <QString>

#include <memory>

// Plays the cues through Qt Multimedia, which lives in a module of its own: it and its audio
// libraries are loaded at the first cue, so a program that never plays one (the start screen,
// the worksheets) neither waits for them nor carries them.
class QtSound final : public Sound
{
public:
    // `modulePath`: the sound module's file; see installedModule().
    explicit QtSound(QString modulePath);
    ~QtSound() override;

    void play(Cue cue) override;

    // The module beside the executable (the build tree) or in the installed library folder.
    static QString installedModule();
    // Whether the module has been loaded (after the first cue, when it was found).
    bool moduleLoaded() const { return output_ != nullptr; }

private:
    QString modulePath_;
    bool loadTried_ = false;
    std::unique_ptr<Sound> output_;
};
