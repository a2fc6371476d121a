// The register screen: the teacher's password, the class list, and the practices' views.

#include "screens/register/FrmRegistro.h"

#include "interfaces/Clock.h"
#include "interfaces/MessageBox.h"
#include "interfaces/Printer.h"
#include "interfaces/Questions.h"
#include "interfaces/TextFiles.h"
#include "register/ClassRegister.h"
#include "register/PasswordRules.h"
#include "register/RegisterCsv.h"
#include "register/RegisterNames.h"
#include "register/RegisterPrint.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/common/StartScreenSize.h"
#include "screens/register/ClassTableView.h"
#include "screens/register/FrmRegistroControls.h"
#include "screens/register/HistoryView.h"
#include "screens/register/PracticeLinesView.h"
#include "screens/register/ProgressChart.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>

namespace {

// Both lists of the class frame share this look (Arial 12, bold). The accessible name is the label
// text that the caller passes in.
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

// Builds the controls from the control table, then the two lists, then wires each button's mouse
// press to its handler. openRegister is queued, so it runs from the event loop after construction
// has finished.
FrmRegistro::FrmRegistro(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("FrmRegistro"), {kInizioWidth, kInizioHeight})
{
    setWindowTitle(QStringLiteral("Registro della classe"));
    setBackColor(client(), rgb::LightYellow);
    buildControls(controlTable());
    buildLists();
    // Connects a button's pressedByMouse signal to one member handler of this screen.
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
    // Return in the name box acts like a press on Aggiungi.
    connect(txtNome, &QLineEdit::returnPressed, this, &FrmRegistro::cmdAggiungi_MouseDown);
    // A pupil chosen in the list is ready to be renamed.
    connect(lstClasse, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 (no current item, as after the list is cleared) or one outside inClass_
        // leaves the box unchanged.
        if (row >= 0 && row < inClass_.size())
            txtNome->setText(inClass_[row].name);
    });
    // The box takes the label's text as its accessible name, and the label's mnemonic moves focus
    // to the box.
    txtNome->setAccessibleName(lblNome->text());
    lblNome->setBuddy(txtNome);

    // Load step: nothing of the class shows before the password.
    recordLayout();
    fraClasse->hide();
    fraRisultati->hide();
    cmdRiprova->hide();
    cmdInvia->hide();
    // The register's location is shown even before the password is given.
    lblDove->setText(QStringLiteral("Il registro è in: ") + classRegister().location());
    // The password box opens over the screen, once it is shown.
    QMetaObject::invokeMethod(this, &FrmRegistro::openRegister, Qt::QueuedConnection);
}

// buildControls must already have created fraClasse and both labels, because their text becomes
// the lists' accessible names. The lists are placed in design twips inside fraClasse.
void FrmRegistro::buildLists()
{
    lstClasse = makeList(fraClasse, "lstClasse", lblClasse->text());
    lstNonInClasse = makeList(fraClasse, "lstNonInClasse", lblNonInClasse->text());
    setDesignTwips(lstClasse, QRectF(kListLeft, kListTop, kListWidth, kListHeight));
    setDesignTwips(lstNonInClasse, QRectF(kGoneLeft, kGoneTop, kGoneWidth, kGoneHeight));
    lblClasse->setBuddy(lstClasse);
    lblNonInClasse->setBuddy(lstNonInClasse);
}

// Every read and change made by this screen goes through this shared service of the program.
ClassRegister &FrmRegistro::classRegister()
{
    return program.services().classRegister;
}

// busy_ stays true while hasPassword is pending, so the handlers that check it ignore presses
// until the answer arrives. The answer decides between asking for the existing password and
// choosing a first one.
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
    // The loop repeats until both entries pass newPasswordRefusal, where an empty refusal text
    // means accepted. Cancelling either question closes the screen. After each refusal its text is
    // shown and both questions are asked again.
    for (;;) {
        const auto first = questions.password(
            QStringLiteral("Il registro è nuovo: scegli la password dell'insegnante (almeno %1 "
                           "caratteri).")
                .arg(kPasswordMinLength));
        // The second question is asked only when the first one got an answer.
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
    // The save is asynchronous. If it fails, the screen stays locked and shows the reason.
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
    // While password_ imposes a wait, nothing is asked: the wait is shown and Riprova becomes the
    // way to try again.
    if (const int wait = password_.waitLeft(); wait > 0) {
        showOutcome(passwordWaitText(wait) + QStringLiteral(", poi premi \"Riprova\"."));
        cmdRiprova->show();
        cmdRiprova->setFocus();
        return;
    }
    cmdRiprova->hide();
    // A wrong answer sets wrongBefore_ and calls this method again, which may now find a wait. A
    // right answer clears wrongBefore_ and unlocks, and cancelling closes the screen.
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
    // Presses are ignored while the register is busy, while a password is being checked, and once
    // the screen is unlocked.
    if (!busy_ && !password_.checking() && !unlocked_)
        askPassword();
}

