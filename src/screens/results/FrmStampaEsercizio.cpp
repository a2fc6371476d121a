#include "screens/results/FrmStampaEsercizio.h"

#include "interfaces/Clock.h"
#include "interfaces/MessageBox.h"
#include "results/ExerciseList.h"
#include "results/Grades.h"
#include "screens/common/OncePerDoubleClick.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/results/FrmStampaEsercizioControls.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// Presses Enter or Return on a command button as a click, like the Space bar.
class EnterClicks : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                static_cast<QPushButton *>(watched)->click();
                return true;
            }
        }
        return false;
    }
};

} // namespace

FrmStampaEsercizio::FrmStampaEsercizio(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("FrmStampaEsercizio"),
           QSizeF(kStampaEsercizioWidth, kStampaEsercizioHeight))
{
    setWindowTitle(QStringLiteral("STAMPA DEGLI ESERCIZI ESEGUITI"));
    QFont font(QStringLiteral("Courier"));
    font.setPointSizeF(9.75);
    client()->setFont(font);
    setBackColor(client(), rgb::Yellow);
    buildControls(controlTable());
    // A log line is one line: at a narrow window it is made smaller, not wrapped.
    for (int i = 1; i <= kShownLines; ++i)
        LblOp[i]->setWordWrap(false);
    onPress(Option1, [this](int k) { Option1_MouseDown(k); });
    actOncePerDoubleClick(Option1[2]);
    connect(&program, &Program::exerciseListRequested, this, &FrmStampaEsercizio::fillList);
    cmdAvanti->installEventFilter(new EnterClicks(cmdAvanti));
    connect(cmdAvanti, &QPushButton::clicked, this, [this] { cmdAvanti_Click(); });
    // A child who typed a name presses Enter.
    connect(txtNome, &QLineEdit::returnPressed, this, [this] { cmdAvanti_Click(); });
    // The name box is named by the label above it, without the blanks that space it out on
    // the screen (a reader would pause on every one).
    Label6->setBuddy(txtNome);
    txtNome->setAccessibleName(Label6->text().simplified());

    recordLayout();
    fillList();
    Option1[0]->setFocus();
}

void FrmStampaEsercizio::Form_Unload()
{
    if (program.loaded(ScreenId::Operativo))
        program.show(ScreenId::Operativo);
}

void FrmStampaEsercizio::fillList()
{
    // Only 30 labels exist; later exercises are printed but not shown.
    const int last = std::min<int>(stato.numOperazioni, kShownLines);
    for (int i = 1; i <= kShownLines; ++i)
        LblOp[i]->setText(i <= last ? stato.registro[i] : QString());
}

void FrmStampaEsercizio::Option1_MouseDown(int index)
{
    switch (index) {
    case 0:
        for (int k = 1; k <= 3; ++k)
            stato.tempiTotali[k].clear();
        program.unload(this);
        break;
    case 1:
        openNamePanel();
        break;
    case 2:
        if (enoughExercises(stato.numOperazioni))
            printExercises();
        else
            program.services().messages.show(tooFewExercisesMessage());
        break;
    case 3:
        program.show(ScreenId::Attestato);
        break;
    default:
        break;
    }
}

void FrmStampaEsercizio::openNamePanel()
{
    // Centred on the whole screen, as measured by the screen, not by this window.
    const QSize whole = screen() ? screen()->size() : client()->size();
    const QSize panel = fraNome->size();
    fraNome->move((whole.width() - panel.width()) / 2, (whole.height() - panel.height()) / 2);
    fraNome->show();
    fraNome->raise();
    txtNome->setFocus();
}

void FrmStampaEsercizio::cmdAvanti_Click()
{
    fraNome->hide();
    Option1[2]->setFocus();
    stato.nomeAlunno = txtNome->text();
}

void FrmStampaEsercizio::printExercises()
{
    printExerciseList(program.services().printer, program.services().messages, stato,
                      program.services().clock.shortDate());
}
