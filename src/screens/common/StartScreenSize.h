#pragma once

// The start screen's client area as designed, in twips. "Chi sei?" and the register's screen,
// opened over it, are designed on the same area.
inline constexpr double kInizioWidth = 11910;
inline constexpr double kInizioHeight = 8340;
