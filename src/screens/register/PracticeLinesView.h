#pragma once

#include <QListWidget>

// The exercises of the practice chosen, a log line each, exactly as recorded and in the
// printout's font, so that their columns stand as they were printed.
class PracticeLinesView : public QListWidget
{
public:
    explicit PracticeLinesView(QWidget *parent);
};
