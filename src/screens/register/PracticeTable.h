#pragma once

#include <QTableWidget>

// A table of the register's screen: read only, a row chosen at a time, no row numbers, its
// titles and texts in bold Arial, navy on white.
class PracticeTable : public QTableWidget
{
protected:
    PracticeTable(QWidget *parent, const QString &name, const QString &accessibleName,
                  const QStringList &columns);
    // A cell's item, its text placed as `align` says.
    static QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignCenter);
    // The colour of the grade recorded as `word`; a word that is no grade shows as none.
    static QColor gradeColour(const QString &word);
};
