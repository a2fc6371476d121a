#pragma once

// Every screen the program has, for tests and benchmarks that walk them all. A new screen is
// added here as well as to the wiring; the start screen comes first, then the order of the ids.

#include "screens/common/ScreenId.h"

#include <array>

inline constexpr std::array kEveryScreen{
    ScreenId::Inizio,          ScreenId::Operativo,    ScreenId::StampaEsercizio,
    ScreenId::Attestato,       ScreenId::Valutazione,  ScreenId::StampaSchede,
    ScreenId::InizioSchedario, ScreenId::Sfondo,       ScreenId::Maschera,
    ScreenId::Istruzioni,      ScreenId::Operazioni,   ScreenId::Esempi,
    ScreenId::Autore,          ScreenId::Informazioni, ScreenId::Istruzioni2,
    ScreenId::NonFunziona,     ScreenId::Impostazioni, ScreenId::ChiSei,
    ScreenId::Registro,
};
