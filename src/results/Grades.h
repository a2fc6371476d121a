#pragma once

#include <QLatin1String>
#include <QString>

#include <cstdint>
#include <optional>

// The mark and grade of a practice, and the pupil's name as the certificate prints it.

// A list or a certificate is printed only after at least this many exercises.
constexpr int kMinimumExercises = 10;
// Whether the practice has enough exercises for a list or a certificate.
constexpr bool enoughExercises(int exercises)
{
    return exercises >= kMinimumExercises;
}
// Said when a list or a certificate is asked for too early.
QString tooFewExercisesMessage();

// The mark in tenths of the correct answers over the exercises prepared, rounded down;
// 0 when no exercise was prepared.
int16_t markFor(int16_t correct, int16_t prepared);
// A grade as the program shows it: the certificate's word, which the register records too, the
// shorter word of a printed table's cell, and the colour of its cell on the register's screen
// (0xRRGGBB, from green for the best grade to red for none).
struct Grade
{
    QLatin1String word;
    QLatin1String shortWord;
    int colour = 0;
    // Whether a certificate with this grade may be printed.
    bool printable = true;
};
// The grade of a mark: "OTTIMO" ... "SUFFICIENTE (!)", else "Non classificato".
const Grade &gradeOfMark(int16_t voto);
// The grade whose word is `word`, as the register recorded it; none for a word that is no grade.
std::optional<Grade> gradeNamed(const QString &word);
// The grade word of a mark.
QString gradeFor(int16_t voto);
// Whether a certificate with this grade word may be printed.
bool gradePrintable(const QString &valutazione);
// Every word with a capital, the rest in lower case; a word starts after a blank, an
// apostrophe or a hyphen ("Mario Rossi", "D'Angelo", "Anna-Maria").
QString normalName(const QString &name);
