#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutions()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList mono{QStringLiteral("Nimbus Mono PS"), QStringLiteral("Liberation Mono"),
                           QStringLiteral("Cousine")};
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                           QStringLiteral("Arimo")};
    QFont::insertSubstitutions(QStringLiteral("Courier"), mono);
    QFont::insertSubstitutions(QStringLiteral("Courier New"), mono);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
}
