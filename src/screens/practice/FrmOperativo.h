#pragma once

#include "interfaces/Sound.h"
#include "practice/Practice.h"
#include "register/PracticeRecords.h"
#include "screens/common/Form.h"

#include <array>
#include <cstdint>
#include <optional>

class ClickableLabel;
class LineWidget;
class PushOptionButton;
class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;

// The practice screen: shows the practice its Practice runs (one exercise at a time, the two
// keypads, the help, intervention and end panels, the statistics panel) and forwards presses.
class FrmOperativo : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Operativo;

    explicit FrmOperativo(Program &runningProgram);

    void Form_Unload() override;

    // Life of a practice
    void AzzeraSessione() { practice_.restart(); }
    void PosizionaPannelli();
    void DisattivaPannelli();
    void NascondiLinee();

    // The exercise on screen
    void PosizionaRisposta(int k);
    void PosizionaLinee();

    // Answer entry
    void PremiTasto(int i);
    void PremiSegno(int i);
    void PreparaTastierino();
    void PreparaTastierinoSegni();
    void SoloAvanti();
    void SoloAvantiSegni();
    void MostraTastierino();

    // Other event handlers
    void Option3_MouseDown(int index);
    void Option4_MouseDown(int index);
    void LblEsito_Click();
    void Label7_Click();
    void mnuVisualizza_Click();

    const QString &statoAudio() const { return practice_.statoAudio(); }
    int16_t lunghezzaMassima() const { return practice_.lunghezzaMassima(); }

protected:
    void afterResize() override;
    void backgroundPressed() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    static std::span<const ControlRow> controlTable();
    void connectControls();
    void connectPractice();
    void buildMenus();
    void buildLines();
    // What the screen shows for each step of the practice.
    void clearCaptions();
    void clearExercise();
    void showExercise(const ExerciseLine &line);
    void showJudged(bool right);
    void showHelpQuestion();
    void showAnotherTry();
    void showIntervention();
    void showAnswer(const QString &rispostaEsatta);
    void showTimes(const TimeCaptions &captions);
    void showEnd();
    // The audio switch's caption follows statoAudio; a cue sounds only while it is on.
    void showAudioSwitch();
    void playCue(Sound::Cue cue);
    // Brings a panel or an exercise frame in front of those sharing its place.
    void bringToFront(QGroupBox *frame);
    // Puts the exercise line on its places again: answer box, markers' companions, crosses.
    void placeExerciseLine();
    // Captions of the answer boxes, with the enabling rules tied to them.
    void setRisultato1(const QString &text);
    void setSegno2(const QString &text);
    // Tells screen readers whether the answer boxes are crossed out.
    void describeCrossOut(bool crossed);
    void showVisualizza();
    // A key typed on the screen acting as its keypad button (digits, "=", "<", ">", Backspace
    // for "Cancella", Enter for "Verifica"), where that button could be pressed now.
    bool typedKey(const QKeyEvent *event);

    Practice practice_;
    // Each practice of a pupil chosen in "Chi sei?" goes into the class register once.
    PracticeRecorder recorder_;
    // The exercise on screen, kept to place its line again after a resize.
    std::optional<ExerciseLine> shown_;
    bool firstExercisePrepared_ = false;

    // Headings
    std::array<QLabel *, 2> Label1{};
    QLabel *Label2 = nullptr;

    // Number exercise
    QGroupBox *fraNumero = nullptr;
    std::array<QLabel *, 3> lblRifer{};
    QLabel *LblNumero1 = nullptr;
    QLabel *LblNumero2 = nullptr;
    QLabel *LblSegno = nullptr;
    QLabel *LblUguale = nullptr;
    QLabel *lblRisultato1 = nullptr;
    QLabel *lblCorrezione = nullptr;
    QLabel *lblLinee = nullptr;
    LineWidget *Line3 = nullptr;
    LineWidget *Line4 = nullptr;

    // Sign exercise
    QGroupBox *fraSegno = nullptr;
    std::array<QLabel *, 5> lblRif2{};
    QLabel *lblNumero4 = nullptr;
    QLabel *lblNumero6 = nullptr;
    QLabel *LblNumero8 = nullptr;
    QLabel *lblUguale2 = nullptr;
    QLabel *lblSegno2 = nullptr;
    QLabel *lblCorrezioneS = nullptr;
    QLabel *lblLineeS = nullptr;
    LineWidget *Line1 = nullptr;
    LineWidget *Line2 = nullptr;

    ClickableLabel *LblEsito = nullptr;
    QLabel *lblRiferimento = nullptr;
    ClickableLabel *Label7 = nullptr;

    // Statistics
    QGroupBox *fraElaborazione = nullptr;
    QLabel *LblOperazione = nullptr;
    QLabel *lblRisEsatte = nullptr;
    QLabel *lblRisErrate = nullptr;
    QLabel *LblTempoParziale = nullptr;
    QLabel *LblTempoTotale = nullptr;

    // Panels at the reference spot
    QGroupBox *fraTastierino = nullptr;
    QGroupBox *fraTastierinoRidotto = nullptr;
    QGroupBox *fraAiuto = nullptr;
    QGroupBox *fraIntervento = nullptr;
    QGroupBox *fraAvviso = nullptr;
    std::array<PushOptionButton *, 15> Option1{};
    std::array<PushOptionButton *, 6> Option5{};
    std::array<PushOptionButton *, 2> Option3{};
    std::array<PushOptionButton *, 2> Option4{};
    PushOptionButton *optOK = nullptr;

    // Menus
    QAction *mnuVisualizza = nullptr;
    QMenu *mnuStandard = nullptr;
    QAction *mnuCrea = nullptr;
    QAction *mnuEsegui = nullptr;
};
