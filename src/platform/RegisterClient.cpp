#include "platform/RegisterClient.h"

#include "platform/Modules.h"
#include "register/RegisterStore.h"
#include "system/AtomicFile.h"
#include "system/PendingFile.h"
#include "system/RegisterFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Tells the caller's thread that the worker has an answer. One a call, made on the caller's
// thread: a queued signal reaches a context that still exists, and none that was destroyed.
class CallRelay : public QObject
{
    Q_OBJECT
signals:
    void answered();
};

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

} // namespace

struct RegisterClient::Shared
{
    QString folder;
    Options options;

    // Worker thread only.
    MakeRegisterStore make = nullptr;
    std::unique_ptr<RegisterStore> store;
    QString storeId;

    // Shared with the callers.
    mutable std::mutex mutex;
    std::condition_variable settled;
    QString reason; // why records wait
    QHash<QString, PracticeRecord> onTheWay; // given to the worker, not yet safe anywhere
    QSet<QString> claimed; // of those, the ones being put into the pending file
    QList<PendingRecord> inMemory; // no pending file could take them
    std::atomic<bool> moduleLoaded{false};

    PendingFile folderFile() const
    {
        return PendingFile(QDir(folder).filePath(QLatin1String(kPendingFile)));
    }
    PendingFile userFile() const
    {
        return PendingFile(QDir(options.userDataFolder).filePath(QLatin1String(kPendingFile)));
    }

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

    // Whether the caller of this is the one to put the record into the pending file: the
    // worker, when the register refused it, and the caller, when the worker took too long,
    // both try; the first does it.
    bool claim(const QString &id)
    {
        std::lock_guard lock(mutex);
        if (!onTheWay.contains(id) || claimed.contains(id))
            return false;
        claimed.insert(id);
        return true;
    }
    // The record is safe: in the register, or kept.
    void settle(const QString &id)
    {
        std::lock_guard lock(mutex);
        onTheWay.remove(id);
        claimed.remove(id);
        settled.notify_all();
    }
    // Keeps the record unless the other side does.
    void keepOnce(const QString &registerId, const PracticeRecord &practice)
    {
        if (!claim(practice.id))
            return;
        keep(registerId, practice);
        settle(practice.id);
    }

    void setReason(const QString &why)
    {
        std::lock_guard lock(mutex);
        reason = why;
    }

