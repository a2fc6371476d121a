#pragma once

#include "register/PendingLines.h"

#include <QList>
#include <QSet>
#include <QString>

// The records that could not be written into their register (the format is in
// register/PendingLines.h), in a file that copies of the program sharing a folder change in
// turn. Each line is appended whole and flushed to the disk before append() returns; every
// change holds an exclusive lock on the file, so no copy loses another's lines. The file is
// opened as the atomic-file helper opens files: never through a link, never blocking, a regular
// file only.
class PendingFile
{
public:
    explicit PendingFile(QString path);
    const QString &path() const { return path_; }

    // Made private to the teacher (or the folder's group) when it is not there yet.
    bool append(const QString &registerId, const PracticeRecord &practice,
                QString *error = nullptr);
    // Every whole line that holds a record, in the order written (the same record may appear
    // twice: it was written twice, and is sent once).
    QList<PendingRecord> read() const;
    // The records of `registerId` not yet sent, each once.
    QList<PracticeRecord> readFor(const QString &registerId) const;
    // Takes out the lines of `registerId` whose record is in `sent`, and the lines that hold
    // no record; a kill leaves the old lines or the new. The file goes when nothing is left.
    bool remove(const QString &registerId, const QSet<QString> &sent, QString *error = nullptr);

private:
    QString path_;
};

// Where the pending file goes when the working folder takes no new file: a folder of the
// program's own in the user's data folder (made on demand, for the user alone).
QString userPendingFolder();
