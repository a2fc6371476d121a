/*
 * Drops every double-click event a button receives; the filter is parented to the button, so Qt
 * deletes it along with the button.
 */
#include "screens/common/OncePerDoubleClick.h"

#include <QAbstractButton>
#include <QEvent>

namespace {

class DoubleClickEater : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::MouseButtonDblClick;
    }
};

} // namespace

void actOncePerDoubleClick(QAbstractButton *button)
{
    button->installEventFilter(new DoubleClickEater(button));
}
