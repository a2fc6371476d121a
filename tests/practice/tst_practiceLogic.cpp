// The rules of a practice without a screen: the whole practice table played on Practice,
// checking what it tells its screen, the counters, the times and every line of the log.

#include "PracticeTable.h"
#include "support/Fakes.h"

#include "core/Choices.h"
#include "practice/Practice.h"

#include <QTest>

namespace {

// Records what the practice tells its screen, in order.
struct Listener
{
    // Each connection below appends one short word per signal, so a test compares whole sequences
    // such as "times", "right", "ended". take() hands back the list and leaves it empty through
    // std::exchange, so each check sees only what happened since the previous take().
    QStringList events;
    // Last captions received with timesChanged; play() compares their partial and total with the
    // table's expected texts.
    TimeCaptions times;
    // Last text from answerChanged; it is stored here and not appended to events, so typing never
    // shows up in take().
    QString caption;
    // Answer carried by the last answerShown; play() checks that it equals the exact answer in the
    // state.
    QString shown;

    explicit Listener(Practice &p)
    {
        QObject::connect(&p, &Practice::practiceReset, [this] { events << u"reset"_s; });
        QObject::connect(&p, &Practice::exerciseCleared, [this] { events << u"cleared"_s; });
        QObject::connect(&p, &Practice::exerciseReady, [this](const ExerciseLine &line) {
            // The word carries the pattern number, for example "ready 8", so a test also checks
            // which pattern the practice drew.
            events << u"ready %1"_s.arg(line.caso);
        });
        // Holds the latest caption only, so after "12345" it holds whatever the fifth digit left,
        // not every step.
        QObject::connect(&p, &Practice::answerChanged, [this](const QString &c) { caption = c; });
        QObject::connect(&p, &Practice::answerJudged,
                         [this](bool right) { events << (right ? u"right"_s : u"wrong"_s); });
        QObject::connect(&p, &Practice::helpOffered, [this] { events << u"help"_s; });
        QObject::connect(&p, &Practice::anotherTry, [this] { events << u"again"_s; });
        QObject::connect(&p, &Practice::interventionShown, [this] { events << u"intervention"_s; });
        QObject::connect(&p, &Practice::answerShown, [this](const QString &answer) {
            events << u"shown"_s;
            shown = answer;
        });
        QObject::connect(&p, &Practice::timesChanged, [this](const TimeCaptions &c) {
            events << u"times"_s;
            times = c;
        });
        QObject::connect(&p, &Practice::practiceEnded, [this] { events << u"ended"_s; });
    }
    // The events since the last call.
    QStringList take() { return std::exchange(events, {}); }
};

} // namespace

class TestPracticeLogic : public QObject
{
    Q_OBJECT

    Stato s_;
    // Time source under the tests' control: a test sets now before each step that reads the time.
    FakeClock clock_;
    // Gives back, in order, the values queued by script(); tests read exhausted and draws from it.
    ScriptedRandom random_;

    // The draws of the next addition a + b with pattern caso (level 1, patterns 1..12).
    void script(int a, int b, int caso) { random_.then(a, 20, 1).then(b, 20, 1).then(caso, 12, 1); }

    // Turns a key string into Practice calls: a digit presses that digit, 'C' erases one digit,
    // and any other character presses the sign at its index in "=<>", so '=' is 0, '<' is 1 and
    // '>' is 2.
    static void type(Practice &p, const QString &keys)
    {
        for (const QChar c : keys) {
            if (c.isDigit())
                p.pressDigit(c.digitValue());
            else if (c == u'C')
                p.eraseDigit();
            else
                p.pressSign(int(QStringLiteral("=<>").indexOf(c)));
        }
    }

