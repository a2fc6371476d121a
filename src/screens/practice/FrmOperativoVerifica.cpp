// What the screen shows when an answer is judged: the outcome, the crosses, the help question,
// the intervention and the right answer.

#include "screens/practice/FrmOperativo.h"

#include "screens/common/ClickableLabel.h"
#include "screens/common/LineWidget.h"
#include "screens/common/PushOptionButton.h"

#include <QGroupBox>
#include <QLabel>

// Each method sets up the screen for one step after an answer is judged: the outcome, the help
// question, the intervention, another try, or the right answer. Most of them first call
// DisattivaPannelli, then enable and raise the one frame needed and put focus on its first button.
// practice_.asksNumber() or asksSign() decides which keypad comes back. A keypad returns either
// reset for typing (PreparaTastierino*) or limited to Avanti and Esco (SoloAvanti*).
// Option3_MouseDown passes the answer to the help question back to practice_.
void FrmOperativo::showJudged(bool right)
{
    const Stato &s = practice_.stato();
    if (right) {
        LblEsito->setText(QStringLiteral("Esatto"));
        lblRisEsatte->setText(QString::number(s.risposteEsatte));
        DisattivaPannelli();
        MostraTastierino();
        return;
    }
    LblEsito->setText(QStringLiteral("Errato"));
    for (LineWidget *line : {Line3, Line4, Line1, Line2})
        line->show();
    lblRisErrate->setText(QString::number(s.risposteErrate));
}

void FrmOperativo::showHelpQuestion()
{
    DisattivaPannelli();
    fraAiuto->setEnabled(true);
    bringToFront(fraAiuto);
    Option3[0]->setFocus();
}

void FrmOperativo::MostraTastierino()
{
    if (practice_.asksNumber()) {
        fraTastierino->setEnabled(true);
        bringToFront(fraNumero);
        bringToFront(fraTastierino);
        SoloAvanti();
    } else if (practice_.asksSign()) {
        fraTastierinoRidotto->setEnabled(true);
        bringToFront(fraSegno);
        bringToFront(fraTastierinoRidotto);
        SoloAvantiSegni();
    }
}

void FrmOperativo::Option3_MouseDown(int index)
{
    // Index 0 refuses the help; any other index accepts it.
    if (index == 0)
        practice_.refuseHelp();
    else
        practice_.acceptHelp();
}

void FrmOperativo::showIntervention()
{
    LblEsito->clear();
    DisattivaPannelli();
    fraIntervento->setEnabled(true);
    bringToFront(fraIntervento);
    optOK->setFocus();
}

void FrmOperativo::showAnotherTry()
{
    LblEsito->clear();
    NascondiLinee();
    // Going back to "?" disables Cancella and Verifica through setRisultato1. Any question that
    // does not ask for a number gets the sign keypad.
    setRisultato1(QStringLiteral("?"));
    setSegno2(QStringLiteral("?"));
    DisattivaPannelli();
    if (practice_.asksNumber()) {
        fraTastierino->setEnabled(true);
        bringToFront(fraTastierino);
        Option1[0]->setFocus();
        PreparaTastierino();
    } else {
        fraTastierinoRidotto->setEnabled(true);
        bringToFront(fraTastierinoRidotto);
        Option5[0]->setFocus();
        PreparaTastierinoSegni();
    }
}

void FrmOperativo::showAnswer(const QString &rispostaEsatta)
{
    // The right answer goes on both correction labels. The keypad that comes back then allows only
    // moving on or leaving.
    lblCorrezione->setText(rispostaEsatta);
    lblCorrezioneS->setText(rispostaEsatta);
    LblEsito->clear();
    DisattivaPannelli();
    if (practice_.asksNumber()) {
        fraTastierino->setEnabled(true);
        bringToFront(fraTastierino);
        SoloAvanti();
    } else {
        fraTastierinoRidotto->setEnabled(true);
        bringToFront(fraTastierinoRidotto);
        Option5[0]->setFocus();
        SoloAvantiSegni();
    }
}
