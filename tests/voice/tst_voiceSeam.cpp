// The voice seam as the screens see it: whether it can speak and, if not, why, in Italian.

#include "support/VoiceRecorder.h"

#include "interfaces/Voice.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registering Voice::Problem as a metatype lets QTest hold it in a data column and QFETCH read it
// back.
Q_DECLARE_METATYPE(Voice::Problem)

class TestVoiceSeam : public QObject
{
    Q_OBJECT

private slots:
    // Every row pairs one problem with the exact sentence whyNot must give; all five share the
    // same opening, so changing that common prefix breaks every row at once.
    void cannotSpeakSaysWhy_data()
    {
        QTest::addColumn<Voice::Problem>("problem");
        QTest::addColumn<QString>("why");
        QTest::newRow("not installed")
            << Voice::Problem::NotInstalled
            << u"Non posso leggere ad alta voce: la lettura non è installata con il programma."_s;
        QTest::newRow("no engine")
            << Voice::Problem::NoEngine
            << u"Non posso leggere ad alta voce: manca la sintesi vocale (speech-dispatcher)."_s;
        QTest::newRow("service silent")
            << Voice::Problem::EngineSilent
            << u"Non posso leggere ad alta voce: la sintesi vocale non risponde."_s;
        QTest::newRow("no Italian voice")
            << Voice::Problem::NoItalianVoice
            << u"Non posso leggere ad alta voce: manca la voce italiana."_s;
        QTest::newRow("no audio") << Voice::Problem::NoAudio
                                  << u"Non posso leggere ad alta voce: non c'è un'uscita audio."_s;
    }
    void cannotSpeakSaysWhy()
    {
        QFETCH(Voice::Problem, problem);
        QFETCH(QString, why);
        VoiceRecorder voice;
        QObject screen;
        int told = 0;
        // watch ties the callback to screen; told counts the notifications, which the checks below
        // expect to go from none to one on start and to two on the breakdown.
        voice.watch(&screen, [&told] { ++told; });
        // Off, it may still speak once started: nothing to say against it yet.
        QVERIFY(voice.canSpeak());
        QVERIFY(voice.whyNot().isEmpty());
        voice.start();
        QVERIFY(voice.canSpeak());
        QCOMPARE(told, 1);
        voice.breakDown(problem);
        QVERIFY(!voice.canSpeak());
        QCOMPARE(voice.whyNot(), why);
        QCOMPARE(told, 2);
    }

    // The program's default voice, for a program given none.
    void noVoiceCannotSpeak()
    {
        // none() hands back a reference to the shared default voice, which must stay Unavailable
        // through start, say and stop and still give the NotInstalled reason.
        Voice &voice = Voice::none();
        voice.start();
        voice.say(u"dodici più quanto fa diciannove?"_s);
        voice.stop();
        QCOMPARE(voice.state(), Voice::State::Unavailable);
        QCOMPARE(voice.whyNot(), Voice::problemText(Voice::Problem::NotInstalled));
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestVoiceSeam)
#include "tst_voiceSeam.moc"
