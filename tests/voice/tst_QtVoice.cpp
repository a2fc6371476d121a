// Reading aloud through the real voice module: it loads only when switched on, and says why it
// cannot speak without its module, a sound output or a speech service that answers.

#include "support/PrivatePulse.h"

#include "generation/ExerciseBuilder.h"
#include "platform/QtVoice.h"
#include "speech/Sentences.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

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
};

QTEST_GUILESS_MAIN(TestQtVoice)
#include "tst_QtVoice.moc"
