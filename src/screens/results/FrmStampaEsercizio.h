#pragma once

#include "screens/common/Form.h"

#include <array>

class PushOptionButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The exercises of the practice as logged, their printout, and the panel where the
// pupil types the name that goes on the printouts.
class FrmStampaEsercizio : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::StampaEsercizio;

    explicit FrmStampaEsercizio(Program &runningProgram);

    void Form_Unload() override;

    // Event handlers
    void Option1_MouseDown(int index);
    void cmdAvanti_Click();

    // Shows the log lines, one label each.
    void fillList();
    // Shows the name panel in the middle of the screen, ready for typing.
    void openNamePanel();
    // Prints the page of the exercises done (at least ten of them).
    void printExercises();

private:
    static std::span<const ControlRow> controlTable();

    std::array<QLabel *, 31> LblOp{}; // 1 to 30
    std::array<PushOptionButton *, 4> Option1{};
    QGroupBox *fraNome = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *txtNome = nullptr;
    QPushButton *cmdAvanti = nullptr;
};
