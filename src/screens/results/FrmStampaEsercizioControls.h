#pragma once

// Design client area of the printout screen, in twips.
constexpr double kStampaEsercizioWidth = 11940;
constexpr double kStampaEsercizioHeight = 8595;

// Number of log lines the screen shows.
constexpr int kShownLines = 30;
