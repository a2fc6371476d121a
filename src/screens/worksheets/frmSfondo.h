#pragma once

#include "screens/common/Form.h"

class QLabel;

// The full-screen backdrop behind the worksheet intro: whenever it gets the focus it brings
// the intro back in front.
class frmSfondo : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Sfondo;

    explicit frmSfondo(Program &runningProgram);

    // Event handlers
    void Form_GotFocus();

protected:
    bool event(QEvent *e) override;

private:
    static std::span<const ControlRow> controlTable();

    QLabel *Label1 = nullptr;
};
