// The practice screen: building it, showing the steps of its practice, panels and menus.

#include "screens/practice/FrmOperativo.h"

#include "interfaces/Sound.h"
#include "screens/common/ClickableLabel.h"
#include "screens/common/LineWidget.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/practice/FrmOperativoControls.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <span>

namespace {

const QColor kCrossColour{rgb::opaque(rgb::Red)};
constexpr int kCrossWidth = 3;

} // namespace

FrmOperativo::FrmOperativo(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("FrmOperativo"), {kOperativoWidth, kOperativoHeight})
    , practice_(program.stato(), program.services().random, program.services().clock)
    , recorder_(program.services().classRegister, program.services().clock)
{
    setBackColor(client(), rgb::LightOrange);
    buildControls(controlTable());
    // Keypad buttons also turn orange when the mouse is released on them; the other
    // buttons show the focus alone.
    for (auto *b : Option1)
        b->setReleaseTurnsOrange(true);
    for (auto *b : Option5)
        b->setReleaseTurnsOrange(true);
    buildLines();
    buildMenus();
    connectControls();
    // The boxes read "?" or a bare number: say what they are.
    describeCrossOut(false);
    lblCorrezione->setAccessibleDescription(QStringLiteral("Risposta corretta"));
    lblCorrezioneS->setAccessibleDescription(QStringLiteral("Segno corretto"));
    for (LineWidget *line : {Line1, Line2, Line3, Line4})
        line->setAccessibleDescription(QStringLiteral("Croce sulla risposta sbagliata"));
    // The counters are bare numbers; their headings sit apart, in the statistics panel.
    LblOperazione->setAccessibleDescription(QStringLiteral("Operazioni eseguite"));
    lblRisEsatte->setAccessibleDescription(QStringLiteral("Risposte esatte"));
    lblRisErrate->setAccessibleDescription(QStringLiteral("Risposte errate"));
    LblTempoParziale->setAccessibleDescription(QStringLiteral("Tempo parziale, in secondi"));
    LblTempoTotale->setAccessibleDescription(QStringLiteral("Tempo totale, in secondi"));

    // Load step
    recordLayout();
    setWindowTitle(stato.nomeOperazione);
    Label1[1]->setText(QStringLiteral("   OPERAZIONE:    ") + stato.nomeOperazione);
    Label1[0]->setText(QStringLiteral("   ") + stato.objectiveHeading);
    Label2->setText(QStringLiteral("   ") + stato.levelHeading);
    bringToFront(fraNumero);
    bringToFront(fraTastierino);
    connectPractice();
    practice_.begin();
    // The first exercise comes when the screen is first shown.
}

void FrmOperativo::buildLines()
{
    // Lines keep their own geometry: PosizionaLinee lays them over the answer boxes.
    Line3 = new LineWidget(QStringLiteral("Line3"), fraNumero, kCrossColour, kCrossWidth);
    Line4 = new LineWidget(QStringLiteral("Line4"), fraNumero, kCrossColour, kCrossWidth);
    Line1 = new LineWidget(QStringLiteral("Line1"), fraSegno, kCrossColour, kCrossWidth);
    Line2 = new LineWidget(QStringLiteral("Line2"), fraSegno, kCrossColour, kCrossWidth);
    for (LineWidget *line : {Line1, Line2, Line3, Line4})
        line->hide();
}

void FrmOperativo::buildMenus()
{
    mnuVisualizza = menuBar()->addAction(QStringLiteral("Visualizza operazioni eseguite"));
    mnuVisualizza->setObjectName(QStringLiteral("mnuVisualizza"));
    connect(mnuVisualizza, &QAction::triggered, this, &FrmOperativo::mnuVisualizza_Click);

    // Present but never shown: no standard exercise is defined.
    mnuStandard = menuBar()->addMenu(QStringLiteral("Esercizio standard"));
    mnuStandard->setObjectName(QStringLiteral("mnuStandard"));
    mnuStandard->menuAction()->setObjectName(QStringLiteral("mnuStandard"));
    mnuStandard->menuAction()->setVisible(false);
    mnuCrea = mnuStandard->addAction(QStringLiteral("Crea esercizio"));
    mnuCrea->setObjectName(QStringLiteral("mnuCrea"));
    mnuEsegui = mnuStandard->addAction(QStringLiteral("Esegui sercizio"));
    mnuEsegui->setObjectName(QStringLiteral("mnuEsegui"));
}

