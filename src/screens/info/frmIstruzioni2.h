/*
 * Declares the worksheet instructions screen, identified by ScreenId::Istruzioni2, which builds
 * itself from a private static table.
 */
#pragma once

#include "screens/info/InfoScreen.h"

// Instructions of the worksheet section.
class frmIstruzioni2 : public InfoScreen
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Istruzioni2;

    explicit frmIstruzioni2(Program &runningProgram);

private:
    static std::span<const ControlRow> controlTable();
};
