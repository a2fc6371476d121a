/*
 * Keeps the pending file's records through FileUnderLock: changes take an exclusive lock and reads
 * a shared one, while the line format comes from the pendingAppend, pendingRecords, pendingFor and
 * pendingLinesKept helpers.
 */
#include "system/PendingFile.h"

#include "system/AtomicFile.h"

#include <QStandardPaths>

PendingFile::PendingFile(QString path)
    : path_(std::move(path))
{ }

bool PendingFile::append(const QString &registerId, const PracticeRecord &practice, QString *error)
{
    FileUnderLock file(path_, FileUnderLock::Lock::Exclusive, FileUnderLock::IfMissing::Create,
                       error);
    // The file's last byte is passed so that pendingAppend can shape the bytes it adds.
    return file.isOpen()
        && file.append(pendingAppend(file.lastByte(), registerId, practice), error);
}

QList<PendingRecord> PendingFile::read() const
{
    const FileUnderLock file(path_, FileUnderLock::Lock::Shared, FileUnderLock::IfMissing::Fail);
    // A missing or unopenable file reads as no records.
    return file.isOpen() ? pendingRecords(file.readAll()) : QList<PendingRecord>();
}

QList<PracticeRecord> PendingFile::readFor(const QString &registerId) const
{
    return pendingFor(read(), registerId);
}

bool PendingFile::remove(const QString &registerId, const QSet<QString> &sent, QString *error)
{
    FileUnderLock file(path_, FileUnderLock::Lock::Exclusive, FileUnderLock::IfMissing::Fail,
                       error);
    if (!file.isOpen())
        return file.missing(); // nothing to remove is no failure
    const QByteArray kept = pendingLinesKept(file.readAll(), registerId, sent);
    // When no line survives, the file is removed rather than left empty; otherwise its content is
    // replaced by the kept lines.
    return kept.isEmpty() ? file.remove(error) : file.replace(kept, error);
}

QString userPendingFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