void FrmRegistro::unlock()
{
    // Most handlers refuse to act until this flag is set.
    unlocked_ = true;
    cmdRiprova->hide();
    showOutcome({});
    fraClasse->show();
    txtNome->setFocus();
    // showPending runs before the send and again when the send ends, whatever its outcome, so the
    // count follows the send.
    showPending();
    // What waits goes to the register now; the line then says what is left.
    classRegister().sendPending(this, [this](RegisterOutcome) { showPending(); });
    readClass();
}

void FrmRegistro::readClass()
{
    // The lists are refilled only when the read answers; busy_ blocks the other actions until
    // then.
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
    // The pupils are split by inClass, keeping their order, so the indexes of inClass_ and gone_
    // match the rows of lstClasse and lstNonInClasse. chosenPupil and the rename box rely on that
    // match.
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
    // A read error takes precedence over the notice about the copy. When neither applies, the
    // outcome line keeps its text, such as the message of an add just done.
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
    // Invia is visible only once unlocked and only when something is waiting.
    cmdInvia->setVisible(unlocked_ && waiting > 0);
    if (waiting == 0) {
        lblAttesa->setText(QStringLiteral("Nessuna esercitazione in attesa di essere registrata."));
        return;
    }
    // For example, 3 waiting with an empty reason gives "3 esercitazioni in attesa di essere
    // registrate."; with 1 waiting the singular is used.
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
    // A current row is not enough: its item must also be selected. The pointer points into
    // inClass_ and is valid only until showClass refills it.
    return row >= 0 && row < inClass_.size() && lstClasse->currentItem()->isSelected()
        ? &inClass_[row]
        : nullptr;
}

void FrmRegistro::cmdAggiungi_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    // The text is sent as typed, and the register decides whether it is acceptable. The messages
    // show the name simplified, with whitespace collapsed.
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
    // The callback captures copies of the names rather than pupil, because pupil points into
    // inClass_, which the class read that follows replaces.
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
    // The pupil is copied for the same reason: readClass refills inClass_ after the removal.
    const Pupil chosen = *pupil;
    const bool deleteRecords = program.services().questions.yesNo(
        chosen.name
        + QStringLiteral(" esce dalla classe. Vuoi cancellare anche tutte le sue esercitazioni "
                         "dal registro?"));
    // The pupil is removed whatever the answer; deleteRecords decides only whether the pupil's
    // practices are deleted too.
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

void FrmRegistro::buildPracticeViews()
{
    grdClasse = new ClassTableView(fraRisultati);
    grdStoria = new HistoryView(fraRisultati);
    lstRighe = new PracticeLinesView(fraRisultati);
    picGrafico = new ProgressChart(fraRisultati);
    // The class table and the history take the same place, and only one of them is shown at a
    // time. The lines list and the chart share a top and height, side by side.
    setDesignTwips(grdClasse, QRectF(0, kTableTop, kTableWidth, kClassTableHeight));
    setDesignTwips(grdStoria, QRectF(0, kTableTop, kTableWidth, kHistoryHeight));
    setDesignTwips(lstRighe, QRectF(0, kLinesTop, kLinesWidth, kLinesHeight));
    setDesignTwips(picGrafico, QRectF(kChartLeft, kLinesTop, kChartWidth, kLinesHeight));
    // row is an index into table_.rows; showHistoryOf checks it against the range.
    connect(grdClasse, &ClassTableView::pupilPressed, this,
            [this](int row, int objective) { showHistoryOf(row, objective); });
    connect(grdStoria, &HistoryView::practicePressed, this, &FrmRegistro::showLinesOf);
    showingHistory(false);
}

void FrmRegistro::ensurePracticeViews()
{
    // A non-null grdClasse means the views are already built.
    if (grdClasse)
        return;
    buildPracticeViews();
    // The layout is recorded and applied again so that it includes the widgets just built.
    recordLayout();
    applyLayout();
}

