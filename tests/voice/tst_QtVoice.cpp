// Reading aloud through the real voice module: it loads only when switched on, says why it
// cannot speak without its module, a sound output or a speech service, and, given
// speech-dispatcher and espeak-ng speaking into a sound server of the test's own, is heard:
// a sentence given while the engine starts, a sentence cut by the next one, a sentence stopped.

#include "../sound/Listening.h"
#include "support/PrivatePulse.h"
#include "support/PrivateSpeech.h"

#include "generation/ExerciseBuilder.h"
#include "platform/QtVoice.h"
#include "speech/Sentences.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Voice::Problem)

// Under CI the machine is set up by tools/install-deps, so a missing sound server or speech
// service is a fault; elsewhere the test says what it lacks and is skipped.
#define SKIP_OR_FAIL(why)                                                                          \
    do {                                                                                           \
        const QString reason = (why);                                                              \
        if (qEnvironmentVariable("CI") == u"true")                                                 \
            QFAIL(qPrintable(reason));                                                             \
        QSKIP(qPrintable(reason));                                                                 \
    } while (false)

namespace {

constexpr int kRate = PrivatePulse::kRate;
// Louder than anything but speech; the null output is silent otherwise.
constexpr double kSpeechDbfs = -45;

bool loaded(const char *library)
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

bool speechEnginePluginInstalled()
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/texttospeech"_s);
    return !plugins.entryList(QDir::Files).isEmpty();
}

bool hasSoundCard()
{
    QFile cards(u"/proc/asound/cards"_s);
    const QByteArray text = cards.open(QIODevice::ReadOnly) ? cards.readAll().trimmed() : "";
    return !text.isEmpty() && !text.contains("no soundcards");
}

// The stretch of speech in a recording from sample `from` on: its first and last loud sample.
struct Speech
{
    size_t first = 0;
    size_t last = 0;
    double seconds() const { return double(last - first) / kRate; }
};

std::optional<Speech> speechIn(const std::vector<int16_t> &s, size_t from)
{
    std::optional<Speech> heard;
    for (size_t i = from; i < s.size(); ++i) {
        if (dbfs(std::abs(int(s[i]))) < kSpeechDbfs)
            continue;
        if (!heard)
            heard = Speech{i, i};
        heard->last = i;
    }
    return heard;
}

// Speech has begun after `from`, and has been followed by a second and a half of silence: longer
// than the pauses a slow voice makes at a full stop.
bool ended(const std::vector<int16_t> &s, size_t from)
{
    const std::optional<Speech> heard = speechIn(s, from);
    return heard && s.size() - heard->last > size_t(kRate) * 3 / 2;
}

// "dodici più quanto fa diciannove?"
ExerciseLine sampleExercise()
{
    ExerciseLine line;
    line.caso = 3;
    line.filled = true;
    line.LblNumero1 = u"12"_s;
    line.LblNumero2 = u"19"_s;
    line.LblSegno = u"+"_s;
    line.LblUguale = u"="_s;
    line.answerPosition = 1;
    line.rispostaEsatta = u"7"_s;
    return line;
}

} // namespace

class TestQtVoice : public QObject
{
    Q_OBJECT

    const QString module_ = QStringLiteral(OPERAZIONI_VOICE_MODULE_PATH);

    // Sets an environment variable for this test function only.
    void setEnv(const char *name, const QString &value)
    {
        if (!saved_.contains(QByteArray(name)))
            saved_.insert(QByteArray(name), qgetenv(name));
        qputenv(name, value.toLocal8Bit());
    }
    QHash<QByteArray, QByteArray> saved_;

private slots:
    void cleanup()
    {
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
        saved_.clear();
    }

