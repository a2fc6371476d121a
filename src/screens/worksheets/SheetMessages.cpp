/*
 * Builds the Italian texts the sheet editor shows about Esercizio.dat: a failed save, saved rows
 * that will not load back the same, a file that cannot be read, and how a load stopped. keptRows
 * adds to a stopped load's text what became of the grid rows, choosing between none, one and
 * several by rowsRead.
 */
#include "screens/worksheets/SheetMessages.h"

using namespace worksheets;
using namespace Qt::StringLiterals;

namespace sheetmessages {

namespace {

// What happened to the rows of the grid after a load that stopped at line `line`.
QString keptRows(const SheetLoad &load)
{
    // With 0 rows nothing was loaded. With 1 or more, the rows after those read keep what they
    // held.
    if (load.rowsRead == 0)
        return u"La scheda non è stata caricata."_s;
    if (load.rowsRead == 1)
        return u"È stata caricata solo la prima riga; le altre righe non sono cambiate."_s;
    return u"Sono state caricate solo le prime %1 righe; le altre righe non sono cambiate."_s.arg(
        load.rowsRead);
}

} // namespace

QString saveFailed()
{
    return u"Non è stato possibile scrivere il file Esercizio.dat: la scheda non è stata "
           u"salvata. Se il file c'era già, è rimasto com'era."_s;
}

QString unreadableRows(const QList<UnreadableRow> &rows)
{
    QString text = u"La scheda è stata salvata così come è scritta, ma queste righe non si "
                   u"potranno ricaricare uguali (ogni riga deve avere un solo segno di "
                   u"operazione, + - x oppure :, seguito dal segno =):"_s;
    for (const UnreadableRow &row : rows)
        text += u"\nEsercizio n.%1, riga %2"_s.arg(row.exercise + 1).arg(row.row + 1);
    return text;
}

QString cannotLoad()
{
    return u"Il file Esercizio.dat non c'è o non si può leggere: la scheda non è stata "
           u"caricata."_s;
}

QString loadStopped(const SheetLoad &load)
{
    switch (load.stop) {
    case SheetLoadStop::None:
        return {};
    case SheetLoadStop::BadLine:
        // stopLine names the line that could not be read, and keptRows then tells how many rows
        // came in before it.
        return u"La riga %1 del file Esercizio.dat non si può leggere. "_s.arg(load.stopLine)
            + keptRows(load);
    case SheetLoadStop::MissingLine:
        // A file that ends before its first line is reported as empty, not as short.
        if (load.rowsRead == 0)
            return u"Il file Esercizio.dat è vuoto: la scheda non è stata caricata."_s;
        if (load.rowsRead == 1)
            return u"Il file Esercizio.dat ha solo una riga invece di 10. "_s + keptRows(load);
        return u"Il file Esercizio.dat ha solo %1 righe invece di 10. "_s.arg(load.rowsRead)
            + keptRows(load);
    case SheetLoadStop::ExtraLines:
        return u"Il file Esercizio.dat ha più di 10 righe: sono state caricate le prime 10, il "
               u"resto non è stato letto."_s;
    }
    // Reached only for a stop value outside the four cases, which gets no text.
    return {};
}

} // namespace sheetmessages
