#pragma once

#include "register/RegisterTypes.h"
#include "screens/common/Form.h"
#include "screens/common/TeacherPassword.h"

#include <QList>

#include <optional>

class ClassRegister;
class ClassTableView;
class HistoryView;
class PracticeLinesView;
class ProgressChart;
class PushOptionButton;
class QLabel;
class QLineEdit;
class QListWidget;

// The teacher's register screen: behind the teacher's password, the class list (add, rename,
// take off the class), where the register is kept and the records waiting to be written; then
// the practices: the class at a glance, or a pupil's history with its chart and a practice's
// exercises, each a view of its own that this screen switches; the export, the print and the
// deletion of the whole register.
class FrmRegistro : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Registro;

    // Opened over the start screen, which stays as it is: closing this screen shows nothing.
    explicit FrmRegistro(Program &runningProgram);

    // The password: chosen at the first opening, asked at every later one.
    void openRegister();
    void choosePassword();
    void askPassword();
    // The class list, shown once the password was right.
    void unlock();
    void readClass();

    // Event handlers
    void cmdAggiungi_MouseDown();
    void cmdRinomina_MouseDown();
    void cmdTogli_MouseDown();
    void cmdRiprova_MouseDown();
    void cmdChiudi_MouseDown();
    void cmdInvia_MouseDown();
    void cmdEsercitazioni_MouseDown();
    void cmdIndietro_MouseDown();
    void cmdEsporta_MouseDown();
    void cmdStampa_MouseDown();
    void cmdCancella_MouseDown();
    // A press on a row of the class table (on an objective's cell: its chart), and on a practice
    // of the history.
    void showHistoryOf(int classRow, int objective = 0);
    void showLinesOf(int historyRow);

    bool unlocked() const { return unlocked_; }

protected:
    void afterResize() override;

private:
    static std::span<const ControlRow> controlTable();
    void buildLists();
    ClassRegister &classRegister();
    void showClass(const ClassList &list);
    void showPending();
    void showOutcome(const QString &text);
    // The pupil chosen in the class list, or nullptr.
    const Pupil *chosenPupil() const;
    void buildPracticeViews();
    // The practices' views and chart, built at the first look at the practices: an opening
    // shows the class list only.
    void ensurePracticeViews();
    void readClassTable();
    void showClassTable(const ClassTable &table);
    // The chart shows `objective` where the pupil has practices of it, else the newest one's.
    void showHistory(const PupilHistory &history, int objective = 0);
    void showingHistory(bool history);
    void exportTo(const QString &file);
    void deleteAfterAsking(const RegisterSize &size);
    TeacherPassword password_{program};
    bool unlocked_ = false;
    // While the register has not answered the last request, presses are not taken.
    bool busy_ = false;
    bool wrongBefore_ = false;
    QList<Pupil> inClass_;
    QList<Pupil> gone_;
    ClassTable table_;
    // The pupil whose history shows, and it; none while the class table shows.
    std::optional<PupilHistory> history_;

    QLabel *lblDove = nullptr;
    QLabel *lblAttesa = nullptr;
    QLabel *lblEsito = nullptr;
    QLabel *lblClasse = nullptr;
    QLabel *lblNonInClasse = nullptr;
    QLabel *lblNome = nullptr;
    QWidget *fraClasse = nullptr;
    QLineEdit *txtNome = nullptr;
    QListWidget *lstClasse = nullptr;
    QListWidget *lstNonInClasse = nullptr;
    PushOptionButton *cmdAggiungi = nullptr;
    PushOptionButton *cmdRinomina = nullptr;
    PushOptionButton *cmdTogli = nullptr;
    PushOptionButton *cmdRiprova = nullptr;
    PushOptionButton *cmdChiudi = nullptr;
    PushOptionButton *cmdInvia = nullptr;
    PushOptionButton *cmdEsercitazioni = nullptr;
    QWidget *fraRisultati = nullptr;
    QLabel *lblRisultati = nullptr;
    ClassTableView *grdClasse = nullptr;
    HistoryView *grdStoria = nullptr;
    PracticeLinesView *lstRighe = nullptr;
    ProgressChart *picGrafico = nullptr;
    PushOptionButton *cmdIndietro = nullptr;
    PushOptionButton *cmdEsporta = nullptr;
    PushOptionButton *cmdStampa = nullptr;
    PushOptionButton *cmdCancella = nullptr;
};
