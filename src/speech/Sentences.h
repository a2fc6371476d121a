#pragma once

#include "generation/ExerciseBuilder.h"

#include <QString>

// What reading aloud says and what a screen reader is given, built from what the screens show.
// Numbers are said in words and signs as words; the screens only ask for the text.

namespace speech {

// The exercise as a sentence read aloud, in the order the line shows it, with the missing
// number or sign asked as a question: "dodici più quanto fa diciannove?",
// "ventisei ... tredici per due: quale segno?". Empty for a line that was not filled.
QString spokenExercise(const ExerciseLine &line);

// The exercise as one line for a screen reader, left to right as seen, numbers in digits (a
// braille display shows them so) and signs in words: "quanto uguale 27 diviso 9".
// `answerBox` is what the answer box shows: "?" (said "quanto", or "quale segno" for a sign)
// until the pupil enters an answer. Empty for a line that was not filled.
QString accessibleExercise(const ExerciseLine &line,
                           const QString &answerBox = QStringLiteral("?"));

// The result word and the help offer, as said after "Verifica".
QString spokenRight(); // "Esatto!"
QString spokenWrong(); // "Errato."
QString spokenHelpOffer(); // "Ti aiuto?"
// The intervention's caption, said as it is meant.
QString spokenIntervention();
// The answer the screen shows in place of the pupil's: "La risposta giusta è diciannove.",
// "Il segno giusto è maggiore di."; empty for a line that was not filled.
QString spokenAnswer(const ExerciseLine &line);
// The end panel with the practice's counts.
QString spokenEnd(int rightAnswers, int wrongAnswers);

// The start screen's objective button `index` (0..5): "Obiettivo uno: calcolo del risultato".
QString spokenObjective(int index);
// The start screen's level button `index` (0..3): "Livello uno: numeri da uno a trenta".
QString spokenLevel(int index);

} // namespace speech
