/*
 * Runs the worksheet test class with a console application, without a GUI.
 */
#include "WorksheetsTest.h"

QTEST_GUILESS_MAIN(TestWorksheets)
