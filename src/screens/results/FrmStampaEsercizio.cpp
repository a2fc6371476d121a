#include "screens/results/FrmStampaEsercizio.h"

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "results/Grades.h"
#include "screens/common/OncePerDoubleClick.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/results/FrmStampaEsercizioControls.h"
#include "screens/results/PrintMessages.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr double kLeft = 1000;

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
    auto *prompt = client()->findChild<QLabel *>(QStringLiteral("Label6"));
    prompt->setBuddy(txtNome);
    txtNome->setAccessibleName(prompt->text().simplified());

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
        if (stato.numOperazioni >= kMinimumExercises)
            printExercises();
        else
            program.services().messages.show(QString::fromUtf8(kTooFewExercises));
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
    Printer &printer = program.services().printer;
    // The last page is still on its way to the printer: this press is not taken.
    if (printer.busy())
        return;
    const QString courier = findCourier(printer);
    if (courier.isEmpty()) {
        program.services().messages.show(QString::fromUtf8(kNoCourier));
        return;
    }
    printer.setDocumentName(QStringLiteral("esercizi-eseguiti"));
    if (!printer.setFontName(courier)) {
        abandonPage(program);
        return;
    }

    // A heading the printer refuses is left out: the list itself still prints. The heading is
    // made smaller, never larger than 16 points, where it would run past the printable width.
    const QString date = program.services().clock.shortDate();
    const QString placeholder = QStringLiteral("Nomeutente '...................");
    const QString dated = QStringLiteral("    Data di stampa ") + date;
    const bool named = !stato.nomeAlunno.isEmpty();
    const QString heading
        = named ? QStringLiteral("Nome ") + stato.nomeAlunno + dated : placeholder + dated;
    if (printer.setCurrentX(kLeft) && printer.setCurrentY(1000)) {
        fitFontSize(printer, heading, kLeft, 16);
        if (named)
            printer.printLine(heading);
        else if (printer.printText(placeholder))
            printer.printText(dated);
    }
    if (!printBody())
        abandonPage(program);
}

bool FrmStampaEsercizio::printBody()
{
    Printer &printer = program.services().printer;
    if (!printer.setFontSize(12) || !printer.setFontBold(true) || !printer.setCurrentY(2000))
        return false;
    // The log has no entry past the last index, however far the count went.
    const int16_t last = std::min<int16_t>(stato.numOperazioni, kUltimoRegistro);
    int16_t &riga = stato.rigaCorrente;
    for (riga = 1; riga <= last; ++riga) {
        if (riga == 1 || riga == 11 || riga == 21) {
            if (!printer.printEmptyLine() || !printer.setCurrentX(kLeft)
                || !printer.printLine(QStringLiteral("Esercizio n.%1").arg(riga / 10 + 1)))
                return false;
        }
        if (!printer.setCurrentX(kLeft) || !printer.printLine(stato.registro[riga]))
            return false;
    }
    for (riga = 1; riga <= 3; ++riga) {
        if (!printer.printEmptyLine() || !printer.setCurrentX(kLeft)
            || !printer.setCurrentY(13000 + 500 * (riga - 1))
            || !printer.printLine(QStringLiteral("Eser. n.%1: Tempo tot. ").arg(riga)
                                  + stato.tempiTotali[riga] + QStringLiteral(" secondi")))
            return false;
    }
    return printer.endDoc();
}
