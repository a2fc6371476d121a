#include "screens/info/InfoScreen.h"

#include "screens/common/Program.h"

#include <QPushButton>

InfoScreen::InfoScreen(Program &runningProgram, const Look &look, std::span<const ControlRow> rows)
    : Form(runningProgram, QString::fromUtf8(look.formName), look.designClientTwips)
{
    setWindowTitle(QString::fromUtf8(look.caption));
    if (look.back >= 0)
        setBackColor(client(), look.back);
    buildControls(rows);
    connect(Command1, &QPushButton::clicked, this, &InfoScreen::Command1_Click);
    recordLayout();
}

ControlRow InfoScreen::closeButton(int left, int top, int width, int height)
{
    return {.name = "Command1",
            .bind = bindTo<&InfoScreen::Command1>,
            .kind = ControlRow::Command,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = "C h i u d i",
            .points = 12};
}

void InfoScreen::Command1_Click()
{
    program.unload(this);
}
