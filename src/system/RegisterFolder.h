#pragma once

#include "register/RegisterLocation.h"

// The register of `workingFolder`: the server of registro.conf when that file is there (even
// malformed: then `unusable` says why), otherwise the file registro.db, which may not exist yet.
// Reads registro.conf only; opens no database.
RegisterLocation locateRegister(const QString &workingFolder);
