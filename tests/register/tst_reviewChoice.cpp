// "Ripasso degli errori": which earlier mistakes come back today, and at which places.

#include "support/Fakes.h"

#include "register/ReviewChoice.h"

#include <QTest>

#include <set>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 11);

// A multiplication a x b, answered right at once, or first wrong.
ExerciseRecord mul(int a, int b, bool missed = false)
{
    ExerciseRecord e;
    e.operation = Operazione::Moltiplicazione;
    e.pattern = 1;
    e.numero1 = a;
    e.numero2 = b;
    e.rightAnswer = QString::number(a * b);
    e.answers = missed ? QStringList{u"1"_s, e.rightAnswer} : QStringList{e.rightAnswer};
    e.end = ExerciseEnd::Right;
    return e;
}

ExerciseRecord missed(int a, int b)
{
    return mul(a, b, true);
}

// A practice of objective 1, level 4, multiplications, `daysBefore` today at `hour`.
PracticeExercises practice(int daysBefore, int hour, QList<ExerciseRecord> exercises)
{
    PracticeExercises p;
    p.pupilId = 1;
    p.started = QDateTime(kToday.addDays(-daysBefore), QTime(hour, 0));
    p.objective = 1;
    p.level = 4;
    p.operationSet = 4;
    p.exercises = std::move(exercises);
    return p;
}

ReviewToday today()
{
    return ReviewToday{kToday, 1, 4, 4};
}

Fact product(int first, int second)
{
    return Fact{Fact::Kind::Product, first, second};
}

QList<Fact> factsOf(const QList<ReviewCandidate> &pool)
{
    QList<Fact> facts;
    for (const ReviewCandidate &c : pool)
        facts << c.fact;
    return facts;
}

} // namespace

Q_DECLARE_METATYPE(PracticeExercises)

class TestReviewChoice : public QObject
{
    Q_OBJECT

private slots:
    // Facts missed on earlier days, the most recent first (of those, the most often missed
    // first), each with the exercise that last missed it; facts answered right at once are not
    // in it.
    void poolHoldsEarlierMistakes()
    {
        ExerciseRecord asDivision = missed(8, 7);
        asDivision.operation = Operazione::Divisione; // 56 : 7 = 8, the same fact as 7 x 8
        asDivision.rightAnswer = u"8"_s;
        asDivision.answers = {u"1"_s, u"8"_s};
        const QList<PracticeExercises> practices = {
            practice(3, 10, {missed(7, 8), mul(6, 6), missed(3, 9)}),
            practice(1, 10, {mul(2, 9), asDivision, missed(4, 5)}),
            practice(2, 10, {missed(3, 9), mul(2, 3)}),
        };
        const QList<ReviewCandidate> pool = reviewPool(practices, today());
        QCOMPARE(factsOf(pool), (QList{product(7, 8), product(4, 5), product(3, 9)}));
        QCOMPARE(pool[0].exercise, asDivision);
        QCOMPARE(pool[0].lastMissed, practices[1].started);
        QCOMPARE(pool[0].missedPractices, 2);
        QCOMPARE(pool[1].missedPractices, 1);
        QCOMPARE(pool[2].missedPractices, 2);
        QCOMPARE(pool[2].lastMissed, practices[2].started);
    }

    // Of two facts last missed in the same practice, the one missed in more practices first.
    void moreMissesFirstAtTheSameTime()
    {
        const QList<PracticeExercises> practices = {
            practice(2, 10, {missed(6, 7)}),
            practice(1, 10, {missed(2, 3), missed(6, 7)}),
        };
        QCOMPARE(factsOf(reviewPool(practices, today())), (QList{product(6, 7), product(2, 3)}));
    }

    void todaysMistakesDoNotComeBackToday()
    {
        const QList<PracticeExercises> practices = {
            practice(0, 9, {missed(7, 8)}),
            practice(1, 23, {missed(6, 8)}),
        };
        QCOMPARE(factsOf(reviewPool(practices, today())), QList{product(6, 8)});
    }

