/*
 * Base of screens closed by one button. The constructor names the form and sets its caption and
 * background. The screen's own constructor then calls buildWithClose, which builds its rows,
 * filling Command1 through the closeButton row's binding, and wires the button to unload the
 * screen.
 */
#include "screens/common/ClosableScreen.h"

#include "screens/common/Program.h"

#include <QPushButton>

ClosableScreen::ClosableScreen(Program &runningProgram, const Look &look)
    : Form(runningProgram, QString::fromUtf8(look.formName), look.designClientTwips)
{
    setWindowTitle(QString::fromUtf8(look.caption));
    // Before the controls: they take their colours from the client area when they are built.
    if (look.back >= 0)
        setBackColor(client(), look.back);
}

void ClosableScreen::buildWithClose(std::span<const ControlRow> rows)
{
    buildControls(rows);
    // Command1 is only set while the rows are built, so the connection must come after
    // buildControls.
    connect(Command1, &QPushButton::clicked, this, &ClosableScreen::Command1_Click);
}

ControlRow ClosableScreen::closeButton(int left, int top, int width, int height, int back)
{
    return {.name = "Command1",
            .bind = bindTo<&ClosableScreen::Command1>,
            .kind = ControlRow::Command,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = "C h i u d i",
            .points = 12,
            .back = back};
}

void ClosableScreen::Command1_Click()
{
    // Closing goes through the running program, not by closing the window itself.
    program.unload(this);
}
