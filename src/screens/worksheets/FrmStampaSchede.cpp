#include "screens/worksheets/FrmStampaSchede.h"

#include "core/Choices.h"
#include "interfaces/MessageBox.h"
#include "screens/common/ClickableLabel.h"
#include "screens/common/OncePerDoubleClick.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/worksheets/FrmStampaSchedeControls.h"
#include "worksheets/WorksheetPage.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

// The worksheet names the objective after its operations and group, before the model's words.
QString sheetObjectiveTitle(int index)
{
    return QStringLiteral("MOLTIPLICAZIONI - DIVISIONI.%1   -   ")
               .arg(index / kObjectivesPerGroup + 1)
        + QString::fromUtf8(kObjectives[std::size_t(index)].sheetTitle);
}

} // namespace

FrmStampaSchede::FrmStampaSchede(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("FrmStampaSchede"),
           QSizeF(kStampaSchedeWidth, kStampaSchedeHeight))
    , builder_(runningProgram.stato(), runningProgram.services().random)
{
    setWindowTitle(QStringLiteral("ADDIZIONI .1.2 - SCHEDE"));
    setBackColor(client(), rgb::LightOrange);
    buildControls(controlTable());
    objectiveMarks_.unnameMarkers();
    levelMarks_.unnameMarkers();
    onPress(Option1, [this](int i) { Option1_MouseDown(i); });
    onPress(Option2, [this](int i) { Option2_MouseDown(i); });
    connect(lblCambiaObSchede, &ClickableLabel::clicked, this,
            &FrmStampaSchede::lblCambiaObSchede_Click);
    lblCambiaObSchede->setCursor(Qt::PointingHandCursor);
    // A keyboard reaches the other objectives too: Tab to the link, Space or Enter.
    lblCambiaObSchede->setFocusPolicy(Qt::TabFocus);
    connect(CmdSchedaAlunni, &QPushButton::clicked, this, &FrmStampaSchede::CmdSchedaAlunni_Click);
    connect(CmdSchedaDocenti, &QPushButton::clicked, this,
            &FrmStampaSchede::CmdSchedaDocenti_Click);
    connect(CmdStampaAlunni, &QPushButton::clicked, this, &FrmStampaSchede::CmdStampaAlunni_Click);
    connect(CmdStampaDocenti, &QPushButton::clicked, this,
            &FrmStampaSchede::CmdStampaDocenti_Click);
    connect(CmdRicomincia, &QPushButton::clicked, this, &FrmStampaSchede::CmdRicomincia_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmStampaSchede::Command1_Click);
    for (QPushButton *b : {CmdSchedaAlunni, CmdSchedaDocenti})
        b->installEventFilter(this);
    // The commands take their colours from their frame in every state; inside a disabled frame
    // they are greyed as the level buttons are, so that no one presses a dead button.
    for (QPushButton *b : {CmdSchedaAlunni, CmdStampaAlunni, CmdSchedaDocenti, CmdStampaDocenti}) {
        QPalette greyed = b->palette();
        greyed.setColor(QPalette::Disabled, QPalette::ButtonText,
                        QColor(PushOptionButton::kDisabledText));
        b->setPalette(sharedPalette(greyed));
    }
    actOncePerDoubleClick(CmdStampaAlunni);
    actOncePerDoubleClick(CmdStampaDocenti);

    // Load step
    recordLayout();
    Label1->setText(stato.testoObiettivo);
    paginaObiettivi_ = 1;
    righeScheda_ = 60;
    tipoStampa_ = 0;
    for (int i = 1; i <= worksheets::kSheetLines; ++i)
        stato.registro[i].clear();
    tipoOperazioniTrovato_ = stato.tipoOperazioni;
    generateSheet();
    Frame3->setEnabled(false);
    Frame4->setEnabled(false);
    setWindowTitle(stato.tipoOperazioni == 1 ? QStringLiteral("ADDIZIONI.1")
                                             : QStringLiteral("ADDIZIONI.2"));
    MostraPaginaObiettivi();
    Option1[0]->setFocus();
}

void FrmStampaSchede::Form_Unload()
{
    // The practice is not to inherit the worksheet's operation set, nor its choices: the start
    // screen asks for objective and level again.
    stato.tipoOperazioni = tipoOperazioniTrovato_;
    emit program.choicesResetRequested();
    if (program.loaded(ScreenId::Inizio))
        program.show(ScreenId::Inizio);
}

