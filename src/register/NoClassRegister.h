/*
 * Stands in for a class register when the program has none, so callers can use the same
 * ClassRegister calls without checking first. The inline members answer at once: the register does
 * not exist, has no location, has nothing pending and has nothing unsent at close. A record handed
 * to it is dropped and no outcome is reported for it. The other calls are defined out of line and
 * take a context object and a callback, like any register's calls.
 */
#pragma once

#include "register/ClassRegister.h"

// The program without a class register: nothing exists, nothing is read or recorded. Answers
// that are asked for all the same come through the event loop, as a register's would.
class NoClassRegister final : public ClassRegister
{
public:
    // One shared instance for programs given no register: it holds no state.
    static NoClassRegister &none();

    // Callers such as PracticeRecorder check this first, so with this register they never try to
    // record.
    bool exists() const override { return false; }
    // An empty location: there is no file or place to show.
    QString location() const override { return {}; }
    void readClass(QObject *context, std::function<void(ClassList)> done) override;
    void addPupil(const QString &name, QObject *context,
                  std::function<void(RegisterOutcome)> done) override;
    void renamePupil(qint64 pupilId, const QString &name, QObject *context,
                     std::function<void(RegisterOutcome)> done) override;
    void removePupil(qint64 pupilId, bool deleteRecords, QObject *context,
                     std::function<void(RegisterOutcome)> done) override;
    // The record is dropped and done is never called, so callers get no outcome for it.
    void record(const PracticeRecord &, QObject *, std::function<void(RegisterOutcome)>) override {
    }
    // Nothing is ever pending, so there is no reason to give and nothing to send.
    int pendingCount() const override { return 0; }
    QString pendingReason() const override { return {}; }
    void sendPending(QObject *context, std::function<void(RegisterOutcome)> done) override;
    void hasPassword(QObject *context, std::function<void(bool)> done) override;
    void setPassword(const QString &password, QObject *context,
                     std::function<void(RegisterOutcome)> done) override;
    void checkPassword(const QString &password, QObject *context,
                       std::function<void(bool)> done) override;
    // Always 0, so closing the program never waits on or warns about unsent records.
    int unsentAtClose() override { return 0; }

    void readClassTable(QObject *context, std::function<void(ClassTable)> done) override;
    void readHistory(qint64 pupilId, QObject *context,
                     std::function<void(PupilHistory)> done) override;
    void readLogLines(const QString &practiceId, QObject *context,
                      std::function<void(std::optional<QStringList>)> done) override;
    void readEverything(QObject *context, std::function<void(RegisterContents)> done) override;
    void readCsv(QObject *context, std::function<void(RegisterCsvFile)> done) override;
    void readSize(QObject *context, std::function<void(RegisterSize)> done) override;
    void deleteEverything(QObject *context, std::function<void(RegisterOutcome)> done) override;
};
