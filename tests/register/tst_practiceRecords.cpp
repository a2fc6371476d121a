// What the class register keeps of a practice: the two counters the log cannot tell apart, the
// practice's id, the record composed as the practice ends, when a practice is recorded, and the
// rules of the teacher's password.

#include "FakeRegister.h"
#include "Fakes.h"
#include "PrinterRecorder.h"

#include "core/Choices.h"
#include "core/Stato.h"
#include "practice/Practice.h"
#include "register/PasswordRules.h"
#include "register/PracticeRecords.h"
#include "results/ExerciseList.h"

#include <QTest>
#include <QUuid>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Additions, objective 1, level 1: every exercise asks for a number.
struct PracticeRun
{
    Stato s;
    FakeClock clock;
    ScriptedRandom random;
    // Members are initialized in declaration order, so s, clock and random exist before practice
    // is constructed from them.
    Practice practice{s, random, clock};

    PracticeRun()
    {
        // tipoOperazioni 1 picks additions; index 0 of each choice is objective 1 and level 1, as
        // objectiveByItsPatterns shows for objectives.
        s.tipoOperazioni = 1;
        chooseObjective(s, 0);
        chooseLevel(s, 0);
        // begin() then nextExercise() leaves the first exercise shown, so finish() can answer it
        // at once.
        practice.begin();
        practice.nextExercise();
    }
    void typeAnswer(const QString &digits)
    {
        // One pressDigit per character, as keys would be pressed; only digits are passed here.
        for (const QChar c : digits)
            practice.pressDigit(c.digitValue());
    }
    void right()
    {
        // Trimmed before typing, since the right answer may carry blanks around its digits.
        typeAnswer(s.rispostaEsatta.trimmed());
        practice.verify();
    }
    // A wrong answer: one more than the right one.
    void wrong()
    {
        // One more than the right answer is always wrong: 13 is typed as 14.
        typeAnswer(QString::number(s.rispostaEsatta.trimmed().toInt() + 1));
        practice.verify();
    }
    // Finishes the current exercise in `seconds`: "r" right, "s" wrong then "Sì",
    // "i" three wrong answers each refused, then the intervention's "OK".
    void finish(char how, int seconds)
    {
        // The clock moves before the answer, so each exercise takes `seconds`;
        // recordOfAWholePractice sums these into the total.
        clock.now += float(seconds);
        if (how == 'r') {
            right();
        } else if (how == 's') {
            wrong();
            practice.acceptHelp();
        } else {
            // Any letter but 'r' and 's' takes this branch.
            for (int i = 0; i < 3; ++i) {
                wrong();
                practice.refuseHelp();
            }
            practice.confirmIntervention();
        }
    }
};

} // namespace

class TestPracticeRecords : public QObject
{
    Q_OBJECT

private slots:
    void countersOfHelpAndInterventions()
    {
        PracticeRun run;
        run.finish('s', 3);
        run.practice.nextExercise();
        run.finish('i', 4);
        run.practice.nextExercise();
        run.finish('s', 2);
        run.practice.nextExercise();
        run.finish('r', 1);
        // Two 's' exercises give two helps and the 'i' one intervention; wrong answers are 1 + 3 +
        // 1 = 5, and only the plain 'r' exercise counts as right.
        QCOMPARE(run.s.helpsAccepted, int16_t(2));
        QCOMPARE(run.s.interventions, int16_t(1));
        QCOMPARE(run.s.risposteErrate, int16_t(5));
        QCOMPARE(run.s.risposteEsatte, int16_t(1));

        // "Ricomincia": the counters from zero, and a practice of its own id and start.
        const QString firstId = run.s.practiceId;
        // The id must parse as a UUID.
        QVERIFY(!QUuid::fromString(firstId).isNull());
        // The clock moves first, so a start carried over from the first practice would not match.
        run.clock.now += 100;
        run.practice.restart();
        QCOMPARE(run.s.helpsAccepted, int16_t(0));
        QCOMPARE(run.s.interventions, int16_t(0));
        QVERIFY(!QUuid::fromString(run.s.practiceId).isNull());
        QVERIFY(run.s.practiceId != firstId);
        QCOMPARE(run.s.practiceStarted, run.clock.currentDateTime());
    }

