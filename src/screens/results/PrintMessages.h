#pragma once

#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "screens/common/Program.h"

// Messages of the results screens' printing.
inline constexpr char kTooFewExercises[] = "Esegui almeno 10 operazioni. ";
inline constexpr char kNoCourier[] = "Devi installare il font Courier o il font Courier New";
inline constexpr char kPrinterFailed[] = "Errore della stampante: la pagina non è stata stampata.";

// The printer failed half-way: drop the page and say so; the screen goes on.
inline void abandonPage(Program &program)
{
    program.services().printer.abortDoc();
    program.services().messages.show(QString::fromUtf8(kPrinterFailed));
}
