#pragma once

#include "core/Colours.h"

#include <QRgb>
#include <Qt>

// The program's colours as Qt takes them, and the alignments its tables use.
namespace rgb {
// One of these colours as Qt takes it: fully opaque.
constexpr QRgb opaque(int value)
{
    return 0xFF000000u | unsigned(value);
}
} // namespace rgb

namespace align {
inline constexpr Qt::Alignment Centre = Qt::AlignCenter;
inline constexpr Qt::Alignment MiddleLeft = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment TopCentre = Qt::AlignHCenter | Qt::AlignTop;
} // namespace align
