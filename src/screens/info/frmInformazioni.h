#pragma once

#include "screens/info/InfoScreen.h"

// What the worksheet section proposes, with examples.
class frmInformazioni : public InfoScreen
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Informazioni;

    explicit frmInformazioni(Program &runningProgram);

private:
    static std::span<const ControlRow> controlTable();
};
