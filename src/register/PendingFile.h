#pragma once

#include "register/RegisterTypes.h"

#include <QList>
#include <QSet>
#include <QString>

#include <sys/types.h>

// Files the register makes hold children's names and results: only the account that made them
// may read them, and the folder's group too when the folder is shared by a group (it is
// group-writable or passes its group on to new files).
mode_t registerFileMode(const QString &folder);

// Creates an empty file at `path` with registerFileMode() of its folder, whatever the umask.
// True when the file is there afterwards (made now or before).
bool createRegisterFile(const QString &path, QString *error = nullptr);

// A record waiting to be sent, and the register it belongs to.
struct PendingRecord
{
    QString registerId;
    PracticeRecord practice;
};

// The records that could not be written into their register: one JSON object a line, each line
// appended whole and flushed to the disk before append() returns. A line cut by a kill (no line
// end) is ignored, and the next append starts on a line of its own. Every change holds an
// exclusive lock on the file, so copies of the program sharing a folder do not lose each
// other's lines.
class PendingFile
{
public:
    explicit PendingFile(QString path);
    const QString &path() const { return path_; }

    bool append(const QString &registerId, const PracticeRecord &practice,
                QString *error = nullptr);
    // Every whole line that holds a record, in the order written (the same record may appear
    // twice: it was written twice, and is sent once).
    QList<PendingRecord> read() const;
    // The records of `registerId` not yet sent, each once.
    QList<PracticeRecord> readFor(const QString &registerId) const;
    // Takes out the lines of `registerId` whose record is in `sent`, and the lines that hold
    // no record. The file goes when nothing is left.
    bool remove(const QString &registerId, const QSet<QString> &sent, QString *error = nullptr);

private:
    QString path_;
};

// Where the pending file goes when the working folder takes no new file: a folder of the
// program's own in the user's data folder (made on demand, for the user alone).
QString userPendingFolder();
