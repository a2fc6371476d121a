#pragma once

#include <QString>

class QTextStream;

// `operazioni --reimposta-password`: clears the teacher's password of the register of
// `workingFolder` once the terminal confirms it ("s" or "sì"), so that the next opening of the
// register lets the teacher choose a new one. Returns the process's exit code.
int resetPasswordFromTerminal(const QString &workingFolder, const QString &modulePath,
                              QTextStream &in, QTextStream &out);
