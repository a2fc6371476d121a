#pragma once

#include <QString>

// What the closing program tells the teacher about practices it could not keep anywhere.
inline QString unsentAtCloseMessage(int unsent)
{
    return unsent == 1
        ? QStringLiteral("Un'esercitazione non è stata salvata nel registro della classe: il "
                         "registro e il file delle registrazioni in attesa non erano scrivibili.")
        : QStringLiteral("%1 esercitazioni non sono state salvate nel registro della classe: il "
                         "registro e il file delle registrazioni in attesa non erano scrivibili.")
              .arg(unsent);
}
