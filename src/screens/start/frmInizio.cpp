#include "screens/start/frmInizio.h"

#include "core/Choices.h"
#include "interfaces/MessageBox.h"
#include "interfaces/TextFiles.h"
#include "register/ClassRegister.h"
#include "register/PasswordRules.h"
#include "screens/common/ClickableLabel.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/common/StartScreenSize.h"
#include "settings/SettingsLine.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <cmath>

namespace {

constexpr int kCurtainStepTwips = 75;
constexpr int kCurtainOpenTwips = 74;
// A settings line is a dozen bytes; anything past this is not ours to read.
constexpr qint64 kSettingsReadLimit = 256;

} // namespace

frmInizio::frmInizio(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("frmInizio"), {kInizioWidth, kInizioHeight})
{
    setBackColor(client(), rgb::LightYellow);
    buildControls(controlTable());
    objectiveMarks_.unnameMarkers();
    levelMarks_.unnameMarkers();
    onPress(Option1, [this](int i) { Option1_MouseDown(i); });
    onPress(Option2, [this](int i) { Option2_MouseDown(i); });
    onPress(Option3, [this](int i) { Option3_MouseDown(i); });
    connect(lblCambiaOb, &ClickableLabel::clicked, this, &frmInizio::lblCambiaOb_Click);
    lblCambiaOb->setCursor(Qt::PointingHandCursor);
    // A keyboard reaches the other objectives too: Tab to the link, Space or Enter.
    lblCambiaOb->setFocusPolicy(Qt::TabFocus);
    connect(Frame1, &ClickableFrame::clicked, this, &frmInizio::Frame1_Click);
    connect(&program, &Program::operationTitleChanged, lblNomeOperazione, &QLabel::setText);
    connect(&program, &Program::choicesResetRequested, this, &frmInizio::resetChoices);
    connect(&program, &Program::formUnloaded, this, &frmInizio::updateExclusiveScreens);
    buildMenus();

    // The curtains draw back within a second: what they cover is fitted for the open screen.
    setPassingCover(Picture1);
    setPassingCover(Picture2);
    timer_.setObjectName(QStringLiteral("TimerTendine"));
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &frmInizio::TimerTendine_Timer);

    // Load step
    stato.tipoOperazioni = 6;
    ApriTendine();
    recordLayout();
    showObjectiveHeading(QStringLiteral("Obiettivo: "));
    showLevelHeading(QStringLiteral("Livello: "));
    stato.nomeOperazione = program.executableBaseName();
    // Named once: a later operation-set name is a caption only, and the file stays the one read.
    settingsFile_ = program.executableBaseName() + QStringLiteral(".dat");
    setWindowTitle(stato.nomeOperazione);
    lblNomeOperazione->setText(stato.nomeOperazione);
    Frame2->setEnabled(false);
    Frame3->setEnabled(false);
    leggiLivelli();
    MostraGruppoObiettivi();
}

