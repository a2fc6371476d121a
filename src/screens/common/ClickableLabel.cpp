#include "screens/common/ClickableLabel.h"

#include "screens/common/KeyboardFocus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

// What a screen reader is told of a clickable label: its text, as for any label, and a press
// action. One that takes the focus is a button to the reader; the others stay text.
class AccessibleClickableLabel : public QAccessibleWidget
{
public:
    explicit AccessibleClickableLabel(ClickableLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    // Asked each time: the screen may let the label take the focus after it was made.
    QAccessible::Role role() const override
    {
        return widget()->focusPolicy() == Qt::NoFocus ? QAccessible::StaticText
                                                      : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        // Its own text, not the title of the frame it stands in.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const ClickableLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // The press may close the screen: it runs once the reader's request has been answered.
        QPointer<ClickableLabel> label = static_cast<ClickableLabel *>(widget());
        if (label && label->isEnabled())
            QMetaObject::invokeMethod(
                label, [label] { label->press(); }, Qt::QueuedConnection);
    }
};

QAccessibleInterface *accessibleClickableLabel(const QString &className, QObject *object)
{
    if (className == QLatin1String("ClickableLabel"))
        return new AccessibleClickableLabel(static_cast<ClickableLabel *>(object));
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleClickableLabel);
        return true;
    }();
    (void)installed;
}

void ClickableLabel::press()
{
    // The handlers may free the label: nothing touches it after they ran.
    QPointer<ClickableLabel> self(this);
    emit pressed();
    if (self)
        emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    if (!pressesFocusedControl(event->key())) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    press();
}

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