void FrmRegistro::showingHistory(bool history)
{
    grdClasse->setVisible(!history);
    grdStoria->setVisible(history);
    lstRighe->setVisible(history);
    picGrafico->setVisible(history);
}

void FrmRegistro::afterResize()
{
    // Before the views are built there is nothing to fit.
    if (!grdClasse)
        return;
    grdClasse->fitColumns();
    grdStoria->fitColumns();
}

void FrmRegistro::cmdEsercitazioni_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    ensurePracticeViews();
    showOutcome({});
    fraClasse->hide();
    fraRisultati->show();
    // Clearing history_ puts the screen at class level, so Indietro and Stampa act on the class
    // table.
    history_.reset();
    showingHistory(false);
    readClassTable();
}

void FrmRegistro::readClassTable()
{
    lblRisultati->setText(QStringLiteral("Esercitazioni della classe: premi su un alunno per "
                                         "vedere le sue"));
    busy_ = true;
    classRegister().readClassTable(this, [this](ClassTable table) {
        busy_ = false;
        showClassTable(table);
    });
}

void FrmRegistro::showClassTable(const ClassTable &table)
{
    // table_ is stored before the error check; it is what showHistoryOf and Stampa read.
    table_ = table;
    grdClasse->showTable(table);
    if (table.unreadable) {
        showOutcome(QStringLiteral("Le esercitazioni non si possono leggere: ")
                    + *table.unreadable);
        return;
    }
    // An empty register says so, unless the line already tells why (the deletion just done).
    if (table.rows.isEmpty() && lblEsito->text().isEmpty())
        showOutcome(QStringLiteral("Nessun alunno nel registro."));
}

void FrmRegistro::showHistoryOf(int classRow, int objective)
{
    // Presses are ignored while busy or for a row outside table_.rows.
    if (busy_ || classRow < 0 || classRow >= table_.rows.size())
        return;
    const Pupil pupil = table_.rows[classRow].pupil;
    busy_ = true;
    classRegister().readHistory(pupil.id, this, [this, pupil, objective](PupilHistory history) {
        busy_ = false;
        // If the history comes back without a name, the name from the class table row is used.
        if (history.pupil.name.isEmpty())
            history.pupil = pupil;
        showHistory(history, objective);
    });
}

void FrmRegistro::showHistory(const PupilHistory &history, int objective)
{
    // history_ being set puts the screen in history mode, which Indietro, Stampa and showLinesOf
    // rely on. The list of exercise lines stays empty until a practice is chosen.
    history_ = history;
    showingHistory(true);
    lblRisultati->setText(QStringLiteral("Esercitazioni di ") + history.pupil.name
                          + QStringLiteral(": premi su una per vedere i suoi esercizi"));
    lstRighe->clear();
    grdStoria->showHistory(history);
    if (history.unreadable) {
        showOutcome(QStringLiteral("Le esercitazioni non si possono leggere: ")
                    + *history.unreadable);
        // An unreadable history also empties the chart, with objective 0.
        picGrafico->setPoints({}, 0);
        return;
    }
    showOutcome(history.practices.isEmpty()
                    ? history.pupil.name + QStringLiteral(" non ha ancora esercitazioni.")
                    : QString());
    // The chart of the objective whose cell was pressed, or else of the newest practice's, until
    // a practice is chosen.
    const int charted = chartedObjective(history.practices, objective);
    picGrafico->setPoints(progressPoints(history.practices, charted), charted);
}

void FrmRegistro::showLinesOf(int historyRow)
{
    if (busy_ || !history_ || historyRow < 0 || historyRow >= history_->practices.size())
        return;
    const PracticeRecord &practice = history_->practices[historyRow];
    // The chart switches to the chosen practice's objective at once, before its lines are read.
    picGrafico->setPoints(progressPoints(history_->practices, practice.objective),
                          practice.objective);
    const QString id = practice.id;
    busy_ = true;
    classRegister().readLogLines(id, this, [this](std::optional<QStringList> lines) {
        busy_ = false;
        lstRighe->clear();
        // With no lines (nullopt) the list stays empty and only the message is shown.
        if (!lines) {
            showOutcome(QStringLiteral("Gli esercizi di questa esercitazione non si possono "
                                       "leggere."));
            return;
        }
        showOutcome({});
        lstRighe->addItems(*lines);
    });
}

