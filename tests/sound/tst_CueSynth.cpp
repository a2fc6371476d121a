// The practice screen's sounds, checked on their samples: length, loudness, clean edges, and
// the notes a listener hears, found from the waveform itself.

#include "Listening.h"

#include "sound/CueSynth.h"

#include <QTest>

namespace {

std::vector<Heard> notesOf(const Pcm &pcm)
{
    return ::notesOf(pcm.samples, pcm.sampleRate);
}

} // namespace

class TestCueSynth : public QObject
{
    Q_OBJECT

private slots:
    void levelsAndEdges_data()
    {
        QTest::addColumn<SoundCue>("cue");
        QTest::newRow("right") << SoundCue::Right;
        QTest::newRow("wrong") << SoundCue::Wrong;
        QTest::newRow("end") << SoundCue::End;
    }
    void levelsAndEdges()
    {
        QFETCH(SoundCue, cue);
        const Pcm pcm = synthesiseCue(cue);
        QCOMPARE(pcm.sampleRate, kCueSampleRate);
        QVERIFY2(pcm.seconds() > 0.15 && pcm.seconds() < 0.8,
                 qPrintable(QString::number(pcm.seconds())));
        const std::vector<int16_t> &s = pcm.samples;
        const int peak = peakOf(s, 0, s.size());
        QVERIFY2(std::abs(dbfs(peak) - kCuePeakDbfs) <= 1.0, qPrintable(QString::number(peak)));
        // Nothing near full scale: a clipped cue would have runs at ±32767.
        QVERIFY(std::none_of(s.begin(), s.end(), [](int16_t v) { return std::abs(v) >= 32000; }));
        // Fades in and out: the first and last quarter millisecond are all but silent.
        const size_t edge = size_t(pcm.sampleRate / 4000);
        QVERIFY2(dbfs(peakOf(s, 0, edge)) < -40, qPrintable(QString::number(peakOf(s, 0, edge))));
        QVERIFY2(dbfs(peakOf(s, s.size() - edge, s.size())) < -40,
                 qPrintable(QString::number(peakOf(s, s.size() - edge, s.size()))));
    }

    // What a pupil hears: two bright notes going up, one low note, a tune that settles.
    void notesHeard()
    {
        const std::vector<Heard> right = notesOf(synthesiseCue(SoundCue::Right));
        QCOMPARE(right.size(), size_t(2));
        QVERIFY(right[0].hz > 700 && right[1].hz > right[0].hz * 1.2);

        const std::vector<Heard> wrong = notesOf(synthesiseCue(SoundCue::Wrong));
        QCOMPARE(wrong.size(), size_t(1));
        QVERIFY2(wrong[0].hz > 150 && wrong[0].hz < 300, qPrintable(QString::number(wrong[0].hz)));

        const std::vector<Heard> end = notesOf(synthesiseCue(SoundCue::End));
        QVERIFY2(end.size() >= 3 && end.size() <= 4, qPrintable(QString::number(end.size())));
        // The closing note is held longer than the others.
        for (size_t i = 0; i + 1 < end.size(); ++i)
            QVERIFY(end.back().seconds > end[i].seconds);
    }

    // The level is set on the loudest sample, whatever the notes.
    void peakFollowsRequest_data()
    {
        QTest::addColumn<double>("peakDbfs");
        QTest::newRow("-6 dBFS") << -6.0;
        QTest::newRow("-12 dBFS") << -12.0;
        QTest::newRow("-30 dBFS") << -30.0;
    }
    void peakFollowsRequest()
    {
        QFETCH(double, peakDbfs);
        // Two overlapping notes add up: the level is set after mixing, not per note.
        const Pcm pcm
            = synthesise({{440, 0, 0.2}, {660, 0.05, 0.2}},
                         {.attack = 0.01, .decay = 0.5, .release = 0.02, .overtone = 0}, peakDbfs);
        QVERIFY(std::abs(dbfs(peakOf(pcm.samples, 0, pcm.samples.size())) - peakDbfs) < 0.01);
        QVERIFY(std::abs(pcm.seconds() - 0.25) < 0.001);
    }
};

QTEST_GUILESS_MAIN(TestCueSynth)
#include "tst_CueSynth.moc"
