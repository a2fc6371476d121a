#pragma once

#include "screens/info/InfoScreen.h"

// The notice that the program is not set up.
class frmNonFunziona : public InfoScreen
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::NonFunziona;

    explicit frmNonFunziona(Program &runningProgram);

private:
    static std::span<const ControlRow> controlTable();
};