void FrmRegistro::cmdIndietro_MouseDown()
{
    // Only busy_ is checked here, not unlocked_.
    if (busy_)
        return;
    showOutcome({});
    // Indietro has two levels: from a history back to the class table, read again, and from the
    // class table back to the class frame, with the class list read again.
    if (history_) {
        history_.reset();
        showingHistory(false);
        readClassTable();
        return;
    }
    fraRisultati->hide();
    fraClasse->show();
    readClass();
}

void FrmRegistro::cmdEsporta_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    ensurePracticeViews();
    // The proposed file name comes from today's local date. Cancelling the save question only
    // reports that the export was cancelled.
    const QString proposed
        = registerCsvFileName(program.services().clock.currentDateTime().toLocalTime().date());
    const auto chosen
        = program.services().questions.saveFile(QStringLiteral("Esporta il registro"), proposed);
    if (!chosen) {
        showOutcome(QStringLiteral("Esportazione annullata."));
        return;
    }
    exportTo(*chosen);
}

void FrmRegistro::exportTo(const QString &file)
{
    busy_ = true;
    classRegister().readCsv(this, [this, file](const RegisterCsvFile &csv) {
        busy_ = false;
        if (csv.unreadable) {
            showOutcome(QStringLiteral("Il registro non è stato esportato: ") + *csv.unreadable);
            return;
        }
        // The file is written only when the CSV was readable. A false return from replacePrivate
        // is reported as a write failure.
        if (!program.services().files.replacePrivate(file, csv.bytes)) {
            showOutcome(QStringLiteral("Il file %1 non si può scrivere: il registro non è stato "
                                       "esportato.")
                            .arg(file));
            return;
        }
        showOutcome(QStringLiteral("Registro esportato in %1: %2 esercitazioni.")
                        .arg(file)
                        .arg(csv.practices));
    });
}

void FrmRegistro::cmdStampa_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    ensurePracticeViews();
    Printer &printer = program.services().printer;
    MessageBox &messages = program.services().messages;
    const QString date = program.services().clock.shortDate();
    // With a history open, it is printed along with a picture of the points and objective the
    // chart shows at that moment. Otherwise table_ is printed as last read.
    if (history_) {
        const QList<ProgressPoint> points = picGrafico->points();
        const int objective = picGrafico->objective();
        // The callback captures points and objective by reference, so it can be used only while
        // printHistory runs.
        printHistory(printer, messages, *history_, date,
                     [&] { return chartPicture(points, objective); });
    } else {
        printClassTable(printer, messages, table_, date);
    }
}

void FrmRegistro::cmdCancella_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    ensurePracticeViews();
    busy_ = true;
    // The size is read first so that the question can give the numbers of practices and pupils.
    classRegister().readSize(this, [this](RegisterSize size) {
        busy_ = false;
        deleteAfterAsking(size);
    });
}

void FrmRegistro::deleteAfterAsking(const RegisterSize &size)
{
    if (size.unreadable) {
        showOutcome(QStringLiteral("Il registro non si può leggere: ") + *size.unreadable);
        return;
    }
    // The counts in the question and in the result message both come from that earlier read, which
    // the callback keeps as size.
    const bool yes = program.services().questions.yesNo(
        QStringLiteral("Vuoi cancellare tutto il registro? Saranno cancellate %1 esercitazioni "
                       "e %2 alunni. La password resta.")
            .arg(size.practices)
            .arg(size.pupils));
    if (!yes) {
        showOutcome(QStringLiteral("Il registro non è stato cancellato."));
        return;
    }
    busy_ = true;
    classRegister().deleteEverything(this, [this, size](RegisterOutcome outcome) {
        busy_ = false;
        if (!outcome.ok) {
            showOutcome(QStringLiteral("Il registro non è stato cancellato: ") + outcome.reason);
            return;
        }
        showOutcome(QStringLiteral("Registro cancellato: %1 esercitazioni e %2 alunni.")
                        .arg(size.practices)
                        .arg(size.pupils));
        // After the deletion the results go back to the class table, read again.
        history_.reset();
        showingHistory(false);
        readClassTable();
    });
}

void FrmRegistro::cmdInvia_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    busy_ = true;
    // Sends the waiting practices now. The pending line is refreshed whatever the outcome.
    classRegister().sendPending(this, [this](RegisterOutcome outcome) {
        busy_ = false;
        showPending();
        // Success clears the outcome line; a failure shows its reason.
        showOutcome(outcome.ok ? QString() : QStringLiteral("Non inviate: ") + outcome.reason);
    });
}
