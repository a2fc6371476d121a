// The cues through the real sound module: heard on a null output of a sound server of the
// test's own, and silent, with nothing printed, where there is no sound server at all.

#include "Listening.h"
#include "support/PrivatePulse.h"

#include "platform/QtSound.h"
#include "sound/CueSynth.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestQtSound : public QObject
{
    Q_OBJECT

    // Plays a cue and waits until the recording holds one more sound, followed by a moment of
    // silence. The null output renders ahead of time, so the recording's clock is not the wall
    // clock: each cue is waited for there.
    static auto listener(PrivatePulse &pulse, QtSound &sound,
                         std::vector<std::vector<int16_t>> &heard)
    {
        return [&pulse, &sound, &heard](Sound::Cue cue, int timeoutMs = 10000) {
            const size_t before = heard.size();
            sound.play(cue);
            return QTest::qWaitFor(
                [&] {
                    const std::vector<int16_t> r = pulse.recorded();
                    heard = soundsIn(r, PrivatePulse::kRate);
                    const size_t tail = PrivatePulse::kRate / 5;
                    return heard.size() > before && r.size() > tail
                        && dbfs(peakOf(r, r.size() - tail, r.size())) < -50;
                },
                timeoutMs);
        };
    }

private slots:
    void silentWithoutSoundServer_data()
    {
        QTest::addColumn<bool>("runtimeFolder");
        QTest::newRow("desktop session without sound") << true;
        QTest::newRow("no runtime folder either") << false;
    }
    void silentWithoutSoundServer()
    {
        QFETCH(bool, runtimeFolder);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"PULSE_SERVER"_s, u"unix:"_s + dir.filePath(u"no-sound-server"_s));
        env.insert(u"HOME"_s, dir.path());
        env.remove(u"XDG_RUNTIME_DIR"_s);
        if (runtimeFolder) {
            QVERIFY(QDir(dir.path()).mkdir(u"runtime"_s));
            QFile::setPermissions(dir.filePath(u"runtime"_s),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            env.insert(u"XDG_RUNTIME_DIR"_s, dir.filePath(u"runtime"_s));
        }
        const auto run = [&](const QStringList &extra, QByteArray *out, QByteArray *err) {
            QProcess probe;
            probe.setProcessEnvironment(env);
            probe.start(QStringLiteral(SOUND_PROBE),
                        QStringList{QStringLiteral(OPERAZIONI_SOUND_MODULE_PATH)} + extra);
            const bool ok = probe.waitForFinished(30000)
                && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
            *out = probe.readAllStandardOutput();
            *err = probe.readAllStandardError();
            return ok;
        };
        QByteArray quietOut, quietErr, out, err;
        QVERIFY(run({u"--quiet"_s}, &quietOut, &quietErr));
        QVERIFY(run({}, &out, &err));
        // Silent because there is no server, not because the module was never loaded.
        QCOMPARE(quietOut, QByteArray("not loaded\n"));
        QCOMPARE(out, QByteArray("loaded\n"));
        // The cues add nothing to what the program prints anyway (Qt's own word on a missing
        // runtime folder, for one).
        QCOMPARE(QString::fromLocal8Bit(err), QString::fromLocal8Bit(quietErr));
    }

    // The three cues as a listener at the null output hears them, one after the other.
    void heardOnNullOutput()
    {
        PrivatePulse pulse;
        if (!pulse.start())
            QSKIP(qPrintable(u"no sound server of the test's own: "_s + pulse.error()));
        qputenv("PULSE_SERVER", pulse.address().toLocal8Bit());
        QVERIFY2(pulse.startRecording(), qPrintable(pulse.error()));

        QtSound sound{QStringLiteral(OPERAZIONI_SOUND_MODULE_PATH)};
        std::vector<std::vector<int16_t>> heard;
        const auto playAndListen = listener(pulse, sound, heard);
        // The first sound loads the module; the recording may miss its first moments.
        QVERIFY(playAndListen(Sound::Cue::End));
        QVERIFY(sound.moduleLoaded());
        const size_t warmUp = heard.size();
        const Sound::Cue cues[] = {Sound::Cue::Right, Sound::Cue::Wrong, Sound::Cue::End};
        for (Sound::Cue cue : cues)
            QVERIFY(playAndListen(cue));
        heard.erase(heard.begin(), heard.begin() + std::ptrdiff_t(warmUp));
        QCOMPARE(heard.size(), std::size(cues));
        for (size_t i = 0; i < heard.size(); ++i) {
            const std::vector<int16_t> &s = heard[i];
            const Pcm played = synthesiseCue(cues[i]);
            // Whole, not cut short when the player goes idle, and at the level it was made.
            const double seconds = double(s.size()) / PrivatePulse::kRate;
            QVERIFY2(std::abs(seconds - played.seconds()) < 0.03,
                     qPrintable(QStringLiteral("sound %1: %2 s heard, %3 s played")
                                    .arg(i)
                                    .arg(seconds)
                                    .arg(played.seconds())));
            QVERIFY2(std::abs(dbfs(peakOf(s, 0, s.size())) - kCuePeakDbfs) <= 1.0,
                     qPrintable(QString::number(dbfs(peakOf(s, 0, s.size())))));
        }
        const std::vector<Heard> right = notesOf(heard[0], PrivatePulse::kRate);
        QCOMPARE(right.size(), size_t(2));
        QVERIFY(right[1].hz > right[0].hz);
        const std::vector<Heard> wrong = notesOf(heard[1], PrivatePulse::kRate);
        QCOMPARE(wrong.size(), size_t(1));
        QVERIFY(wrong[0].hz < 300);
        const std::vector<Heard> end = notesOf(heard[2], PrivatePulse::kRate);
        QVERIFY(end.size() >= 3 && end.size() <= 4);
    }

    // The sound server is restarted while the program runs, at once or after a while: the cue
    // played into the gap may be lost, the one after it is heard again.
    void heardAgainAfterTheServerRestarts_data()
    {
        QTest::addColumn<int>("downForMs");
        QTest::newRow("restarted at once") << 0;
        // Longer than Qt Multimedia's one attempt to reconnect, three seconds after the loss.
        QTest::newRow("back after 4 s") << 4000;
    }
    void heardAgainAfterTheServerRestarts()
    {
        QFETCH(int, downForMs);
        PrivatePulse pulse;
        if (!pulse.start())
            QSKIP(qPrintable(u"no sound server of the test's own: "_s + pulse.error()));
        qputenv("PULSE_SERVER", pulse.address().toLocal8Bit());
        QVERIFY2(pulse.startRecording(), qPrintable(pulse.error()));
        QtSound sound{QStringLiteral(OPERAZIONI_SOUND_MODULE_PATH)};
        std::vector<std::vector<int16_t>> heard;
        const auto playAndListen = listener(pulse, sound, heard);
        QVERIFY(playAndListen(Sound::Cue::End));

        for (int restart = 1; restart <= 2; ++restart) {
            QVERIFY2(pulse.restart(downForMs), qPrintable(pulse.error()));
            QVERIFY2(pulse.startRecording(), qPrintable(pulse.error()));
            heard.clear();
            // The first cue may find the old connection dead; it is not waited for long.
            const bool first = playAndListen(Sound::Cue::Wrong, 1500);
            QVERIFY2(first || playAndListen(Sound::Cue::Right),
                     qPrintable(u"restart %1: nothing heard"_s.arg(restart)));
        }
    }
};

QTEST_MAIN(TestQtSound)
#include "tst_QtSound.moc"
