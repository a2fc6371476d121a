/*
 * Turns a practice's result into a mark and a grade from one fixed table, finds a grade again from
 * the word the register keeps, and writes names the way the certificate prints them.
 */
#include "results/Grades.h"

#include "core/Colours.h"

#include <array>
#include <cmath>

namespace {

using namespace Qt::StringLiterals;

// Every grade, the best first.
constexpr std::array kGrades{
    Grade{"OTTIMO"_L1, "OTTIMO"_L1, rgb::Green},
    Grade{"DISTINTO"_L1, "DISTINTO"_L1, rgb::YellowGreen},
    Grade{"BUONO"_L1, "BUONO"_L1, rgb::LimeYellow},
    Grade{"SUFFICIENTE"_L1, "SUFFICIENTE"_L1, rgb::Amber},
    Grade{"SUFFICIENTE (!)"_L1, "SUFF.(!)"_L1, rgb::Tangerine},
    Grade{"Non classificato"_L1, "N.C."_L1, rgb::Coral, false},
};

} // namespace

// Example: 7 correct of 9 gives floor(7.78) = 7; 0 prepared gives 0 instead of dividing by zero.
int16_t markFor(int16_t correct, int16_t prepared)
{
    if (prepared == 0)
        return 0;
    return int16_t(std::floor(double(correct) * 10.0 / double(prepared)));
}

const Grade &gradeOfMark(int16_t voto)
{
    // Marks 10 and 9 share the best grade. Any other value, below 5, above 10 or negative, falls
    // to "Non classificato", the only grade not printable.
    switch (voto) {
    case 10:
    case 9:
        return kGrades[0];
    case 8:
        return kGrades[1];
    case 7:
        return kGrades[2];
    case 6:
        return kGrades[3];
    case 5:
        return kGrades[4];
    default:
        return kGrades[5];
    }
}

std::optional<Grade> gradeNamed(const QString &word)
{
    for (const Grade &grade : kGrades) {
        if (grade.word == word)
            return grade;
    }
    return std::nullopt;
}

QString gradeFor(int16_t voto)
{
    return gradeOfMark(voto).word;
}

bool gradePrintable(const QString &valutazione)
{
    const std::optional<Grade> grade = gradeNamed(valutazione);
    // A word that is no grade does not stop the print.
    return !grade || grade->printable;
}

QString normalName(const QString &name)
{
    QString normal = name.toLower();
    bool wordStart = true;
    for (QChar &c : normal) {
        if (wordStart)
            c = c.toUpper();
        // The flag is set after each character is written, so "d'angelo-rossi" becomes
        // "D'Angelo-Rossi".
        wordStart = c == u' ' || c == u'\'' || c == u'\u2019' || c == u'-';
    }
    return normal;
}

QString tooFewExercisesMessage()
{
    return QStringLiteral("Esegui almeno %1 operazioni. ").arg(kMinimumExercises);
}
