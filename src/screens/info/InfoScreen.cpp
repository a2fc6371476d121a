#include "screens/info/InfoScreen.h"

InfoScreen::InfoScreen(Program &runningProgram, const Page &page)
    : ClosableScreen(runningProgram, page.look)
{
    buildWithClose(page.rows);
    // Composed afresh at every opening: each one is a new load from the page's rows.
    recordLayout();
}
