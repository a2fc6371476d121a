/*
 * Counts what a practice, or a whole class, got wrong, and words the counts for a teacher. The
 * function count walks the answered exercises once. A product or quotient becomes a Fact in the
 * table or beyond it. A sum or difference adds to its level's carry counts. A sign exercise adds
 * to the confusion grid. The class version also collects the distinct pupils who missed each
 * product fact, ranks those facts and keeps the first ten. The text functions then turn facts and
 * counts into Italian phrases.
 */
#include "register/Mistakes.h"

#include <QVarLengthArray>

#include <algorithm>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Orders the numbers so that commuted exercises share one key: 8 x 7 and 7 x 8 both give
// Product{7, 8}. Only a difference keeps its order, since 12 - 5 is not 5 - 12.
Fact factOf(const Operation &op)
{
    const auto sorted = [](Fact::Kind kind, int u, int v) {
        return Fact{kind, std::min(u, v), std::max(u, v)};
    };
    switch (op.operation) {
    case Operazione::Addizione:
        return sorted(Fact::Kind::Sum, op.x, op.y);
    case Operazione::Sottrazione:
        return Fact{Fact::Kind::Difference, op.x, op.y};
    case Operazione::Moltiplicazione:
        return sorted(Fact::Kind::Product, op.x, op.y);
    // Example: 56 : 7 = 8 reads y = 7 and z = 8, and gives Product{7, 8}, the key of 7 x 8.
    case Operazione::Divisione:
        // x : y = z is the product y times z.
        return sorted(Fact::Kind::Product, op.y, op.z);
    }
    // An operation outside the four cases gets the default Fact, a product of 0 by 0. inTable
    // rejects it because its first factor is below 1.
    return Fact{};
}

// One "volta", many "volte".
QString times(int count)
{
    return count == 1 ? u"1 volta"_s : u"%1 volte"_s.arg(count);
}

} // namespace

Fact factOf(const ExerciseRecord &exercise)
{
    return factOf(operationOf(exercise));
}

std::optional<Fact> productFact(const ExerciseRecord &exercise)
{
    if (exercise.operation != Operazione::Moltiplicazione
        && exercise.operation != Operazione::Divisione)
        return std::nullopt;
    return factOf(exercise);
}

// Example 27 + 15: at unit 10, 7 + 5 = 12 reaches 10, so it carries. Example 23 + 14: 3 + 4 = 7 is
// below 10 and 37 is below 100, then unit 1000 ends the loop since 100 exceeds 27, so there is no
// carry. With both numbers 0 the loop never runs. unit is long long, so multiplying it by 10
// cannot overflow.
bool carries(int x, int y)
{
    // Column k (units 1, tens 10, ...) takes a carry when the parts of x and y below it add up
    // to its unit or more.
    for (long long unit = 10; unit / 10 <= std::max(x, y); unit *= 10) {
        if (x % unit + y % unit >= unit)
            return true;
    }
    return false;
}

// Example 52 - 17: 2 is below 7 at unit 10, so it borrows. For 58 - 17, neither 8 against 7 nor 58
// against 17 borrows.
bool borrows(int x, int y)
{
    // Column k borrows when the part of x below it is smaller than the part of y.
    for (long long unit = 10; unit / 10 <= std::max(x, y); unit *= 10) {
        if (x % unit < y % unit)
            return true;
    }
    return false;
}

std::optional<bool> carryOrBorrow(const ExerciseRecord &exercise)
{
    const Operation op = operationOf(exercise);
    if (op.operation == Operazione::Addizione)
        return carries(op.x, op.y);
    if (op.operation == Operazione::Sottrazione)
        return borrows(op.x, op.y);
    return std::nullopt;
}

int relationIndex(const QString &sign)
{
    if (sign.size() != 1)
        return -1;
    const auto it = std::find(kRelationSigns.begin(), kRelationSigns.end(), sign.at(0).unicode());
    return it == kRelationSigns.end() ? -1 : int(it - kRelationSigns.begin());
}

MistakeCount MistakesMap::product(int x, int y) const
{
    const Fact fact{Fact::Kind::Product, std::min(x, y), std::max(x, y)};
    // Sorting first makes product(8, 7) and product(7, 8) read the same cell. A table cell is read
    // directly, any other fact by a linear search of beyondTable. A fact never counted gives a
    // zero MistakeCount.
    if (fact.inTable())
        return table[size_t(fact.first)][size_t(fact.second)];
    const auto it = std::find_if(beyondTable.begin(), beyondTable.end(),
                                 [&](const FactCount &f) { return f.fact == fact; });
    return it == beyondTable.end() ? MistakeCount{} : it->count;
}

