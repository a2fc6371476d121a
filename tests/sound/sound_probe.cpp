// Plays the three cues through the real sound module and says whether the module was loaded;
// the test that starts it reads everything it printed. With --quiet it plays nothing, to show
// what the program prints without any sound. Usage: sound_probe <module> [--quiet]

#include "platform/QtSound.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QtSound sound(QString::fromLocal8Bit(argv[1]));
    if (argc < 3 || qstrcmp(argv[2], "--quiet") != 0) {
        sound.play(Sound::Cue::Right);
        sound.play(Sound::Cue::Wrong);
        sound.play(Sound::Cue::End);
    }
    // Long enough for anything the audio libraries report later to come out.
    QTimer::singleShot(1000, &app, &QCoreApplication::quit);
    QApplication::exec();
    std::fputs(sound.moduleLoaded() ? "loaded\n" : "not loaded\n", stdout);
    return 0;
}
