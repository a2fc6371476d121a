#pragma once

#include "screens/info/InfoScreen.h"

// Help on changing the operation and the way exercises are shown.
class frmOperazioni : public InfoScreen
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Operazioni;

    explicit frmOperazioni(Program &runningProgram);

private:
    static std::span<const ControlRow> controlTable();
};
