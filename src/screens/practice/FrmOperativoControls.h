#pragma once

#include "screens/common/ControlTable.h"

#include <span>

// Design client area of the practice screen, in twips.
constexpr double kOperativoWidth = 11925;
constexpr double kOperativoHeight = 8595;
