#pragma once

// Design client area of the register screen, in twips: the start screen's.
constexpr double kRegistroWidth = 11910;
constexpr double kRegistroHeight = 8340;

// The lists of the class area, placed by the screen (twips, relative to fraClasse).
constexpr double kListLeft = 0;
constexpr double kListTop = 450;
constexpr double kListWidth = 5400;
constexpr double kListHeight = 4900;
constexpr double kGoneLeft = 5700;
constexpr double kGoneTop = 450;
constexpr double kGoneWidth = 5610;
constexpr double kGoneHeight = 1500;