    // Into the working folder's pending file, else the user's; else kept in memory.
    void keep(const QString &registerId, const PracticeRecord &practice)
    {
        QString why;
        if (folderFile().append(registerId, practice, &why))
            return;
        QDir().mkpath(options.userDataFolder);
        QFile::setPermissions(options.userDataFolder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (userFile().append(registerId, practice, &why))
            return;
        std::lock_guard lock(mutex);
        inMemory.append({registerId, practice});
    }

    // The records of `registerId` that wait, each once.
    QList<PracticeRecord> waiting(const QString &registerId) const
    {
        QList<PracticeRecord> records = folderFile().readFor(registerId);
        QSet<QString> ids;
        for (const PracticeRecord &r : records)
            ids.insert(r.id);
        const auto add = [&](const PracticeRecord &r) {
            if (!ids.contains(r.id)) {
                ids.insert(r.id);
                records << r;
            }
        };
        for (const PracticeRecord &r : userFile().readFor(registerId))
            add(r);
        std::lock_guard lock(mutex);
        for (const PendingRecord &r : inMemory) {
            if (r.registerId == registerId)
                add(r.practice);
        }
        return records;
    }

    // Sends what waits for the register; each record that arrived leaves the pending files.
    RegisterOutcome sendWaiting(RegisterStore &to, const QString &registerId)
    {
        QSet<QString> sent;
        RegisterOutcome outcome;
        for (const PracticeRecord &r : waiting(registerId)) {
            outcome = to.record(r);
            if (!outcome.ok)
                break;
            sent.insert(r.id);
        }
        if (!sent.isEmpty()) {
            folderFile().remove(registerId, sent);
            userFile().remove(registerId, sent);
            std::lock_guard lock(mutex);
            inMemory.removeIf([&](const PendingRecord &r) {
                return r.registerId == registerId && sent.contains(r.practice.id);
            });
        }
        if (outcome.ok)
            setReason({});
        else
            setReason(outcome.reason);
        return outcome;
    }

    QString copyPath() const { return QDir(folder).filePath(QLatin1String(kClassCopyFile)); }

    void writeCopy(const QString &registerId, const QList<Pupil> &pupils) const
    {
        QJsonArray list;
        for (const Pupil &p : pupils)
            list.append(QJsonObject{{QStringLiteral("id"), QString::number(p.id)},
                                    {QStringLiteral("name"), p.name},
                                    {QStringLiteral("inClass"), p.inClass}});
        const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("register"), registerId},
                                                           {QStringLiteral("pupils"), list}})
                                     .toJson(QJsonDocument::Compact);
        // Private from its first byte; a folder that takes no file gets no copy.
        writeWholeFile(copyPath(), bytes, nullptr, NewFileAccess::Private);
    }

    ClassList readCopy(const QString &registerId, const QString &why) const
    {
        ClassList list;
        QFile file(copyPath());
        const QJsonObject o = file.open(QIODevice::ReadOnly)
            ? QJsonDocument::fromJson(file.read(1024 * 1024)).object()
            : QJsonObject();
        if (o.value(QLatin1String("register")).toString() != registerId
            || !o.value(QLatin1String("pupils")).isArray()) {
            list.unreadable = why;
            return list;
        }
        for (const QJsonValue &v : o.value(QLatin1String("pupils")).toArray()) {
            const QJsonObject p = v.toObject();
            list.pupils << Pupil{p.value(QLatin1String("id")).toString().toLongLong(),
                                 p.value(QLatin1String("name")).toString(),
                                 p.value(QLatin1String("inClass")).toBool()};
        }
        list.fromCopy = true;
        return list;
    }

    ClassList readClass()
    {
        const RegisterLocation location = locateRegister(folder);
        QString why;
        RegisterStore *s = storeFor(location, &why);
        if (s) {
            if (auto pupils = s->pupils(&why)) {
                writeCopy(location.id(), *pupils);
                ClassList list;
                list.pupils = *pupils;
                return list;
            }
        }
        return readCopy(location.id(), why);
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
                writeCopy(location.id(), *pupils);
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
            settle(practice.id);
            // What waited goes now, behind it.
            sendWaiting(*s, location.id());
        } else {
            setReason(outcome.reason);
            keepOnce(location.id(), practice);
        }
        return outcome;
    }

    RegisterOutcome sendPending()
    {
        const RegisterLocation location = locateRegister(folder);
        QString why;
        RegisterStore *s = storeFor(location, &why);
        if (!s) {
            setReason(why);
            return RegisterOutcome::failed(why);
        }
        return sendWaiting(*s, location.id());
    }
};

#include "RegisterClient.moc"

RegisterClient::RegisterClient(const QString &workingFolder)
    : RegisterClient(workingFolder, Options{installedModule(), userPendingFolder()})
{ }

RegisterClient::RegisterClient(const QString &workingFolder, Options options)
    : shared_(std::make_shared<Shared>())
    , guard_(std::make_unique<QObject>())
{
    shared_->folder = workingFolder;
    shared_->options = std::move(options);
}

