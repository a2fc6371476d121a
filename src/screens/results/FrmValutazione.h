#pragma once

#include "screens/common/Form.h"

// The fixed scale of grades, shown from the start screen.
class FrmValutazione : public Form
{
    Q_OBJECT
public:
    explicit FrmValutazione(Program &program);

    // Event handlers
    void Command1_Click();

protected:
    void clientPressed(QWidget *control) override;
};
