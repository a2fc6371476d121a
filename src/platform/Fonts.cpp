/*
 * Registers Qt font substitutions once per run, so that requests for Courier, Courier New, Arial,
 * Arial Narrow and MS Sans Serif fall back to metric-compatible families when those are installed.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutions()
{
    // Later calls return at once, so each family has its substitutes inserted only once.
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
    // The narrow face the screens fall back to for captions that are too long for their button.
    QFont::insertSubstitutions(
        QStringLiteral("Arial Narrow"),
        {QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Liberation Sans Narrow")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
}
