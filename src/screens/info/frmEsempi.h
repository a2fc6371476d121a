#pragma once

#include "screens/info/InfoScreen.h"

// Examples of the two ways an exercise is shown.
class frmEsempi : public InfoScreen
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Esempi;

    explicit frmEsempi(Program &runningProgram);

private:
    static std::span<const ControlRow> controlTable();
};
