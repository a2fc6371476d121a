#pragma once

#include "generation/ExerciseBuilder.h"

// The exercise line of every pattern (caso 1..12) of each operation: captions, answer box,
// expected answer and log text. The caller has set line.caso within 1..12.

namespace generation {

// The addition also moves numero3 (and strNumero3) by one in four sign patterns.
void fillAddition(Stato &s, ExerciseLine &line);
void fillSubtraction(const Stato &s, ExerciseLine &line);
void fillMultiplication(const Stato &s, ExerciseLine &line);
void fillDivision(const Stato &s, ExerciseLine &line);

// Patterns 1..6: position 0, LblSegno, position 1, LblUguale, position 2, with the answer box
// at `answerPosition` and the two numbers in the other places, in order.
void setNumberLine(ExerciseLine &line, const QString &numero1, const QString &numero2,
                   const QString &segno, const QString &uguale, int answerPosition,
                   const QString &risposta, const QString &log);

// Patterns 7..12: the three numbers left to right and the operator.
void setSignLine(ExerciseLine &line, const QString &numero4, const QString &numero6,
                 const QString &numero8, const QString &operatore, const QString &risposta,
                 const QString &log);

} // namespace generation
