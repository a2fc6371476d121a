// The register screen: the teacher's password, then the class list.

#include "screens/register/FrmRegistro.h"

#include "interfaces/Clock.h"
#include "interfaces/MessageBox.h"
#include "interfaces/Questions.h"
#include "register/ClassRegister.h"
#include "register/PasswordRules.h"
#include "register/RegisterNames.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/common/StartScreenSize.h"
#include "screens/register/FrmRegistroControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>

namespace {

QListWidget *makeList(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromUtf8(name));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    font.setBold(true);
    list->setFont(font);
    list->setAccessibleName(accessibleName);
    return list;
}

} // namespace

FrmRegistro::FrmRegistro(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("FrmRegistro"), {kInizioWidth, kInizioHeight})
{
    setWindowTitle(QStringLiteral("Registro della classe"));
    setBackColor(client(), rgb::LightYellow);
    buildControls(controlTable());
    buildLists();
    const auto onPressOf = [this](PushOptionButton *b, void (FrmRegistro::*handler)()) {
        connect(b, &PushOptionButton::pressedByMouse, this, handler);
    };
    onPressOf(cmdAggiungi, &FrmRegistro::cmdAggiungi_MouseDown);
    onPressOf(cmdRinomina, &FrmRegistro::cmdRinomina_MouseDown);
    onPressOf(cmdTogli, &FrmRegistro::cmdTogli_MouseDown);
    onPressOf(cmdRiprova, &FrmRegistro::cmdRiprova_MouseDown);
    onPressOf(cmdChiudi, &FrmRegistro::cmdChiudi_MouseDown);
    onPressOf(cmdInvia, &FrmRegistro::cmdInvia_MouseDown);
    onPressOf(cmdEsercitazioni, &FrmRegistro::cmdEsercitazioni_MouseDown);
    onPressOf(cmdIndietro, &FrmRegistro::cmdIndietro_MouseDown);
    onPressOf(cmdEsporta, &FrmRegistro::cmdEsporta_MouseDown);
    onPressOf(cmdStampa, &FrmRegistro::cmdStampa_MouseDown);
    onPressOf(cmdCancella, &FrmRegistro::cmdCancella_MouseDown);
    connect(txtNome, &QLineEdit::returnPressed, this, &FrmRegistro::cmdAggiungi_MouseDown);
    // A pupil chosen in the list is ready to be renamed.
    connect(lstClasse, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < inClass_.size())
            txtNome->setText(inClass_[row].name);
    });
    txtNome->setAccessibleName(lblNome->text());
    lblNome->setBuddy(txtNome);

    // Load step: nothing of the class shows before the password.
    recordLayout();
    fraClasse->hide();
    fraRisultati->hide();
    cmdRiprova->hide();
    cmdInvia->hide();
    lblDove->setText(QStringLiteral("Il registro è in: ") + classRegister().location());
    // The password box opens over the screen, once it is shown.
    QMetaObject::invokeMethod(this, &FrmRegistro::openRegister, Qt::QueuedConnection);
}

void FrmRegistro::buildLists()
{
    lstClasse = makeList(fraClasse, "lstClasse", lblClasse->text());
    lstNonInClasse = makeList(fraClasse, "lstNonInClasse", lblNonInClasse->text());
    setDesignTwips(lstClasse, QRectF(kListLeft, kListTop, kListWidth, kListHeight));
    setDesignTwips(lstNonInClasse, QRectF(kGoneLeft, kGoneTop, kGoneWidth, kGoneHeight));
    lblClasse->setBuddy(lstClasse);
    lblNonInClasse->setBuddy(lstNonInClasse);
}

ClassRegister &FrmRegistro::classRegister()
{
    return program.services().classRegister;
}

void FrmRegistro::openRegister()
{
    busy_ = true;
    classRegister().hasPassword(this, [this](bool has) {
        busy_ = false;
        if (has)
            askPassword();
        else
            choosePassword();
    });
}

void FrmRegistro::choosePassword()
{
    Questions &questions = program.services().questions;
    QString chosen;
    for (;;) {
        const auto first = questions.password(
            QStringLiteral("Il registro è nuovo: scegli la password dell'insegnante (almeno %1 "
                           "caratteri).")
                .arg(kPasswordMinLength));
        const auto second = first
            ? questions.password(QStringLiteral("Scrivi di nuovo la password."))
            : std::nullopt;
        if (!first || !second) {
            program.unload(this);
            return;
        }
        const QString why = newPasswordRefusal(*first, *second);
        if (why.isEmpty()) {
            chosen = *first;
            break;
        }
        program.services().messages.show(why);
    }
    busy_ = true;
    classRegister().setPassword(chosen, this, [this](RegisterOutcome outcome) {
        busy_ = false;
        if (outcome.ok)
            unlock();
        else
            showOutcome(QStringLiteral("La password non è stata salvata: ") + outcome.reason);
    });
}

void FrmRegistro::askPassword()
{
    if (const int wait = password_.waitLeft(); wait > 0) {
        showOutcome(passwordWaitText(wait) + QStringLiteral(", poi premi \"Riprova\"."));
        cmdRiprova->show();
        cmdRiprova->setFocus();
        return;
    }
    cmdRiprova->hide();
    password_.ask(wrongBefore_ ? TeacherPassword::Asking::Again : TeacherPassword::Asking::First,
                  this, [this](TeacherPassword::Answer answer) {
                      switch (answer) {
                      case TeacherPassword::Answer::Cancelled:
                          program.unload(this);
                          return;
                      case TeacherPassword::Answer::Right:
                          wrongBefore_ = false;
                          unlock();
                          return;
                      case TeacherPassword::Answer::Wrong:
                          wrongBefore_ = true;
                          askPassword();
                          return;
                      }
                  });
}

