#pragma once

#include "register/RegisterTypes.h"
#include "screens/common/Form.h"

#include <QList>

class ClassRegister;
class PushOptionButton;
class QLabel;
class QLineEdit;
class QListWidget;

// The teacher's register screen: behind the teacher's password, the class list (add, rename,
// take off the class), where the register is kept and the records waiting to be written.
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

    bool unlocked() const { return unlocked_; }

private:
    static std::span<const ControlRow> controlTable();
    void buildLists();
    ClassRegister &classRegister();
    void showClass(const ClassList &list);
    void showPending();
    void showOutcome(const QString &text);
    // The pupil chosen in the class list, or nullptr.
    const Pupil *chosenPupil() const;
    bool unlocked_ = false;
    // While the register has not answered the last request, presses are not taken.
    bool busy_ = false;
    bool wrongBefore_ = false;
    QList<Pupil> inClass_;
    QList<Pupil> gone_;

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
};
