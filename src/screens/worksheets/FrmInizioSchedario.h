#pragma once

#include "screens/common/Form.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

// The introduction to the class verification sheets: the kind of sheet, how many exercises it
// holds and their range of numbers. The choices go to eserciziPerScheda and fasciaScheda.
class FrmInizioSchedario : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::InizioSchedario;

    explicit FrmInizioSchedario(Program &runningProgram);

    void Form_Unload() override;

    // Event handlers
    void Command1_Click(int index);
    void Command2_Click(int index);
    void Command3_Click(int index);
    void mnuInfo1_Click();

private:
    static std::span<const ControlRow> controlTable();
    void buildMenus();
    // Closes the intro's companions: the backdrop and the information screens opened from it.
    void closeCompanions();

    QGroupBox *Frame1 = nullptr;
    QLabel *Shape1 = nullptr;
    QLabel *Shape2 = nullptr;
    std::array<QGroupBox *, 2> Frame2{};
    std::array<QLabel *, 3> Label6{};
    QLabel *Image1 = nullptr;
    std::array<QPushButton *, 2> Command1{};
    std::array<QPushButton *, 6> Command2{};
    std::array<QPushButton *, 6> Command3{};
};
