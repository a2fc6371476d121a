#include "results/Grades.h"

#include <cmath>

int16_t markFor(int16_t correct, int16_t prepared)
{
    if (prepared == 0)
        return 0;
    return int16_t(std::floor(double(correct) * 10.0 / double(prepared)));
}

QString gradeFor(int16_t voto)
{
    switch (voto) {
    case 10:
    case 9:
        return QStringLiteral("OTTIMO");
    case 8:
        return QStringLiteral("DISTINTO");
    case 7:
        return QStringLiteral("BUONO");
    case 6:
        return QStringLiteral("SUFFICIENTE");
    case 5:
        return QStringLiteral("SUFFICIENTE (!)");
    default:
        return QStringLiteral("Non classificato");
    }
}

bool gradePrintable(const QString &valutazione)
{
    return valutazione != QLatin1String("Non classificato");
}

QString normalName(const QString &name)
{
    QString normal = name.toLower();
    bool wordStart = true;
    for (QChar &c : normal) {
        if (wordStart)
            c = c.toUpper();
        wordStart = c == u' ' || c == u'\'' || c == u'\u2019' || c == u'-';
    }
    return normal;
}

QString tooFewExercisesMessage()
{
    return QStringLiteral("Esegui almeno %1 operazioni. ").arg(kMinimumExercises);
}
