#pragma once

// The program's colours, as RGB values (0xRRGGBB): on screen and on paper.
namespace rgb {
inline constexpr int White = 0xFFFFFF;
inline constexpr int Black = 0x000000;
inline constexpr int LightYellow = 0xFFFFC0;
inline constexpr int Yellow = 0xFFFF80;
inline constexpr int LightOrange = 0xFFE0C0;
inline constexpr int Orange = 0xFFC080;
inline constexpr int Red = 0xFF0000;
inline constexpr int DarkRed = 0xC00000;
inline constexpr int Blue = 0x0000FF;
inline constexpr int DarkBlue = 0x0000C0;
inline constexpr int Navy = 0x000080;
inline constexpr int Maroon = 0x800000;
inline constexpr int Grey = 0xC0C0C0;
inline constexpr int Pink = 0xFFC0C0;
inline constexpr int Salmon = 0xFF8080;
inline constexpr int Lilac = 0xFFC0FF;
inline constexpr int Magenta = 0xFF80FF;
inline constexpr int LightCyan = 0xC0FFFF;
inline constexpr int Cyan = 0x80FFFF;
inline constexpr int Purple = 0x800080;
// The grades in the register's class table, from green for the best to red for none.
inline constexpr int Green = 0x5CC85C;
inline constexpr int YellowGreen = 0xA4DC6A;
inline constexpr int LimeYellow = 0xDCE86A;
inline constexpr int Amber = 0xFFD85E;
inline constexpr int Tangerine = 0xFFA850;
inline constexpr int Coral = 0xF07060;
// The progress chart: the marks' line, the times' line and the grid behind them.
inline constexpr int RoyalBlue = 0x1F4EB4;
inline constexpr int Rust = 0xC05010;
inline constexpr int PaleGrey = 0xD8D8D8;
} // namespace rgb
