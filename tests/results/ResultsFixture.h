#pragma once

#include "core/Stato.h"

#include <QString>

#include <algorithm>

// A number right-aligned to three characters, as the log aligns answers.
inline QString alignedTo3(int v)
{
    const QString t = QString::number(v);
    return QString(std::max<int>(0, 3 - int(t.size())), QLatin1Char(' ')) + t;
}

// A log line as a multiplication practice leaves it; exercise i took i seconds, so every
// line is different. Every fifth has a wrong try, every seventh an answer shown by the screen.
inline QString logLine(int i)
{
    const auto lead
        = [](int v) { return (v < 10 ? QStringLiteral(" ") : QString()) + QString::number(v); };
    const int a = i % 9 + 2;
    const int b = (i * 4) % 9 + 2;
    QString line = lead(a) + QStringLiteral(" x ") + lead(b) + QStringLiteral(" = . ");
    if (i % 5 == 0)
        line += alignedTo3(a * b + 1) + QStringLiteral("* ");
    const QString dots(std::max<int>(0, 38 - int(line.size())), QLatin1Char('.'));
    if (i % 7 == 0)
        return line + alignedTo3(a * b) + QStringLiteral("°  ") + dots + QStringLiteral("(s.")
            + lead(i) + QStringLiteral(")");
    return line + alignedTo3(a * b) + QStringLiteral("  ") + dots + QStringLiteral(" (s.") + lead(i)
        + QStringLiteral(")");
}

// A practice of `count` exercises in the log.
inline void fillLog(Stato &s, int count)
{
    s.numOperazioni = int16_t(count);
    for (int i = 1; i <= count && i <= kUltimoRegistro; ++i)
        s.registro[i] = logLine(i);
}
