#pragma once

#include "core/Stato.h"

#include <QString>

#include <array>
#include <cstdint>

// The six objectives and four levels a practice or a worksheet is made of.

struct Objective
{
    const char *caption; // the button, on the start screen and on the worksheet screen
    const char *testoObiettivo; // title stored in the shared state by the start screen
    const char *sheetTitle; // the worksheet's words for it, after the worksheet's own prefix
    int16_t casoMin;
    int16_t casoMax;
};

struct Level
{
    const char *caption; // the start screen's button
    const char *sheetCaption; // the worksheet screen's button
    int16_t numMin;
    int16_t numMax;
};

// clang-format off
inline constexpr std::array<Objective, 6> kObjectives{{
    {"1. Calcolo del risultato", "CALCOLO DEL RISULTATO", "CALCOLO DEL RISULTATO", 1, 1},
    {"2. Calcolo di un termine", "CALCOLO DEL TERMINE", "CALCOLO DI UN TERMINE", 2, 3},
    {"3. Calcolo del risultato o di un termine", "CALCOLO CASUALE DEL RISULTATO O DEL TERMINE",
     "CALCOLO CASUALE DEL RISULTATO O DI UN TERMINE", 1, 3},
    {"4. Calcolo di un termine", "CALCOLO DEL NUMERO", "CALCOLO DEL NUMERO", 1, 6},
    {"5. Calcolo del segno:  =  <  >", "CALCOLO DEL SEGNO", "CALCOLO DEL SEGNO", 7, 12},
    {"6. Calcolo di un termine o del segno", "CALCOLO CASUALE DEL NUMERO O DEL SEGNO",
     "CALCOLO CASUALE DEL NUMERO O DEL SEGNO", 1, 12},
}};

inline constexpr std::array<Level, 4> kLevels{{
    {"1. Numeri da  1   a 30", "da 1   a 30", 1, 30},
    {"2. Numeri da 30  a  60", "da 30  a  60", 30, 60},
    {"3. Numeri da 60  a 99", "da 60  a 99", 60, 99},
    {"4. Numeri da    1 a 99", "da 1 a 99", 1, 99},
}};
// clang-format on

// Objectives stand in two groups of three: the start screen's and the worksheet screen's
// "OBIETTIVI 1" and "OBIETTIVI 2".
inline constexpr int kObjectivesPerGroup = 3;

// "NUMERO MASSIMO da  1 a 30"
QString testoLivelloFor(int numMin, int numMax);

// Sets testoObiettivo, casoMin and casoMax from objective `index` (0..5).
void chooseObjective(Stato &s, int index);
// Sets livello, numMin, numMax and testoLivello from level `index` (0..3).
void chooseLevel(Stato &s, int index);
// The worksheet's level: sets livelloScheda, numMin, numMax and testoLivello; livello stays.
void chooseSheetLevel(Stato &s, int index);
