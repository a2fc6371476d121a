#pragma once

// Design client area of the worksheet screen, in twips.
constexpr double kStampaSchedeWidth = 11940;
constexpr double kStampaSchedeHeight = 8595;