void FrmRegistro::cmdRiprova_MouseDown()
{
    if (!busy_ && !password_.checking() && !unlocked_)
        askPassword();
}

void FrmRegistro::unlock()
{
    unlocked_ = true;
    cmdRiprova->hide();
    showOutcome({});
    fraClasse->show();
    txtNome->setFocus();
    showPending();
    // What waits goes to the register now; the line then says what is left.
    classRegister().sendPending(this, [this](RegisterOutcome) { showPending(); });
    readClass();
}

void FrmRegistro::readClass()
{
    busy_ = true;
    classRegister().readClass(this, [this](ClassList list) {
        busy_ = false;
        showClass(list);
    });
}

void FrmRegistro::showClass(const ClassList &list)
{
    inClass_.clear();
    gone_.clear();
    for (const Pupil &p : list.pupils)
        (p.inClass ? inClass_ : gone_).append(p);
    lstClasse->clear();
    for (const Pupil &p : std::as_const(inClass_))
        lstClasse->addItem(p.name);
    lstNonInClasse->clear();
    for (const Pupil &p : std::as_const(gone_))
        lstNonInClasse->addItem(p.name);
    lblClasse->setText(QStringLiteral("Alunni della classe: %1 su %2")
                           .arg(inClass_.size())
                           .arg(kMaxPupilsInClass));
    if (list.unreadable)
        showOutcome(QStringLiteral("L'elenco della classe non si può leggere: ")
                    + *list.unreadable);
    else if (list.fromCopy)
        showOutcome(QStringLiteral("Il registro non risponde: l'elenco è la copia tenuta in questa "
                                   "cartella, e non si può cambiare ora."));
}

void FrmRegistro::showPending()
{
    const int waiting = classRegister().pendingCount();
    cmdInvia->setVisible(unlocked_ && waiting > 0);
    if (waiting == 0) {
        lblAttesa->setText(QStringLiteral("Nessuna esercitazione in attesa di essere registrata."));
        return;
    }
    QString line = waiting == 1
        ? QStringLiteral("1 esercitazione in attesa di essere registrata")
        : QStringLiteral("%1 esercitazioni in attesa di essere registrate").arg(waiting);
    const QString why = classRegister().pendingReason();
    lblAttesa->setText(line + (why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why));
}

void FrmRegistro::showOutcome(const QString &text)
{
    lblEsito->setText(text);
}

const Pupil *FrmRegistro::chosenPupil() const
{
    const int row = lstClasse->currentRow();
    return row >= 0 && row < inClass_.size() && lstClasse->currentItem()->isSelected()
        ? &inClass_[row]
        : nullptr;
}

void FrmRegistro::cmdAggiungi_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    const QString name = txtNome->text();
    busy_ = true;
    classRegister().addPupil(name, this, [this, name](RegisterOutcome outcome) {
        busy_ = false;
        if (!outcome.ok) {
            showOutcome(QStringLiteral("\"%1\" non è stato aggiunto. ").arg(name.simplified())
                        + outcome.reason);
            return;
        }
        showOutcome(QStringLiteral("Aggiunto alla classe: ") + name.simplified());
        txtNome->clear();
        readClass();
    });
}

void FrmRegistro::cmdRinomina_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    const Pupil *pupil = chosenPupil();
    if (!pupil) {
        showOutcome(QStringLiteral("Scegli nell'elenco l'alunno da rinominare, poi scrivi il nome "
                                   "nuovo."));
        return;
    }
    const QString before = pupil->name;
    const QString name = txtNome->text();
    busy_ = true;
    classRegister().renamePupil(
        pupil->id, name, this, [this, before, name](RegisterOutcome outcome) {
            busy_ = false;
            if (!outcome.ok) {
                showOutcome(before
                            + QStringLiteral(" non è stato "
                                             "rinominato. ")
                            + outcome.reason);
                return;
            }
            showOutcome(before + QStringLiteral(" ora si chiama ") + name.simplified() + u'.');
            readClass();
        });
}

void FrmRegistro::cmdTogli_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    const Pupil *pupil = chosenPupil();
    if (!pupil) {
        showOutcome(QStringLiteral("Scegli nell'elenco l'alunno da togliere dalla classe."));
        return;
    }
    const Pupil chosen = *pupil;
    const bool deleteRecords = program.services().questions.yesNo(
        chosen.name
        + QStringLiteral(" esce dalla classe. Vuoi cancellare anche tutte le sue esercitazioni "
                         "dal registro?"));
    busy_ = true;
    classRegister().removePupil(
        chosen.id, deleteRecords, this, [this, chosen, deleteRecords](RegisterOutcome outcome) {
            busy_ = false;
            if (!outcome.ok) {
                showOutcome(chosen.name + QStringLiteral(" non è stato tolto dalla classe. ")
                            + outcome.reason);
                return;
            }
            showOutcome(deleteRecords ? chosen.name
                                + QStringLiteral(" è stato tolto dalla classe, con tutte le sue "
                                                 "esercitazioni.")
                                      : chosen.name
                                + QStringLiteral(" è stato tolto dalla classe; le sue "
                                                 "esercitazioni restano nel registro."));
            txtNome->clear();
            readClass();
        });
}

void FrmRegistro::cmdChiudi_MouseDown()
{
    program.unload(this);
}
