#include "platform/QtSound.h"

#include "platform/multimedia/SoundModule.h"
#include "system/Modules.h"

#include <QLibrary>

#include <utility>

QtSound::QtSound(QString modulePath)
    : modulePath_(std::move(modulePath))
{ }

QtSound::~QtSound() = default;

void QtSound::play(Cue cue)
{
    if (!loadTried_) {
        loadTried_ = true;
        // A module that is missing or does not load leaves the program silent, as a machine
        // without sound would. The library stays loaded for the rest of the run: its audio
        // threads must not outlive its code.
        auto make = reinterpret_cast<MakeSoundOutput>(
            QLibrary::resolve(modulePath_, kMakeSoundOutputSymbol));
        if (make)
            output_.reset(make());
    }
    if (output_)
        output_->play(cue);
}

QString QtSound::installedModule()
{
    return ::installedModule(QStringLiteral(OPERAZIONI_SOUND_MODULE_NAME));
}
