/*
 * Lets the user pick one of seven operation sets by clicking labels inside a cyan frame.
 * controlTable describes the controls. The constructor builds them, wires each label to its own
 * handler, and then reads and clears the shared flag stato.teacherChoosesOperations. While that
 * flag was set at opening, every click goes through teacherChose, which stores the set number,
 * marks only the clicked label red and emits the set's title. Otherwise each handler stores the
 * set number in stato, and the first three also store a name. A press on the form's background
 * takes the same path as Command1_Click.
 */
#include "screens/info/FrmImpostazioni.h"

#include "core/OperationSets.h"
#include "screens/common/ClickableLabel.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"

#include <utility>

namespace {

// Design size handed to ClosableScreen along with the caption and the light cyan background. The
// close button's left, 2265, is (7410 − 2880) / 2, which centres it on this width.
constexpr double kWidth = 7410;
constexpr double kHeight = 5760;

using R = ControlRow;

// One clickable option inside Frame1. A left of 480 and a width of 5970 leave 480 on each side of
// the 6930-wide frame. Callers step top by 480, so each 360-high label has 120 free below it.
ControlRow choice(const char *name, ControlBinding bind, int top, const char *caption)
{
    return {.name = name,
            .bind = bind,
            .kind = R::ClickLabel,
            .parent = "Frame1",
            .left = 480,
            .top = top,
            .width = 5970,
            .height = 360,
            .caption = caption,
            .points = 12,
            .bold = true,
            .fore = rgb::Blue};
}

} // namespace

std::span<const ControlRow> FrmImpostazioni::controlTable()
{
    using F = FrmImpostazioni;
    // clang-format off
    static const ControlRow rows[] = {
        {.name = "Frame1", .kind = R::Frame, .left = 240, .top = 120, .width = 6930, .height = 4440,
         .back = rgb::Cyan},
        {.name = "Label9", .parent = "Frame1", .left = 120, .top = 240, .width = 6690, .height = 360,
         .caption = "CLICCA SULL'OPERAZIONE CHE VUYOI SCEGLIERE", .points = 12, .bold = true,
         .fore = rgb::Purple, .align = align::Centre},
        choice("Label1", bindTo<&F::Label1>, 840, "ADDIZIONI"),
        choice("Label2", bindTo<&F::Label2>, 1320, "SOTTRAZIONI"),
        choice("Label3", bindTo<&F::Label3>, 1800, "ADDIZIONI  - SOTTRAZIONI"),
        choice("Label4", bindTo<&F::Label4>, 2280, "MOLTIPLICAZIONI"),
        choice("Label5", bindTo<&F::Label5>, 2760, "DIVISIONI"),
        choice("Label6", bindTo<&F::Label6>, 3240, "MOLTIPLICAZIONI  DIVISIONI"),
        choice("Label7", bindTo<&F::Label7>, 3720, "LE QUATTRO OPERAZIONI"),
        closeButton(2265, 4800, 2880, 600),
    };
    // clang-format on
    return rows;
}

FrmImpostazioni::FrmImpostazioni(Program &runningProgram)
    : ClosableScreen(
        runningProgram,
        {"FrmImpostazioni", "SCALA  DI  VALUTAZIONE", {kWidth, kHeight}, rgb::LightCyan})
{
    // Must come before the loop below, which uses the seven label pointers; they start as nullptr
    // and the rows' bindTo entries name them.
    buildWithClose(controlTable());
    // Pairs each label with its own handler, so connecting and setting the cursor is written once
    // for all seven.
    const std::array<std::pair<ClickableLabel *, void (FrmImpostazioni::*)()>, 7> handlers{{
        {Label1, &FrmImpostazioni::Label1_Click},
        {Label2, &FrmImpostazioni::Label2_Click},
        {Label3, &FrmImpostazioni::Label3_Click},
        {Label4, &FrmImpostazioni::Label4_Click},
        {Label5, &FrmImpostazioni::Label5_Click},
        {Label6, &FrmImpostazioni::Label6_Click},
        {Label7, &FrmImpostazioni::Label7_Click},
    }};
    for (const auto &[label, handler] : handlers) {
        connect(label, &ClickableLabel::clicked, this, handler);
        label->setCursor(Qt::PointingHandCursor);
    }
    // Runs after the handlers and cursors are in place, once every control has been built.
    recordLayout();
    // Only the opening the teacher's menu asked for behaves as the teacher's choice.
    teacher_ = std::exchange(stato.teacherChoosesOperations, false);
}

// Recolours all seven labels on every call, so after repeated choices exactly one label is red.
// The title is emitted only when operationSetTitle returns a value.
void FrmImpostazioni::teacherChose(int set, ClickableLabel *label)
{
    stato.tipoOperazioni = int16_t(set);
    for (ClickableLabel *l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7})
        setForeColor(l, l == label ? rgb::Red : rgb::Blue);
    if (const auto title = operationSetTitle(set))
        emit program.operationTitleChanged(*title);
}

// The handlers differ on purpose: only the first shows its choice on the start screen, and only
// the first three rename the operation set (a caption; the settings file keeps its name).

void FrmImpostazioni::Label1_Click()
{
    // Returning the void call ends the handler, so the ordinary path below is skipped in teacher
    // mode.
    if (teacher_)
        return teacherChose(1, Label1);
    stato.tipoOperazioni = 1;
    stato.nomeOperazione = QStringLiteral("  ADDIZIONI");
    // The name is emitted first and the set's title, if any, second, so a listener receives the
    // title last. Only Label1 turns red here; the other labels keep their colour.
    emit program.operationTitleChanged(stato.nomeOperazione);
    setForeColor(Label1, rgb::Red);
    if (const auto title = operationSetTitle(stato.tipoOperazioni))
        emit program.operationTitleChanged(*title);
}

void FrmImpostazioni::Label2_Click()
{
    if (teacher_)
        return teacherChose(2, Label2);
    // Sets 2 and 3 store a name but emit nothing. Sets 4 to 7 store only the number.
    stato.tipoOperazioni = 2;
    stato.nomeOperazione = QStringLiteral("  SOT");
}

void FrmImpostazioni::Label3_Click()
{
    if (teacher_)
        return teacherChose(3, Label3);
    stato.tipoOperazioni = 3;
    stato.nomeOperazione = QStringLiteral("  ADD SOTT");
}

void FrmImpostazioni::Label4_Click()
{
    if (teacher_)
        return teacherChose(4, Label4);
    stato.tipoOperazioni = 4;
}

void FrmImpostazioni::Label5_Click()
{
    if (teacher_)
        return teacherChose(5, Label5);
    stato.tipoOperazioni = 5;
}

void FrmImpostazioni::Label6_Click()
{
    if (teacher_)
        return teacherChose(6, Label6);
    stato.tipoOperazioni = 6;
}

void FrmImpostazioni::Label7_Click()
{
    if (teacher_)
        return teacherChose(7, Label7);
    stato.tipoOperazioni = 7;
}

// A press on the background does the same as Command1_Click.
void FrmImpostazioni::backgroundPressed()
{
    Command1_Click();
}