    // Plays one exercise of the table; the exercise has just been drawn.
    void play(Practice &p, Listener &l, const Exercise &e, int index, int &right, int &wrong)
    {
        // The moment the exercise appeared; the final answer is given e.seconds later, so
        // e.seconds is the partial time the table expects.
        const float shownAt = clock_.now;
        // Patterns 7 to 12 ask for a sign and patterns 1 to 6 for a number.
        QCOMPARE(p.asksSign(), e.caso >= 7);
        // The counter already includes the exercise just drawn, so the first exercise, index 0,
        // gives 1.
        QCOMPARE(s_.operazioniEseguite, int16_t(index + 1));
        for (int n = 0; n < e.wrong.size(); ++n) {
            type(p, e.wrong[n]);
            QCOMPARE(l.caption, e.wrong[n]);
            // A wrong judgement always emits "wrong" and then "help", in that order, and raises
            // risposteErrate by one.
            p.verify();
            ++wrong;
            QCOMPARE(l.take(), (QStringList{u"wrong"_s, u"help"_s}));
            QCOMPARE(s_.risposteErrate, int16_t(wrong));
            QVERIFY(s_.registro[index + 1].endsWith(e.wrong[n] + u"* "_s));
            const bool last = n == e.wrong.size() - 1;
            // With HelpYes the last wrong answer leaves the help question open, to be accepted
            // below.
            if (last && e.finish == Finish::HelpYes)
                break;
            // Refusing the help: on the last wrong answer of an exercise that does not end right
            // this brings the intervention; otherwise it gives another try with an emptied answer.
            p.refuseHelp();
            if (last && e.finish != Finish::Right) {
                QCOMPARE(l.take(), QStringList{u"intervention"_s});
            } else {
                QCOMPARE(l.take(), QStringList{u"again"_s});
                QVERIFY(s_.rispostaAlunno.isEmpty());
            }
        }

        // Moves the clock to shownAt + seconds; from 36000.25 with seconds 4 it becomes 36004.25,
        // so the partial time is the table's seconds.
        clock_.now = float(shownAt + e.seconds);
        // True only for the last exercise of the practice, where "ended" follows the other events.
        const bool end = index + 1 == Practice::kExercisesPerPractice;
        if (e.finish == Finish::Right) {
            type(p, e.right);
            p.verify();
            ++right;
            // "times" comes before the judgement, so the captions are ready when the screen reacts
            // to "right".
            QCOMPARE(l.take(),
                     end ? (QStringList{u"times"_s, u"right"_s, u"ended"_s})
                         : (QStringList{u"times"_s, u"right"_s}));
        } else {
            // HelpYes answers the open help question; the other non-right finishes confirm the
            // intervention. Either way the answer is shown.
            if (e.finish == Finish::HelpYes)
                p.acceptHelp();
            else
                p.confirmIntervention();
            QCOMPARE(l.take(),
                     end ? (QStringList{u"times"_s, u"shown"_s, u"ended"_s})
                         : (QStringList{u"times"_s, u"shown"_s}));
            // The answer shown is the exact answer kept in the state.
            QCOMPARE(l.shown, s_.rispostaEsatta);
        }
        // After the final answer, the whole log line of this exercise must match the table's
        // expected text.
        QCOMPARE(s_.registro[index + 1], blanks(e.log));
        QCOMPARE(l.times.partial, QString::fromUtf8(e.partial));
        QCOMPARE(l.times.total, QString::fromUtf8(e.total));
        QCOMPARE(s_.risposteEsatte, int16_t(right));
        // esatteValutazione moves together with risposteEsatte in this practice.
        QCOMPARE(s_.esatteValutazione, int16_t(right));
        // ended() turns true only with the last exercise.
        QCOMPARE(p.ended(), end);
    }

private slots:
    void init()
    {
        // A fresh state and random source for each test; clock_ is not reset here, so a test that
        // reads times sets now itself.
        s_ = Stato{};
        random_ = ScriptedRandom{};
        // Additions, "calcolo casuale del numero o del segno", numbers 1 to 30.
        s_.tipoOperazioni = 1;
        // Objective 5 picks the mix of number and sign questions; both this call and the next
        // write into s_ before any Practice reads it.
        chooseObjective(s_, 5);
        // Level 0 is the first level, the one the comment above gives as numbers 1 to 30.
        chooseLevel(s_, 0);
    }

    void wholePracticeThenRicomincia()
    {
        Practice p(s_, random_, clock_);
        Listener l(p);
        // begin() only resets; no exercise is drawn until nextExercise().
        p.begin();
        QCOMPARE(l.take(), QStringList{u"reset"_s});
        // The first exercise's start time; each later exercise starts 0.75 s after the previous
        // answer, a gap that is not counted in its partial time.
        clock_.now = 36000.25f;
        int right = 0;
        int wrong = 0;
        for (int i = 0; i < int(kPractice.size()); ++i) {
            const Exercise &e = kPractice[i];
            script(e.a, e.b, e.caso);
            p.nextExercise();
            // Each new exercise first clears the old one, then announces the new pattern.
            QCOMPARE(l.take(), (QStringList{u"cleared"_s, u"ready %1"_s.arg(e.caso)}));
            QCOMPARE(p.answerCaption(), u"?"_s);
            play(p, l, e, i, right, wrong);
            // Stops at the first failure, since every later exercise depends on the counters left
            // by this one.
            if (QTest::currentTestFailed())
                return;
            clock_.now += 0.75f;
        }
        // After the whole table: 15 right and 11 wrong answers, and the total time caption "
        // 1023".
        QCOMPARE(s_.numOperazioni, int16_t(Practice::kExercisesPerPractice));
        QCOMPARE(s_.risposteEsatte, int16_t(15));
        QCOMPARE(s_.risposteErrate, int16_t(11));
        QCOMPARE(s_.tempiTotali[1], u" 1023"_s);
        // The line after the last exercise stays empty: the practice writes only its own lines.
        QVERIFY(s_.registro[21].isEmpty());
        // ScriptedRandom still had values when the practice asked for them, so every draw came
        // from the script.
        QVERIFY(!random_.exhausted);

        // "Ricomincia": the exercises done are lost and everything starts from zero.
        script(7, 12, 1);
        clock_.now = 50000.0f;
        // restart() resets and draws the first exercise in one call, so "cleared" and "ready 1"
        // follow "reset" at once.
        p.restart();
        QCOMPARE(l.take(), (QStringList{u"reset"_s, u"cleared"_s, u"ready 1"_s}));
        QCOMPARE(s_.numOperazioni, int16_t(1));
        QCOMPARE(s_.operazioniEseguite, int16_t(1));
        QCOMPARE(s_.risposteEsatte, int16_t(0));
        QCOMPARE(s_.esatteValutazione, int16_t(0));
        QCOMPARE(s_.risposteErrate, int16_t(0));
        QCOMPARE(s_.secondiTotali, 0);
        // numeroEsercitazione goes back to 1 as well.
        QCOMPARE(s_.numeroEsercitazione, int16_t(1));
        QCOMPARE(s_.tempiTotali[1], QString());
        // The first line is written as soon as the exercise is drawn, before any answer.
        QCOMPARE(s_.registro[1], blanks("··7·+··12·=·.·····r."));
        for (int k = 2; k <= Practice::kExercisesPerPractice; ++k)
            QVERIFY2(s_.registro[k].isEmpty(), qPrintable(QString::number(k)));
        // Answering 4 s after the restart gives a partial and total of 4, so the total restarted
        // from zero.
        clock_.now = 50004.0f;
        type(p, u"19"_s);
        p.verify();
        QCOMPARE(s_.registro[1], blanks("··7·+··12·=·.·····r.·19··..................·(s.·4)"));
        QCOMPARE(l.times.total, u" 4"_s);
    }

