// Judging an answer, the help question, the intervention and the log line they leave.

#include "screens/practice/FrmOperativo.h"

#include "generation/LogLine.h"
#include "screens/common/ClickableLabel.h"
#include "screens/common/LineWidget.h"
#include "screens/common/PushOptionButton.h"

#include <QGroupBox>
#include <QLabel>

void FrmOperativo::appendToLog(const QString &part)
{
    stato.registro[size_t(registroIndex(stato))] += part;
}

void FrmOperativo::VerificaRisposta()
{
    if (stato.rispostaEsatta.trimmed() == stato.rispostaAlunno.trimmed()) {
        LblEsito->setText(QStringLiteral("Esatto"));
        ++stato.risposteEsatte;
        lblRisEsatte->setText(QString::number(stato.risposteEsatte));
        ++stato.esatteValutazione;
        segnoEsito_ = QStringLiteral("  ");
        AllineaTreColonne(stato);
        CalcolaTempi();
        appendToLog(correctClosingPart(stato));
        DisattivaPannelli();
        MostraTastierino();
        ControllaFine();
        return;
    }
    LblEsito->setText(QStringLiteral("Errato"));
    for (LineWidget *line : {Line3, Line4, Line1, Line2})
        line->show();
    describeCrossOut(true);
    segnoEsito_ = QStringLiteral("* ");
    ++stato.risposteErrate;
    lblRisErrate->setText(QString::number(stato.risposteErrate));
    AllineaTreColonne(stato);
    appendToLog(wrongTryPart(stato, segnoEsito_));
    DisattivaPannelli();
    fraAiuto->setEnabled(true);
    bringToFront(fraAiuto);
    Option3[0]->setFocus();
}

void FrmOperativo::MostraTastierino()
{
    if (numberExercise()) {
        fraTastierino->setEnabled(true);
        bringToFront(fraNumero);
        bringToFront(fraTastierino);
        SoloAvanti();
    } else if (signExercise()) {
        fraTastierinoRidotto->setEnabled(true);
        bringToFront(fraSegno);
        bringToFront(fraTastierinoRidotto);
        SoloAvantiSegni();
    }
}

void FrmOperativo::Option3_MouseDown(int index)
{
    if (index == 0)
        NoNo();
    else
        SiSi();
}

void FrmOperativo::NoNo()
{
    LblEsito->clear();
    const int16_t before = stato.rifiutiAiuto++;
    if (before == 2) {
        // Third refusal in this exercise: the screen shows the answer itself.
        DisattivaPannelli();
        fraIntervento->setEnabled(true);
        bringToFront(fraIntervento);
        optOK->setFocus();
        stato.rifiutiAiuto = 0;
        return;
    }
    NascondiLinee();
    setRisultato1(QStringLiteral("?"));
    setSegno2(QStringLiteral("?"));
    stato.rispostaAlunno.clear();
    DisattivaPannelli();
    if (numberExercise()) {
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

void FrmOperativo::SiSi()
{
    CalcolaTempi();
    appendToLog(shownClosingPart(stato));
    lblCorrezione->setText(stato.rispostaEsatta);
    lblCorrezioneS->setText(stato.rispostaEsatta);
    LblEsito->clear();
    DisattivaPannelli();
    if (numberExercise()) {
        fraTastierino->setEnabled(true);
        bringToFront(fraTastierino);
        SoloAvanti();
    } else {
        fraTastierinoRidotto->setEnabled(true);
        bringToFront(fraTastierinoRidotto);
        Option5[0]->setFocus();
        SoloAvantiSegni();
    }
    ControllaFine();
}