void frmInizio::buildMenus()
{
    QMenuBar *bar = menuBar();
    const auto add = [this, bar](const char *name, const char *caption) {
        QAction *a = bar->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    QAction *mnuImpostazioni = add("mnuImpostazioni", "Impostazioni");
    mnuImpostazioni->setVisible(false);
    mnuImpostazioni->setEnabled(false);
    mnuSchede = add("mnuSchede", "Stampa schede");
    mnuSchede->setEnabled(false);
    connect(mnuSchede, &QAction::triggered, this, [this] {
        this->program.show(ScreenId::StampaSchede);
        updateExclusiveScreens();
    });
    const auto opensModal = [this](QAction *menu, ScreenId id) {
        connect(menu, &QAction::triggered, this, [this, id] { this->program.show(id, true); });
        return menu;
    };
    opensModal(add("mnuIstru", "Istruzioni"), ScreenId::Istruzioni)->setVisible(false);
    opensModal(add("mnuOperazioni", "Istruzioni"), ScreenId::Operazioni)->setVisible(false);
    opensModal(add("mnuValutazione", "Valutazione"), ScreenId::Valutazione);
    opensModal(add("mnuEsempi", "Esemplicazione"), ScreenId::Esempi);
    opensModal(add("mnuInfo", "Abaout"), ScreenId::Autore);
    add("mnuVerifica", "Scheda per verifica in classe")->setVisible(false);

    // The teacher's menu, after the pupils' ones.
    QMenu *mnuInsegnante = bar->addMenu(QStringLiteral("Insegnante"));
    mnuInsegnante->setObjectName(QStringLiteral("mnuInsegnante"));
    mnuInsegnante->menuAction()->setObjectName(QStringLiteral("mnuInsegnante"));
    QAction *mnuRegistro = mnuInsegnante->addAction(QStringLiteral("Registro della classe..."));
    mnuRegistro->setObjectName(QStringLiteral("mnuRegistro"));
    connect(mnuRegistro, &QAction::triggered, this,
            [this] { this->program.show(ScreenId::Registro); });
    QAction *mnuOperazioniDaEsercitare
        = mnuInsegnante->addAction(QStringLiteral("Operazioni da esercitare..."));
    mnuOperazioniDaEsercitare->setObjectName(QStringLiteral("mnuOperazioniDaEsercitare"));
    connect(mnuOperazioniDaEsercitare, &QAction::triggered, this,
            &frmInizio::mnuOperazioniDaEsercitare_Click);
}

void frmInizio::mnuOperazioniDaEsercitare_Click()
{
    ClassRegister &reg = program.services().classRegister;
    if (!reg.exists()) {
        chooseOperations();
        return;
    }
    // With a register the pupils must not change what they practise: the teacher's password.
    reg.hasPassword(this, [this](bool has) {
        if (!has) {
            program.services().messages.show(
                QStringLiteral("Apri prima il registro della classe e scegli la password "
                               "dell'insegnante."));
            return;
        }
        if (const int wait = password_.waitLeft(); wait > 0) {
            program.services().messages.show(passwordWaitText(wait) + u'.');
            return;
        }
        password_.ask(TeacherPassword::Asking::First, this, [this](TeacherPassword::Answer answer) {
            if (answer == TeacherPassword::Answer::Right)
                chooseOperations();
            else if (answer == TeacherPassword::Answer::Wrong)
                program.services().messages.show(QStringLiteral("Password sbagliata."));
        });
    });
}

void frmInizio::chooseOperations()
{
    stato.teacherChoosesOperations = true;
    program.show(ScreenId::Impostazioni, true);
    // A screen that did not open leaves no choice pending for a later one.
    stato.teacherChoosesOperations = false;
}

QString frmInizio::settingsFileName() const
{
    return settingsFile_;
}

void frmInizio::leggiLivelli()
{
    const auto head = program.services().files.readHead(settingsFileName(), kSettingsReadLimit);
    const SettingsValues values = head ? parseSettingsLine(*head) : SettingsValues{};
    // An operation set outside 1..7 would leave the practice without exercises:
    // such a file counts as unreadable.
    if (!values.tipoOperazioni || *values.tipoOperazioni < 1 || *values.tipoOperazioni > 7) {
        gruppoObiettivi_ = 1;
    } else {
        stato.tipoOperazioni = *values.tipoOperazioni;
        gruppoObiettivi_ = values.gruppoObiettivi.value_or(1);
    }
    // From here on a save writes only what this run changes.
    saved_ = {stato.tipoOperazioni, gruppoObiettivi_};
}

void frmInizio::scriviLivelli()
{
    // Another copy of the program, or the teacher, may have changed the file since it was read.
    TextFiles &files = program.services().files;
    const Settings now{stato.tipoOperazioni, gruppoObiettivi_};
    const auto line
        = settingsLineToWrite(files.readHead(settingsFileName(), kSettingsReadLimit), saved_, now);
    // A failed write is ignored: the old file, if any, stays whole, and the change is tried
    // again at the next save.
    if (!line || files.replace(settingsFileName(), *line))
        saved_ = now;
}

void frmInizio::MostraGruppoObiettivi()
{
    if (gruppoObiettivi_ != 1 && gruppoObiettivi_ != 2)
        return;
    lblNomeOperazione->setText(stato.nomeOperazione + QStringLiteral(".%1").arg(gruppoObiettivi_));
    Frame1->setTitle(QStringLiteral("OBIETTIVI %1").arg(gruppoObiettivi_));
    objectiveMarks_.showOnly((gruppoObiettivi_ - 1) * kObjectivesPerGroup, kObjectivesPerGroup);
}

void frmInizio::AzzeraObiettivi()
{
    objectiveMarks_.clear();
}

void frmInizio::AzzeraLivelli()
{
    levelMarks_.clear();
}

void frmInizio::ApriTendine()
{
    const double half = kInizioWidth / 2;
    QRectF right = designTwips(Picture1);
    right.setLeft(kInizioWidth - half);
    setDesignTwips(Picture1, right);
    QRectF left = designTwips(Picture2);
    left.setWidth(half);
    setDesignTwips(Picture2, left);
    curtainRight_ = curtainLeft_ = half;
    placeCurtains();
    timer_.start();
}

void frmInizio::placeCurtains()
{
    const int w = client()->width();
    const int h = client()->height();
    const int right = int(toPixels(curtainRight_) + 0.5);
    const int left = int(toPixels(curtainLeft_) + 0.5);
    Picture1->setGeometry(w - right, 0, right, h);
    Picture2->setGeometry(0, 0, left, h);
    Picture1->raise();
    Picture2->raise();
}

void frmInizio::afterResize()
{
    // The layout gives each curtain half the window again; the opening starts over.
    // Widths are whole twips, so that a curtain too narrow for one more step (under 75) is
    // also one of 74 or less, and the opening always ends.
    curtainRight_ = std::round(toTwips(Picture1->width()));
    curtainLeft_ = std::round(toTwips(Picture2->width()));
    placeCurtains();
    timer_.start();
}

void frmInizio::TimerTendine_Timer()
{
    if (curtainRight_ - kCurtainStepTwips >= 0) {
        curtainRight_ -= kCurtainStepTwips;
        if (curtainLeft_ - kCurtainStepTwips >= 0)
            curtainLeft_ -= kCurtainStepTwips;
    }
    placeCurtains();
    if (curtainRight_ <= kCurtainOpenTwips) {
        timer_.stop();
        curtainsOpened_ = true;
        updateExclusiveScreens();
    }
}

void frmInizio::updateExclusiveScreens()
{
    mnuSchede->setEnabled(curtainsOpened_ && !program.loaded(ScreenId::Operativo));
    Option3[0]->setEnabled(!program.loaded(ScreenId::StampaSchede));
}

void frmInizio::Option1_MouseDown(int i)
{
    objectiveMarks_.choose(i);
    chooseObjective(stato, i);
    showObjectiveHeading(QStringLiteral("Obiettivo n.%1:     ").arg(i + 1) + stato.testoObiettivo);
    Frame2->setEnabled(true);
}

void frmInizio::Option2_MouseDown(int i)
{
    chooseLevel(stato, i);
    prefissoLivello_ = QStringLiteral("Livello n.%1:         ").arg(i + 1);
    showLevelHeading(prefissoLivello_ + stato.testoLivello);
    Frame3->setEnabled(true);
    levelMarks_.choose(i);
}

void frmInizio::Option3_MouseDown(int i)
{
    if (i == 0) {
        scriviLivelli();
        chooseWhoPractises();
    } else {
        ChiudiTutto();
    }
}

void frmInizio::chooseWhoPractises()
{
    ClassRegister &classRegister = program.services().classRegister;
    // Without a register, and back to a practice already open, "Avanti" goes straight on. Whether
    // a register exists is a look at the folder: no database is opened for it.
    if (!classRegister.exists() || program.loaded(ScreenId::Operativo)) {
        openPractice();
        return;
    }
    if (readingClass_)
        return;
    readingClass_ = true;
    classRegister.readClass(this, [this](const ClassList &list) {
        readingClass_ = false;
        classRead(list);
    });
}

void frmInizio::classRead(const ClassList &list)
{
    QList<Pupil> inClass;
    for (const Pupil &p : list.pupils) {
        if (p.inClass)
            inClass.append(p);
    }
    if (list.unreadable || inClass.isEmpty()) {
        // No names to offer: unreadable, the practice is a guest's (the register screen says
        // why); an empty class is no class, and "Avanti" is as it always was.
        if (list.unreadable)
            stato.nomeAlunno.clear();
        stato.registerPupilId = 0;
        openPractice();
        return;
    }
    program.show(ScreenId::ChiSei);
    emit program.pupilChoiceRequested(inClass);
}

void frmInizio::openPractice()
{
    program.show(ScreenId::Operativo);
    updateExclusiveScreens();
}

void frmInizio::resetChoices()
{
    AzzeraObiettivi();
    AzzeraLivelli();
    showObjectiveHeading(QStringLiteral("Obiettivo"));
    showLevelHeading(QStringLiteral("Livello"));
    Frame2->setEnabled(false);
    Frame3->setEnabled(false);
}

void frmInizio::showObjectiveHeading(const QString &text)
{
    Label1->setText(text);
    stato.objectiveHeading = text;
}

void frmInizio::showLevelHeading(const QString &text)
{
    Label3->setText(text);
    stato.levelHeading = text;
}

void frmInizio::lblCambiaOb_Click()
{
    resetChoices();
    // Counted wide: the largest group a file can hold still becomes 1, not a negative number.
    const int next = gruppoObiettivi_ + 1;
    gruppoObiettivi_ = int16_t(next > 2 ? 1 : next);
    MostraGruppoObiettivi();
    scriviLivelli();
}

void frmInizio::Frame1_Click()
{
    if (lblNomeOperazione->text() == QLatin1String("OPERAZIONI"))
        program.show(ScreenId::NonFunziona, true);
}

void frmInizio::ChiudiTutto()
{
    program.ChiudiTutto();
}

void frmInizio::Form_Unload()
{
    timer_.stop();
    scriviLivelli();
    ChiudiTutto();
}
