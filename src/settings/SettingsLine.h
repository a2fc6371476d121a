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

// The two values in force in a run.
struct Settings
{
    int16_t tipoOperazioni;
    int16_t gruppoObiettivi;
    bool operator==(const Settings &) const = default;
};

// The line to write when a run saves, given the file's head now, the values the run last read or
// wrote (`saved`) and its values now: the fields the run changed since take its values, the others
// keep the file's, which another copy of the program or the teacher may have changed meanwhile.
// A file that cannot be read (none, or an operation set outside 1..7) takes the run's values.
// Nothing when the file already holds those values.
std::optional<QByteArray> settingsLineToWrite(const std::optional<QByteArray> &head, Settings saved,
                                              Settings now);
