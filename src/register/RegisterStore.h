#pragma once

#include "register/RegisterLocation.h"
#include "register/RegisterTypes.h"

#include <QList>
#include <QString>

#include <optional>

// One register's database, reached synchronously: the register module implements it over Qt SQL
// (SQLite or PostgreSQL). It blocks, so it runs on a worker thread only: every call made on the
// program's main thread is refused. One object belongs to the thread that opened it.
class RegisterStore
{
public:
    virtual ~RegisterStore() = default;

    // Connects, and creates or migrates the schema. A register written by a newer version of
    // the program is opened read-only: open() succeeds, readOnly() is true and readOnlyReason()
    // says why.
    virtual RegisterOutcome open() = 0;
    virtual bool readOnly() const = 0;
    virtual QString readOnlyReason() const = 0;
    // The schema version the register holds (0 before open()).
    virtual int schemaVersion() const = 0;

    // Every pupil, in the class or not, sorted by name; nothing when it cannot be read (`why`).
    virtual std::optional<QList<Pupil>> pupils(QString *why = nullptr) = 0;
    virtual RegisterOutcome addPupil(const QString &name, qint64 *newId = nullptr) = 0;
    virtual RegisterOutcome renamePupil(qint64 pupilId, const QString &name) = 0;
    virtual RegisterOutcome removePupil(qint64 pupilId, bool deleteRecords) = 0;

    // Stores a practice in one transaction. A practice already there (same id) is left as it
    // is and counts as stored.
    virtual RegisterOutcome record(const PracticeRecord &practice) = 0;

    // What the teacher's screen reads; a register that cannot be read says why in `unreadable`.
    // Practices come without their log lines. Per pupil and objective: how many practices and
    // the newest one's grade; pupils in the class by name, then those no longer in it.
    virtual ClassTable classTable() = 0;
    // One pupil's practices, newest first.
    virtual PupilHistory history(qint64 pupilId) = 0;
    // One practice's log lines in order; nothing for a practice the register does not hold.
    virtual std::optional<QStringList> logLines(const QString &practiceId) = 0;
    // Every pupil ever in the class (sorted by name) and every practice, oldest first.
    virtual RegisterContents everything() = 0;
    virtual RegisterSize size() = 0;
    // Every record and the class list, in one transaction; the password stays.
    virtual RegisterOutcome deleteEverything() = 0;

    // The teacher's password: a salted PBKDF2-SHA256 hash.
    virtual std::optional<bool> hasPassword() = 0;
    virtual RegisterOutcome setPassword(const QString &password) = 0;
    // False also when no password was ever set, or the register cannot be read.
    virtual bool checkPassword(const QString &password) = 0;
    virtual RegisterOutcome clearPassword() = 0;
};

// What the register module exports: one function that makes a store for a location.
using MakeRegisterStore = RegisterStore *(*)(const RegisterLocation &location);
inline constexpr char kMakeRegisterStoreSymbol[] = "operazioniMakeRegisterStore";

// The least number of PBKDF2 iterations a new password gets.
inline constexpr int kPasswordIterations = 100000;
