// How long a cue keeps the user-interface thread busy and what the sound module costs in
// memory: the first cue (loading the module and its audio libraries, reaching the sound server,
// starting the sink), and later cues, each cutting the one before. Run twice: with a sound
// server of its own (a PulseAudio null output) and with none.

#include "support/PrivatePulse.h"

#include "platform/QtSound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Resident and peak resident memory of this process, KiB.
std::pair<long, long> memoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    long rss = 0, hwm = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                rss = line.mid(6).trimmed().split(' ').first().toLong();
            else if (line.startsWith("VmHWM:"))
                hwm = line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return {rss, hwm};
}

void measure(const char *title)
{
    QtSound sound(QStringLiteral(OPERAZIONI_SOUND_MODULE_PATH));
    const auto [rssBefore, hwmBefore] = memoryKiB();
    QElapsedTimer clock;
    clock.start();
    sound.play(Sound::Cue::Right);
    const double firstMs = double(clock.nsecsElapsed()) / 1e6;
    QTest::qWait(400);
    const auto [rssAfter, hwmAfter] = memoryKiB();
    std::vector<double> later;
    for (int i = 0; i < 20; ++i) {
        clock.restart();
        sound.play(i % 2 ? Sound::Cue::Wrong : Sound::Cue::End);
        later.push_back(double(clock.nsecsElapsed()) / 1e6);
        QTest::qWait(i % 3 ? 50 : 700); // some cut short, some played out
    }
    std::sort(later.begin(), later.end());
    std::printf("%s\n  first cue %.2f ms (module %s)\n  later cues: median %.2f ms, "
                "longest %.2f ms\n  memory: resident %ld -> %ld KiB, peak %ld -> %ld KiB\n",
                title, firstMs, sound.moduleLoaded() ? "loaded" : "NOT loaded", later[10],
                later.back(), rssBefore, rssAfter, hwmBefore, hwmAfter);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--no-server") == 0) {
        qputenv("PULSE_SERVER", "unix:/nonexistent/no-sound-server");
        measure("no sound server");
        return 0;
    }
    PrivatePulse pulse;
    if (!pulse.start()) {
        std::printf("no sound server of its own: %s\n", qPrintable(pulse.error()));
        return 1;
    }
    qputenv("PULSE_SERVER", pulse.address().toLocal8Bit());
    measure("PulseAudio null output");
    return 0;
}
