#pragma once

// Finding a screen's controls by their object names, for tests, picture tools and benchmarks.

#include "screens/common/PushOptionButton.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

// The control of that name on a form, or a clear failure.
template<class W = QWidget>
W *controlOf(const QWidget *form, const QString &name)
{
    W *w = form ? form->findChild<W *>(name) : nullptr;
    if (!w)
        qFatal("no control named '%s' of the expected kind on %s", qPrintable(name),
               form ? qPrintable(form->objectName()) : "(no form)");
    return w;
}

inline QLabel *label(QWidget *f, const QString &name)
{
    return controlOf<QLabel>(f, name);
}
inline PushOptionButton *button(QWidget *f, const QString &name)
{
    return controlOf<PushOptionButton>(f, name);
}

// A left press on the middle of a control, and a whole click there, as the pupil's.
inline void pressOn(QWidget *w)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}
inline void clickOn(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}
