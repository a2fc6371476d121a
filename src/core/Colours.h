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
} // namespace rgb
