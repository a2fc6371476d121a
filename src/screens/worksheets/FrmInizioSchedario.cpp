/*
 * Builds the worksheet intro from a control table and then connects its buttons. Command2 sets
 * stato.eserciziPerScheda to 4, 6 or 8, and Command3 sets stato.fasciaScheda to 0, 1 or 2. Each
 * highlights the pressed button among its six. "A V A N T I" only hides the screen so that the
 * choices persist, while "E S C I" unloads it, and unloading closes the backdrop and information
 * screens. The members bound in the table are used only after buildControls has run in the
 * constructor.
 */
#include "screens/worksheets/FrmInizioSchedario.h"

#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/worksheets/SampleSheetPicture.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The frame that holds everything, with a margin of the form's colour around it.
constexpr double kWidth = 12525;
// Frame1 sits at (240, 15) and is 12045 by 8085. That leaves 240 twips at either side (240 + 12045
// + 240 = 12525), 15 above and 120 below.
constexpr double kHeight = 8220;

// The counts behind "4 esercizi", "6 esercizi" and "8 esercizi", in either group.
constexpr int16_t kCounts[3] = {4, 6, 8};

// The picture is drawn at twice its design size in pixels, so that it stays sharp when the
// window grows.
constexpr QSize kPictureSize(562, 540);

using R = ControlRow;

// Indexed by index % 3, so both groups show the same three captions in the same order as kCounts.
constexpr const char *kCountCaptions[3] = {"4 esercizi", "6 esercizi", "8 esercizi"};
// These are tops within a group frame. Index 4, for example, takes row 810 in Frame2(1). With a
// button height of 615, the first two rows touch (195 + 615 = 810).
constexpr int kButtonRows[3] = {195, 810, 1440};

// A count or range button at row `i` of the frame of its group.
// clang-format off
constexpr R groupButton(const char *name, ControlBinding bind, int index, int left, int width,
                        const char *caption)
{
    // Indices 0 to 2 go in the TIPO 1 frame and 3 to 5 in TIPO 2. Within a frame, index % 3
    // chooses the row.
    return {.name = name, .index = index, .bind = bind, .kind = R::Command,
            .parent = index < 3 ? "Frame2(0)" : "Frame2(1)", .group = "choices", .left = left,
            .top = kButtonRows[index % 3], .width = width, .height = 615, .caption = caption,
            .font = "MS Sans Serif", .points = 13.5, .bold = true, .back = rgb::Orange};
}
// clang-format on
constexpr R countButton(ControlBinding bind, int index)
{
    // Count buttons span 30 to 3480 of the frame, and range buttons span 3510 to 7065, inside the
    // frame's 7125 width.
    return groupButton("Command2", bind, index, 30, 3450, kCountCaptions[index % 3]);
}
constexpr R rangeButton(ControlBinding bind, int index, const char *caption)
{
    return groupButton("Command3", bind, index, 3510, 3555, caption);
}

// Gives every button of a group the normal colour and the pressed one the highlight.
template<std::size_t N>
void highlight(const std::array<QPushButton *, N> &buttons, int pressed)
{
    // `pressed` is an index over all six buttons. Pressing a button in one frame therefore also
    // clears the highlight in the other, and only one of the six is ever highlighted.
    for (std::size_t i = 0; i < N; ++i)
        setBackColor(buttons[i], int(i) == pressed ? rgb::Salmon : rgb::Orange);
}

} // namespace

