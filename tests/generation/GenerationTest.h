#pragma once

#include "core/Choices.h"
#include "generation/ExerciseBuilder.h"
#include "support/Dotted.h"
#include "support/Fakes.h"

#include <QObject>
#include <QtTest>

// The value of a test-data column, inline (QFETCH declares a variable).
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

// Levels as the start screen sets them; a level outside 1..4 leaves the range as it was.
inline void setLevel(Stato &s, int livello)
{
    s.livello = int16_t(livello);
    chooseLevel(s, livello - 1);
}

// A fresh state and builder over a scripted random source.
struct ScriptedFixture
{
    Stato s;
    ScriptedRandom random;
    ExerciseBuilder builder{s, random};

    // Queues the draws that give the operands a and b at this level.
    void scriptOperands(Operazione operation, int livello, int a, int b);
    // Queues the draw of caso within casoMin..casoMax.
    void scriptCaso(int caso) { random.then(caso, s.casoMax - s.casoMin + 1, s.casoMin); }
    // Builds one exercise of `operation` from a and b at this level, pattern caso.
    ExerciseLine build(Operazione operation, int livello, int a, int b, int caso);
};

// Empty when the exercise is consistent: the stored answer solves the line shown, the
// log reads as the line, and the answer text has the form of its pattern.
QString exerciseProblem(const Stato &s, const ExerciseLine &line);

class TestGeneration : public QObject
{
    Q_OBJECT

private slots:
    // Log-line pieces and times
    void textForms_data();
    void textForms();
    void threeColumnPad_data();
    void threeColumnPad();
    void allineaTreColonneSetsAllFivePads();
    void dotsTo38_data();
    void dotsTo38();
    void calcolaTempi_data();
    void calcolaTempi();
    void calcolaTempiDotsAndIndexGuard();
    void logLine_data();
    void logLine();

    // Generators with scripted draws
    void addition_data();
    void addition();
    void subtraction_data();
    void subtraction();
    void factors_data();
    void factors();
    void generatorsLeaveOtherGlobals();
    void degenerateStatesEnd_data();
    void degenerateStatesEnd();
    void fallbackSpansMatchAcceptance();

    // Builders with scripted draws
    void numberPatterns_data();
    void numberPatterns();
    void signPatterns_data();
    void signPatterns();
    void additionSignPatternsMoveTheSum();
    void casoOutsidePatternsFillsNothing_data();
    void casoOutsidePatternsFillsNothing();
    void registroIndexStaysInLog_data();
    void registroIndexStaysInLog();
    void operationChoice_data();
    void operationChoice();

    // The real random source
    void reseedInOneClockTickNeverRepeats();
    void additionRanges_data();
    void additionRanges();
    void subtractionRanges_data();
    void subtractionRanges();
    void productPairsAreUniform_data();
    void productPairsAreUniform();
    void patternsFollowTheObjective_data();
    void patternsFollowTheObjective();
    void operationSetsDrawEachExercise_data();
    void operationSetsDrawEachExercise();
    void everyCombinationBuildsConsistentExercises();
};