    // A practice stored in UTC counts by its local day: 23:30 UTC is already tomorrow in Rome.
    void theDayIsTheLocalOne()
    {
        PracticeExercises lateInUtc = practice(1, 0, {missed(7, 8)});
        lateInUtc.started = QDateTime(kToday.addDays(-1), QTime(23, 30), Qt::UTC);
        PracticeExercises earlierInUtc = practice(1, 0, {missed(6, 8)});
        earlierInUtc.started = QDateTime(kToday.addDays(-1), QTime(22, 30), Qt::UTC);
        QCOMPARE(factsOf(reviewPool({lateInUtc, earlierInUtc}, today())), QList{product(6, 8)});
    }

    void onlyTheSameObjectiveLevelAndOperationSet()
    {
        PracticeExercises otherObjective = practice(1, 10, {missed(2, 2)});
        otherObjective.objective = 3;
        PracticeExercises otherLevel = practice(1, 10, {missed(3, 3)});
        otherLevel.level = 1;
        PracticeExercises otherSet = practice(1, 10, {missed(4, 4)});
        otherSet.operationSet = 6;
        const QList<PracticeExercises> practices
            = {otherObjective, otherLevel, otherSet, practice(1, 10, {missed(5, 5)})};
        QCOMPARE(factsOf(reviewPool(practices, today())), QList{product(5, 5)});
    }

    // A fact leaves once answered right at once in two practices after its last miss.
    void leavingAfterTwoRightPractices_data()
    {
        QTest::addColumn<QList<PracticeExercises>>("practices");
        QTest::addColumn<bool>("stays");
        QTest::newRow("missed, never asked again")
            << QList{practice(5, 10, {missed(7, 8)})} << true;
        QTest::newRow("right once after")
            << QList{practice(5, 10, {missed(7, 8)}), practice(4, 10, {mul(8, 7)})} << true;
        QTest::newRow("right twice after")
            << QList{practice(5, 10, {missed(7, 8)}), practice(4, 10, {mul(8, 7)}),
                     practice(3, 10, {mul(7, 8)})}
            << false;
        QTest::newRow("right twice after, the second today")
            << QList{practice(5, 10, {missed(7, 8)}), practice(4, 10, {mul(8, 7)}),
                     practice(0, 8, {mul(7, 8)})}
            << false;
        QTest::newRow("twice in one practice counts once")
            << QList{practice(5, 10, {missed(7, 8)}), practice(4, 10, {mul(8, 7), mul(7, 8)})}
            << true;
        QTest::newRow("a new miss starts the count again")
            << QList{practice(5, 10, {missed(7, 8)}), practice(4, 10, {mul(8, 7)}),
                     practice(3, 10, {missed(7, 8)}), practice(2, 10, {mul(7, 8)})}
            << true;
        QTest::newRow("a miss today starts it again too")
            << QList{practice(5, 10, {missed(7, 8)}), practice(4, 10, {mul(8, 7)}),
                     practice(0, 8, {missed(7, 8)}), practice(0, 9, {mul(7, 8)})}
            << true;
        QTest::newRow("right and missed in one practice is a miss")
            << QList{practice(5, 10, {missed(7, 8)}), practice(4, 10, {mul(7, 8), missed(8, 7)}),
                     practice(3, 10, {mul(7, 8)})}
            << true;
        QTest::newRow("right before the miss does not count")
            << QList{practice(6, 10, {mul(7, 8)}), practice(5, 10, {mul(7, 8)}),
                     practice(4, 10, {missed(7, 8)})}
            << true;
        QTest::newRow("in any order given")
            << QList{practice(3, 10, {mul(7, 8)}), practice(4, 10, {mul(8, 7)}),
                     practice(5, 10, {missed(7, 8)})}
            << false;
        ExerciseRecord leftOpen = mul(7, 8);
        leftOpen.answers.clear();
        leftOpen.end = ExerciseEnd::Unfinished;
        QTest::newRow("shown but not answered does not count")
            << QList{practice(5, 10, {missed(7, 8)}), practice(4, 10, {leftOpen}),
                     practice(3, 10, {mul(7, 8)})}
            << true;
    }
    void leavingAfterTwoRightPractices()
    {
        QFETCH(QList<PracticeExercises>, practices);
        QFETCH(bool, stays);
        QCOMPARE(factsOf(reviewPool(practices, today())).contains(product(7, 8)), stays);
    }

