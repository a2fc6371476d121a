#pragma once

#include "register/RegisterTypes.h"

#include <QList>
#include <QString>

// The class list's copy in the working folder `folder` (register/ClassCopy.h says what it holds).

// Writes the copy, private from its first byte; a folder that takes no file gets no copy.
void writeClassCopy(const QString &folder, const QString &registerId, const QList<Pupil> &pupils);

// The class list as the copy of `registerId`'s gives it (`fromCopy`), or, where there is none,
// an unreadable list that says `why` the register itself could not be read.
ClassList readClassCopy(const QString &folder, const QString &registerId, const QString &why);
