#include "system/RegisterClient.h"

#include "register/RegisterStore.h"
#include "system/ClassCopyFile.h"
#include "system/Modules.h"
#include "system/RegisterFolder.h"
#include "system/RegisterOutbox.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <atomic>

namespace {

QString noAnswer()
{
    return QStringLiteral("Il registro non ha risposto in tempo: riprovare più tardi.");
}

// A change the register did not answer in time still waits on the worker and may be made as
// soon as the register is free: saying it failed would not be true.
QString changeNotAnswered()
{
    return QStringLiteral("Il registro non ha ancora risposto: la modifica sarà fatta appena il "
                          "registro si libera. Controllare tra poco se è stata fatta.");
}

// How long `operazioni --reimposta-password` waits for the register: a terminal, not a screen,
// waits on it.
constexpr std::chrono::seconds kClearPasswordLimit{60};

} // namespace

// What the worker's jobs share with the client. The store is the worker thread's alone.
struct RegisterClient::Shared
{
    Shared(const QString &workingFolder, Options o)
        : folder(workingFolder)
        , options(std::move(o))
        , outbox(workingFolder, options.userDataFolder)
    { }

    const QString folder;
    const Options options;
    RegisterOutbox outbox;
    std::atomic<bool> moduleLoaded{false};

    // Worker thread only.
    MakeRegisterStore make = nullptr;
    std::unique_ptr<RegisterStore> store;
    QString storeId;

    // The store of the register the folder names now, made on the worker thread.
    RegisterStore *storeFor(const RegisterLocation &location, QString *why)
    {
        if (store && storeId == location.id())
            return store.get();
        store.reset();
        if (!make) {
            make = reinterpret_cast<MakeRegisterStore>(
                QLibrary::resolve(options.modulePath, kMakeRegisterStoreSymbol));
            if (!make) {
                *why = QStringLiteral("Il modulo del registro (%1) non è installato.")
                           .arg(QFileInfo(options.modulePath).fileName());
                return nullptr;
            }
            moduleLoaded = true;
        }
        store.reset(make(location));
        storeId = location.id();
        return store.get();
    }

    ClassList readClass()
    {
        const RegisterLocation location = locateRegister(folder);
        QString why;
        if (RegisterStore *s = storeFor(location, &why)) {
            if (auto pupils = s->pupils(&why)) {
                writeClassCopy(folder, location.id(), *pupils);
                ClassList list;
                list.pupils = *pupils;
                return list;
            }
        }
        return readClassCopy(folder, location.id(), why);
    }

    // Runs `change` on the store, then copies the new class list.
    RegisterOutcome changeClass(const std::function<RegisterOutcome(RegisterStore &)> &change)
    {
        const RegisterLocation location = locateRegister(folder);
        QString why;
        RegisterStore *s = storeFor(location, &why);
        if (!s)
            return RegisterOutcome::failed(why);
        const RegisterOutcome outcome = change(*s);
        if (outcome.ok) {
            if (auto pupils = s->pupils(nullptr))
                writeClassCopy(folder, location.id(), *pupils);
        }
        return outcome;
    }

    RegisterOutcome record(const PracticeRecord &practice)
    {
        const RegisterLocation location = locateRegister(folder);
        QString why;
        RegisterStore *s = storeFor(location, &why);
        RegisterOutcome outcome = s ? s->record(practice) : RegisterOutcome::failed(why);
        if (outcome.ok) {
            outbox.settle(practice.id);
            // What waited goes now, behind it.
            outbox.sendWaiting(*s, location.id());
        } else {
            outbox.setReason(outcome.reason);
            outbox.keepOnce(location.id(), practice);
        }
        return outcome;
    }

    RegisterOutcome sendPending()
    {
        const RegisterLocation location = locateRegister(folder);
        QString why;
        RegisterStore *s = storeFor(location, &why);
        if (!s) {
            outbox.setReason(why);
            return RegisterOutcome::failed(why);
        }
        return outbox.sendWaiting(*s, location.id());
    }
};

RegisterClient::RegisterClient(const QString &workingFolder)
    : RegisterClient(workingFolder, Options{installedModule(), userPendingFolder()})
{ }

RegisterClient::RegisterClient(const QString &workingFolder, Options options)
    : shared_(std::make_shared<Shared>(workingFolder, std::move(options)))
    , worker_(QStringLiteral("registro"))
    , guard_(std::make_unique<QObject>())
{ }

RegisterClient::~RegisterClient()
{
    // After the jobs already given, the store closes its connection on the thread that opened
    // it. A worker stuck in the system is left to end with the process, with what it uses.
    if (!worker_.stop(shared_->options.limit + std::chrono::seconds(1),
                      [shared = shared_] { shared->store.reset(); }))
        qWarning("the class register's worker did not stop in time");
}

QString RegisterClient::installedModule()
{
    return ::installedModule(QStringLiteral(OPERAZIONI_REGISTER_MODULE_NAME));
}

