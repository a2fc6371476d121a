// What reading aloud costs in time: the voice module's first load, the engine's start until it
// speaks, how long switching reading on holds the calling (screens') thread, and the time from
// say() to the first sound on the null output of a sound server of its own, into which a
// speech service of its own speaks. Prints one "name value" line per figure; bench/run makes
// rows of them. The first sound is seen as the recorder of the null output delivers it (in
// blocks of about 20 ms), so the figure is a little late rather than early.

#include "support/PrivatePulse.h"
#include "support/PrivateSpeech.h"

#include "platform/QtVoice.h"
#include "speech/Sentences.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool loud(const std::vector<int16_t> &s, size_t from)
{
    // About -45 dBFS: louder than anything but speech on a silent null output.
    return std::any_of(s.begin() + std::ptrdiff_t(std::min(from, s.size())), s.end(),
                       [](int16_t v) { return std::abs(int(v)) > 184; });
}

double ms(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const QString module = QStringLiteral(OPERAZIONI_VOICE_MODULE_PATH);
    PrivatePulse pulse;
    if (!pulse.start()) {
        std::fprintf(stderr, "no sound server of its own: %s\n", qPrintable(pulse.error()));
        return 1;
    }
    PrivateSpeech speech(pulse.address());
    if (!speech.start()) {
        std::fprintf(stderr, "no speech service of its own: %s\n", qPrintable(speech.error()));
        return 1;
    }
    qputenv("PULSE_SERVER", pulse.address().toLocal8Bit());
    qputenv("SPEECHD_ADDRESS", speech.address().toLocal8Bit());
    qputenv("SPEECHD_CMD", "/bin/false");
    if (!pulse.startRecording()) {
        std::fprintf(stderr, "%s\n", qPrintable(pulse.error()));
        return 1;
    }

    // The module with the libraries it brings (Qt TextToSpeech, the speech library), loaded
    // for the first time in this process, as the voice's thread loads it.
    QElapsedTimer clock;
    clock.start();
    QLibrary library(module);
    if (!library.load()) {
        std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
        return 1;
    }
    const double loadMs = ms(clock);

    QtVoice voice(module);
    clock.restart();
    voice.start();
    const double startCallMs = ms(clock);
    while (voice.state() == Voice::State::Starting)
        QTest::qWait(1);
    const double readyMs = ms(clock);
    if (voice.state() != Voice::State::Ready) {
        std::fprintf(stderr, "%s\n", qPrintable(voice.whyNot()));
        return 1;
    }

    const QString sentence = speech::spokenRight() + u' ' + speech::spokenHelpOffer();
    std::vector<double> firstSound;
    for (int i = 0; i < runs; ++i) {
        const size_t from = pulse.recorded().size();
        clock.restart();
        voice.say(sentence);
        while (!loud(pulse.recorded(), from) && clock.elapsed() < 10000)
            QTest::qWait(1);
        if (clock.elapsed() >= 10000) {
            std::fprintf(stderr, "nothing heard within 10 s\n");
            return 1;
        }
        firstSound.push_back(ms(clock));
        voice.stop();
        QTest::qWait(1000); // the recording falls silent again
    }
    std::sort(firstSound.begin(), firstSound.end());
    std::printf("voice_module_load_ms %.1f\n", loadMs);
    std::printf("voice_start_call_ms %.3f\n", startCallMs);
    std::printf("voice_engine_ready_ms %.0f\n", readyMs);
    std::printf("voice_first_sound_median_ms %.1f\n", firstSound[firstSound.size() / 2]);
    std::printf("voice_first_sound_min_ms %.1f\n", firstSound.front());
    std::printf("voice_first_sound_max_ms %.1f\n", firstSound.back());
    return 0;
}