namespace {

// The pupils who answered a product fact wrong, each once.
using MissedBy = std::map<Fact, QVarLengthArray<qint64, 8>>;

// One walk over the exercises: the map, and for a class who missed each product fact.
MistakesMap count(const QList<PracticeExercises> &practices, MissedBy *missedBy)
{
    MistakesMap map;
    std::map<Fact, MistakeCount> beyond;
    for (const PracticeExercises &practice : practices) {
        for (const ExerciseRecord &e : practice.exercises) {
            // An exercise closed or left with no answer counts nowhere, not even in times.
            if (!e.answered())
                continue;
            const bool missed = e.missed();
            if (e.asksSign()) {
                const int right = relationIndex(e.rightAnswer);
                if (right < 0)
                    continue;
                map.signExercises[size_t(right)].add(missed);
                // Every answer counts, the final right one too. So signs[i][i] holds right answers
                // and the other cells hold confusions. Example: right "<" with answers ">" then
                // "<" adds to signs[1][2] and signs[1][1].
                for (const QString &answer : e.answers) {
                    const int given = relationIndex(answer);
                    if (given >= 0)
                        ++map.signs[size_t(right)][size_t(given)];
                }
                continue;
            }
            const Operation op = operationOf(e);
            switch (op.operation) {
            case Operazione::Moltiplicazione:
            case Operazione::Divisione: {
                const Fact fact = factOf(op);
                if (fact.inTable())
                    map.table[size_t(fact.first)][size_t(fact.second)].add(missed);
                else
                    beyond[fact].add(missed);
                // The pupil is stored once per fact, so a pupil who missed 7 x 8 three times adds
                // one pupil to it.
                if (missed && missedBy) {
                    auto &pupils = (*missedBy)[fact];
                    if (!pupils.contains(practice.pupilId))
                        pupils << practice.pupilId;
                }
                break;
            }
            case Operazione::Addizione:
            case Operazione::Sottrazione:
                // A practice whose level is outside 1..4 still counts its products, but not its
                // sums and differences.
                if (practice.level >= 1 && practice.level <= MistakesMap::kLevels) {
                    const bool addition = op.operation == Operazione::Addizione;
                    const bool carry = addition ? carries(op.x, op.y) : borrows(op.x, op.y);
                    auto &byLevel = addition ? map.additions : map.subtractions;
                    byLevel[size_t(practice.level - 1)][carry].add(missed);
                }
                break;
            }
        }
    }
    // beyond is ordered by Fact, smaller factor first. The sort below reorders by the larger
    // factor, so Product{3, 12} ends before Product{2, 15}, since 12 < 15.
    map.beyondTable.reserve(qsizetype(beyond.size()));
    for (const auto &[fact, times] : beyond)
        map.beyondTable << FactCount{fact, times};
    // By the factor above 10, then the other.
    std::stable_sort(
        map.beyondTable.begin(), map.beyondTable.end(), [](const FactCount &l, const FactCount &r) {
            return std::pair(l.fact.second, l.fact.first) < std::pair(r.fact.second, r.fact.first);
        });
    return map;
}

} // namespace

MistakesMap countMistakes(const QList<PracticeExercises> &practices)
{
    return count(practices, nullptr);
}

ClassMistakes countClassMistakes(const QList<PracticeExercises> &practices)
{
    ClassMistakes result;
    MissedBy missedBy;
    result.map = count(practices, &missedBy);
    QList<ClassFact> missed;
    for (const auto &[fact, pupils] : missedBy) {
        // The count comes from the finished map, so it covers every answer the class gave to the
        // fact, the right ones too.
        missed << ClassFact{fact, int(pupils.size()), result.map.product(fact.first, fact.second)};
    }
    // Example for the last key: 2 wrong of 4 against 2 wrong of 5 gives 2*5 = 10 > 2*4 = 8, so the
    // first ranks higher. Facts tied on every key keep missedBy's Fact order, since the sort is
    // stable.
    std::stable_sort(missed.begin(), missed.end(), [](const ClassFact &l, const ClassFact &r) {
        if (l.pupils != r.pupils)
            return l.pupils > r.pupils;
        if (l.count.wrong != r.count.wrong)
            return l.count.wrong > r.count.wrong;
        // The larger share wrong: wrong / times, compared without dividing.
        return l.count.wrong * r.count.times > r.count.wrong * l.count.times;
    });
    result.topFacts = missed.mid(0, ClassMistakes::kTopFacts);
    return result;
}

QString factText(const Fact &fact)
{
    switch (fact.kind) {
    case Fact::Kind::Sum:
        return u"%1 più %2"_s.arg(fact.first).arg(fact.second);
    case Fact::Kind::Difference:
        return u"%1 meno %2"_s.arg(fact.first).arg(fact.second);
    case Fact::Kind::Product:
        break;
    }
    if (fact.inTable())
        return u"%1 per %2"_s.arg(fact.first).arg(fact.second);
    // Facts are stored smaller factor first, so the two are swapped here: Product{2, 15} reads "15
    // per 2".
    return u"%1 per %2"_s.arg(fact.second).arg(fact.first);
}

QString factMistakeText(const Fact &fact, const MistakeCount &count)
{
    return u"%1: sbagliato %2 su %3"_s.arg(factText(fact), times(count.wrong)).arg(count.times);
}

QString classFactText(const ClassFact &fact)
{
    const QString who = fact.pupils == 1 ? u"lo sbaglia 1 alunno"_s
                                         : u"lo sbagliano %1 alunni"_s.arg(fact.pupils);
    return factText(fact.fact) + u": "_s + who;
}

QString carryText(Operazione operation, bool withCarry, const MistakeCount &count)
{
    const bool addition = operation == Operazione::Addizione;
    const QString what = addition ? u"Addizioni"_s : u"Sottrazioni"_s;
    const QString with = withCarry ? u"con"_s : u"senza"_s;
    const QString carry = addition ? u"riporto"_s : u"prestito"_s;
    const QString wrong = count.wrong == 1 ? u"sbagliata"_s : u"sbagliate"_s;
    // The four strings fill %1..%4 in one call, and the two numbers fill %5 and %6. The adjective
    // agrees with count.wrong alone, so 0 wrong reads "sbagliate 0".
    return u"%1 %2 %3: %4 %5 su %6"_s.arg(what, with, carry, wrong)
        .arg(count.wrong)
        .arg(count.times);
}

QString signConfusionText(int rightSign, int givenSign, int count)
{
    // An index outside 0..2, such as relationIndex's -1, prints as an empty sign.
    const auto sign = [](int index) {
        return index >= 0 && index < int(kRelationSigns.size())
            ? QString(QChar(kRelationSigns[size_t(index)]))
            : QString();
    };
    return u"Invece di \"%1\" ha risposto \"%2\": %3"_s.arg(sign(rightSign), sign(givenSign),
                                                            times(count));
}
