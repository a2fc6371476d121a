#pragma once

#include <QString>

// Where one of the program's own loadable modules (sound, printing) is: beside the executable,
// as in the build tree, or in the installed modules folder next to the executable's.
QString installedModule(const QString &fileName);
