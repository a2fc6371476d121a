/*
 * Keeps the rules for pupils' names. Typed text goes through normalisedName first; nameRefusal
 * then checks the name on its own, and refusalToAdd and refusalToRename add the class-wide checks,
 * a full class and a clash with another pupil's name, which sameNameIn finds by comparing
 * case-folded keys. None of these functions normalises, so callers pass text already normalised.
 */
#include "register/RegisterNames.h"

QString normalisedName(const QString &typed)
{
    // Composing before simplifying means tabs, newlines and runs of blanks all become single
    // spaces, with none left at either end.
    return typed.normalized(QString::NormalizationForm_C).simplified();
}

QString nameKey(const QString &normalised)
{
    // "Rossi" and "ROSSI" get the same key, so only one of them can be in the class.
    return normalised.toCaseFolded();
}

int nameLength(const QString &normalised)
{
    // Counts code points, not UTF-16 units: a character outside the basic plane counts once, and a
    // composed "è" counts once.
    return int(normalised.toUcs4().size());
}

std::optional<QString> nameRefusal(const QString &normalised)
{
    if (normalised.isEmpty())
        return QStringLiteral("Scrivere il nome dell'alunno.");
    if (nameLength(normalised) > kMaxNameLength)
        return QStringLiteral("Il nome è troppo lungo: al massimo %1 caratteri.")
            .arg(kMaxNameLength);
    for (const QChar c : normalised) {
        // Blanks are already single spaces; any other control character would print as nothing.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QStringLiteral("Il nome contiene un carattere che non si può scrivere.");
    }
    return std::nullopt;
}

namespace {

std::optional<QString> sameNameIn(const QString &normalised, const QList<Pupil> &inClass,
                                  qint64 except)
{
    const QString key = nameKey(normalised);
    for (const Pupil &p : inClass) {
        // Pupils no longer in the class are skipped, so their names can be given again; `except`
        // skips the pupil being renamed, so changing only the case of a name is allowed.
        if (p.id != except && p.inClass && nameKey(p.name) == key)
            return QStringLiteral("Nella classe c'è già un alunno di nome %1.").arg(p.name);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> refusalToAdd(const QString &normalised, const QList<Pupil> &inClass)
{
    if (auto why = nameRefusal(normalised))
        return why;
    // Only pupils still in the class count toward the limit: with 40 present the 41st is refused,
    // however many former pupils are listed.
    const auto present
        = std::count_if(inClass.begin(), inClass.end(), [](const Pupil &p) { return p.inClass; });
    if (present >= kMaxPupilsInClass)
        return QStringLiteral("La classe ha già %1 alunni: non se ne possono aggiungere altri.")
            .arg(kMaxPupilsInClass);
    // Nobody is being renamed, so 0 is passed as the pupil to skip.
    return sameNameIn(normalised, inClass, 0);
}

std::optional<QString> refusalToRename(qint64 pupilId, const QString &normalised,
                                       const QList<Pupil> &inClass)
{
    if (auto why = nameRefusal(normalised))
        return why;
    return sameNameIn(normalised, inClass, pupilId);
}
