/*
 * Handles the pending file's format as bytes, without touching a file: it builds the line for a
 * record, parses the records out of the whole lines, picks one register's records and gives the
 * bytes left after some are sent. The rules match the file code: only lines ending in a line end
 * count, and lines that don't parse are skipped or dropped.
 */
#include "register/PendingLines.h"

#include "register/PracticeJson.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The lines that end with a line end; what follows the last one was cut by a kill.
QList<QByteArray> wholeLines(const QByteArray &bytes)
{
    // Example: "x\ny" keeps only "x". An empty input gives no lines.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    return lines;
}

std::optional<PendingRecord> parseLine(const QByteArray &line)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue id = o.value(QLatin1String("register"));
    if (!id.isString() || !o.value(QLatin1String("practice")).isObject())
        return std::nullopt;
    auto practice = practiceFromJson(o.value(QLatin1String("practice")).toObject());
    if (!practice)
        return std::nullopt;
    return PendingRecord{id.toString(), *practice};
}

} // namespace

// A compact JSON line ending in a line end.
QByteArray pendingAppend(std::optional<char> last, const QString &registerId,
                         const PracticeRecord &practice)
{
    const QJsonObject line{{QStringLiteral("register"), registerId},
                           {QStringLiteral("practice"), practiceToJson(practice)}};
    QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    // Example: if the last byte is 'x', the result is "\n{...}\n", so the cut line stays apart
    // from the new one. For an empty file (nullopt) nothing is prepended.
    if (last && *last != '\n')
        bytes.prepend('\n'); // after a line cut by a kill
    return bytes;
}

QList<PendingRecord> pendingRecords(const QByteArray &bytes)
{
    QList<PendingRecord> records;
    for (const QByteArray &line : wholeLines(bytes)) {
        if (auto record = parseLine(line))
            records << *record;
    }
    return records;
}

// Duplicates are found by practice id. The first line of each id wins and order is kept.
QList<PracticeRecord> pendingFor(const QList<PendingRecord> &records, const QString &registerId)
{
    QList<PracticeRecord> practices;
    QSet<QString> seen;
    for (const PendingRecord &r : records) {
        if (r.registerId == registerId && !seen.contains(r.practice.id)) {
            seen.insert(r.practice.id);
            practices << r.practice;
        }
    }
    return practices;
}

// Every kept line gets its line end back. If nothing is kept the result is empty, and the file
// code deletes the file in that case.
QByteArray pendingLinesKept(const QByteArray &bytes, const QString &registerId,
                            const QSet<QString> &sent)
{
    QByteArray kept;
    for (const QByteArray &line : wholeLines(bytes)) {
        const auto record = parseLine(line);
        if (record && !(record->registerId == registerId && sent.contains(record->practice.id)))
            kept += line + '\n';
    }
    return kept;
}
