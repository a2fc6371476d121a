#pragma once

#include "register/RegisterTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The copy of the class list that the working folder keeps (registro.classe), so that a register
// that cannot be read still shows the names: one JSON object with the register it was copied
// from and the pupils, each with its id, name and whether it is in the class.

QByteArray classCopyBytes(const QString &registerId, const QList<Pupil> &pupils);

// The pupils of a copy of the class list of `registerId`; none when the bytes are not one (not
// JSON, cut, or the copy of another register).
std::optional<QList<Pupil>> classCopyPupils(const QByteArray &bytes, const QString &registerId);
