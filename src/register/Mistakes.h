#pragma once

#include "register/ExerciseRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <compare>
#include <optional>

// What a pupil, or a class, gets wrong: the facts behind the exercises, carrying and borrowing,
// the signs confused, and the counts a teacher reads.

// The exercises of one recorded practice, with what the practice was.
struct PracticeExercises
{
    qint64 pupilId = 0;
    QDateTime started;
    int objective = 0; // 1..6
    int level = 0; // 1..4
    int operationSet = 0; // 1..7
    QList<ExerciseRecord> exercises;
};

// A fact: one key for every exercise that asks the same thing. A product's two factors (7 x 8,
// 8 x 7, 56 : 7 and 56 : 8 are one fact), a sum's two addends, smaller first; a difference's
// minuend and subtrahend.
struct Fact
{
    enum class Kind { Sum, Difference, Product };
    Kind kind = Kind::Product;
    int first = 0;
    int second = 0;

    // A product both of whose factors are within 1..10: a cell of the multiplication table.
    bool inTable() const { return kind == Kind::Product && first >= 1 && second <= 10; }
    auto operator<=>(const Fact &) const = default;
};
Fact factOf(const ExerciseRecord &exercise);
// The product fact of a multiplication or a division; nothing for the other operations.
std::optional<Fact> productFact(const ExerciseRecord &exercise);

// In columns, x + y carries into some column ("riporto"); x - y borrows from some column
// ("prestito"). Numbers of 0 or more, x at least y for the subtraction.
bool carries(int x, int y);
bool borrows(int x, int y);
// An addition that carries or a subtraction that borrows; nothing for the other operations.
std::optional<bool> carryOrBorrow(const ExerciseRecord &exercise);

// The three relation signs, in the order of the sign keypad.
inline constexpr std::array<char16_t, 3> kRelationSigns{u'=', u'<', u'>'};
// 0..2 in kRelationSigns; -1 for any other text.
int relationIndex(const QString &sign);

// How many times something was answered wrong, out of how many times it was asked.
struct MistakeCount
{
    int wrong = 0;
    int times = 0;
    void add(bool missed)
    {
        ++times;
        wrong += missed;
    }
    MistakeCount &operator+=(const MistakeCount &other)
    {
        wrong += other.wrong;
        times += other.times;
        return *this;
    }
    bool operator==(const MistakeCount &) const = default;
};

// One fact and its count.
struct FactCount
{
    Fact fact;
    MistakeCount count;
    bool operator==(const FactCount &) const = default;
};

// A map of mistakes: what a set of exercises (a pupil's, or a whole class's) got wrong. Only
// exercises answered at least once count; an exercise counts as wrong when its first answer
// was. Facts and carrying come from the number exercises, confused signs from the sign ones.
struct MistakesMap
{
    static constexpr int kTableSide = 10;
    static constexpr int kLevels = 4;

    // The multiplication table, one count per fact: [smaller factor][larger factor], 1..10.
    std::array<std::array<MistakeCount, kTableSide + 1>, kTableSide + 1> table{};
    // Products with a factor above 10, by the larger factor, then the smaller.
    QList<FactCount> beyondTable;
    // [level - 1][0: without, 1: with] carrying, for additions, and borrowing, for subtractions.
    std::array<std::array<MistakeCount, 2>, kLevels> additions{};
    std::array<std::array<MistakeCount, 2>, kLevels> subtractions{};
    // Every answer given to a sign exercise: [right sign][sign given], in kRelationSigns order.
    std::array<std::array<int, 3>, 3> signs{};
    // Sign exercises by their right sign: how many were missed.
    std::array<MistakeCount, 3> signExercises{};

    // The count of the fact x times y (either order), in the table or beyond it.
    MistakeCount product(int x, int y) const;
};

// Counts the exercises of these practices.
MistakesMap countMistakes(const QList<PracticeExercises> &practices);

// A fact the class misses, and how many of its pupils miss it (answered it wrong at least once).
struct ClassFact
{
    Fact fact;
    int pupils = 0;
    MistakeCount count; // the whole class's
    bool operator==(const ClassFact &) const = default;
};

struct ClassMistakes
{
    static constexpr int kTopFacts = 10;
    MistakesMap map; // the whole class's exercises together
    // The product facts missed by the most pupils (then by the most wrong answers, then by the
    // largest share wrong, then in the order of the facts), at most ten.
    QList<ClassFact> topFacts;
};

// Counts the exercises of a class's practices, every pupil's.
ClassMistakes countClassMistakes(const QList<PracticeExercises> &practices);

// Texts for a reader, and for the lists beside the table.
// "7 per 8": in the table the smaller factor first; beyond it the factor above 10 first
// ("15 per 2"), so that the list reads by it. Sums "7 più 12", differences "19 meno 7".
QString factText(const Fact &fact);
// "7 per 8: sbagliato 2 volte su 3", "15 per 2: sbagliato 1 volta su 1".
QString factMistakeText(const Fact &fact, const MistakeCount &count);
// "7 per 8: lo sbagliano 4 alunni", "lo sbaglia 1 alunno".
QString classFactText(const ClassFact &fact);
// "Addizioni con riporto: sbagliate 3 su 10", "Sottrazioni senza prestito: sbagliata 1 su 1".
QString carryText(Operazione operation, bool withCarry, const MistakeCount &count);
// "Invece di \"<\" ha risposto \">\": 2 volte", "1 volta".
QString signConfusionText(int rightSign, int givenSign, int times);
