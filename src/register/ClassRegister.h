#pragma once

#include "register/RegisterCsv.h"
#include "register/RegisterTypes.h"

#include <QObject>
#include <QString>

#include <functional>

// The class register as the program and the screens see it. Every call returns at once; the
// answer comes later through the callback, on the thread that made the call, and never after
// `context` is destroyed. No database work happens on the caller's thread.
//
// Production: the register module (SQLite file or PostgreSQL server) behind a worker thread.
// Tests: a fake that answers from memory.
class ClassRegister
{
public:
    virtual ~ClassRegister() = default;

    // True when the working folder holds "registro.db" or "registro.conf". Opens no database.
    virtual bool exists() const = 0;
    // Where the register is kept, for the register screen: the file's path or the server.
    virtual QString location() const = 0;

    // The class list (the register's, or the working folder's copy when the register does not
    // answer in time).
    virtual void readClass(QObject *context, std::function<void(ClassList)> done) = 0;
    // Names are normalised and checked by the store (see RegisterNames.h); a refusal says why.
    virtual void addPupil(const QString &name, QObject *context,
                          std::function<void(RegisterOutcome)> done)
        = 0;
    virtual void renamePupil(qint64 pupilId, const QString &name, QObject *context,
                             std::function<void(RegisterOutcome)> done)
        = 0;
    // Takes the pupil off the class list; with `deleteRecords`, every record of the pupil goes too.
    virtual void removePupil(qint64 pupilId, bool deleteRecords, QObject *context,
                             std::function<void(RegisterOutcome)> done)
        = 0;

    // Records a practice. What cannot be written now waits in the pending file and is sent
    // later; `done` (optional) tells whether it reached the register now.
    virtual void record(const PracticeRecord &practice, QObject *context = nullptr,
                        std::function<void(RegisterOutcome)> done = {})
        = 0;
    // Records waiting to be sent, and why.
    virtual int pendingCount() const = 0;
    virtual QString pendingReason() const = 0;
    // Sends what waits (also done at every record).
    virtual void sendPending(QObject *context, std::function<void(RegisterOutcome)> done) = 0;

    // The teacher's password. `hasPassword` answers false when none was ever chosen.
    virtual void hasPassword(QObject *context, std::function<void(bool)> done) = 0;
    virtual void setPassword(const QString &password, QObject *context,
                             std::function<void(RegisterOutcome)> done)
        = 0;
    virtual void checkPassword(const QString &password, QObject *context,
                               std::function<void(bool)> done)
        = 0;

    // Records not yet sent when the program closes (the closing says so).
    virtual int unsentAtClose() = 0;

    // The teacher's register screen. A register that keeps no practices (none set up) answers
    // with nothing and says why.
    virtual void readClassTable(QObject *context, std::function<void(ClassTable)> done) = 0;
    virtual void readHistory(qint64 pupilId, QObject *context,
                             std::function<void(PupilHistory)> done)
        = 0;
    // The log lines of one practice, exactly as recorded; nothing when it cannot be read.
    virtual void readLogLines(const QString &practiceId, QObject *context,
                              std::function<void(std::optional<QStringList>)> done)
        = 0;
    virtual void readEverything(QObject *context, std::function<void(RegisterContents)> done) = 0;
    // The export of everything (RegisterCsv.h), made where the register is read: a large
    // class's file is not built on the screens' thread.
    virtual void readCsv(QObject *context, std::function<void(RegisterCsvFile)> done) = 0;
    virtual void readSize(QObject *context, std::function<void(RegisterSize)> done) = 0;
    // Every record and the class list; the password stays.
    virtual void deleteEverything(QObject *context, std::function<void(RegisterOutcome)> done) = 0;
};
