/*
 * Marks which choice in a column is chosen. It keeps views of the form's button and strip arrays,
 * not copies, and both are indexed by the same position, so the strips must be at least as many as
 * the buttons. mark recolours one pair and sets their screen-reader description. choose clears
 * every pair and then marks one, and showOnly shows one group and hides the rest.
 */
#include "screens/common/ChoiceMarks.h"

#include "screens/common/ControlTable.h"
#include "screens/common/Palette.h"
#include "screens/common/PushOptionButton.h"
#include "screens/common/Unnamed.h"

#include <QLabel>

ChoiceMarks::ChoiceMarks(std::span<PushOptionButton *const> choices,
                         std::span<QLabel *const> markers, QString chosenDescription)
    : choices_(choices)
    , markers_(markers)
    , chosenDescription_(std::move(chosenDescription))
{ }

void ChoiceMarks::mark(int index, bool chosen)
{
    PushOptionButton *choice = choices_[std::size_t(index)];
    QLabel *marker = markers_[std::size_t(index)];
    setBackColor(marker, chosen ? rgb::Red : rgb::LightYellow);
    choice->setTextColor(QColor(chosen ? rgb::Red : rgb::DarkBlue));
    // The red colour alone tells nothing to a screen reader.
    const QString description = chosen ? chosenDescription_ : QString();
    choice->setAccessibleDescription(description);
    marker->setAccessibleDescription(description);
}

void ChoiceMarks::unnameMarkers()
{
    for (QLabel *marker : markers_)
        setNoAccessibleName(marker);
}

void ChoiceMarks::clear()
{
    for (std::size_t i = 0; i < choices_.size(); ++i)
        mark(int(i), false);
}

void ChoiceMarks::choose(int index)
{
    clear();
    // Raised first, so that the chosen strip is drawn over its neighbours.
    markers_[std::size_t(index)]->raise();
    mark(index, true);
}

void ChoiceMarks::showOnly(int first, int count)
{
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        // Example: first 3 and count 3 show indices 3, 4 and 5; the shown ones are raised above
        // the hidden group.
        const bool front = int(i) >= first && int(i) < first + count;
        choices_[i]->setVisible(front);
        markers_[i]->setVisible(front);
        if (front) {
            choices_[i]->raise();
            markers_[i]->raise();
        }
    }
}
