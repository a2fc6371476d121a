/*
 * Tracks each record from onItsWay until settle, and keeps a refused or late one in the folder's
 * pending file, else the user's, else in memory. One mutex guards the in-memory state, and the
 * files are used outside it. claim lets keepOnce run only once per record, and settle wakes
 * keepAllAtClose.
 */
#include "system/RegisterOutbox.h"

#include "register/RegisterLocation.h"
#include "register/RegisterStore.h"

#include <QDir>
#include <QFile>

RegisterOutbox::RegisterOutbox(const QString &folder, const QString &userDataFolder)
    : folderFile_(QDir(folder).filePath(QLatin1String(kPendingFile)))
    , userFile_(QDir(userDataFolder).filePath(QLatin1String(kPendingFile)))
    , userDataFolder_(userDataFolder)
{ }

void RegisterOutbox::onItsWay(const PracticeRecord &practice)
{
    const std::lock_guard lock(mutex_);
    onTheWay_.insert(practice.id, practice);
}

bool RegisterOutbox::claim(const QString &id)
{
    const std::lock_guard lock(mutex_);
    // An unknown id is already settled, and a claimed one is being kept by the other thread:
    // either way the caller must not keep it.
    if (!onTheWay_.contains(id) || claimed_.contains(id))
        return false;
    claimed_.insert(id);
    return true;
}

void RegisterOutbox::settle(const QString &id)
{
    const std::lock_guard lock(mutex_);
    onTheWay_.remove(id);
    claimed_.remove(id);
    // Wakes keepAllAtClose's wait.
    settled_.notify_all();
}

void RegisterOutbox::keepOnce(const QString &registerId, const PracticeRecord &practice)
{
    if (!claim(practice.id))
        return;
    keep(registerId, practice);
    settle(practice.id);
}

void RegisterOutbox::keep(const QString &registerId, const PracticeRecord &practice)
{
    QString why;
    if (folderFile_.append(registerId, practice, &why))
        return;
    // The user's folder is made and limited to its owner before the second file is tried.
    QDir().mkpath(userDataFolder_);
    QFile::setPermissions(userDataFolder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (userFile_.append(registerId, practice, &why))
        return;
    const std::lock_guard lock(mutex_);
    inMemory_.append({registerId, practice});
}

QList<PracticeRecord> RegisterOutbox::waiting(const QString &registerId) const
{
    // A record id already seen is skipped, so a record kept in two places is sent once.
    QList<PracticeRecord> records = folderFile_.readFor(registerId);
    QSet<QString> ids;
    for (const PracticeRecord &r : records)
        ids.insert(r.id);
    const auto add = [&](const PracticeRecord &r) {
        if (!ids.contains(r.id)) {
            ids.insert(r.id);
            records << r;
        }
    };
    for (const PracticeRecord &r : userFile_.readFor(registerId))
        add(r);
    const std::lock_guard lock(mutex_);
    for (const PendingRecord &r : inMemory_) {
        if (r.registerId == registerId)
            add(r.practice);
    }
    return records;
}

RegisterOutcome RegisterOutbox::sendWaiting(RegisterStore &to, const QString &registerId)
{
    QSet<QString> sent;
    RegisterOutcome outcome;
    // The first refusal stops the loop: if the second of three records is refused, only the first
    // leaves the files and memory.
    for (const PracticeRecord &r : waiting(registerId)) {
        outcome = to.record(r);
        if (!outcome.ok)
            break;
        sent.insert(r.id);
    }
    if (!sent.isEmpty()) {
        folderFile_.remove(registerId, sent);
        userFile_.remove(registerId, sent);
        const std::lock_guard lock(mutex_);
        inMemory_.removeIf([&](const PendingRecord &r) {
            return r.registerId == registerId && sent.contains(r.practice.id);
        });
    }
    setReason(outcome.ok ? QString() : outcome.reason);
    return outcome;
}

QString RegisterOutbox::reason() const
{
    const std::lock_guard lock(mutex_);
    return reason_;
}

void RegisterOutbox::setReason(const QString &why)
{
    const std::lock_guard lock(mutex_);
    reason_ = why;
}

int RegisterOutbox::keepAllAtClose(const QString &registerId, std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    // What is still on its way after the wait is kept here; keepOnce's claim stops the worker from
    // keeping it too.
    settled_.wait_for(lock, limit, [this] { return onTheWay_.isEmpty(); });
    const QList<PracticeRecord> late = onTheWay_.values();
    lock.unlock();
    for (const PracticeRecord &practice : late)
        keepOnce(registerId, practice);
    // What no file took before may fit now.
    lock.lock();
    // The list is taken out under the lock and retried outside it; keep appends failures back, so
    // the final size counts the records written nowhere.
    const QList<PendingRecord> memory = std::exchange(inMemory_, {});
    lock.unlock();
    for (const PendingRecord &r : memory)
        keep(r.registerId, r.practice);
    lock.lock();
    return int(inMemory_.size());
}
