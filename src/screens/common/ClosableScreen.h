#pragma once

#include "screens/common/Form.h"

class QPushButton;

// A screen closed by its "C h i u d i" button (Command1): the fixed-text screens, the settings
// screen and the evaluation scale.
class ClosableScreen : public Form
{
    Q_OBJECT
public:
    struct Look
    {
        const char *formName;
        const char *caption;
        QSizeF designClientTwips;
        int back = -1; // RGB, -1 for the toolkit's default
    };

    // The row of the closing button, at its place on the screen; `back` as in Look.
    static ControlRow closeButton(int left, int top, int width, int height, int back = -1);

    // Event handlers
    void Command1_Click();

protected:
    // Names the screen and gives it its caption and colour.
    ClosableScreen(Program &runningProgram, const Look &look);
    // Builds the rows, one of which is closeButton(), and makes the button close the screen.
    // Called by the screen's own constructor, so that rows may bind the screen's own members.
    void buildWithClose(std::span<const ControlRow> rows);

private:
    QPushButton *Command1 = nullptr;
};
