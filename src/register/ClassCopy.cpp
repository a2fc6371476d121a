/*
 * Writes the class list as compact JSON tagged with the register's id, and reads it back only for
 * the same register.
 */
#include "register/ClassCopy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray classCopyBytes(const QString &registerId, const QList<Pupil> &pupils)
{
    QJsonArray list;
    for (const Pupil &p : pupils)
        list.append(QJsonObject{{QStringLiteral("id"), QString::number(p.id)},
                                {QStringLiteral("name"), p.name},
                                {QStringLiteral("inClass"), p.inClass}});
    return QJsonDocument(QJsonObject{{QStringLiteral("register"), registerId},
                                     {QStringLiteral("pupils"), list}})
        .toJson(QJsonDocument::Compact);
}

std::optional<QList<Pupil>> classCopyPupils(const QByteArray &bytes, const QString &registerId)
{
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    // A copy tagged with another register, or without a pupils array, yields no list.
    if (o.value(QLatin1String("register")).toString() != registerId
        || !o.value(QLatin1String("pupils")).isArray())
        return std::nullopt;
    QList<Pupil> pupils;
    for (const QJsonValue &v : o.value(QLatin1String("pupils")).toArray()) {
        const QJsonObject p = v.toObject();
        // A field that is missing falls back to Qt's default for it: id 0, an empty name, not in
        // the class.
        pupils << Pupil{p.value(QLatin1String("id")).toString().toLongLong(),
                        p.value(QLatin1String("name")).toString(),
                        p.value(QLatin1String("inClass")).toBool()};
    }
    return pupils;
}
