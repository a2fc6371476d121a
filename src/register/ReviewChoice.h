#pragma once

#include "register/Mistakes.h"

#include <QDate>
#include <QDateTime>
#include <QList>

class RandomSource;

// "Ripasso degli errori": which of a pupil's earlier mistakes come back in today's practice, and
// where among its exercises.

// The practice about to start.
struct ReviewToday
{
    QDate day; // local date
    int objective = 0;
    int level = 0;
    int operationSet = 0;
};

// A fact that can come back, with the exercise that last missed it (on a day before today),
// which the practice builds again.
struct ReviewCandidate
{
    Fact fact;
    ExerciseRecord exercise;
    QDateTime lastMissed; // when the practice that missed it started
    int missedPractices = 0; // practices before today that missed it
    bool operator==(const ReviewCandidate &) const = default;
};

// One exercise of today's practice that comes from the review.
struct ReviewItem
{
    int place = 0; // 1..the practice's length
    Fact fact;
    ExerciseRecord exercise;
    bool operator==(const ReviewItem &) const = default;
};

// At most this many exercises of a practice come from the review.
inline constexpr int kReviewAtMost = 5;
// A fact leaves the review once answered right at once in this many later practices.
inline constexpr int kRightPracticesToLeave = 2;

// The facts that can come back today, the most recently missed first (then the most often
// missed): missed in a practice of the same objective, level and operation set on a day before
// today, and not answered right at once, without a wrong answer or help, in two practices of
// that kind after the last such miss (a miss on any day starts the count again). A practice
// counts once for a fact however many of its exercises ask it.
QList<ReviewCandidate> reviewPool(const QList<PracticeExercises> &practices,
                                  const ReviewToday &today);

// The first kReviewAtMost facts of the pool and their places among the `practiceLength`
// exercises, drawn from `random` (re-seeded first); in the order of their places.
QList<ReviewItem> chooseReview(const QList<PracticeExercises> &practices, const ReviewToday &today,
                               int practiceLength, RandomSource &random);
