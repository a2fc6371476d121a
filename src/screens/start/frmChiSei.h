#pragma once

#include "register/RegisterTypes.h"
#include "screens/common/Form.h"

#include <QList>

#include <vector>

class PushOptionButton;
class QLabel;

// "Chi sei?": before a practice, with a class list in the register, the pupil presses the button
// of their name (or "Ospite"), and the practice opens as "Avanti" opens it.
class frmChiSei : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::ChiSei;
    explicit frmChiSei(Program &runningProgram);

    // One button per pupil, in the order given (sorted by name), then "Ospite".
    void showPupils(const QList<Pupil> &pupils);
    // A press on the name of pupil `index`, or on "Ospite".
    void cmdAlunno_MouseDown(int index);
    void cmdOspite_MouseDown();

private:
    static std::span<const ControlRow> controlTable();
    void openPractice(qint64 pupilId, const QString &name);

    QLabel *lblChiSei = nullptr;
    PushOptionButton *cmdOspite = nullptr;
    std::vector<PushOptionButton *> cmdAlunno;
    QList<Pupil> pupils_;
};
