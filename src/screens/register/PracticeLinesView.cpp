/*
 * Sets up the list of the chosen practice's exercises in bold 9.75-point Courier, falling back to
 * any typewriter face.
 */
#include "screens/register/PracticeLinesView.h"

PracticeLinesView::PracticeLinesView(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("lstRighe"));
    setAccessibleName(QStringLiteral("Esercizi dell'esercitazione scelta"));
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    courier.setBold(true);
    setFont(courier);
}
