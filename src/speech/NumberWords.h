#pragma once

#include <QString>

#include <optional>

// Numbers and signs as Italian words, as a child hears them said.

namespace speech {

// The largest magnitude said in words; beyond it the digits are given as they are.
inline constexpr int kLargestWordNumber = 999'999;

// "zero", "ventuno", "centotto", "milleuno", "tremilatrecentotrentatré", "meno tre".
QString numberWords(int value);

// The number a caption shows, blanks around it ignored (" 12", "  7", "-3"); none when the
// caption holds anything but an optional minus and digits.
std::optional<int> captionNumber(const QString &caption);

// A caption's number in words, or the caption without its blanks when it holds no number.
QString spokenNumber(const QString &caption);

// "+" più, "-" meno, "x" per, ":" diviso, "=" uguale, "<" minore di, ">" maggiore di; blanks
// around the sign ignored. Empty for anything else.
QString signWords(const QString &sign);

} // namespace speech
