/*
 * Picks the operation of the current set, lets its generator draw the operands into the shared
 * state, then builds the exercise. It draws the pattern number caso, has the operation's filler
 * set the captions, answer and log text, and copies the answer and log text into Stato. All steps
 * share Stato through s_, so a Visualizza call reads whatever the generator run before it drew.
 */
#include "generation/ExerciseBuilder.h"

#include "generation/LogLine.h"
#include "generation/Patterns.h"
#include "interfaces/RandomSource.h"

using namespace generation;

ExerciseBuilder::ExerciseBuilder(Stato &stato, RandomSource &random)
    : s_(stato)
    , random_(random)
{ }

std::optional<ExerciseLine> ExerciseBuilder::ProponiEsercizio()
{
    auto addition = [this] {
        EstraiAddizione();
        return VisualizzaAdd();
    };
    auto subtraction = [this] {
        EstraiSottrazione();
        return VisualizzaSot();
    };
    auto multiplication = [this] {
        EstraiMoltiplicazione();
        return VisualizzaMol();
    };
    auto division = [this] {
        EstraiDivisione();
        return VisualizzaDiv();
    };

    switch (s_.tipoOperazioni) {
    case 1:
        return addition();
    case 2:
        return subtraction();
    case 3:
        // Mixed sets pick each operation with equal odds: draw(random_, 2, 1) yields 1 or 2, and
        // set 7 draws among four.
        return draw(random_, 2, 1) == 1 ? addition() : subtraction();
    case 4:
        return multiplication();
    case 5:
        return division();
    case 6:
        return draw(random_, 2, 1) == 1 ? multiplication() : division();
    case 7:
        switch (draw(random_, 4, 1)) {
        case 1:
            return addition();
        case 2:
            return subtraction();
        case 3:
            return multiplication();
        default:
            return division();
        }
    // Any other set, including the default 0, builds nothing.
    default:
        return std::nullopt;
    }
}

ExerciseLine ExerciseBuilder::VisualizzaAdd()
{
    return build(Operazione::Addizione);
}

ExerciseLine ExerciseBuilder::VisualizzaSot()
{
    return build(Operazione::Sottrazione);
}

ExerciseLine ExerciseBuilder::VisualizzaMol()
{
    return build(Operazione::Moltiplicazione);
}

ExerciseLine ExerciseBuilder::VisualizzaDiv()
{
    return build(Operazione::Divisione);
}

ExerciseLine ExerciseBuilder::build(Operazione operation)
{
    random_.reseed();
    // Every pattern of the objective equally likely.
    s_.caso = int16_t(draw(random_, s_.casoMax - s_.casoMin + 1, s_.casoMin));

    ExerciseLine line;
    line.operation = operation;
    line.caso = s_.caso;
    // A caso outside 1..12, possible when casoMin..casoMax reaches past it, returns an unfilled
    // line and leaves rispostaEsatta and the log as they were.
    if (!line.asksNumber() && !line.asksSign())
        return line;

    switch (operation) {
    case Operazione::Addizione:
        fillAddition(s_, line);
        break;
    case Operazione::Sottrazione:
        fillSubtraction(s_, line);
        break;
    case Operazione::Moltiplicazione:
        fillMultiplication(s_, line);
        break;
    case Operazione::Divisione:
        fillDivision(s_, line);
        break;
    }
    line.filled = true;
    s_.rispostaEsatta = line.rispostaEsatta;
    if (operation == Operazione::Addizione)
        AllineaTreColonne(s_); // leaves spazio1..3 as the log line used them
    // Because numOperazioni is clamped to 0..90, an index past 90 overwrites entry 90 instead of
    // writing outside the log.
    s_.registro[size_t(registroIndex(s_))] = line.logText;
    return line;
}