bool FrmStampaSchede::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == CmdSchedaAlunni)
            CmdSchedaAlunni_GotFocus();
        else if (watched == CmdSchedaDocenti)
            CmdSchedaDocenti_GotFocus();
    }
    return Form::eventFilter(watched, event);
}

void FrmStampaSchede::AzzeraObiettivi()
{
    objectiveMarks_.clear();
}

void FrmStampaSchede::AzzeraLivelli()
{
    levelMarks_.clear();
}

void FrmStampaSchede::MostraPaginaObiettivi()
{
    Frame1->setTitle(QStringLiteral("OBIETTIVI %1").arg(paginaObiettivi_));
    objectiveMarks_.showOnly((paginaObiettivi_ - 1) * kObjectivesPerGroup, kObjectivesPerGroup);
}

void FrmStampaSchede::Option1_MouseDown(int index)
{
    objectiveMarks_.choose(index);
    const Objective &o = kObjectives[std::size_t(index)];
    stato.testoObiettivo = sheetObjectiveTitle(index);
    stato.casoMin = o.casoMin;
    stato.casoMax = o.casoMax;
    Label1->setText(stato.testoObiettivo);
    Frame2->setEnabled(true);
    Frame3->setEnabled(false);
    Frame4->setEnabled(false);
    // The answers are offered again only once the pupils have a sheet of this objective.
    CmdStampaDocenti->hide();
}

void FrmStampaSchede::lblCambiaObSchede_Click()
{
    AzzeraObiettivi();
    AzzeraLivelli();
    Frame2->setEnabled(false);
    Frame3->setEnabled(false);
    paginaObiettivi_ = int16_t(paginaObiettivi_ >= 2 ? 1 : paginaObiettivi_ + 1);
    MostraPaginaObiettivi();
}

void FrmStampaSchede::Option2_MouseDown(int index)
{
    chooseSheetLevel(stato, index);
    // The sheet shown belongs to the old level, and may hold its answers: it goes, and nothing
    // is offered for printing until a sheet of this level is shown.
    clearSheet();
    CmdStampaAlunni->hide();
    CmdStampaDocenti->hide();
    printsWithdrawn_ = true;
    Frame4->setEnabled(false);
    Frame3->setEnabled(true);
    CmdSchedaAlunni->setFocus();
    Label1->setText(stato.testoObiettivo + QStringLiteral("   -   ") + stato.testoLivello);
    generateSheet();
    levelMarks_.choose(index);
}

void FrmStampaSchede::CmdSchedaAlunni_GotFocus()
{
    if (!printsWithdrawn_)
        CmdStampaAlunni->show();
}

void FrmStampaSchede::CmdSchedaDocenti_GotFocus()
{
    if (!printsWithdrawn_)
        CmdStampaDocenti->show();
}

void FrmStampaSchede::generateSheet()
{
    for (stato.rigaCorrente = 1; stato.rigaCorrente <= righeScheda_; ++stato.rigaCorrente)
        builder_.GeneraRigaScheda();
}

void FrmStampaSchede::clearSheet()
{
    for (int i = 1; i <= worksheets::kSheetLines; ++i)
        LblOp[i]->clear();
}

void FrmStampaSchede::showSheet(const std::array<QString, 91> &sheet)
{
    for (int i = 1; i <= worksheets::kSheetLines; ++i) {
        LblOp[i]->setText(sheet[i]);
        stato.registro[i] = sheet[i];
    }
    obiettivoStampa_ = stato.testoObiettivo;
    bufferFilled_ = true;
}

void FrmStampaSchede::CmdSchedaAlunni_Click()
{
    // A sheet of the level chosen is shown now; its view button has had the focus.
    if (printsWithdrawn_) {
        printsWithdrawn_ = false;
        CmdStampaAlunni->show();
    }
    clearSheet();
    Frame4->setEnabled(true);
    CmdSchedaDocenti->setFocus();
    generateSheet();
    showSheet(stato.schedaAlunni);
}

void FrmStampaSchede::CmdSchedaDocenti_Click()
{
    clearSheet();
    showSheet(stato.schedaDocenti);
}

void FrmStampaSchede::CmdStampaAlunni_Click()
{
    tipoStampa_ = 1;
    StampaScheda();
}

void FrmStampaSchede::CmdStampaDocenti_Click()
{
    tipoStampa_ = 2;
    StampaScheda();
}

void FrmStampaSchede::CmdRicomincia_Click()
{
    CmdStampaAlunni->hide();
    CmdStampaDocenti->hide();
    clearSheet();
}

void FrmStampaSchede::Command1_Click()
{
    program.unload(this);
}
