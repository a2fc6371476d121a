#pragma once

#include "register/RegisterTypes.h"
#include "screens/common/ChoiceMarks.h"
#include "screens/common/Form.h"
#include "screens/common/TeacherPassword.h"
#include "settings/SettingsLine.h"

#include <QTimer>

#include <array>
#include <cstdint>

class ClickableFrame;
class ClickableLabel;
class PushOptionButton;
class QAction;
class QGroupBox;
class QLabel;

// The first screen: the choice of objective and level, the curtains, the menus.
class frmInizio : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Inizio;

    explicit frmInizio(Program &runningProgram);

    void Form_Unload() override;

    void leggiLivelli();
    void scriviLivelli();
    void MostraGruppoObiettivi();
    void AzzeraObiettivi();
    void AzzeraLivelli();
    // The summary of the choices back to "Obiettivo" and "Livello", the levels and "Avanti"
    // locked until an objective is chosen again.
    void resetChoices();
    void ApriTendine();
    void ChiudiTutto();
    // "Avanti": with a class list in the register, "Chi sei?" first; then the practice.
    void chooseWhoPractises();
    void openPractice();

    // Event handlers
    void Option1_MouseDown(int index);
    void Option2_MouseDown(int index);
    void Option3_MouseDown(int index);
    void lblCambiaOb_Click();
    void Frame1_Click();
    void TimerTendine_Timer();
    // "Operazioni da esercitare...": behind the teacher's password when a register exists.
    void mnuOperazioniDaEsercitare_Click();

    int16_t gruppoObiettivi() const { return gruppoObiettivi_; }
    QTimer &TimerTendine() { return timer_; }
    // Curtain widths in twips.
    double curtainRightTwips() const { return curtainRight_; }
    double curtainLeftTwips() const { return curtainLeft_; }

    // File name of the settings: the executable's base name followed by ".dat", fixed at load.
    QString settingsFileName() const;

protected:
    void afterResize() override;

private:
    static std::span<const ControlRow> controlTable();
    void buildMenus();
    // The settings screen of the operation sets, as the teacher's choice.
    void chooseOperations();
    void placeCurtains();
    // The practice and the worksheet share the log and the choices: while one is loaded, the
    // button that opens the other is disabled.
    void updateExclusiveScreens();
    // The summary lines, kept in the shared state for the practice screen's headings too.
    void showObjectiveHeading(const QString &text);
    void showLevelHeading(const QString &text);
    void classRead(const ClassList &list);

    int16_t gruppoObiettivi_ = 0;
    Settings saved_{}; // as the settings file was last read or written
    QString prefissoLivello_;
    QString settingsFile_;
    double curtainRight_ = 0; // Picture1
    double curtainLeft_ = 0; // Picture2
    bool curtainsOpened_ = false;
    // "Avanti" waits for the class list: another press is not taken meanwhile.
    bool readingClass_ = false;
    QTimer timer_;
    TeacherPassword password_{program};

    std::array<PushOptionButton *, 6> Option1{};
    std::array<QLabel *, 6> Label9{};
    std::array<PushOptionButton *, 4> Option2{};
    std::array<QLabel *, 4> Label10{};
    std::array<PushOptionButton *, 2> Option3{};
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *lblNomeOperazione = nullptr;
    ClickableLabel *lblCambiaOb = nullptr;
    ClickableFrame *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QWidget *Picture1 = nullptr;
    QWidget *Picture2 = nullptr;
    QAction *mnuSchede = nullptr;
    ChoiceMarks objectiveMarks_{Option1, Label9, ChoiceMarks::objectiveChosen()};
    ChoiceMarks levelMarks_{Option2, Label10, ChoiceMarks::levelChosen()};
};