void FrmOperativo::connectControls()
{
    onPress(Option1, [this](int i) { PremiTasto(i); });
    onPress(Option5, [this](int i) { PremiSegno(i); });
    onPress(Option3, [this](int i) { Option3_MouseDown(i); });
    onPress(Option4, [this](int i) { Option4_MouseDown(i); });
    connect(optOK, &PushOptionButton::pressedByMouse, &practice_, &Practice::confirmIntervention);
    optOK->installEventFilter(this);
    // Enter on a keypad button verifies the answer rather than pressing that button.
    for (auto *b : Option1)
        b->installEventFilter(this);
    for (auto *b : Option5)
        b->installEventFilter(this);
    // The audio switch is a control the keyboard and a screen reader reach and press.
    Label7->setFocusPolicy(Qt::StrongFocus);
    connect(LblEsito, &ClickableLabel::pressed, this, &FrmOperativo::LblEsito_Click);
    connect(Label7, &ClickableLabel::pressed, this, &FrmOperativo::Label7_Click);
}

void FrmOperativo::Form_Unload()
{
    // Leaving the screen (or the program) ends the practice under way.
    recorder_.left(stato);
    if (program.loaded(ScreenId::Inizio))
        program.show(ScreenId::Inizio);
}

void FrmOperativo::connectPractice()
{
    connect(&practice_, &Practice::practiceReset, this, &FrmOperativo::clearCaptions);
    connect(&practice_, &Practice::exerciseCleared, this, &FrmOperativo::clearExercise);
    connect(&practice_, &Practice::exerciseReady, this, &FrmOperativo::showExercise);
    connect(&practice_, &Practice::answerChanged, this, [this](const QString &caption) {
        if (practice_.asksSign())
            setSegno2(caption);
        else
            setRisultato1(caption);
    });
    connect(&practice_, &Practice::answerJudged, this, &FrmOperativo::showJudged);
    connect(&practice_, &Practice::helpOffered, this, &FrmOperativo::showHelpQuestion);
    connect(&practice_, &Practice::anotherTry, this, &FrmOperativo::showAnotherTry);
    connect(&practice_, &Practice::interventionShown, this, &FrmOperativo::showIntervention);
    connect(&practice_, &Practice::answerShown, this, &FrmOperativo::showAnswer);
    connect(&practice_, &Practice::timesChanged, this, &FrmOperativo::showTimes);
    connect(&practice_, &Practice::practiceEnded, this, &FrmOperativo::showEnd);
    connect(&practice_, &Practice::practiceEnded, this, [this] { recorder_.ended(stato); });
    connect(&practice_, &Practice::practiceLeaving, this, [this] { recorder_.left(stato); });
    connect(&practice_, &Practice::practiceReset, this, &FrmOperativo::showAudioSwitch);
    // Sounds go with what the pupil sees: "Esatto", "Errato", the end panel. Help, the
    // intervention and the keys stay silent.
    connect(&practice_, &Practice::answerJudged, this,
            [this](bool right) { playCue(right ? Sound::Cue::Right : Sound::Cue::Wrong); });
    connect(&practice_, &Practice::practiceEnded, this, [this] { playCue(Sound::Cue::End); });
}

void FrmOperativo::clearCaptions()
{
    for (QLabel *l : {LblTempoParziale, LblTempoTotale, LblOperazione, lblRisEsatte, lblRisErrate})
        l->clear();
}

void FrmOperativo::clearExercise()
{
    lblCorrezione->clear();
    lblCorrezioneS->clear();
    setRisultato1(QStringLiteral("?"));
    setSegno2(QStringLiteral("?"));
    LblEsito->clear();
    LblTempoParziale->clear();
    LblOperazione->setText(QString::number(stato.operazioniEseguite));
    NascondiLinee();
}

void FrmOperativo::showTimes(const TimeCaptions &captions)
{
    LblTempoParziale->setText(captions.partial);
    LblTempoTotale->setText(captions.total);
}

void FrmOperativo::showEnd()
{
    DisattivaPannelli();
    fraAvviso->setEnabled(true);
    bringToFront(fraAvviso);
}

