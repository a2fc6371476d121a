#pragma once

#include <QString>

class MessageBox;
class Printer;
struct Stato;

namespace worksheets {

// Said when a print button is pressed before any sheet was shown on this opening of the screen.
inline constexpr char kNoSheetShown[]
    = "Nessuna scheda da stampare: visualizza prima la scheda degli alunni o quella dei docenti.";

// Which sheet goes on paper: the pupils' (exercises) or the teachers' (with the answers).
enum class SheetFor { Pupils, Teachers };

// Prints the sheet in the shared state's log, lines 1 to 60, under a line for the pupil's name
// and `heading` (the objective), which is repeated small at the foot. `sheetShown` is false
// until a sheet was shown: then nothing is printed and the user is told. Does nothing while the
// last page is still on its way; says why when it prints nothing. Leaves the shared state's
// current line where the page's last line left it.
void printWorksheet(Printer &printer, MessageBox &messages, Stato &s, const QString &heading,
                    SheetFor sheet, bool sheetShown);

} // namespace worksheets
