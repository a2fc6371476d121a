// The sounds of the practice screen, heard through the recorder: which cue, and when, as the
// pupil answers, gets help, meets the intervention and ends the practice; and the audio switch.

#include "PracticeFixture.h"

#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// The cues as letters: R right, W wrong, E end.
QString heard(const std::vector<Sound::Cue> &cues)
{
    QString s;
    for (Sound::Cue c : cues)
        s += c == Sound::Cue::Right ? u'R' : c == Sound::Cue::Wrong ? u'W' : u'E';
    return s;
}

} // namespace

class TestPracticeSound : public QObject, PracticeFixture
{
    Q_OBJECT

    QString played() const { return heard(t->sound.played); }

    // Plays the exercise 7 + 12 = ? on screen with the steps: 'R' the right answer, 'W' a wrong
    // one (each typed and verified), 'Y' "Sì", 'N' "No", 'O' the intervention's "OK".
    void act(FrmOperativo *f, const char *steps)
    {
        for (const char *c = steps; *c; ++c) {
            switch (*c) {
            case 'R':
                STEP(type(f, u"19"_s));
                STEP(verify(f));
                break;
            case 'W':
                STEP(type(f, u"18"_s));
                STEP(verify(f));
                break;
            case 'Y':
                STEP(PRESS(button(f, u"Option3(1)"_s)));
                break;
            case 'N':
                STEP(PRESS(button(f, u"Option3(0)"_s)));
                break;
            case 'O':
                STEP(PRESS(button(f, u"optOK"_s)));
                break;
            }
        }
    }
    void switchAudio(FrmOperativo *f) { STEP(PRESS(label(f, u"Label7"_s))); }
    // Plays `exercises` exercises, each finished by `steps`, going on with "Avanti".
    void playExercises(FrmOperativo *f, int exercises, const char *steps)
    {
        for (int i = 0; i < exercises; ++i) {
            STEP(act(f, steps));
            if (frontPanel(f)->objectName() == u"fraAvviso"_s)
                return;
            script(7, 12, 1);
            STEP(avanti(f));
        }
    }

private slots:
    void init()
    {
        start();
        script(7, 12, 1);
    }
    void cleanup() { stop(); }

    void audioSwitch()
    {
        FrmOperativo *f = open();
        QVERIFY(f);
        QLabel *sw = label(f, u"Label7"_s);
        // At its place, between the result word and the keypad, and within the pupil's reach.
        QVERIFY(reachable(sw));
        const QRect g = sw->geometry();
        const QRect keypad = controlOf(f, u"fraTastierino"_s)->geometry();
        QVERIFY2(g.right() <= keypad.left() + 1 && g.top() > label(f, u"LblEsito"_s)->y(),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(g.x())
                                .arg(g.y())
                                .arg(g.width())
                                .arg(g.height())));
        QCOMPARE(sw->text(), QStringLiteral("si audio"));
        QCOMPARE(f->statoAudio(), QStringLiteral("siSuono"));
        STEP(switchAudio(f));
        QCOMPARE(sw->text(), QStringLiteral("no audio"));
        QCOMPARE(f->statoAudio(), QStringLiteral("noSuono"));
        STEP(switchAudio(f));
        QCOMPARE(sw->text(), QStringLiteral("si audio"));
        QCOMPARE(f->statoAudio(), QStringLiteral("siSuono"));

        // The switch, the statistics panel, the result word and the menu make no sound.
        QTest::mousePress(f->client(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(f->client()->width() - 3, f->client()->height() - 3));
        pressOn(label(f, u"LblEsito"_s));
        QCOMPARE(played(), QString());
    }

    void cuesOfOneExercise_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<QString>("cues");
        const auto row = [](const char *name, const char *steps, const char *cues) {
            QTest::newRow(name) << QString::fromLatin1(steps) << true << QString::fromLatin1(cues);
            QTest::newRow((QByteArray(name) + " (no audio)").constData())
                << QString::fromLatin1(steps) << false << QString();
        };
        row("right", "R", "R");
        row("wrong, then help accepted", "WY", "W");
        row("wrong, help refused, right", "WNR", "WR");
        row("three refusals, then OK", "WNWNWNO", "WWW");
    }
    void cuesOfOneExercise()
    {
        QFETCH(QString, steps);
        QFETCH(bool, audio);
        QFETCH(QString, cues);
        FrmOperativo *f = open();
        QVERIFY(f);
        if (!audio)
            STEP(switchAudio(f));
        // Keys, "Cancella", help, intervention and "Avanti" are silent: only the verdicts sound.
        STEP(type(f, u"5C"_s));
        STEP(act(f, steps.toLatin1().constData()));
        QCOMPARE(played(), cues);
        if (steps == u"WNWNWNO"_s)
            QVERIFY(reachable(digitKey(f, 12)));
        script(7, 12, 1);
        STEP(avanti(f));
        QCOMPARE(played(), cues);
    }

    // The closing tune comes with the end panel, whichever way the last exercise ends.
    void endOfPractice_data()
    {
        QTest::addColumn<QString>("lastSteps");
        QTest::addColumn<QString>("lastCues");
        QTest::newRow("right answer") << u"R"_s << u"RE"_s;
        QTest::newRow("help accepted") << u"WY"_s << u"WE"_s;
        QTest::newRow("intervention") << u"WNWNWNO"_s << u"WWWE"_s;
    }
    void endOfPractice()
    {
        QFETCH(QString, lastSteps);
        QFETCH(QString, lastCues);
        FrmOperativo *f = open();
        QVERIFY(f);
        STEP(playExercises(f, 19, "R"));
        QCOMPARE(played(), QString(19, u'R'));
        QVERIFY(frontPanel(f)->objectName() != u"fraAvviso"_s);
        STEP(act(f, lastSteps.toLatin1().constData()));
        QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraAvviso"));
        QCOMPARE(played(), QString(19, u'R') + lastCues);
        // "VISUALIZZA" opens the list in silence.
        STEP(PRESS(button(f, u"Option4(0)"_s)));
        QCOMPARE(played(), QString(19, u'R') + lastCues);
    }

    // "no audio" lasts until the practice starts again: "Ricomincia" brings the sound back.
    void soundBackAtEveryPracticeStart()
    {
        FrmOperativo *f = open();
        QVERIFY(f);
        STEP(switchAudio(f));
        STEP(playExercises(f, 20, "R"));
        QCOMPARE(frontPanel(f)->objectName(), QStringLiteral("fraAvviso"));
        QCOMPARE(played(), QString());
        QCOMPARE(f->statoAudio(), QStringLiteral("noSuono"));

        script(7, 12, 1);
        STEP(PRESS(button(f, u"Option4(1)"_s))); // "Ricomincia"
        QCOMPARE(f->statoAudio(), QStringLiteral("siSuono"));
        QCOMPARE(caption(f, u"Label7"_s), QStringLiteral("si audio"));
        QCOMPARE(played(), QString());
        STEP(act(f, "R"));
        QCOMPARE(played(), u"R"_s);

        // Leaving with the sound off and coming back starts with it on.
        STEP(switchAudio(f));
        STEP(esco(f));
        flushDeletes();
        QVERIFY(!t->program->loaded(ScreenId::Operativo));
        script(7, 12, 1);
        f = open();
        QVERIFY(f);
        QCOMPARE(f->statoAudio(), QStringLiteral("siSuono"));
        QCOMPARE(caption(f, u"Label7"_s), QStringLiteral("si audio"));
        STEP(act(f, "W"));
        QCOMPARE(played(), u"RW"_s);
    }
};

QTEST_MAIN(TestPracticeSound)
#include "tst_practiceSound.moc"