    void atMostFiveComeBack()
    {
        QList<PracticeExercises> practices;
        for (int n = 2; n <= 8; ++n)
            practices << practice(20 - n, 10, {missed(n, 9)});
        ScriptedRandom random;
        const QList<ReviewItem> items = chooseReview(practices, today(), 20, random);
        QCOMPARE(items.size(), kReviewAtMost);
        std::set<Fact> facts;
        for (const ReviewItem &item : items)
            facts.insert(item.fact);
        // The five most recent misses: 8 x 9 (the latest) back to 4 x 9.
        QCOMPARE(
            facts,
            (std::set{product(4, 9), product(5, 9), product(6, 9), product(7, 9), product(8, 9)}));
    }

    // The places are the first draws of a shuffle of 1..20, taken from the program's random
    // source: one re-seed, one draw a fact.
    void placesDrawnFromTheRandomSource()
    {
        const QList<PracticeExercises> practices = {
            practice(3, 10, {missed(2, 3)}),
            practice(2, 10, {missed(4, 5)}),
            practice(1, 10, {missed(6, 7)}),
        };
        ScriptedRandom random;
        // Index 7 of 0..19 (place 8), index 1 of 1..19 (place 2), index 7 of 2..19: place 1,
        // swapped there by the first draw.
        random.then(7, 20, 0).then(1, 19, 1).then(7, 18, 2);
        const QList<ReviewItem> items = chooseReview(practices, today(), 20, random);
        QCOMPARE(random.reseeds, 1);
        QVERIFY(random.fractions.empty());
        QVERIFY(!random.exhausted);
        QCOMPARE(items.size(), 3);
        // In the order of their places; the pool's first fact (6 x 7) got the first draw.
        QCOMPARE(items[0].place, 1);
        QCOMPARE(items[0].fact, product(2, 3));
        QCOMPARE(items[1].place, 2);
        QCOMPARE(items[1].fact, product(4, 5));
        QCOMPARE(items[2].place, 8);
        QCOMPARE(items[2].fact, product(6, 7));
        QCOMPARE(items[2].exercise, missed(6, 7));
    }

    // Whatever the draws, the places are distinct and within the practice.
    void placesAreDistinctAndWithinThePractice_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expected");
        QTest::newRow("twenty") << 20 << 5;
        QTest::newRow("shorter than the pool") << 3 << 3;
        QTest::newRow("none") << 0 << 0;
    }
    void placesAreDistinctAndWithinThePractice()
    {
        QFETCH(int, length);
        QFETCH(int, expected);
        QList<PracticeExercises> practices;
        for (int n = 2; n <= 9; ++n)
            practices << practice(n, 10, {missed(n, 2)});
        for (quint64 seed = 1; seed <= 200; ++seed) {
            ScriptedRandom random(seed);
            const QList<ReviewItem> items = chooseReview(practices, today(), length, random);
            QCOMPARE(items.size(), expected);
            std::set<int> places;
            for (const ReviewItem &item : items) {
                QVERIFY(item.place >= 1 && item.place <= length);
                places.insert(item.place);
            }
            QCOMPARE(int(places.size()), expected);
        }
    }

    void nothingToReviewDrawsNothing()
    {
        ScriptedRandom random;
        QVERIFY(chooseReview({practice(1, 10, {mul(7, 8)})}, today(), 20, random).isEmpty());
        QCOMPARE(random.draws, 0);
    }
};

QTEST_GUILESS_MAIN(TestReviewChoice)
#include "tst_reviewChoice.moc"
