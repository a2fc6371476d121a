#pragma once

#include <QString>
#include <QStringList>

class MessageBox;
class Printer;
struct Stato;

// The printed page of the exercises done: a heading with the pupil's name (or a line to write
// it on) and the date, the log in blocks of ten, and the three blocks' total times.
// Does nothing while the last page is still on its way; says why when it prints nothing.
// Leaves the shared state's current line where the page's last line left it.
void printExerciseList(Printer &printer, MessageBox &messages, Stato &s, const QString &date);

// The log lines the printed list holds, in order, exactly as it prints them.
QStringList printedLogLines(const Stato &s);
