#pragma once

#include <QString>

#include <span>

class PushOptionButton;
class QLabel;

// A column of push-style choices, each with its colour strip at its right, of which at most one
// is chosen: the chosen caption and strip turn red, and a screen reader is told which one it is.
// The start screen and the worksheet screen mark their objectives and levels with it.
class ChoiceMarks
{
public:
    // The spans are the form's own arrays: they are read at every call, so they may be filled
    // after the marks are made.
    ChoiceMarks(std::span<PushOptionButton *const> choices, std::span<QLabel *const> markers,
                QString chosenDescription);

    // The strips are colour only: a screen reader gives them no name, only the description.
    void unnameMarkers();
    // Every choice back to not chosen.
    void clear();
    // Clears the others and marks `index`, its strip in front of its neighbours.
    void choose(int index);
    // Shows the `count` choices from `first` and hides the others: a group stacked behind
    // another is not reached by Tab or by a screen reader.
    void showOnly(int first, int count);

    static QString objectiveChosen() { return QStringLiteral("Obiettivo scelto"); }
    static QString levelChosen() { return QStringLiteral("Livello scelto"); }

private:
    void mark(int index, bool chosen);

    std::span<PushOptionButton *const> choices_;
    std::span<QLabel *const> markers_;
    QString chosenDescription_;
};
