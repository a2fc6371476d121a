#pragma once

#include "core/Stato.h"

#include <QString>

#include <cstdint>
#include <optional>

class RandomSource;

enum class Operazione { Addizione, Sottrazione, Moltiplicazione, Divisione };

// What a builder hands to the practice screen: the captions of the exercise line
// and where the answer box goes. The screen only applies it.
struct ExerciseLine
{
    Operazione operation = Operazione::Addizione;
    int16_t caso = 0;
    // False when caso is outside 1..12: no caption, answer or log entry was set.
    bool filled = false;

    // caso 1..6: fraNumero and the digit keypad come to the front; 7..12: fraSegno and the
    // sign keypad; any other caso: neither.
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
    // 7..9: operator at lblRif2(1), answer at lblRif2(3); 10..12 the reverse.
    bool operationOnLeft = true;

    // Copies of what the builder stored in the state, for the screen's convenience.
    QString rispostaEsatta; // exact text form: plain or blank-led digits, or "=", "<", ">"
    QString logText; // the exercise part of registro(numOperazioni)
};

// Draws and builds the exercises of a practice. Reads and writes the shared state only.
class ExerciseBuilder
{
public:
    ExerciseBuilder(Stato &stato, RandomSource &random);

    // Each draws until it accepts a pair. When the range admits no pair at all (an empty or
    // degenerate range, or a livello outside 1..4 for the addition) nothing is drawn: the
    // numbers stay as they are and only their texts or blanks are refreshed from them.
    void EstraiAddizione();
    void EstraiSottrazione();
    void EstraiMoltiplicazione();
    void EstraiDivisione();

    // Picks the operation of tipoOperazioni, draws its numbers and builds the exercise.
    // Nothing for an operation set outside 1..7.
    std::optional<ExerciseLine> ProponiEsercizio();

    // Each expects its generator to have run just before. They draw caso, store
    // rispostaEsatta and write registro(numOperazioni) (index kept within 0..90).
    // oraInizioEsercizio is left to the screen, which takes it when it shows the exercise.
    ExerciseLine VisualizzaAdd();
    ExerciseLine VisualizzaSot();
    ExerciseLine VisualizzaMol();
    ExerciseLine VisualizzaDiv();

private:
    ExerciseLine build(Operazione operation);

    Stato &s_;
    RandomSource &random_;
};