std::span<const ControlRow> FrmInizioSchedario::controlTable()
{
    using S = FrmInizioSchedario;
    // Each row names its index, and bindTo places the widget at that slot of Command2 or Command3.
    constexpr ControlBinding counts = bindTo<&S::Command2>;
    constexpr ControlBinding ranges = bindTo<&S::Command3>;
    // clang-format off
    static const ControlRow rows[] = {
        {.name = "Frame1", .bind = bindTo<&S::Frame1>, .kind = R::Frame, .left = 240, .top = 15,
         .width = 12045, .height = 8085, .back = rgb::LightOrange},
        // The two rectangles around the title.
        {.name = "Shape1", .bind = bindTo<&S::Shape1>, .parent = "Frame1", .left = 600, .top = 165, .width = 11130,
         .height = 1590},
        {.name = "Shape2", .bind = bindTo<&S::Shape2>, .parent = "Frame1", .left = 660, .top = 225, .width = 11010,
         .height = 1470},
        {.name = "Label1", .parent = "Frame1", .left = 720, .top = 315, .width = 10890,
         .height = 1350, .caption = "SCHEDARIO OP.1 e 2", .points = 36, .bold = true,
         .fore = rgb::DarkRed, .align = align::TopCentre},
        {.name = "Label6", .index = 2, .bind = bindTo<&S::Label6>, .parent = "Frame1",
         .group = "title lines", .left = 1875, .top = 1260, .width = 8205, .height = 375,
         .caption = " SCHEDE CON OPERAZIONI IN  RIGA CON NUMERI INTERI", .points = 20.25,
         .bold = true, .fore = rgb::DarkRed},
        {.name = "Label6", .index = 0, .bind = bindTo<&S::Label6>, .parent = "Frame1",
         .group = "title lines", .left = 10485, .top = 255, .width = 915, .height = 330,
         .caption = "Vers", .font = "MS Sans Serif", .points = 9.75, .bold = true,
         .fore = rgb::Navy, .align = align::Centre},
        {.name = "Label6", .index = 1, .bind = bindTo<&S::Label6>, .parent = "Frame1",
         .group = "title lines", .left = 10485, .top = 1350, .width = 915, .height = 330,
         .caption = "MOUSE", .font = "MS Sans Serif", .points = 9.75, .bold = true,
         .fore = rgb::Navy, .align = align::Centre},
        {.name = "Image1", .bind = bindTo<&S::Image1>, .parent = "Frame1", .left = 210,
         .top = 3000, .width = 4215, .height = 4050},
        {.name = "Frame2", .index = 0, .bind = bindTo<&S::Frame2>, .kind = R::Frame,
         .parent = "Frame1", .left = 4575, .top = 2205, .width = 7125, .height = 2190,
         .caption = "TIPO 1", .bold = true, .back = rgb::White},
        {.name = "Frame2", .index = 1, .bind = bindTo<&S::Frame2>, .kind = R::Frame,
         .parent = "Frame1", .left = 4575, .top = 4485, .width = 7125, .height = 2190,
         .caption = "TIPO 2", .bold = true, .back = rgb::Pink},
        countButton(counts, 0), countButton(counts, 1), countButton(counts, 2),
        rangeButton(ranges, 0, "num. max   0 - 30"), rangeButton(ranges, 1, "num. max  30 - 60"),
        rangeButton(ranges, 2, "num. max   0 - 99"),
        countButton(counts, 3), countButton(counts, 4), countButton(counts, 5),
        rangeButton(ranges, 3, "num. max   0 - 30"), rangeButton(ranges, 4, "num. max  30 - 60"),
        rangeButton(ranges, 5, "num. max   0 - 90"),
        {.name = "Command1", .index = 0, .bind = bindTo<&S::Command1>, .kind = R::Command,
         .parent = "Frame1", .group = "commands", .left = 4605, .top = 6810, .width = 3435,
         .height = 615, .caption = "A V A N T I", .font = "MS Sans Serif", .points = 18,
         .bold = true, .back = rgb::Orange},
        {.name = "Command1", .index = 1, .bind = bindTo<&S::Command1>, .kind = R::Command,
         .parent = "Frame1", .group = "commands", .left = 8250, .top = 6810, .width = 3420,
         .height = 615, .caption = "E S C I", .font = "MS Sans Serif", .points = 18, .bold = true,
         .back = rgb::Orange},
        {.name = "Label5", .parent = "Frame1", .left = 480, .top = 7590, .width = 11445,
         .height = 495, .caption = "Il nuovo software di Velmaro", .points = 18, .bold = true,
         .fore = rgb::DarkRed, .back = rgb::Cyan, .align = align::Centre},
    };
    // clang-format on
    return rows;
}

