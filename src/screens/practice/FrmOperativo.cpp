// The practice screen: building it, the life of a practice, times, panels and menus.

#include "screens/practice/FrmOperativo.h"

#include "generation/LogLine.h"
#include "platform/Clock.h"
#include "screens/common/LineWidget.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/practice/FrmOperativoControls.h"
#include "screens/results/FrmStampaEsercizio.h"
#include "screens/start/frmInizio.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <span>

namespace {

constexpr int kEserciziPerEsercitazione = 20;
const QColor kCrossColour{0xFF, 0x00, 0x00};
constexpr int kCrossWidth = 3;

} // namespace

FrmOperativo::FrmOperativo(Program &program)
    : Form(program, QStringLiteral("FrmOperativo"), {kOperativoWidth, kOperativoHeight})
    , builder_(program.stato(), program.services().random)
{
    setBackColor(client(), rgb::LightOrange);
    buildControls(frmOperativoControls());
    findControls();
    buildLines();
    buildMenus();
    connectControls();
    // The boxes read "?" or a bare number: say what they are.
    lblRisultato1->setAccessibleDescription(QStringLiteral("Casella della risposta"));
    lblSegno2->setAccessibleDescription(QStringLiteral("Casella del segno"));
    lblCorrezione->setAccessibleDescription(QStringLiteral("Risposta corretta"));
    lblCorrezioneS->setAccessibleDescription(QStringLiteral("Segno corretto"));

    // Load step
    recordLayout();
    setWindowTitle(stato.nomeOperazione);
    Label1[1]->setText(QStringLiteral("   OPERAZIONE:    ") + stato.nomeOperazione);
    QString objective;
    QString level;
    if (const frmInizio *start = program.loaded<frmInizio>()) {
        if (const QLabel *l = start->control<QLabel>(QStringLiteral("Label1")))
            objective = l->text();
        if (const QLabel *l = start->control<QLabel>(QStringLiteral("Label3")))
            level = l->text();
    }
    Label1[0]->setText(QStringLiteral("   ") + objective);
    Label2->setText(QStringLiteral("   ") + level);
    bringToFront(fraNumero);
    bringToFront(fraTastierino);
    startPractice();
    stato.numeroEsercitazione = 1;
    stato.tempiTotali[1].clear();
    // The first exercise comes when the screen is first shown.
}

void FrmOperativo::findControls()
{
    const auto label = [this](const QString &name) { return control<QLabel>(name); };
    const auto button = [this](const QString &name) { return control<PushOptionButton>(name); };
    const auto frame
        = [this](const char *name) { return control<QGroupBox>(QString::fromLatin1(name)); };
    findArray("Label1", Label1);
    Label2 = label(QStringLiteral("Label2"));

    fraNumero = frame("fraNumero");
    findArray("lblRifer", lblRifer);
    LblNumero1 = label(QStringLiteral("LblNumero1"));
    LblNumero2 = label(QStringLiteral("LblNumero2"));
    LblSegno = label(QStringLiteral("LblSegno"));
    LblUguale = label(QStringLiteral("LblUguale"));
    lblRisultato1 = label(QStringLiteral("lblRisultato1"));
    lblCorrezione = label(QStringLiteral("lblCorrezione"));
    lblLinee = label(QStringLiteral("lblLinee"));

    fraSegno = frame("fraSegno");
    findArray("lblRif2", lblRif2);
    lblNumero4 = label(QStringLiteral("lblNumero4"));
    lblNumero6 = label(QStringLiteral("lblNumero6"));
    LblNumero8 = label(QStringLiteral("LblNumero8"));
    lblUguale2 = label(QStringLiteral("lblUguale2"));
    lblSegno2 = label(QStringLiteral("lblSegno2"));
    lblCorrezioneS = label(QStringLiteral("lblCorrezioneS"));
    lblLineeS = label(QStringLiteral("lblLineeS"));

    LblEsito = label(QStringLiteral("LblEsito"));
    lblRiferimento = label(QStringLiteral("lblRiferimento"));
    Label7 = label(QStringLiteral("Label7"));

    fraElaborazione = frame("fraElaborazione");
    LblOperazione = label(QStringLiteral("LblOperazione"));
    lblRisEsatte = label(QStringLiteral("lblRisEsatte"));
    lblRisErrate = label(QStringLiteral("lblRisErrate"));
    LblTempoParziale = label(QStringLiteral("LblTempoParziale"));
    LblTempoTotale = label(QStringLiteral("LblTempoTotale"));

    fraTastierino = frame("fraTastierino");
    fraTastierinoRidotto = frame("fraTastierinoRidotto");
    fraAiuto = frame("fraAiuto");
    fraIntervento = frame("fraIntervento");
    fraAvviso = frame("fraAvviso");
    findArray("Option1", Option1);
    findArray("Option5", Option5);
    findArray("Option3", Option3);
    findArray("Option4", Option4);
    // Keypad buttons also turn orange when the mouse is released on them; the other
    // buttons show the focus alone.
    for (auto *b : Option1)
        b->setReleaseTurnsOrange(true);
    for (auto *b : Option5)
        b->setReleaseTurnsOrange(true);
    optOK = button(QStringLiteral("optOK"));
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
    connect(optOK, &PushOptionButton::pressedByMouse, this, &FrmOperativo::SiSi);
    optOK->installEventFilter(this);
    LblEsito->installEventFilter(this);
    Label7->installEventFilter(this);
}

