#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

// The one line of the settings file: the operation set and the objective group.

// Each number is a blank (or its minus sign), its digits and a trailing blank; CR LF ends it.
QByteArray formatSettingsLine(int16_t tipoOperazioni, int16_t gruppoObiettivi);

struct SettingsValues
{
    std::optional<int16_t> tipoOperazioni;
    std::optional<int16_t> gruppoObiettivi; // only read when the first number was
};

// Reads the two numbers, separated by blanks or a comma (line breaks count as blanks).
// A number that is not a plain integer of 16 bits ends the reading there.
SettingsValues parseSettingsLine(const QByteArray &text);