    void recordOfAWholePractice()
    {
        PracticeRun run;
        run.s.registerPupilId = 7;
        const QDateTime started = run.s.practiceStarted;
        // Seventeen right, two helped, one intervention: 17 of 20 is "DISTINTO".
        const char ways[] = "rrsrrrrirrrrrsrrrrrr";
        // Twenty letters: two 's' and one 'i' among seventeen 'r'; each exercise takes 2, 3 or 4
        // seconds in turn, and all but the first follow nextExercise.
        for (int i = 0; i < 20; ++i) {
            if (i > 0)
                run.practice.nextExercise();
            run.finish(ways[i], 2 + i % 3);
        }
        // The twentieth answer ends the practice without a further nextExercise.
        QVERIFY(run.practice.ended());
        const QDateTime ended = run.clock.currentDateTime();
        // The last argument marks the record completed; gradeAndTimeOfAnyPractice passes false and
        // gets a record not completed.
        const PracticeRecord r = practiceRecord(run.s, ended, true);

        QCOMPARE(r.id, run.s.practiceId);
        QCOMPARE(r.pupilId, 7);
        QCOMPARE(r.started, started);
        QCOMPARE(r.ended, ended);
        QCOMPARE(r.objective, 1);
        QCOMPARE(r.level, 1);
        QCOMPARE(r.operationSet, 1);
        QCOMPARE(r.exercises, 20);
        QCOMPARE(r.right, 17);
        // One wrong answer from each 's' exercise and three from the 'i' one.
        QCOMPARE(r.wrong, 2 + 3);
        QCOMPARE(r.helps, 2);
        QCOMPARE(r.interventions, 1);
        QCOMPARE(r.grade, u"DISTINTO"_s);
        QVERIFY(r.completed);
        // Six rounds of 2, 3, 4 make 54, and the last two exercises add 2 and 3: 59.
        int seconds = 0;
        for (int i = 0; i < 20; ++i)
            seconds += 2 + i % 3;
        QCOMPARE(r.totalSeconds, seconds);
        // The total as the printed list gives it, and the log lines as it prints them.
        QCOMPARE(r.totalTime, run.s.tempiTotali[1]);
        QCOMPARE(r.logLines.size(), 20);

        PrinterRecorder printer;
        MessageRecorder messages;
        // The recorder keeps each call as text, printed lines prefixed "line ".
        printExerciseList(printer, messages, run.s, u"11/12/2026"_s);
        QStringList printed;
        for (const QString &call : printer.calls) {
            if (call.startsWith(u"line "_s))
                printed << call.mid(5);
        }
        // Only headings start with these words; what remains is one line per exercise.
        printed.removeIf([](const QString &line) {
            return line.startsWith(u"Nome"_s) || line.startsWith(u"Esercizio n."_s)
                || line.startsWith(u"Eser. n."_s);
        });
        QCOMPARE(r.logLines, printed);
        // registro counts from 1, so the record's first line is registro[1].
        QCOMPARE(r.logLines.first(), run.s.registro[1]);
        // Index 2 is the third exercise, the first one finished with 's'.
        QVERIFY(r.logLines[2].contains(u"°"_s));
    }

    void gradeAndTimeOfAnyPractice_data()
    {
        QTest::addColumn<int>("prepared");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("time");
        // A time keeps a leading blank when it has no sign; a negative one has its minus there.
        QTest::newRow("all right") << 20 << 20 << 312 << u"OTTIMO"_s << u" 312"_s;
        // Three right of six prepared is graded on six: the nine of twenty below is not
        // classified.
        QTest::newRow("half, left early") << 6 << 3 << 40 << u"SUFFICIENTE (!)"_s << u" 40"_s;
        QTest::newRow("too few right") << 20 << 9 << 0 << u"Non classificato"_s << u" 0"_s;
        // Nothing prepared and nothing right is not classified, with no log lines.
        QTest::newRow("nothing prepared") << 0 << 0 << 0 << u"Non classificato"_s << u" 0"_s;
        // An answer given after midnight for an exercise shown before it counts back.
        QTest::newRow("across midnight") << 3 << 3 << -86390 << u"OTTIMO"_s << u"-86390"_s;
    }
    void gradeAndTimeOfAnyPractice()
    {
        QFETCH(int, prepared);
        QFETCH(int, right);
        QFETCH(int, seconds);
        Stato s;
        s.numOperazioni = int16_t(prepared);
        // The right count and the one used for the grade get the same value.
        s.risposteEsatte = s.esatteValutazione = int16_t(right);
        s.secondiTotali = seconds;
        for (int k = 1; k <= prepared; ++k)
            s.registro[size_t(k)] = u"riga %1"_s.arg(k);
        // An empty end time and not completed: grade and time depend only on the fields set above.
        const PracticeRecord r = practiceRecord(s, {}, false);
        QTEST(r.grade, "grade");
        QTEST(r.totalTime, "time");
        QCOMPARE(r.logLines.size(), prepared);
        QVERIFY(!r.completed);
    }

    void objectiveByItsPatterns()
    {
        Stato s;
        // A fresh Stato has no objective and gives 0; choice index i gives objective i + 1.
        QCOMPARE(objectiveOf(s), 0);
        for (int i = 0; i < 6; ++i) {
            chooseObjective(s, i);
            QCOMPARE(objectiveOf(s), i + 1);
        }
    }

