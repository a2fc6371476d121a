#pragma once

#include "screens/common/Program.h"

#include <memory>

// The program's wiring: the one place that knows every screen class. Makes the screen of an id,
// as the program's factory.
std::unique_ptr<Form> makeScreen(ScreenId id, Program &program);