    // The answer box: up to four digits, a fifth cuts the answer back to three; "Cancella";
    // signs.
    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("caption");
        QTest::newRow("one digit") << u"7"_s << u"7"_s;
        QTest::newRow("four digits") << u"1234"_s << u"1234"_s;
        QTest::newRow("three digits") << u"123"_s << u"123"_s;
        // The fifth digit is dropped and also cuts the four digits to three: "12345" shows "123".
        QTest::newRow("fifth cuts") << u"12345"_s << u"123"_s;
        // After the cut typing goes on: "123456" shows "1236".
        QTest::newRow("then on") << u"123456"_s << u"1236"_s;
        QTest::newRow("erase") << u"12C"_s << u"1"_s;
        // Erasing the only digit brings back the "?" placeholder.
        QTest::newRow("erase all") << u"1CC"_s << u"?"_s;
        QTest::newRow("sign") << u"<"_s << u"<"_s;
        // Each sign replaces the previous one; the last, '=', is what stays.
        QTest::newRow("sign replaces") << u"<>="_s << u"="_s;
    }
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, caption);
        Practice p(s_, random_, clock_);
        Listener l(p);
        p.begin();
        script(7, 12, 1);
        p.nextExercise();
        // The pattern is 1, a number question, yet signs still reach the caption when pressed
        // directly on Practice.
        type(p, keys);
        QCOMPARE(l.caption, caption);
        // The caption Practice reports on request agrees with the last one it emitted.
        QCOMPARE(p.answerCaption(), caption);
    }

    // The third "No" of one exercise brings the intervention; the count starts again with
    // the next exercise.
    void refusalsCountPerExercise()
    {
        Practice p(s_, random_, clock_);
        Listener l(p);
        p.begin();
        script(7, 12, 1);
        p.nextExercise();
        // Two refusals on the first exercise: one short of an intervention.
        for (int n = 0; n < 2; ++n) {
            type(p, u"1"_s);
            p.verify();
            p.refuseHelp();
        }
        script(3, 4, 1);
        // Drops the events of the first exercise so only the second one's are counted.
        l.take();
        p.nextExercise(); // "Avanti" is out of reach on screen; the count still starts again
        for (int n = 0; n < 3; ++n) {
            type(p, u"1"_s);
            p.verify();
            // Three refusals on the second exercise: if the first exercise's two had carried over,
            // the intervention would have come on the first of these.
            p.refuseHelp();
        }
        // Exactly one intervention, brought by the third refusal.
        QCOMPARE(l.take().filter(u"intervention"_s).size(), 1);
        QCOMPARE(l.events.size(), 0);
    }

    void audioToggles()
    {
        Practice p(s_, random_, clock_);
        // Sound is on for a new practice.
        QVERIFY(p.audioOn());
        p.toggleAudio();
        // statoAudio() names the state as "noSuono" when off and "siSuono" when on.
        QCOMPARE(p.statoAudio(), u"noSuono"_s);
        p.toggleAudio();
        QCOMPARE(p.statoAudio(), u"siSuono"_s);
        // Leaves the sound off so the restart below shows it is switched on again.
        p.toggleAudio();
        p.restart(); // a new practice has the sound on again
        QVERIFY(p.audioOn());
    }
};

// QTEST_GUILESS_MAIN: these tests need no widgets, only an event loop for the signals.
QTEST_GUILESS_MAIN(TestPracticeLogic)
#include "tst_practiceLogic.moc"
