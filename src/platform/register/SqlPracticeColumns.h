#pragma once

#include "register/RegisterTypes.h"

#include <QList>
#include <QString>

#include <initializer_list>

class QSqlQuery;
struct PracticeColumn;

// The columns of the practices table a reading selects, and a practice read back from a row of
// it. Every column is written and read as its one row in the table of a practice's columns
// (SqlPracticeColumns.cpp), so the select list, the insert and the reading always agree.
class PracticeColumns
{
public:
    // Every column: a practice read whole, but for its log lines.
    static const PracticeColumns &all();
    // Only the columns named, in this order; a name the table lacks is a fault of the program.
    PracticeColumns(std::initializer_list<const char *> names);

    // "id, pupil_id, …", for a SELECT.
    const QString &list() const { return list_; }
    // The practice of the query's current row, selected with list(); fields not read keep
    // their defaults.
    PracticeRecord at(const QSqlQuery &query) const;

private:
    PracticeColumns() = default;
    QList<const PracticeColumn *> columns_;
    QString list_;
};

// "INSERT INTO practices (…) VALUES (?, …)" of every column, and the practice's values bound to
// it in that order.
QString practiceInsert();
void bindPractice(QSqlQuery &query, const PracticeRecord &practice);
