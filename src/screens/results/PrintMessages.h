#pragma once

#include "screens/common/PagePrinting.h"

// Messages of the results screens' printing.
inline constexpr char kTooFewExercises[] = "Esegui almeno 10 operazioni. ";
