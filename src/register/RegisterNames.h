#pragma once

#include "register/RegisterTypes.h"

#include <QList>
#include <QString>

#include <optional>

// The rules a pupil's name and the class list keep, the same for every store.

inline constexpr int kMaxNameLength = 40; // characters, after normalising
// A class holds at most this many pupils; "Chi sei?" shows them all, on the smallest screen too.
inline constexpr int kMaxPupilsInClass = 40;

// The name as it is kept: trimmed, inner blanks collapsed to one space, accents composed (so
// that a name typed with combining marks counts and compares as the same name typed whole).
QString normalisedName(const QString &typed);

// The key that two names differing only in case share.
QString nameKey(const QString &normalised);

// How many characters a name has, as a reader counts them.
int nameLength(const QString &normalised);

// Why `normalised` cannot become a pupil's name (empty, too long, a control character); nothing
// when it can.
std::optional<QString> nameRefusal(const QString &normalised);

// Why `normalised` cannot be added to the class `inClass` (the pupils in the class now): the
// name's own refusal, a full class, or a pupil of the same name.
std::optional<QString> refusalToAdd(const QString &normalised, const QList<Pupil> &inClass);

// Why pupil `pupilId` cannot take the name `normalised`: the name's own refusal, or another pupil
// of the class with the same name.
std::optional<QString> refusalToRename(qint64 pupilId, const QString &normalised,
                                       const QList<Pupil> &inClass);
