/*
 * Runs the TestGeneration slots without a GUI application.
 */
#include "GenerationTest.h"

QTEST_GUILESS_MAIN(TestGeneration)
