#include "screens/common/ClickableLabel.h"

#include <QMouseEvent>

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableFrame::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    emit clicked();
}
