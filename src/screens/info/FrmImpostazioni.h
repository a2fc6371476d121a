#pragma once

#include "screens/common/ClosableScreen.h"

#include <array>

class ClickableLabel;

// The choice of the operation set: seven labels, each with its own handler.
class FrmImpostazioni : public ClosableScreen
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Impostazioni;

    explicit FrmImpostazioni(Program &runningProgram);

    // Event handlers
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();

protected:
    void backgroundPressed() override;

private:
    static std::span<const ControlRow> controlTable();
    // The teacher's choice of `set` (opened from the teacher's menu).
    void teacherChose(int set, ClickableLabel *label);
    bool teacher_ = false;

    ClickableLabel *Label1 = nullptr;
    ClickableLabel *Label2 = nullptr;
    ClickableLabel *Label3 = nullptr;
    ClickableLabel *Label4 = nullptr;
    ClickableLabel *Label5 = nullptr;
    ClickableLabel *Label6 = nullptr;
    ClickableLabel *Label7 = nullptr;
};