    // Runs first: nothing of the voice is in the process until it is switched on.
    void loadsOnlyWhenSwitchedOn()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Whatever the machine has, the engine quickly finds no sound output.
        setEnv("PULSE_SERVER", u"unix:"_s + dir.filePath(u"no-sound-server"_s));
        QtVoice voice(module_);
        QCOMPARE(voice.state(), Voice::State::Off);
        QVERIFY(!loaded("liboperazioni_voice"));
        QVERIFY(!loaded("libQt6TextToSpeech"));
        voice.start();
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() != Voice::State::Starting, 60000);
        QVERIFY(loaded("liboperazioni_voice"));
        QVERIFY(loaded("libQt6TextToSpeech"));
    }

    // Without its module, a sound output or a speech service that answers, the voice says why
    // it cannot speak; saying and stopping then do nothing. It never makes the caller wait:
    // the sentence given while the engine starts returns at once.
    void cannotSpeakSaysWhy_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<Voice::Problem>("problem");
        QTest::newRow("module missing") << u"no module"_s << Voice::Problem::NotInstalled;
        QTest::newRow("no sound output") << u"no sound server"_s << Voice::Problem::NoAudio;
        QTest::newRow("speech service silent")
            << u"no speech service"_s << Voice::Problem::EngineSilent;
    }
    void cannotSpeakSaysWhy()
    {
        QFETCH(QString, setUp);
        QFETCH(Voice::Problem, problem);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString module = module_;
        PrivatePulse pulse;
        if (setUp == u"no module") {
            module = dir.filePath(u"liboperazioni_voice.so"_s);
        } else if (setUp == u"no sound server") {
            if (!speechEnginePluginInstalled())
                SKIP_OR_FAIL(u"Qt TextToSpeech has no engine plugin"_s);
            if (hasSoundCard())
                QSKIP("a sound card: the speech service could speak without a sound server");
            setEnv("PULSE_SERVER", u"unix:"_s + dir.filePath(u"no-sound-server"_s));
        } else {
            if (!speechEnginePluginInstalled())
                SKIP_OR_FAIL(u"Qt TextToSpeech has no engine plugin"_s);
            if (!pulse.start())
                SKIP_OR_FAIL(u"no sound server of the test's own: "_s + pulse.error());
            setEnv("PULSE_SERVER", pulse.address());
            setEnv("SPEECHD_ADDRESS", u"unix_socket:"_s + dir.filePath(u"no-speechd.sock"_s));
            // The speech library would start a service of its own at that address.
            setEnv("SPEECHD_CMD", u"/bin/false"_s);
        }

        QtVoice voice(module);
        QObject screen;
        QList<Voice::State> told;
        voice.watch(&screen, [&] { told << voice.state(); });
        QVERIFY(voice.canSpeak());
        voice.say(speech::spokenExercise(sampleExercise()));
        QCOMPARE(voice.state(), Voice::State::Starting);
        QTRY_COMPARE_WITH_TIMEOUT(voice.state(), Voice::State::Unavailable, 60000);
        QCOMPARE(voice.problem(), problem);
        QVERIFY(!voice.canSpeak());
        QCOMPARE(voice.whyNot(), Voice::problemText(problem));
        QCOMPARE(told, (QList<Voice::State>{Voice::State::Starting, Voice::State::Unavailable}));
        voice.say(speech::spokenRight());
        voice.stop();
        voice.start();
        QCOMPARE(voice.state(), Voice::State::Unavailable);
    }

    // Once, for real: speech-dispatcher and espeak-ng speak into a null output of a sound server
    // of the test's own, and the recording of that output holds speech, not silence.
    void heardOnNullOutput()
    {
        if (!speechEnginePluginInstalled())
            SKIP_OR_FAIL(u"Qt TextToSpeech has no engine plugin"_s);
        PrivatePulse pulse;
        if (!pulse.start())
            SKIP_OR_FAIL(u"no sound server of the test's own: "_s + pulse.error());
        PrivateSpeech speech(pulse.address());
        if (!speech.start())
            SKIP_OR_FAIL(u"no speech service of the test's own: "_s + speech.error());
        setEnv("PULSE_SERVER", pulse.address());
        setEnv("SPEECHD_ADDRESS", speech.address());
        setEnv("SPEECHD_CMD", u"/bin/false"_s);
        QVERIFY2(pulse.startRecording(), qPrintable(pulse.error()));

        QtVoice voice(module_);
        // The first sentence switches reading on; it is read once the engine is ready.
        voice.say(speech::spokenExercise(sampleExercise()));
        QCOMPARE(voice.state(), Voice::State::Starting);
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() != Voice::State::Starting, 180000);
        QVERIFY2(voice.state() == Voice::State::Ready,
                 qPrintable(voice.whyNot() + u'\n' + speech.log()));
        std::vector<int16_t> r;
        const auto heardAfter = [&](size_t from, int timeoutMs) {
            return QTest::qWaitFor(
                [&] {
                    r = pulse.recorded();
                    return ended(r, from);
                },
                timeoutMs);
        };
        QVERIFY2(heardAfter(0, 60000), qPrintable(u"nothing heard\n"_s + speech.log()));
        const Speech first = *speechIn(r, 0);
        // "dodici più quanto fa diciannove?" at a child's pace: about two seconds.
        QVERIFY2(first.seconds() > 1.0 && first.seconds() < 6.0,
                 qPrintable(QString::number(first.seconds())));
        QVERIFY(dbfs(peakOf(r, first.first, first.last + 1)) > -30);

        // A long sentence read whole, then cut by a short one, then stopped.
        const QString longer = speech::spokenEnd(17, 3);
        size_t from = r.size();
        voice.say(longer);
        QVERIFY(heardAfter(from, 60000));
        const double whole = speechIn(r, from)->seconds();
        QVERIFY2(whole > 5.0, qPrintable(QString::number(whole)));

        const auto begun = [&](size_t since) {
            return QTest::qWaitFor(
                [&] {
                    r = pulse.recorded();
                    return speechIn(r, since).has_value();
                },
                30000);
        };
        from = r.size();
        voice.say(longer);
        QVERIFY(begun(from));
        voice.say(speech::spokenRight());
        QVERIFY(heardAfter(from, 60000));
        const double cut = speechIn(r, from)->seconds();
        QVERIFY2(cut < whole * 0.7, qPrintable(u"cut after %1 s of %2 s"_s.arg(cut).arg(whole)));

        // Replaced before a word of it is heard.
        from = r.size();
        voice.say(longer);
        voice.say(speech::spokenRight());
        QVERIFY(heardAfter(from, 60000));
        const double replaced = speechIn(r, from)->seconds();
        QVERIFY2(replaced < whole * 0.3,
                 qPrintable(u"replaced, %1 s heard of %2 s"_s.arg(replaced).arg(whole)));

        from = r.size();
        voice.say(longer);
        QVERIFY(begun(from));
        voice.stop();
        QVERIFY(heardAfter(from, 60000));
        const double stopped = speechIn(r, from)->seconds();
        QVERIFY2(stopped < whole * 0.7,
                 qPrintable(u"stopped after %1 s of %2 s"_s.arg(stopped).arg(whole)));
    }
};

QTEST_GUILESS_MAIN(TestQtVoice)
#include "tst_QtVoice.moc"
