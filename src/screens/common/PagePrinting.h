#pragma once

#include <QString>

class Printer;
class Program;

// What every printing screen shares: the font check and the messages of a page not printed.
inline constexpr char kNoCourier[] = "Devi installare il font Courier o il font Courier New";
inline constexpr char kPrinterFailed[] = "Errore della stampante: la pagina non è stata stampata.";

// The first of the printer's fonts named exactly "Courier" or "Courier New", or an empty text.
QString findCourier(Printer &printer);

// The printer failed half-way: drop the page and say so; the screen goes on.
void abandonPage(Program &program);