FrmInizioSchedario::FrmInizioSchedario(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("FrmInizioSchedario"), QSizeF(kWidth, kHeight))
{
    setWindowTitle(QStringLiteral("     STAMPA SCHEDE"));
    setBackColor(client(), rgb::LightOrange);
    buildControls(controlTable());
    // The two boxed labels are nested 60 twips apart on each side. Shape1 spans 600 to 11730 and
    // Shape2 spans 660 to 11670, which draws a double outline around the title.
    for (QLabel *rectangle : {Shape1, Shape2}) {
        rectangle->setFrameShape(QFrame::Box);
        rectangle->setLineWidth(2);
    }
    // Scaled contents let the 562 by 540 picture fill Image1 at whatever size the layout gives it.
    Image1->setPixmap(sampleSheetPicture(kPictureSize));
    Image1->setScaledContents(true);
    Image1->setAccessibleDescription(
        QStringLiteral("Esempio di scheda: otto esercizi di dieci righe con i tasti + - x :"));
    // `i` is captured by value, so each button calls its handler with its own index.
    for (int i = 0; i < 2; ++i)
        connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    // Each of the six count and range buttons is connected the same way, with indices 0 to 5
    // across both frames.
    for (int i = 0; i < 6; ++i) {
        connect(Command2[size_t(i)], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
        connect(Command3[size_t(i)], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    }
    buildMenus();

    // Load step
    stato.eserciziPerScheda = 8;
    // Replaces the "Vers" caption from the table with the version text.
    Label6[0]->setText(QStringLiteral("1.1"));
    // Called last, once every control has its final text and picture.
    recordLayout();
}

void FrmInizioSchedario::buildMenus()
{
    // A single action placed directly on the menu bar, with no dropdown menu.
    QAction *mnuInfo1 = menuBar()->addAction(QStringLiteral("Informazioni"));
    mnuInfo1->setObjectName(QStringLiteral("mnuInfo1"));
    connect(mnuInfo1, &QAction::triggered, this, &FrmInizioSchedario::mnuInfo1_Click);
}

void FrmInizioSchedario::Command1_Click(int index)
{
    // Index 0 is "A V A N T I" and index 1 is "E S C I".
    if (index == 0) {
        // Put away, choices kept: opening the intro again shows it as it was.
        program.hide(kId);
        return;
    }
    // Unloading brings Form_Unload, which closes the companion screens.
    program.unload(this);
}

void FrmInizioSchedario::Command2_Click(int index)
{
    // Index 0 to 5 maps by position within its frame. Index 5, for example, gives kCounts[2] = 8.
    // Which frame was pressed is not stored: both frames write the same field.
    stato.eserciziPerScheda = kCounts[index % 3];
    highlight(Command2, index);
}

void FrmInizioSchedario::Command3_Click(int index)
{
    // Position within the frame again, so index 4 gives 1 and index 0 gives 0.
    stato.fasciaScheda = int16_t(index % 3);
    highlight(Command3, index);
}

void FrmInizioSchedario::mnuInfo1_Click()
{
    program.show(ScreenId::Informazioni, true);
}

void FrmInizioSchedario::Form_Unload()
{
    closeCompanions();
}

// Informazioni is in this list because mnuInfo1 opens it from this screen.
void FrmInizioSchedario::closeCompanions()
{
    // Whichever of them are open; the intro itself is on its way out already.
    for (ScreenId id :
         {ScreenId::Sfondo, ScreenId::Autore, ScreenId::Istruzioni2, ScreenId::Informazioni})
        program.unload(id);
}