bool RegisterClient::exists() const
{
    const QDir folder(shared_->folder);
    return QFileInfo::exists(folder.filePath(QLatin1String(kRegisterDbFile)))
        || QFileInfo::exists(folder.filePath(QLatin1String(kRegisterConfFile)));
}

QString RegisterClient::location() const
{
    return locateRegister(shared_->folder).shown();
}

bool RegisterClient::moduleLoaded() const
{
    return shared_->moduleLoaded;
}

template<class R>
void RegisterClient::post(QObject *context, std::function<R(Shared &)> work,
                          std::function<R(Shared &)> withoutAnswer, std::function<void(R)> done)
{
    worker_.call<R>(
        context ? context : guard_.get(), shared_->options.limit,
        [work, shared = shared_] { return work(*shared); },
        [withoutAnswer, shared = shared_] { return withoutAnswer(*shared); }, std::move(done));
}

void RegisterClient::postChange(QObject *context,
                                std::function<RegisterOutcome(RegisterStore &)> change,
                                std::function<void(RegisterOutcome)> done)
{
    post<RegisterOutcome>(
        context, [change](Shared &s) { return s.changeClass(change); },
        [](Shared &) { return RegisterOutcome::failed(changeNotAnswered()); }, std::move(done));
}

void RegisterClient::readClass(QObject *context, std::function<void(ClassList)> done)
{
    post<ClassList>(
        context, [](Shared &s) { return s.readClass(); },
        [](Shared &s) {
            return readClassCopy(s.folder, locateRegister(s.folder).id(), noAnswer());
        },
        std::move(done));
}

void RegisterClient::addPupil(const QString &name, QObject *context,
                              std::function<void(RegisterOutcome)> done)
{
    postChange(
        context, [name](RegisterStore &store) { return store.addPupil(name, nullptr); },
        std::move(done));
}

void RegisterClient::renamePupil(qint64 pupilId, const QString &name, QObject *context,
                                 std::function<void(RegisterOutcome)> done)
{
    postChange(
        context, [pupilId, name](RegisterStore &store) { return store.renamePupil(pupilId, name); },
        std::move(done));
}

void RegisterClient::removePupil(qint64 pupilId, bool deleteRecords, QObject *context,
                                 std::function<void(RegisterOutcome)> done)
{
    postChange(
        context,
        [pupilId, deleteRecords](RegisterStore &store) {
            return store.removePupil(pupilId, deleteRecords);
        },
        std::move(done));
}

void RegisterClient::record(const PracticeRecord &practice, QObject *context,
                            std::function<void(RegisterOutcome)> done)
{
    shared_->outbox.onItsWay(practice);
    post<RegisterOutcome>(
        context, [practice](Shared &s) { return s.record(practice); },
        [practice](Shared &s) {
            // The register is slow: the record is made safe here, unless the worker did.
            s.outbox.setReason(noAnswer());
            s.outbox.keepOnce(locateRegister(s.folder).id(), practice);
            return RegisterOutcome::failed(noAnswer());
        },
        std::move(done));
}

int RegisterClient::pendingCount() const
{
    return int(shared_->outbox.waiting(locateRegister(shared_->folder).id()).size());
}

QString RegisterClient::pendingReason() const
{
    if (pendingCount() == 0)
        return {};
    return shared_->outbox.reason();
}

void RegisterClient::sendPending(QObject *context, std::function<void(RegisterOutcome)> done)
{
    post<RegisterOutcome>(
        context, [](Shared &s) { return s.sendPending(); },
        [](Shared &) { return RegisterOutcome::failed(noAnswer()); }, std::move(done));
}

void RegisterClient::hasPassword(QObject *context, std::function<void(bool)> done)
{
    post<bool>(
        context,
        [](Shared &s) {
            QString why;
            RegisterStore *store = s.storeFor(locateRegister(s.folder), &why);
            return store && store->hasPassword().value_or(false);
        },
        [](Shared &) { return false; }, std::move(done));
}

void RegisterClient::setPassword(const QString &password, QObject *context,
                                 std::function<void(RegisterOutcome)> done)
{
    post<RegisterOutcome>(
        context,
        [password](Shared &s) {
            QString why;
            RegisterStore *store = s.storeFor(locateRegister(s.folder), &why);
            if (!store)
                return RegisterOutcome::failed(why);
            const std::optional<bool> has = store->hasPassword();
            if (!has) {
                const RegisterOutcome opened = store->open();
                return opened.ok ? RegisterOutcome::failed(
                           QStringLiteral("La password del registro non si può leggere."))
                                 : opened;
            }
            // A register that did not answer in time looked as if it had none.
            if (*has)
                return RegisterOutcome::failed(QStringLiteral(
                    "Il registro ha già una password: per sceglierne un'altra va prima "
                    "cancellata con \"operazioni --reimposta-password\"."));
            return store->setPassword(password);
        },
        [](Shared &) { return RegisterOutcome::failed(changeNotAnswered()); }, std::move(done));
}

