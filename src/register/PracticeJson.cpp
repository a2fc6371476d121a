/*
 * Converts a practice record to and from a JSON object. Times are written in UTC with
 * milliseconds. Reading is strict: every field must be present and of the right kind, or the whole
 * record is refused.
 */
#include "register/PracticeJson.h"

#include <QJsonArray>
#include <QTimeZone>

QString utcText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Text that doesn't parse gives a null QDateTime, which practiceFromJson() refuses. A time written
// with an offset is converted to the same instant in UTC.
QDateTime fromUtcText(const QString &text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() ? time.toUTC() : QDateTime();
}

// The log lines become a JSON array of strings. The pupil id is written as text.
QJsonObject practiceToJson(const PracticeRecord &p)
{
    QJsonArray log;
    for (const QString &line : p.logLines)
        log.append(line);
    return QJsonObject{
        {QStringLiteral("id"), p.id},
        {QStringLiteral("pupil"), QString::number(p.pupilId)},
        {QStringLiteral("started"), utcText(p.started)},
        {QStringLiteral("ended"), utcText(p.ended)},
        {QStringLiteral("objective"), p.objective},
        {QStringLiteral("level"), p.level},
        {QStringLiteral("operationSet"), p.operationSet},
        {QStringLiteral("exercises"), p.exercises},
        {QStringLiteral("right"), p.right},
        {QStringLiteral("wrong"), p.wrong},
        {QStringLiteral("helps"), p.helps},
        {QStringLiteral("interventions"), p.interventions},
        {QStringLiteral("totalSeconds"), p.totalSeconds},
        {QStringLiteral("totalTime"), p.totalTime},
        {QStringLiteral("grade"), p.grade},
        {QStringLiteral("completed"), p.completed},
        {QStringLiteral("log"), log},
    };
}

namespace {

// JSON numbers are doubles: only a whole value is taken, so 2.5 is refused and 3.0 gives 3.
bool readInt(const QJsonObject &o, const char *key, int &to)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    if (d != double(int(d)))
        return false;
    to = int(d);
    return true;
}

bool readText(const QJsonObject &o, const char *key, QString &to)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return false;
    to = v.toString();
    return true;
}

} // namespace

// The record id must also be non-empty, since it is what removal and duplicate checks match on.
std::optional<PracticeRecord> practiceFromJson(const QJsonObject &o)
{
    PracticeRecord p;
    QString pupil, started, ended;
    // The pupil's id is a 64-bit number: kept as text, which a double could not hold exactly.
    if (!readText(o, "id", p.id) || p.id.isEmpty() || !readText(o, "pupil", pupil)
        || !readText(o, "started", started) || !readText(o, "ended", ended)
        || !readInt(o, "objective", p.objective) || !readInt(o, "level", p.level)
        || !readInt(o, "operationSet", p.operationSet) || !readInt(o, "exercises", p.exercises)
        || !readInt(o, "right", p.right) || !readInt(o, "wrong", p.wrong)
        || !readInt(o, "helps", p.helps) || !readInt(o, "interventions", p.interventions)
        || !readInt(o, "totalSeconds", p.totalSeconds) || !readText(o, "totalTime", p.totalTime)
        || !readText(o, "grade", p.grade) || !o.value(QLatin1String("completed")).isBool()
        || !o.value(QLatin1String("log")).isArray())
        return std::nullopt;
    bool ok = false;
    // Text that is not a whole 64-bit number, such as an empty string, leaves ok false and the
    // record is refused.
    p.pupilId = pupil.toLongLong(&ok);
    p.started = fromUtcText(started);
    p.ended = fromUtcText(ended);
    if (!ok || !p.started.isValid() || !p.ended.isValid())
        return std::nullopt;
    p.completed = o.value(QLatin1String("completed")).toBool();
    // A single non-string entry in the log refuses the whole record, not only that line.
    for (const QJsonValue &line : o.value(QLatin1String("log")).toArray()) {
        if (!line.isString())
            return std::nullopt;
        p.logLines << line.toString();
    }
    return p;
}
