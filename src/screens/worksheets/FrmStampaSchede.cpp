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
#include <QPushButton>

namespace {

struct SheetObjective
{
    const char *testoObiettivo;
    int16_t casoMin;
    int16_t casoMax;
};

constexpr SheetObjective kSheetObjectives[6] = {
    {"MOLTIPLICAZIONI - DIVISIONI.1   -   CALCOLO DEL RISULTATO", 1, 1},
    {"MOLTIPLICAZIONI - DIVISIONI.1   -   CALCOLO DI UN TERMINE", 2, 3},
    {"MOLTIPLICAZIONI - DIVISIONI.1   -   CALCOLO CASUALE DEL RISULTATO O DI UN TERMINE", 1, 3},
    {"MOLTIPLICAZIONI - DIVISIONI.2   -   CALCOLO DEL NUMERO", 1, 6},
    {"MOLTIPLICAZIONI - DIVISIONI.2   -   CALCOLO DEL SEGNO", 7, 12},
    {"MOLTIPLICAZIONI - DIVISIONI.2   -   CALCOLO CASUALE DEL NUMERO O DEL SEGNO", 1, 12},
};

struct SheetLevel
{
    int16_t numMin;
    int16_t numMax;
};

constexpr SheetLevel kSheetLevels[4] = {{1, 30}, {30, 60}, {60, 99}, {1, 99}};

} // namespace

FrmStampaSchede::FrmStampaSchede(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("FrmStampaSchede"),
           QSizeF(kStampaSchedeWidth, kStampaSchedeHeight))
    , builder_(runningProgram.stato(), runningProgram.services().random)
{
    setWindowTitle(QStringLiteral("ADDIZIONI .1.2 - SCHEDE"));
    setBackColor(client(), rgb::LightOrange);
    buildControls(controlTable());
    onPress(Option1, [this](int i) { Option1_MouseDown(i); });
    onPress(Option2, [this](int i) { Option2_MouseDown(i); });
    connect(lblCambiaObSchede, &ClickableLabel::clicked, this,
            &FrmStampaSchede::lblCambiaObSchede_Click);
    lblCambiaObSchede->setCursor(Qt::PointingHandCursor);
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
    for (int i = 0; i < 6; ++i) {
        Option1[i]->setTextColor(QColor(rgb::DarkBlue));
        setBackColor(Label9[i], rgb::LightYellow);
    }
}

void FrmStampaSchede::AzzeraLivelli()
{
    for (int i = 0; i < 4; ++i) {
        Option2[i]->setTextColor(QColor(rgb::DarkBlue));
        setBackColor(Label10[i], rgb::LightYellow);
    }
}

void FrmStampaSchede::MostraPaginaObiettivi()
{
    Frame1->setTitle(QStringLiteral("OBIETTIVI %1").arg(paginaObiettivi_));
    const int first = paginaObiettivi_ == 1 ? 0 : 3;
    for (int i = first; i < first + 3; ++i) {
        Option1[i]->raise();
        Label9[i]->raise();
    }
}

void FrmStampaSchede::Option1_MouseDown(int index)
{
    AzzeraObiettivi();
    Label9[index]->raise();
    setBackColor(Label9[index], rgb::Red);
    Option1[index]->setTextColor(QColor(rgb::Red));
    const SheetObjective &o = kSheetObjectives[index];
    stato.testoObiettivo = QString::fromUtf8(o.testoObiettivo);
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
    AzzeraLivelli();
    const SheetLevel &l = kSheetLevels[index];
    stato.numMin = l.numMin;
    stato.numMax = l.numMax;
    stato.livelloScheda = int16_t(index + 1);
    // The teachers' sheet of the old level is not the pupils' sheet of this one.
    Frame4->setEnabled(false);
    CmdStampaDocenti->hide();
    Frame3->setEnabled(true);
    CmdSchedaAlunni->setFocus();
    stato.testoLivello = testoLivelloFor(l.numMin, l.numMax);
    Label1->setText(stato.testoObiettivo + QStringLiteral("   -   ") + stato.testoLivello);
    generateSheet();
    setBackColor(Label10[index], rgb::Red);
    Option2[index]->setTextColor(QColor(rgb::Red));
}

void FrmStampaSchede::CmdSchedaAlunni_GotFocus()
{
    CmdStampaAlunni->show();
}

void FrmStampaSchede::CmdSchedaDocenti_GotFocus()
{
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
