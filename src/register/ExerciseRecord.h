#pragma once

#include "generation/ExerciseBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct Stato;

// One exercise of a practice as data, beside its log line: what the pupil saw, what was right,
// what the pupil answered and how the exercise was closed. Made as the exercise closes, or read
// back from a log line the printout wrote.

// How an exercise was closed.
enum class ExerciseEnd {
    Unfinished, // the practice was left before the exercise was closed
    Right, // the pupil's own answer, right
    Help, // the right answer shown after the help's "Sì"
    Intervention, // the right answer shown by the program at the third "No"
    // Shown after three wrong answers, by the third "Sì" or by the intervention: a log line marks
    // both with the same "°", so a line read back alone cannot tell which.
    HelpOrIntervention,
};

// Which element of the line the pupil had to give.
enum class MissingElement { Result, FirstTerm, SecondTerm, Sign };

struct ExerciseRecord
{
    Operazione operation = Operazione::Addizione;
    int pattern = 0; // caso, 1..12
    // The numbers the generator drew (numero1, numero2): with the operation and the pattern they
    // make the same exercise again.
    int numero1 = 0;
    int numero2 = 0;
    // The line left to right as shown: numbers in plain digits, the operator ("+", "-", "x",
    // ":"), "=" and, at `missingPlace`, nothing.
    std::array<QString, 5> shown;
    int missingPlace = 0; // 0, 2 or 4 for a number, 1 or 3 for the sign
    MissingElement missing = MissingElement::Result;
    QString rightAnswer; // digits without blanks, or "=", "<", ">"
    // Every answer the pupil gave, in order: the wrong ones, then the right one when the pupil
    // gave it.
    QStringList answers;
    ExerciseEnd end = ExerciseEnd::Unfinished;
    int seconds = -1; // whole seconds from shown to closed; -1 while unfinished
    bool fromReview = false;

    bool asksSign() const { return pattern >= 7; }
    bool answered() const { return !answers.isEmpty(); }
    // Answered, and not right at the first answer (answered right at once otherwise): the
    // answers of an exercise closed right end with the right one, the others are all wrong.
    bool missed() const { return answered() && (end != ExerciseEnd::Right || answers.size() > 1); }

    bool operator==(const ExerciseRecord &) const = default;
};

// The operation an exercise is about, complete: x op y = z. For a sign exercise it is the side
// with the operation, as shown.
struct Operation
{
    Operazione operation = Operazione::Addizione;
    int x = 0;
    int y = 0;
    int z = 0;
};
Operation operationOf(const ExerciseRecord &exercise);

// The line as shown, "?" in the missing place: "7 x ? = 56", "12 ? 10 + 3".
QString shownText(const ExerciseRecord &exercise);

// The exercise the practice has just closed (or is leaving): `line` as the builder made it, the
// state holding its numbers, its log line (the wrong answers are read from there), the answer
// just judged right and the seconds. Nothing when the line holds no exercise.
//   end: Right after "Verifica" judged the answer right, Help after "Sì", Intervention after the
//   intervention's "OK", Unfinished when the practice is left with the exercise open.
std::optional<ExerciseRecord> closedExercise(const ExerciseLine &line, const Stato &s,
                                             ExerciseEnd end, bool fromReview);

// The exercise a stored log line holds, as the printout writes it, for every pattern of every
// objective. Nothing for a line that does not read exactly as this program writes one (a
// number, a blank, a dot or an answer out of place, or answers that do not fit the exercise):
// never a guess. A line closed with "°" after three wrong answers gives HelpOrIntervention.
std::optional<ExerciseRecord> exerciseFromLogLine(const QString &line);

// Settles HelpOrIntervention where a practice's counts of helps and interventions leave one
// reading only: all were interventions, or all were helps. Otherwise they stay as they are.
void settleShownAnswers(QList<ExerciseRecord> &exercises, int helps, int interventions);
