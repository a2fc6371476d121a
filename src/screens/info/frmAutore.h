#pragma once

#include "screens/info/InfoScreen.h"

// The about screen: the author's site and address, the version.
class frmAutore : public InfoScreen
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Autore;

    explicit frmAutore(Program &runningProgram);

private:
    static std::span<const ControlRow> controlTable();
};