    // Each row: the pupil, whether a register exists, then the steps of the practice's life
    // ("a": one answer judged, "e": ended after its last exercise, "l": left, "n": a new
    // practice), and what reaches the register ("c": completed, "x": not completed).
    void whenAPracticeIsRecorded_data()
    {
        QTest::addColumn<qint64>("pupil");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("ended") << qint64(3) << true << u"ae"_s << u"c"_s;
        QTest::newRow("ended, then left: once") << qint64(3) << true << u"ael"_s << u"c"_s;
        QTest::newRow("left with an answer") << qint64(3) << true << u"al"_s << u"x"_s;
        QTest::newRow("left twice: once") << qint64(3) << true << u"all"_s << u"x"_s;
        QTest::newRow("left before any answer") << qint64(3) << true << u"l"_s << u""_s;
        QTest::newRow("ended, new practice ended") << qint64(3) << true << u"aenae"_s << u"cc"_s;
        QTest::newRow("ended, new practice left empty") << qint64(3) << true << u"aenl"_s << u"c"_s;
        QTest::newRow("guest") << qint64(0) << true << u"aenal"_s << u""_s;
        QTest::newRow("no register") << qint64(3) << false << u"aenal"_s << u""_s;
    }
    void whenAPracticeIsRecorded()
    {
        QFETCH(qint64, pupil);
        QFETCH(bool, present);
        QFETCH(QString, steps);
        FakeRegister reg;
        reg.present = present;
        FakeClock clock;
        PracticeRecorder recorder(reg, clock);
        Stato s;
        s.registerPupilId = pupil;
        int practices = 0;
        // Each new practice gets a fresh id and no right answers, so to the recorder it is not yet
        // answered.
        const auto newPractice = [&] {
            s.practiceId = u"practice-%1"_s.arg(++practices);
            s.risposteEsatte = 0;
        };
        newPractice();
        for (const QChar step : steps) {
            switch (step.toLatin1()) {
            case 'a':
                // A judged answer is modelled by the right-answer count alone.
                ++s.risposteEsatte;
                break;
            case 'e':
                recorder.ended(s);
                break;
            case 'l':
                recorder.left(s);
                break;
            case 'n':
                newPractice();
                break;
            }
        }
        QString recorded;
        QStringList ids;
        // One letter per stored record, in the order stored; each must carry the row's pupil.
        for (const PracticeRecord &r : reg.records) {
            recorded += r.completed ? u'c' : u'x';
            ids << r.id;
            QCOMPARE(r.pupilId, pupil);
        }
        QTEST(recorded, "recorded");
        // Dropping duplicate ids must not shrink the list: no practice reaches the register twice.
        ids.removeDuplicates();
        QCOMPARE(ids.size(), reg.records.size());
    }

    void newPassword_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("refusal");
        // An empty refusal means the password is taken.
        QTest::newRow("taken") << u"maestra"_s << u"maestra"_s << QString();
        QTest::newRow("six characters") << u"abc123"_s << u"abc123"_s << QString();
        QTest::newRow("five characters")
            << u"abc12"_s << u"abc12"_s << u"La password deve avere almeno 6 caratteri."_s;
        // An empty password fails on length, the same refusal as five characters.
        QTest::newRow("empty") << QString() << QString()
                               << u"La password deve avere almeno 6 caratteri."_s;
        QTest::newRow("typed differently")
            << u"maestra"_s << u"maestro"_s << u"Le due password scritte non sono uguali."_s;
        QTest::newRow("case counts")
            << u"Maestra"_s << u"maestra"_s << u"Le due password scritte non sono uguali."_s;
    }
    void newPassword()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QTEST(newPasswordRefusal(first, second), "refusal");
    }

    void waitAfterFiveWrongTries_data()
    {
        QTest::addColumn<float>("start");
        QTest::newRow("morning") << 36000.0f;
        QTest::newRow("across midnight") << 86390.0f;
    }
    void waitAfterFiveWrongTries()
    {
        QFETCH(float, start);
        // Seconds of the day wrapped at 86400: from 86390, four seconds later is 86394 but
        // thirty-four later is 24.
        const auto at
            = [start](double later) { return float(std::fmod(double(start) + later, 86400.0)); };
        Stato s;
        // The first four refusals start no wait.
        for (int i = 0; i < 4; ++i) {
            passwordRefused(s, at(i));
            QCOMPARE(passwordWaitLeft(s, at(i)), 0);
        }
        passwordRefused(s, at(4));
        // The fifth refusal starts a 30-second wait.
        QCOMPARE(passwordWaitLeft(s, at(4)), 30);
        // Half a second left is shown as a whole second.
        QCOMPARE(passwordWaitLeft(s, at(4 + 29.5)), 1);
        QCOMPARE(passwordWaitLeft(s, at(4 + 30)), 0);
        // Wrong again after the wait: another wait at once.
        passwordRefused(s, at(40));
        // The run of wrong tries survives the end of the wait, so the sixth refusal waits 30
        // seconds again.
        QCOMPARE(passwordWaitLeft(s, at(40)), 30);
        QCOMPARE(passwordWaitLeft(s, at(70)), 0);
        // A right one ends the run: the next wrong try waits for nothing.
        passwordAccepted(s);
        passwordRefused(s, at(71));
        QCOMPARE(passwordWaitLeft(s, at(71)), 0);
    }
};

QTEST_GUILESS_MAIN(TestPracticeRecords)
#include "tst_practiceRecords.moc"
