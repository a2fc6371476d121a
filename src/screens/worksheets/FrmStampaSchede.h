#pragma once

#include "screens/common/ChoiceMarks.h"
#include "screens/common/Form.h"
#include "worksheets/WorksheetBuilder.h"

#include <array>
#include <cstdint>

class ClickableLabel;
class PushOptionButton;
class QGroupBox;
class QLabel;
class QPushButton;

// The teacher's worksheet screen: objective and level, the pupils' and the teachers' sheets of
// sixty lines, and the printed page of either.
class FrmStampaSchede : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::StampaSchede;

    explicit FrmStampaSchede(Program &runningProgram);

    void Form_Unload() override;

    // Event handlers
    void Option1_MouseDown(int index);
    void lblCambiaObSchede_Click();
    void Option2_MouseDown(int index);
    void CmdSchedaAlunni_GotFocus();
    void CmdSchedaDocenti_GotFocus();
    void CmdSchedaAlunni_Click();
    void CmdSchedaDocenti_Click();
    void CmdStampaAlunni_Click();
    void CmdStampaDocenti_Click();
    void CmdRicomincia_Click();
    void Command1_Click();

    // Prints the print buffer on one page, in the body size of tipoStampa.
    void StampaScheda();

    int16_t paginaObiettivi() const { return paginaObiettivi_; }
    int16_t righeScheda() const { return righeScheda_; }
    int16_t tipoStampa() const { return tipoStampa_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static std::span<const ControlRow> controlTable();
    void AzzeraObiettivi();
    void AzzeraLivelli();
    // Brings the objective buttons of paginaObiettivi to the front, with the frame's caption.
    void MostraPaginaObiettivi();
    // Generates the righeScheda lines of both sheets for the current objective and level.
    void generateSheet();
    void clearSheet();
    // Shows one of the two sheets and makes it the print buffer, with its objective.
    void showSheet(const std::array<QString, 91> &sheet);

    worksheets::WorksheetBuilder builder_;
    int16_t paginaObiettivi_ = 1;
    int16_t righeScheda_ = 60;
    int16_t tipoStampa_ = 0;
    // The operation set found at load, given back at unload.
    int16_t tipoOperazioniTrovato_ = 0;
    // The objective of the sheet in the print buffer; whether a sheet was shown since load.
    QString obiettivoStampa_;
    bool bufferFilled_ = false;
    // From a level press until the pupils' sheet of that level is shown, the view buttons' focus
    // does not bring the print buttons back.
    bool printsWithdrawn_ = false;

    QLabel *Label1 = nullptr;
    std::array<QLabel *, 62> LblOp{}; // 0 and 61 are spares, never written
    QGroupBox *Frame1 = nullptr;
    ClickableLabel *lblCambiaObSchede = nullptr;
    std::array<PushOptionButton *, 6> Option1{};
    std::array<QLabel *, 6> Label9{};
    QGroupBox *Frame2 = nullptr;
    std::array<PushOptionButton *, 4> Option2{};
    std::array<QLabel *, 4> Label10{};
    QGroupBox *Frame3 = nullptr;
    QPushButton *CmdSchedaAlunni = nullptr;
    QPushButton *CmdStampaAlunni = nullptr;
    QGroupBox *Frame4 = nullptr;
    QPushButton *CmdSchedaDocenti = nullptr;
    QPushButton *CmdStampaDocenti = nullptr;
    QPushButton *CmdRicomincia = nullptr;
    QPushButton *Command1 = nullptr;
    ChoiceMarks objectiveMarks_{Option1, Label9, ChoiceMarks::objectiveChosen()};
    ChoiceMarks levelMarks_{Option2, Label10, ChoiceMarks::levelChosen()};
};
