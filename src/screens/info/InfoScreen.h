#pragma once

#include "screens/common/ClosableScreen.h"

#include <optional>

// The seven screens of fixed texts: frmIstruzioni, frmOperazioni, frmEsempi, frmAutore,
// frmInformazioni, frmIstruzioni2 and frmNonFunziona. They differ only in data (InfoPages.cpp),
// so one class shows them all; each keeps its own form name, caption and controls.
class InfoScreen : public ClosableScreen
{
    Q_OBJECT
public:
    struct Page
    {
        ScreenId id;
        Look look;
        std::span<const ControlRow> rows;
    };

    // The page of a fixed-text screen, or nothing for any other screen.
    static std::optional<Page> page(ScreenId id);

    // `page` is one of page()'s.
    InfoScreen(Program &runningProgram, const Page &page);
};
