#pragma once

// Working out an exercise from its text, for the checks that solve what a pupil sees.

#include <QString>

#include <optional>

// The whole number a text shows, blanks around it allowed, or nothing.
inline std::optional<int> number(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

inline bool isOperator(const QString &text)
{
    return text == u"+" || text == u"-" || text == u"x" || text == u":";
}

// x op y, or nothing when op is no operator or the division is not exact.
inline std::optional<int> apply(int x, const QString &op, int y)
{
    if (op == u"+")
        return x + y;
    if (op == u"-")
        return x - y;
    if (op == u"x")
        return x * y;
    if (op == u":" && y != 0 && x % y == 0)
        return x / y;
    return std::nullopt;
}
