#pragma once

// Design client area of the start screen, in twips.
constexpr double kInizioWidth = 11910;
constexpr double kInizioHeight = 8340;
