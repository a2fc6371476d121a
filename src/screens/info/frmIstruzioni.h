#pragma once

#include "screens/info/InfoScreen.h"

// How the pupil gives answers: keyboard, mouse, manual scanning.
class frmIstruzioni : public InfoScreen
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Istruzioni;

    explicit frmIstruzioni(Program &runningProgram);

private:
    static std::span<const ControlRow> controlTable();
};