void FrmOperativo::bringToFront(QGroupBox *frame)
{
    // Only the frame in front is shown: a wider one behind would show its edge.
    const std::array<QGroupBox *, 5> panels{fraAiuto, fraTastierino, fraAvviso, fraIntervento,
                                            fraTastierinoRidotto};
    const std::array<QGroupBox *, 2> lines{fraNumero, fraSegno};
    frame->show();
    frame->raise();
    const bool isLine = std::find(lines.begin(), lines.end(), frame) != lines.end();
    for (QGroupBox *other :
         isLine ? std::span<QGroupBox *const>(lines) : std::span<QGroupBox *const>(panels))
        if (other != frame)
            other->hide();
}

void FrmOperativo::PosizionaPannelli()
{
    for (QGroupBox *panel :
         {fraAiuto, fraTastierino, fraAvviso, fraIntervento, fraTastierinoRidotto})
        panel->move(lblRiferimento->x(), lblRiferimento->y());
}

void FrmOperativo::DisattivaPannelli()
{
    for (QGroupBox *panel :
         {fraAiuto, fraTastierino, fraAvviso, fraIntervento, fraTastierinoRidotto})
        panel->setEnabled(false);
}

void FrmOperativo::NascondiLinee()
{
    for (LineWidget *line : {Line1, Line2, Line3, Line4})
        line->hide();
    describeCrossOut(false);
}

void FrmOperativo::describeCrossOut(bool crossed)
{
    // The cross is drawn over the box: a screen reader learns of it from the box itself.
    const QString crossedOut = QStringLiteral(", barrata: la risposta è sbagliata");
    lblRisultato1->setAccessibleDescription(QStringLiteral("Casella della risposta")
                                            + (crossed ? crossedOut : QString()));
    lblSegno2->setAccessibleDescription(QStringLiteral("Casella del segno")
                                        + (crossed ? crossedOut : QString()));
}

void FrmOperativo::afterResize()
{
    // The layout puts the exercise line back on its design places; the exercise itself stays.
    PosizionaPannelli();
    placeExerciseLine();
}

void FrmOperativo::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (!firstExercisePrepared_) {
        firstExercisePrepared_ = true;
        practice_.nextExercise();
    }
}

void FrmOperativo::backgroundPressed()
{
    fraElaborazione->setVisible(fraElaborazione->isHidden());
}

void FrmOperativo::LblEsito_Click()
{
    fraElaborazione->show();
}

void FrmOperativo::Label7_Click()
{
    practice_.toggleAudio();
    showAudioSwitch();
}

void FrmOperativo::showAudioSwitch()
{
    Label7->setText(practice_.audioOn() ? QStringLiteral("si audio") : QStringLiteral("no audio"));
}

void FrmOperativo::playCue(Sound::Cue cue)
{
    if (practice_.audioOn())
        program.services().sound.play(cue);
}

void FrmOperativo::Option4_MouseDown(int index)
{
    if (index == 0)
        showVisualizza();
    else
        practice_.restart();
}

void FrmOperativo::mnuVisualizza_Click()
{
    showVisualizza();
}

void FrmOperativo::showVisualizza()
{
    // The printout may still be open from an earlier look: it shows the log as it is now.
    if (program.show(ScreenId::StampaEsercizio))
        emit program.exerciseListRequested();
}

bool FrmOperativo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == optOK && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            practice_.confirmIntervention();
            return true;
        }
        // Every other key is discarded; Tab still moves the focus.
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    if (event->type() == QEvent::KeyPress && qobject_cast<PushOptionButton *>(watched)) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (typedKey(keyEvent))
            return true;
        // Enter means "Verifica" on the keypads: it never types the digit or sign that has the
        // focus (Space does, as a press of the focused button).
        const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
        const auto isKey = [watched](const auto &keys, int count) {
            return std::find(keys.begin(), keys.begin() + count, watched) != keys.begin() + count;
        };
        if (enter && (isKey(Option1, 10) || isKey(Option5, 3)))
            return true;
    }
    return Form::eventFilter(watched, event);
}

void FrmOperativo::keyPressEvent(QKeyEvent *event)
{
    if (typedKey(event))
        event->accept();
    else
        Form::keyPressEvent(event);
}