void FrmOperativo::Form_Unload()
{
    if (auto *f = program.loaded<frmInizio>())
        program.show(f, false);
}

// Steps of a practice start shared by the load step and "Ricomincia".
void FrmOperativo::startPractice()
{
    statoAudio_ = QStringLiteral("siSuono");
    lunghezzaMassima_ = 5;
    for (int k = 1; k <= kEserciziPerEsercitazione; ++k)
        stato.registro[size_t(k)].clear();
    stato.esatteValutazione = 0;
    stato.numeroEsercitazione = 0;
    stato.numOperazioni = 0;
    stato.operazioniEseguite = 0;
    stato.risposteEsatte = 0;
    stato.risposteErrate = 0;
    stato.secondiTotali = 0;
    for (QLabel *l : {LblTempoParziale, LblTempoTotale, LblOperazione, lblRisEsatte, lblRisErrate})
        l->clear();
}

void FrmOperativo::AzzeraSessione()
{
    startPractice();
    NuovaEsercitazione();
}

void FrmOperativo::NuovaEsercitazione()
{
    ++stato.numeroEsercitazione;
    LblTempoTotale->clear();
    stato.tempiTotali[size_t(stato.numeroEsercitazione)].clear();
    NuovoEsercizio();
}

void FrmOperativo::NuovoEsercizio()
{
    // The log has no entry past the last one.
    if (stato.numOperazioni >= kUltimoRegistro)
        return;
    lblCorrezione->clear();
    lblCorrezioneS->clear();
    setRisultato1(QStringLiteral("?"));
    setSegno2(QStringLiteral("?"));
    LblEsito->clear();
    LblTempoParziale->clear();
    stato.rispostaAlunno.clear();
    stato.rispostaEsatta.clear();
    LblOperazione->setText(QString::number(stato.operazioniEseguite));
    ++stato.operazioniEseguite;
    ++stato.numOperazioni;
    NascondiLinee();
    stato.rifiutiAiuto = 0;
    ProponiEsercizio();
}

void FrmOperativo::ControllaFine()
{
    if (stato.numOperazioni < kEserciziPerEsercitazione)
        return;
    DisattivaPannelli();
    fraAvviso->setEnabled(true);
    bringToFront(fraAvviso);
}

void FrmOperativo::CalcolaTempi()
{
    const TimeCaptions captions
        = ::CalcolaTempi(stato, program.services().clock.secondsSinceMidnight());
    LblTempoParziale->setText(captions.partial);
    LblTempoTotale->setText(captions.total);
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
        NuovoEsercizio();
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
    if (statoAudio_ != QLatin1String("siSuono")) {
        statoAudio_ = QStringLiteral("siSuono");
        Label7->setText(QStringLiteral("si audio"));
    } else {
        statoAudio_ = QStringLiteral("noSuono");
        Label7->setText(QStringLiteral("no audio"));
    }
}

void FrmOperativo::Option4_MouseDown(int index)
{
    if (index == 0)
        showVisualizza();
    else
        AzzeraSessione();
}

void FrmOperativo::mnuVisualizza_Click()
{
    showVisualizza();
}

void FrmOperativo::showVisualizza()
{
    // The printout may still be open from an earlier look: it shows the log as it is now.
    if (auto *f = program.showForm<FrmStampaEsercizio>())
        f->fillList();
}

bool FrmOperativo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == optOK && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SiSi();
            return true;
        }
        // Every other key is discarded; Tab still moves the focus.
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == LblEsito) {
            LblEsito_Click();
            return true;
        }
        if (watched == Label7) {
            Label7_Click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}
