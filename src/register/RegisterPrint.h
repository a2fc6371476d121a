#pragma once

#include "register/RegisterTypes.h"

#include <QString>
#include <QStringList>

#include <functional>

class MessageBox;
class Printer;
struct PagePicture;

// The register's printed pages: the class table, or one pupil's history under its chart. The
// lines are set in Courier, in columns, at the largest size (up to 10 points) at which the
// widest fits across the page; what does not fit on a page goes on to further pages, each with
// the heading and the columns' names repeated.

// The columns' names and one line per pupil, as printed.
QStringList classTableLines(const ClassTable &table);
// The columns' names and one line per practice, newest first, as printed.
QStringList historyLines(const PupilHistory &history);

// The pages of `lines` (the first being the columns' names): how many lines each page holds,
// the first page having `firstPageRoom` twips less for a picture.
QList<int> linesPerPage(int lines, double lineStepTw, double firstPageRoomTw);

// Print through the printer: nothing while the last page is still on its way; a printer that
// fails drops the pages and says so.
void printClassTable(Printer &printer, MessageBox &messages, const ClassTable &table,
                     const QString &date);
// `chart` gives the picture drawn above the history on the first page (none when it is null).
void printHistory(Printer &printer, MessageBox &messages, const PupilHistory &history,
                  const QString &date, const std::function<PagePicture()> &chart);
