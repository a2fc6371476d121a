#pragma once

#include "worksheets/SheetFile.h"

#include <QString>

// What the sheet editor tells the teacher about "Esercizio.dat".
namespace sheetmessages {

// The file could not be written; the one saved before, if any, is as it was.
QString saveFailed();
// The sheet was saved, but these rows will not load back as they were typed.
QString unreadableRows(const QList<worksheets::UnreadableRow> &rows);
// There is no file to load, or it cannot be read.
QString cannotLoad();
// How a load ended, or an empty text when it read the whole sheet.
QString loadStopped(const worksheets::SheetLoad &load);

} // namespace sheetmessages
