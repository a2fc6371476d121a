#include "screens/worksheets/frmMaschera.h"

#include "interfaces/MessageBox.h"
#include "interfaces/TextFiles.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/worksheets/SheetMessages.h"

#include <QLineEdit>
#include <QPushButton>

using namespace worksheets;

const QString frmMaschera::kFileName = QStringLiteral("Esercizio.dat");

namespace {

constexpr double kWidth = 11940;
constexpr double kHeight = 8820;

// A saved sheet is under a kilobyte. Past this the file cannot be one: reading stops there,
// and whatever the ten lines were, the cut one among them is too long to fit the boxes.
constexpr qint64 kReadLimit = 64 * 1024;

} // namespace

frmMaschera::frmMaschera(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("frmMaschera"), QSizeF(kWidth, kHeight))
{
    setWindowTitle(QStringLiteral("Crea esercizio"));
    setBackColor(client(), rgb::LightOrange);
    buildControls(controlTable());
    for (const auto &column : Text)
        for (QLineEdit *box : column)
            box->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < kSheetExercises; ++i) {
        const auto at = size_t(i);
        connect(Command1[at], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(Command2[at], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
        connect(Command3[at], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        connect(Command4[at], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    }
    for (int i = 0; i < 2; ++i)
        connect(cmdSalva[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSalva_Click(i); });

    // Load step
    recordLayout();
}

SheetGrid frmMaschera::grid() const
{
    SheetGrid sheet;
    for (int e = 0; e < kSheetExercises; ++e)
        for (int r = 0; r < kSheetRows; ++r)
            for (int f = 0; f < kSheetFields; ++f)
                sheet.cells[size_t(e)][size_t(r)][size_t(f)]
                    = Text[size_t(kSheetFields * e + f)][size_t(r)]->text();
    return sheet;
}

void frmMaschera::showGrid(const SheetGrid &sheet)
{
    // Only the boxes whose text changes are written: setting a box's text, even the same one,
    // moves its cursor to the end and empties its undo history.
    for (int e = 0; e < kSheetExercises; ++e)
        for (int r = 0; r < kSheetRows; ++r)
            for (int f = 0; f < kSheetFields; ++f) {
                QLineEdit *box = Text[size_t(kSheetFields * e + f)][size_t(r)];
                const QString &text = sheet.cells[size_t(e)][size_t(r)][size_t(f)];
                if (box->text() != text)
                    box->setText(text);
            }
}

void frmMaschera::fill(int exercise, SheetOperation operation)
{
    SheetGrid sheet = grid();
    fillExercise(sheet, exercise, operation, program.services().random);
    showGrid(sheet);
}

void frmMaschera::Command1_Click(int index)
{
    fill(index, SheetOperation::Piu);
}

void frmMaschera::Command2_Click(int index)
{
    fill(index, SheetOperation::Meno);
}

void frmMaschera::Command3_Click(int index)
{
    fill(index, SheetOperation::Per);
}

void frmMaschera::Command4_Click(int index)
{
    fill(index, SheetOperation::Diviso);
}

void frmMaschera::cmdSalva_Click(int index)
{
    if (index == 1)
        salvaScheda();
    else
        caricaScheda();
}

void frmMaschera::salvaScheda()
{
    const SheetGrid sheet = grid();
    MessageBox &messages = program.services().messages;
    // Replaced whole or not at all: a failed write leaves the sheet saved before.
    if (!program.services().files.replace(kFileName, serializeSheet(sheet))) {
        messages.show(sheetmessages::saveFailed());
        return;
    }
    // Saved as typed all the same: the teacher may mean to finish the file elsewhere.
    const QList<UnreadableRow> problems = unreadableRows(sheet);
    if (!problems.isEmpty())
        messages.show(sheetmessages::unreadableRows(problems));
}

void frmMaschera::caricaScheda()
{
    MessageBox &messages = program.services().messages;
    const auto bytes = program.services().files.readHead(kFileName, kReadLimit);
    if (!bytes) {
        messages.show(sheetmessages::cannotLoad());
        return;
    }
    SheetLoad load = parseSheet(*bytes);
    stopAtOverlongRows(load);
    SheetGrid sheet = grid();
    applyLoad(sheet, load);
    showGrid(sheet);
    const QString stopped = sheetmessages::loadStopped(load);
    if (!stopped.isEmpty())
        messages.show(stopped);
}