void RegisterClient::checkPassword(const QString &password, QObject *context,
                                   std::function<void(bool)> done)
{
    post<bool>(
        context,
        [password](Shared &s) {
            QString why;
            RegisterStore *store = s.storeFor(locateRegister(s.folder), &why);
            return store && store->checkPassword(password);
        },
        [](Shared &) { return false; }, std::move(done));
}

namespace {

// Runs `read` on the store of the folder's register; a register that cannot be reached says why
// in the answer's `unreadable`.
template<class R>
R readStore(RegisterClient::Shared &s, const std::function<R(RegisterStore &)> &read)
{
    QString why;
    RegisterStore *store = s.storeFor(locateRegister(s.folder), &why);
    if (!store) {
        R answer{};
        answer.unreadable = why;
        return answer;
    }
    return read(*store);
}

template<class R>
R unanswered()
{
    R answer{};
    answer.unreadable = noAnswer();
    return answer;
}

} // namespace

template<class R>
void RegisterClient::postRead(QObject *context, std::function<R(RegisterStore &)> read,
                              std::function<void(R)> done)
{
    post<R>(
        context, [read](Shared &s) { return readStore<R>(s, read); },
        [](Shared &) { return unanswered<R>(); }, std::move(done));
}

void RegisterClient::readClassTable(QObject *context, std::function<void(ClassTable)> done)
{
    postRead<ClassTable>(
        context, [](RegisterStore &store) { return store.classTable(); }, std::move(done));
}

void RegisterClient::readHistory(qint64 pupilId, QObject *context,
                                 std::function<void(PupilHistory)> done)
{
    const auto withId = [pupilId](PupilHistory history) {
        history.pupil.id = pupilId;
        return history;
    };
    post<PupilHistory>(
        context,
        [pupilId, withId](Shared &s) {
            return withId(readStore<PupilHistory>(
                s, [pupilId](RegisterStore &store) { return store.history(pupilId); }));
        },
        [withId](Shared &) { return withId(unanswered<PupilHistory>()); }, std::move(done));
}

void RegisterClient::readLogLines(const QString &practiceId, QObject *context,
                                  std::function<void(std::optional<QStringList>)> done)
{
    post<std::optional<QStringList>>(
        context,
        [practiceId](Shared &s) -> std::optional<QStringList> {
            QString why;
            RegisterStore *store = s.storeFor(locateRegister(s.folder), &why);
            if (!store)
                return std::nullopt;
            return store->logLines(practiceId);
        },
        [](Shared &) -> std::optional<QStringList> { return std::nullopt; }, std::move(done));
}

void RegisterClient::readEverything(QObject *context, std::function<void(RegisterContents)> done)
{
    postRead<RegisterContents>(
        context, [](RegisterStore &store) { return store.everything(); }, std::move(done));
}

void RegisterClient::readCsv(QObject *context, std::function<void(RegisterCsvFile)> done)
{
    postRead<RegisterCsvFile>(
        context, [](RegisterStore &store) { return registerCsvFile(store.everything()); },
        std::move(done));
}

void RegisterClient::readSize(QObject *context, std::function<void(RegisterSize)> done)
{
    postRead<RegisterSize>(
        context, [](RegisterStore &store) { return store.size(); }, std::move(done));
}

void RegisterClient::deleteEverything(QObject *context, std::function<void(RegisterOutcome)> done)
{
    // The pending files are left alone. Their records never reached the register, so they are
    // not among the practices the teacher was told would go; other computers of a lab keep
    // their own pending files, which no deletion here could reach, so clearing ours would
    // promise what it cannot keep. Nothing of them comes back anyway: the store drops a record
    // whose pupil is gone (pupil ids are never handed out again), and the record then leaves
    // the file as sent. The class list's copy in the folder follows the register.
    postChange(
        context, [](RegisterStore &store) { return store.deleteEverything(); }, std::move(done));
}

int RegisterClient::unsentAtClose()
{
    return shared_->outbox.keepAllAtClose(locateRegister(shared_->folder).id(),
                                          shared_->options.limit);
}

RegisterOutcome RegisterClient::clearPassword(const QString &workingFolder, Options options)
{
    auto shared = std::make_shared<Shared>(workingFolder, std::move(options));
    auto outcome = std::make_shared<RegisterOutcome>(RegisterOutcome::failed(noAnswer()));
    // The store refuses the main thread, as everywhere.
    Worker worker(QStringLiteral("registro"));
    worker.post([shared, outcome] {
        QString why;
        RegisterStore *store = shared->storeFor(locateRegister(shared->folder), &why);
        *outcome = store ? store->clearPassword() : RegisterOutcome::failed(why);
        shared->store.reset();
    });
    if (!worker.stop(kClearPasswordLimit))
        return RegisterOutcome::failed(noAnswer());
    return *outcome;
}
