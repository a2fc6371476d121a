#pragma once

#include "core/Stato.h"

#include <QString>

#include <cstdint>
#include <optional>

class RandomSource;

// What a builder hands to the practice screen: the captions of the exercise line
// and where the answer box goes. The screen only applies it.
struct ExerciseLine
{
    int16_t caso = 0;
    // False when caso is outside 1..12: no caption, answer or log entry was set.
    bool filled = false;

    bool asksNumber() const { return caso >= 1 && caso <= 6; }
    bool asksSign() const { return caso >= 7 && caso <= 12; }

    // Patterns 1..6
    QString LblNumero1;
    QString LblNumero2;
    QString LblSegno;
    QString LblUguale;
    int answerPosition = 0; // k of PosizionaRisposta: 0, 1 or 2

    // Patterns 7..12
    QString lblNumero4;
    QString lblNumero6;
    QString LblNumero8;
    QString lblUguale2;
    bool operationOnLeft = true; // 7..9: operator at lblRif2(1), answer at lblRif2(3); 10..12 the reverse
};

// Draws and builds the exercises of a practice. Reads and writes the shared state only.
class ExerciseBuilder
{
public:
    ExerciseBuilder(Stato &stato, RandomSource &random);

    void EstraiAddizione();
    void EstraiSottrazione();
    void EstraiMoltiplicazione();
    void EstraiDivisione();

    // Picks the operation of tipoOperazioni, draws its numbers and builds the exercise.
    // Nothing for an operation set outside 1..7.
    std::optional<ExerciseLine> ProponiEsercizio();

    // Each expects its generator to have run just before. They draw caso, store
    // rispostaEsatta and write registro(numOperazioni).
    ExerciseLine VisualizzaAdd();
    ExerciseLine VisualizzaSot();
    ExerciseLine VisualizzaMol();
    ExerciseLine VisualizzaDiv();

private:
    Stato &s_;
    RandomSource &random_;
};
