#pragma once

#include "register/RegisterTypes.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The pending file's format: the records that could not be written into their register, one
// JSON object a line ({"register": its id, "practice": the record}). Only lines with their line
// end count: a line cut by a kill holds nothing, and the next line starts on a line of its own.

// A record waiting to be sent, and the register it belongs to.
struct PendingRecord
{
    QString registerId;
    PracticeRecord practice;
};

// The bytes that add a record to a pending file whose last byte is `last` (none: an empty file).
QByteArray pendingAppend(std::optional<char> last, const QString &registerId,
                         const PracticeRecord &practice);

// Every whole line of `bytes` that holds a record, in the order written (the same record may
// appear twice: it was written twice).
QList<PendingRecord> pendingRecords(const QByteArray &bytes);

// The records of `registerId` among `records`, each once, in the order first written.
QList<PracticeRecord> pendingFor(const QList<PendingRecord> &records, const QString &registerId);

// The lines of `bytes` left once the records of `registerId` in `sent` go, and with them every
// line that holds no record.
QByteArray pendingLinesKept(const QByteArray &bytes, const QString &registerId,
                            const QSet<QString> &sent);
