#pragma once

#include "register/ClassRegister.h"
#include "system/Worker.h"

#include <QString>

#include <chrono>
#include <memory>

class QObject;
class RegisterStore;

// The class register of a working folder as the program uses it: the register module (Qt SQL,
// loaded at the first real use) behind a worker thread that owns the database connection. Every
// call answers within a time limit, on the caller's thread. A record the register cannot take
// now waits in the outbox (RegisterOutbox) and is sent, once, at the next record or
// sendPending(); the class list is copied into the working folder (ClassCopyFile), so that a
// server that is down still shows the names.
class RegisterClient final : public ClassRegister
{
public:
    struct Options
    {
        // The register module's file (see installedModule()).
        QString modulePath;
        // Where the pending file goes when the working folder takes no new file.
        QString userDataFolder;
        // How long a call may take before it is answered without the register.
        std::chrono::milliseconds limit{5000};
    };

    explicit RegisterClient(const QString &workingFolder);
    RegisterClient(const QString &workingFolder, Options options);
    ~RegisterClient() override;

    bool exists() const override;
    QString location() const override;

    void readClass(QObject *context, std::function<void(ClassList)> done) override;
    void addPupil(const QString &name, QObject *context,
                  std::function<void(RegisterOutcome)> done) override;
    void renamePupil(qint64 pupilId, const QString &name, QObject *context,
                     std::function<void(RegisterOutcome)> done) override;
    void removePupil(qint64 pupilId, bool deleteRecords, QObject *context,
                     std::function<void(RegisterOutcome)> done) override;

    void record(const PracticeRecord &practice, QObject *context = nullptr,
                std::function<void(RegisterOutcome)> done = {}) override;
    int pendingCount() const override;
    QString pendingReason() const override;
    void sendPending(QObject *context, std::function<void(RegisterOutcome)> done) override;

    void hasPassword(QObject *context, std::function<void(bool)> done) override;
    // Refused when a password is already there: only --reimposta-password takes it away.
    void setPassword(const QString &password, QObject *context,
                     std::function<void(RegisterOutcome)> done) override;
    void checkPassword(const QString &password, QObject *context,
                       std::function<void(bool)> done) override;

    void readClassTable(QObject *context, std::function<void(ClassTable)> done) override;
    void readHistory(qint64 pupilId, QObject *context,
                     std::function<void(PupilHistory)> done) override;
    void readLogLines(const QString &practiceId, QObject *context,
                      std::function<void(std::optional<QStringList>)> done) override;
    void readEverything(QObject *context, std::function<void(RegisterContents)> done) override;
    void readCsv(QObject *context, std::function<void(RegisterCsvFile)> done) override;
    void readSize(QObject *context, std::function<void(RegisterSize)> done) override;
    // Records waiting in the pending file stay (see the definition).
    void deleteEverything(QObject *context, std::function<void(RegisterOutcome)> done) override;

    // Waits (at most the time limit) for the records still on their way, puts those the
    // register has not taken into the pending file, and returns how many could be written
    // nowhere.
    int unsentAtClose() override;

    // Whether the register module has been loaded (by this client or any other in the process).
    bool moduleLoaded() const;

    // The module beside the executable (the build tree) or in the installed modules folder.
    static QString installedModule();

    // Clears the teacher's password of the register of `workingFolder`, blocking until done
    // (for `operazioni --reimposta-password`, before any screen).
    static RegisterOutcome clearPassword(const QString &workingFolder, Options options);

    struct Shared;

private:
    template<class R>
    void post(QObject *context, std::function<R(Shared &)> work,
              std::function<R(Shared &)> withoutAnswer, std::function<void(R)> done);
    // A change of the class list (or all of the register), made as Shared::changeClass makes it.
    void postChange(QObject *context, std::function<RegisterOutcome(RegisterStore &)> change,
                    std::function<void(RegisterOutcome)> done);
    // A read whose answer says in `unreadable` why the register could not be read.
    template<class R>
    void postRead(QObject *context, std::function<R(RegisterStore &)> read,
                  std::function<void(R)> done);

    std::shared_ptr<Shared> shared_;
    Worker worker_;
    std::unique_ptr<QObject> guard_; // answers calls made without a context
};
