#pragma once

#include "register/RegisterTypes.h"
#include "system/PendingFile.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>

class RegisterStore;

// The records given to the register and not yet safe in it. A record is on its way from the
// moment it is given until the register has taken it or it is kept: in the working folder's
// pending file, else in the user's, else in memory, until it is sent. Used from the worker and
// from the caller's thread at once.
class RegisterOutbox
{
public:
    RegisterOutbox(const QString &folder, const QString &userDataFolder);

    // The record goes to the worker now.
    void onItsWay(const PracticeRecord &practice);
    // The record is safe: in the register, or kept.
    void settle(const QString &id);
    // Keeps the record, unless it is safe already. The worker, when the register refused it,
    // and the caller, when the worker took too long, both try; the first does it.
    void keepOnce(const QString &registerId, const PracticeRecord &practice);

    // The records of `registerId` that wait, each once.
    QList<PracticeRecord> waiting(const QString &registerId) const;
    // Sends what waits for the register; each record that arrived leaves the pending files.
    RegisterOutcome sendWaiting(RegisterStore &to, const QString &registerId);

    // Why records wait: the last refusal.
    QString reason() const;
    void setReason(const QString &why);

    // Waits (at most `limit`) for the records on their way, keeps those not yet safe, tries the
    // files again for those kept in memory, and returns how many are still only in memory.
    int keepAllAtClose(const QString &registerId, std::chrono::milliseconds limit);

private:
    bool claim(const QString &id);
    void keep(const QString &registerId, const PracticeRecord &practice);

    PendingFile folderFile_;
    PendingFile userFile_;
    QString userDataFolder_;

    mutable std::mutex mutex_;
    std::condition_variable settled_;
    QString reason_;
    QHash<QString, PracticeRecord> onTheWay_; // given to the worker, not yet safe anywhere
    QSet<QString> claimed_; // of those, the ones being put into a pending file
    QList<PendingRecord> inMemory_; // no pending file could take them
};