RegisterClient::~RegisterClient()
{
    if (!thread_)
        return;
    // After the jobs already queued, the store closes its connection on the thread that
    // opened it, and the worker ends.
    QMetaObject::invokeMethod(
        anchor_,
        [shared = shared_, anchor = anchor_] {
            shared->store.reset();
            anchor->deleteLater();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (thread_->wait(shared_->options.limit + std::chrono::seconds(1))) {
        delete thread_;
        return;
    }
    // A worker stuck in the system: left to end with the process, with what it uses.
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

void RegisterClient::startWorker()
{
    if (thread_)
        return;
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("registro"));
    anchor_ = new QObject;
    anchor_->moveToThread(thread_);
    thread_->start();
}

template<class R>
void RegisterClient::post(QObject *context, std::function<R(Shared &)> work,
                          std::function<R(Shared &)> withoutAnswer, std::function<void(R)> done)
{
    startWorker();
    QObject *target = context ? context : guard_.get();
    struct Call
    {
        std::mutex mutex;
        std::optional<R> result;
        std::atomic<bool> answered{false};
    };
    auto call = std::make_shared<Call>();
    auto relay = std::shared_ptr<CallRelay>(new CallRelay, [](CallRelay *r) { r->deleteLater(); });
    QObject::connect(
        relay.get(), &CallRelay::answered, target,
        [call, done] {
            if (call->answered.exchange(true))
                return;
            std::optional<R> result;
            {
                std::lock_guard lock(call->mutex);
                result = std::move(call->result);
            }
            if (done)
                done(std::move(*result));
        },
        Qt::QueuedConnection);
    QTimer::singleShot(shared_->options.limit, target,
                       [call, done, withoutAnswer, shared = shared_] {
                           if (call->answered.exchange(true))
                               return;
                           R result = withoutAnswer(*shared);
                           if (done)
                               done(std::move(result));
                       });
    QMetaObject::invokeMethod(
        anchor_,
        [call, relay, work, shared = shared_]() mutable {
            R result = work(*shared);
            {
                std::lock_guard lock(call->mutex);
                call->result = std::move(result);
            }
            emit relay->answered();
            relay.reset();
        },
        Qt::QueuedConnection);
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
        [](Shared &s) { return s.readCopy(locateRegister(s.folder).id(), noAnswer()); },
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
    {
        std::lock_guard lock(shared_->mutex);
        shared_->onTheWay.insert(practice.id, practice);
    }
    post<RegisterOutcome>(
        context, [practice](Shared &s) { return s.record(practice); },
        [practice](Shared &s) {
            // The register is slow: the record is made safe here, unless the worker did.
            s.setReason(noAnswer());
            s.keepOnce(locateRegister(s.folder).id(), practice);
            return RegisterOutcome::failed(noAnswer());
        },
        std::move(done));
}

int RegisterClient::pendingCount() const
{
    return int(shared_->waiting(locateRegister(shared_->folder).id()).size());
}

QString RegisterClient::pendingReason() const
{
    if (pendingCount() == 0)
        return {};
    std::lock_guard lock(shared_->mutex);
    return shared_->reason;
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
    Shared &s = *shared_;
    std::unique_lock lock(s.mutex);
    s.settled.wait_for(lock, s.options.limit, [&s] { return s.onTheWay.isEmpty(); });
    const QList<PracticeRecord> late = s.onTheWay.values();
    lock.unlock();
    const QString registerId = locateRegister(s.folder).id();
    for (const PracticeRecord &practice : late)
        s.keepOnce(registerId, practice);
    // What no file took before may fit now.
    lock.lock();
    const QList<PendingRecord> memory = std::exchange(s.inMemory, {});
    lock.unlock();
    for (const PendingRecord &r : memory)
        s.keep(r.registerId, r.practice);
    lock.lock();
    return int(s.inMemory.size());
}

RegisterOutcome RegisterClient::clearPassword(const QString &workingFolder, Options options)
{
    Shared shared;
    shared.folder = workingFolder;
    shared.options = std::move(options);
    RegisterOutcome outcome;
    // The store refuses the main thread, as everywhere.
    std::thread worker([&] {
        QString why;
        RegisterStore *store = shared.storeFor(locateRegister(workingFolder), &why);
        outcome = store ? store->clearPassword() : RegisterOutcome::failed(why);
        shared.store.reset();
    });
    worker.join();
    return outcome;
}
