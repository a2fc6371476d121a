/*
 * Marks chosen widgets so assistive technology reads them without a name: setNoAccessibleName sets
 * a dynamic property on the widget, and a factory installed once for the application answers each
 * marked widget with a StaticText interface whose Name is empty, every other text coming from
 * QAccessibleWidget.
 */
#include "screens/common/Unnamed.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr const char *kUnnamed = "operazioniUnnamed";

class UnnamedAccessible : public QAccessibleWidget
{
public:
    explicit UnnamedAccessible(QWidget *w)
        : QAccessibleWidget(w, QAccessible::StaticText)
    { }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *unnamedFactory(const QString &, QObject *object)
{
    // Unmarked objects get no interface here, so Qt builds their usual one.
    if (object && object->isWidgetType() && object->property(kUnnamed).toBool())
        return new UnnamedAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void setNoAccessibleName(QWidget *w)
{
    // The static initialiser installs the factory on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(unnamedFactory);
        return true;
    }();
    (void)installed;
    w->setProperty(kUnnamed, true);
}
