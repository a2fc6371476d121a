#pragma once

#include "screens/common/Form.h"

class QPushButton;

// The fixed scale of grades, shown from the start screen.
class FrmValutazione : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Valutazione;

    explicit FrmValutazione(Program &runningProgram);

    // Event handlers
    void Command1_Click();

protected:
    void clientPressed(QWidget *control) override;

private:
    static std::span<const ControlRow> controlTable();

    QPushButton *Command1 = nullptr;
};
