/*
 * Builds today's review of earlier mistakes from the pupil's past practices. reviewPool replays
 * every practice with today's objective, level and operation set in order of start, and keeps a
 * FactState for each fact. A miss on a day before today makes the fact pending, and enough later
 * practices answered right at once clear it again. It returns the pending facts, most recently
 * missed first. chooseReview takes up to kReviewAtMost of them and gives each a different place
 * among the practice's exercises by a partial shuffle drawn from the random source.
 */
#include "register/ReviewChoice.h"

#include "interfaces/RandomSource.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace {

// Where a fact stands in the review as the practices go by.
struct FactState
{
    bool pending = false;
    int rightPractices = 0; // since the last miss
    ReviewCandidate candidate;
};

// How one practice went for one fact.
struct Outcome
{
    const ExerciseRecord *missed = nullptr; // the last exercise that missed it
    bool rightAtOnce = false;
};

} // namespace

QList<ReviewCandidate> reviewPool(const QList<PracticeExercises> &practices,
                                  const ReviewToday &today)
{
    QList<const PracticeExercises *> inScope;
    for (const PracticeExercises &p : practices) {
        if (p.objective == today.objective && p.level == today.level
            && p.operationSet == today.operationSet)
            inScope << &p;
    }
    // Stable, so practices with equal start times keep their given order; the replay needs start
    // order because a later miss restarts the count.
    std::stable_sort(inScope.begin(), inScope.end(),
                     [](const PracticeExercises *l, const PracticeExercises *r) {
                         return l->started < r->started;
                     });

    std::map<Fact, FactState> facts;
    for (const PracticeExercises *p : inScope) {
        std::map<Fact, Outcome> outcomes;
        for (const ExerciseRecord &e : p->exercises) {
            if (!e.answered())
                continue;
            // One Outcome per fact per practice, however many exercises ask it; a practice that
            // both misses and answers a fact right counts as a miss, since the miss is tested
            // first below.
            Outcome &o = outcomes[factOf(e)];
            if (e.missed())
                o.missed = &e;
            else
                o.rightAtOnce = true;
        }
        // A mistake made today does not come back today.
        const bool beforeToday = p->started.toLocalTime().date() < today.day;
        for (const auto &[fact, o] : outcomes) {
            FactState &state = facts[fact];
            if (o.missed) {
                // Any miss, today's too, restarts the count of right practices, even when the fact
                // is not pending.
                state.rightPractices = 0;
                if (beforeToday) {
                    state.pending = true;
                    state.candidate.fact = fact;
                    state.candidate.exercise = *o.missed;
                    state.candidate.lastMissed = p->started;
                    ++state.candidate.missedPractices;
                }
            } else if (o.rightAtOnce && state.pending
                       && ++state.rightPractices >= kRightPracticesToLeave) {
                state.pending = false;
                state.rightPractices = 0;
            }
        }
    }

    QList<ReviewCandidate> pool;
    for (const auto &[fact, state] : facts) {
        if (state.pending)
            pool << state.candidate;
    }
    // Example: missed Monday once and Tuesday twice: Tuesday's comes first; equal times put the
    // more often missed first.
    std::stable_sort(pool.begin(), pool.end(),
                     [](const ReviewCandidate &l, const ReviewCandidate &r) {
                         if (l.lastMissed != r.lastMissed)
                             return l.lastMissed > r.lastMissed;
                         return l.missedPractices > r.missedPractices;
                     });
    return pool;
}

QList<ReviewItem> chooseReview(const QList<PracticeExercises> &practices, const ReviewToday &today,
                               int practiceLength, RandomSource &random)
{
    const QList<ReviewCandidate> pool = reviewPool(practices, today);
    // Example: a pool of 8 and a length of 3 give 3; a length of 0 or less gives 0.
    const int count = std::min({int(pool.size()), kReviewAtMost, std::max(practiceLength, 0)});
    if (count == 0)
        return {};
    // The first `count` places of a shuffle of 1..practiceLength.
    std::vector<int> places(static_cast<size_t>(practiceLength), 0);
    std::iota(places.begin(), places.end(), 1);
    random.reseed();
    QList<ReviewItem> items;
    for (int i = 0; i < count; ++i) {
        // Slots 0..i-1 already hold chosen places; clamping j into i..practiceLength-1 keeps the
        // swap in range, so no place is given twice.
        const int j = std::clamp(draw(random, practiceLength - i, i), i, practiceLength - 1);
        std::swap(places[size_t(i)], places[size_t(j)]);
        items << ReviewItem{places[size_t(i)], pool[i].fact, pool[i].exercise};
    }
    // The places are all different, so the order by place is strict.
    std::sort(items.begin(), items.end(),
              [](const ReviewItem &l, const ReviewItem &r) { return l.place < r.place; });
    return items;
}
