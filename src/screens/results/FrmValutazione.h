#pragma once

#include "screens/common/ClosableScreen.h"

// The fixed scale of grades, shown from the start screen.
class FrmValutazione : public ClosableScreen
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Valutazione;

    explicit FrmValutazione(Program &runningProgram);

protected:
    void clientPressed(QWidget *control) override;

private:
    static std::span<const ControlRow> controlTable();
};
