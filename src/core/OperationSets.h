#pragma once

#include <QString>

#include <optional>

// The title the start screen shows for an operation set (tipoOperazioni 1..7); none for a value
// outside the sets, whose title stays as it was.
std::optional<QString> operationSetTitle(int tipoOperazioni);
