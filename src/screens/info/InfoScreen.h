#pragma once

#include "screens/common/Form.h"

class QPushButton;

// A screen of fixed texts closed by its "C h i u d i" button. Its labels come from its control
// table, so that every opening (a fresh load) shows them as designed.
class InfoScreen : public Form
{
    Q_OBJECT
public:
    // Event handlers
    void Command1_Click();

protected:
    struct Look
    {
        const char *formName;
        const char *caption;
        QSizeF designClientTwips;
        int back = -1; // RGB, -1 for the toolkit's default
    };
    InfoScreen(Program &runningProgram, const Look &look, std::span<const ControlRow> rows);

    // The row of the closing button, at its place on the screen.
    static ControlRow closeButton(int left, int top, int width, int height);

private:
    QPushButton *Command1 = nullptr;
};
