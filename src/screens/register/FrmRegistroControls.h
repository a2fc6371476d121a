#pragma once

// The lists of the class area, placed by the screen (twips, relative to fraClasse).
constexpr double kListLeft = 0;
constexpr double kListTop = 450;
constexpr double kListWidth = 5400;
constexpr double kListHeight = 4900;
constexpr double kGoneLeft = 5700;
constexpr double kGoneTop = 450;
constexpr double kGoneWidth = 5610;
constexpr double kGoneHeight = 1500;

// The practices' area (twips, relative to fraRisultati).
constexpr double kTableTop = 450;
constexpr double kTableWidth = 11310;
// The class table fills the area above the buttons.
constexpr double kClassTableHeight = 4080;
// A pupil's history above the log lines of the practice chosen, the chart beside them.
constexpr double kHistoryHeight = 1950;
constexpr double kLinesTop = 2490;
constexpr double kLinesWidth = 5250;
constexpr double kLinesHeight = 2040;
constexpr double kChartLeft = 5400;
constexpr double kChartWidth = 5910;
