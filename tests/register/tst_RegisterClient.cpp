/*
 * Tests RegisterClient end to end against a SQLite register in a temporary class folder and, where
 * the server tests run, a private PostgreSQL server. Each call takes a context object and a
 * callback; Answer runs the event loop until the callback has run and checks that it ran on the
 * test's thread. The tests set up conditions that block the register: a held exclusive lock, a
 * file size limit, a read-only folder, a stopped server, a broken registro.conf. They then check
 * that a refused record is kept in a pending file, or in memory when no file can be written, and
 * is stored exactly once when sent later. initTestCase starts the server once, and init gives
 * every test fresh folders.
 */
#include "system/RegisterClient.h"

#include "FileFixtures.h"
#include "PrivatePostgres.h"
#include "RegisterFixtures.h"
#include "StoreThread.h"
#include "system/PendingFile.h"
#include "system/RegisterFolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// Waits for the answer of one call, which must come on the thread that made it.
template<class R>
struct Answer
{
    // Stays empty until the callback runs; wait polls it.
    std::optional<R> value;
    // The id of the thread the callback ran on, compared with the waiting thread's id in wait.
    Qt::HANDLE thread = nullptr;
    // The callback points at this Answer, so the Answer must outlive the answer; every test here
    // waits on its Answer before the Answer leaves scope.
    std::function<void(R)> callback()
    {
        return [this](R r) {
            thread = QThread::currentThreadId();
            value = std::move(r);
        };
    }
    // qWaitFor keeps processing events until the value arrives or the limit passes. wait is false
    // on timeout, and also false when the answer came on another thread. The default of 20s is
    // longer than the client limits of 1s to 5s used here, so a refusal arrives before the wait
    // gives up.
    bool wait(std::chrono::milliseconds limit = 20s)
    {
        return QTest::qWaitFor([this] { return value.has_value(); }, int(limit.count()))
            && thread == QThread::currentThreadId();
    }
};

// Holds the SQLite file's write lock from another connection, as another computer writing a
// long time would.
class LockedFile
{
public:
    // Opening, the lock and the closing all run through thread_, because a Qt SQL connection is
    // used on the thread that made it. The connection name is fixed, so only one LockedFile may
    // exist at a time.
    explicit LockedFile(const QString &path)
    {
        // locked_ is true only when both the open and BEGIN EXCLUSIVE succeed. The tests check
        // locked() first, so a failed lock cannot pass as a refusal.
        locked_ = thread_([&] {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(path);
            return db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        });
    }
    ~LockedFile()
    {
        // The inner scope destroys the QSqlDatabase handle before removeDatabase; Qt warns about a
        // connection still in use otherwise.
        thread_([] {
            {
                QSqlDatabase db = QSqlDatabase::database(QStringLiteral("holder"));
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        });
    }
    bool locked() const { return locked_; }

private:
    // Members are destroyed after the destructor body, so the rollback above still runs on a
    // living thread.
    StoreThread thread_;
    bool locked_ = false;
};

// Counts the records of a pending file as PendingFile reads them. It shows that a refused record
// was written to disk at once, and not only counted by the client.
int linesIn(const QString &path)
{
    return int(PendingFile(path).read().size());
}

} // namespace

class TestRegisterClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void classAndRecords();
    void teacherReads();
    void deleteEverythingKeepsPending();
    void recordWaitsWhileFileLocked();
    void fullDiskRecordWaits();
    void serverDownThenUp();
    void classCopyWhenServerDown();
    void malformedConfiguration();
    void readOnlyFolderUsesUserData();
    void sentFromTheUserFileItLeaves();
    void unsentAtClose();
    void answerDroppedWhenContextDies();
    void passwordChosenOnce();
    void clearPasswordBlocking();
    void passwordResetFromTerminal_data();
    void passwordResetFromTerminal();

private:
    // The third value is the client's time limit on a busy register. Tests that hold a lock pass
    // 1s so the refusal comes quickly.
    RegisterClient::Options options(std::chrono::milliseconds limit = 5s) const
    {
        return {QStringLiteral(OPERAZIONI_REGISTER_MODULE_PATH), userData_->path(), limit};
    }
    // A registro.conf in the class folder makes the client use PostgreSQL with that text as its
    // connection string. A failing QVERIFY here returns from this helper only, not from the
    // calling test.
    void writeConf(const QString &text)
    {
        QFile conf(dir_->filePath(QStringLiteral("registro.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        conf.write(text.toUtf8());
    }
    // Gives the new pupil's id, or 0 when the add is refused, an answer times out or the name is
    // not found, so callers check for a value above 0.
    qint64 addPupil(RegisterClient &client, const QString &name);

    // Shared by every test; the other two folders are replaced in init, which removes the previous
    // test's folders.
    std::unique_ptr<PrivatePostgres> server_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QTemporaryDir> userData_;
};

void TestRegisterClient::initTestCase()
{
    server_ = std::make_unique<PrivatePostgres>();
}

void TestRegisterClient::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    userData_ = std::make_unique<QTemporaryDir>();
}

// The add answers only with an outcome, so the id is found by reading the class list back and
// matching the exact name.
qint64 TestRegisterClient::addPupil(RegisterClient &client, const QString &name)
{
    Answer<RegisterOutcome> added;
    client.addPupil(name, this, added.callback());
    if (!added.wait() || !added.value->ok)
        return 0;
    Answer<ClassList> list;
    client.readClass(this, list.callback());
    if (!list.wait())
        return 0;
    for (const Pupil &p : list.value->pupils) {
        if (p.name == name)
            return p.id;
    }
    return 0;
}

void TestRegisterClient::classAndRecords()
{
    RegisterClient client(dir_->path(), options());
    // Making the client does not create the SQLite file; the first call that needs the register
    // does.
    QVERIFY(!client.exists());
    QCOMPARE(client.location(), dir_->filePath(QStringLiteral("registro.db")));
    const qint64 luca = addPupil(client, QStringLiteral("Luca"));
    QVERIFY(luca > 0);
    QVERIFY(client.exists()); // the first use made the file
    QVERIFY(client.moduleLoaded());

    Answer<RegisterOutcome> refused;
    // The name with spaces and lower case counts as a duplicate, and the reason quotes the stored
    // name.
    client.addPupil(QStringLiteral(" luca "), this, refused.callback());
    QVERIFY(refused.wait());
    QCOMPARE(refused.value->reason, QStringLiteral("Nella classe c'è già un alunno di nome Luca."));

    Answer<RegisterOutcome> recorded;
    client.record(samplePractice(luca), this, recorded.callback());
    QVERIFY(recorded.wait());
    QVERIFY2(recorded.value->ok, qPrintable(recorded.value->reason));
    QCOMPARE(client.pendingCount(), 0);
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("registro.pending"))));

    // The class list's copy, private like the register.
    struct stat st
    {
    };
    QCOMPARE(
        ::stat(QFile::encodeName(dir_->filePath(QStringLiteral("registro.classe"))).constData(),
               &st),
        0);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));

    Answer<RegisterOutcome> renamed;
    client.renamePupil(luca, QStringLiteral("Luca B."), this, renamed.callback());
    QVERIFY(renamed.wait() && renamed.value->ok);
    Answer<RegisterOutcome> removed;
    // With false, the pupil stays in the list with inClass false, as the checks below show.
    client.removePupil(luca, false, this, removed.callback());
    QVERIFY(removed.wait() && removed.value->ok);
    Answer<ClassList> list;
    client.readClass(this, list.callback());
    QVERIFY(list.wait());
    QCOMPARE(list.value->pupils.size(), 1);
    QCOMPARE(list.value->pupils.first().name, QStringLiteral("Luca B."));
    QVERIFY(!list.value->pupils.first().inClass);
    // fromCopy is false: the list came from the register itself, not from registro.classe.
    QVERIFY(!list.value->fromCopy);
}

void TestRegisterClient::teacherReads()
{
    // With a 1s limit, the reads made later while the file is locked give up quickly.
    RegisterClient client(dir_->path(), options(1s));
    const qint64 luca = addPupil(client, QStringLiteral("Luca"));
    QVERIFY(luca > 0);
    const PracticeRecord practice = samplePractice(luca);
    Answer<RegisterOutcome> recorded;
    client.record(practice, this, recorded.callback());
    QVERIFY(recorded.wait() && recorded.value->ok);

    // Each answer comes on this thread (Answer::wait checks it).
    Answer<ClassTable> table;
    client.readClassTable(this, table.callback());
    QVERIFY(table.wait());
    QVERIFY(!table.value->unreadable);
    QCOMPARE(table.value->rows.size(), 1);
    // Index 2 holds the sample's objective 3, so the index is the objective number less one.
    QCOMPARE(table.value->rows.first().objectives.at(2).practices, 1);
    QCOMPARE(table.value->rows.first().objectives.at(2).latestGrade, practice.grade);
    Answer<PupilHistory> history;
    client.readHistory(luca, this, history.callback());
    QVERIFY(history.wait());
    QCOMPARE(history.value->pupil.name, QStringLiteral("Luca"));
    QCOMPARE(history.value->practices.size(), 1);
    Answer<std::optional<QStringList>> lines;
    client.readLogLines(practice.id, this, lines.callback());
    QVERIFY(lines.wait());
    QCOMPARE(*lines.value, std::optional<QStringList>(practice.logLines));
    Answer<RegisterContents> all;
    client.readEverything(this, all.callback());
    QVERIFY(all.wait());
    QCOMPARE(all.value->practices.size(), 1);
    QCOMPARE(all.value->pupils.size(), 1);
    Answer<RegisterCsvFile> csv;
    client.readCsv(this, csv.callback());
    QVERIFY(csv.wait());
    QVERIFY(!csv.value->unreadable);
    QCOMPARE(csv.value->practices, 1);
    // The export is compared with registerCsv over what readEverything gave, so the two reads
    // agree.
    QCOMPARE(csv.value->bytes, registerCsv(*all.value));
    Answer<RegisterSize> size;
    client.readSize(this, size.callback());
    QVERIFY(size.wait());
    QCOMPARE(size.value->practices, 1);
    QCOMPARE(size.value->pupils, 1);

    // A register held by another computer for longer than the time limit: told as such.
    LockedFile lock(dir_->filePath(QStringLiteral("registro.db")));
    QVERIFY(lock.locked());
    Answer<ClassTable> late;
    client.readClassTable(this, late.callback());
    QVERIFY(late.wait());
    QVERIFY(late.value->unreadable);
    QVERIFY(late.value->rows.isEmpty());
    Answer<PupilHistory> lateHistory;
    client.readHistory(luca, this, lateHistory.callback());
    QVERIFY(lateHistory.wait());
    QVERIFY(lateHistory.value->unreadable);
    // An unreadable history still carries the pupil id asked for.
    QCOMPARE(lateHistory.value->pupil.id, luca);
    // No export is made of a register that cannot be read: the screen writes no file.
    Answer<RegisterCsvFile> lateCsv;
    client.readCsv(this, lateCsv.callback());
    QVERIFY(lateCsv.wait());
    QVERIFY(lateCsv.value->unreadable);
    QVERIFY(lateCsv.value->bytes.isEmpty());
    Answer<RegisterOutcome> refused;
    // Deleting is refused too while the register cannot be reached.
    client.deleteEverything(this, refused.callback());
    QVERIFY(refused.wait());
    QVERIFY(!refused.value->ok);
}

void TestRegisterClient::deleteEverythingKeepsPending()
{
    RegisterClient client(dir_->path(), options(1s));
    const qint64 luca = addPupil(client, QStringLiteral("Luca"));
    QVERIFY(luca > 0);
    // A practice that could not be written earlier waits.
    const QString registerId = dir_->filePath(QStringLiteral("registro.db"));
    // Written straight into the folder's pending file, as an earlier failed record would be; the
    // client counts it from there.
    QVERIFY(PendingFile(dir_->filePath(QStringLiteral("registro.pending")))
                .append(registerId, samplePractice(luca)));
    QCOMPARE(client.pendingCount(), 1);

    Answer<RegisterOutcome> deleted;
    client.deleteEverything(this, deleted.callback());
    QVERIFY(deleted.wait());
    QVERIFY2(deleted.value->ok, qPrintable(deleted.value->reason));
    // Deleting everything leaves the pending record untouched.
    QCOMPARE(client.pendingCount(), 1);
    // The folder's copy of the class list is empty too: no deleted name shows when the register
    // cannot be read.
    QFile copy(dir_->filePath(QStringLiteral("registro.classe")));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(!copy.readAll().contains("Luca"));
    // Sent, the waiting record of the deleted pupil is dropped and leaves the file.
    Answer<RegisterOutcome> sent;
    // Sending answers ok although the pupil is gone; the record is dropped, not stored, as the
    // size of 0 below shows.
    client.sendPending(this, sent.callback());
    QVERIFY(sent.wait() && sent.value->ok);
    QCOMPARE(client.pendingCount(), 0);
    Answer<RegisterSize> size;
    client.readSize(this, size.callback());
    QVERIFY(size.wait());
    QCOMPARE(size.value->practices, 0);
    QCOMPARE(size.value->pupils, 0);
}

void TestRegisterClient::recordWaitsWhileFileLocked()
{
    const QString pending = dir_->filePath(QStringLiteral("registro.pending"));
    qint64 luca = 0;
    PracticeRecord first;
    {
        // The inner scope ends this client, and with it the lock, before the next client opens.
        RegisterClient client(dir_->path(), options(1s));
        luca = addPupil(client, QStringLiteral("Luca"));
        QVERIFY(luca > 0);
        first = samplePractice(luca);
        {
            LockedFile lock(dir_->filePath(QStringLiteral("registro.db")));
            QVERIFY(lock.locked());
            Answer<RegisterOutcome> recorded;
            client.record(first, this, recorded.callback());
            QVERIFY(recorded.wait());
            QVERIFY(!recorded.value->ok);
            // Kept at once, though the register may still take it when the lock goes.
            QCOMPARE(linesIn(pending), 1);
            QCOMPARE(client.pendingCount(), 1);
            QVERIFY(!client.pendingReason().isEmpty());
            // The class list comes from the copy meanwhile.
            Answer<ClassList> list;
            client.readClass(this, list.callback());
            QVERIFY(list.wait());
            // While the register is locked, the class list is served from registro.classe.
            QVERIFY(list.value->fromCopy);
            QCOMPARE(list.value->pupils.size(), 1);
        }
        // The refused record is in the pending file, so nothing is lost at close.
        QCOMPARE(client.unsentAtClose(), 0);
    }
    // The next program's first record sends the waiting one behind it, each stored once.
    RegisterClient next(dir_->path(), options());
    Answer<RegisterOutcome> recorded;
    // A second practice with a new id; recording it also sends the one waiting, hence two stored.
    next.record(samplePractice(luca), this, recorded.callback());
    QVERIFY(recorded.wait());
    QVERIFY(recorded.value->ok);
    QCOMPARE(next.pendingCount(), 0);
    QVERIFY(!QFile::exists(pending));
    Answer<RegisterOutcome> again;
    // A send with nothing waiting still answers ok and stores nothing again.
    next.sendPending(this, again.callback());
    QVERIFY(again.wait() && again.value->ok);
    StoreThread thread;
    // The register is read straight through the module, past the client; the store is used and
    // destroyed on thread.
    Store store(registerModule()(sqliteAt(dir_->filePath(QStringLiteral("registro.db")))));
    QCOMPARE(thread([&] { return storedPracticeCount(*store); }), std::optional<int>(2));
    thread([&] { store.reset(); });
}

void TestRegisterClient::fullDiskRecordWaits()
{
    RegisterClient client(dir_->path(), options());
    const qint64 luca = addPupil(client, QStringLiteral("Luca"));
    QVERIFY(luca > 0);
    const QString db = dir_->filePath(QStringLiteral("registro.db"));
    {
        // No file may pass 4 KiB: not the register's journal, which holds whole pages, while a
        // pending line still fits.
        FileSizeLimit full(4096);
        Answer<RegisterOutcome> recorded;
        client.record(samplePractice(luca), this, recorded.callback());
        QVERIFY(recorded.wait());
        QVERIFY(!recorded.value->ok);
        QCOMPARE(client.pendingCount(), 1);
    }
    Answer<RegisterOutcome> sent;
    client.sendPending(this, sent.callback());
    QVERIFY(sent.wait());
    QVERIFY2(sent.value->ok, qPrintable(sent.value->reason));
    QCOMPARE(client.pendingCount(), 0);
    StoreThread thread;
    Store store(registerModule()(sqliteAt(db)));
    QCOMPARE(thread([&] { return storedPracticeCount(*store); }), std::optional<int>(1));
    // All 20 of the sample's log lines arrive, none cut short.
    QCOMPARE(thread([&] { return storedPractices(*store, luca); })->first().logLines.size(), 20);
    thread([&] { store.reset(); });
}

void TestRegisterClient::serverDownThenUp()
{
    REQUIRE_POSTGRES(*server_);
    // The test database's connection string goes into registro.conf.
    writeConf(server_->newDatabase());
    RegisterClient client(dir_->path(), options());
    // With a configuration file the register counts as existing at once, unlike the SQLite file.
    QVERIFY(client.exists());
    QVERIFY(client.location().startsWith(QStringLiteral("server PostgreSQL: host=")));
    const qint64 luca = addPupil(client, QStringLiteral("Luca"));
    QVERIFY(luca > 0);

    QVERIFY(server_->stop());
    const PracticeRecord practice = samplePractice(luca);
    Answer<RegisterOutcome> recorded;
    client.record(practice, this, recorded.callback());
    QVERIFY(recorded.wait());
    QVERIFY(!recorded.value->ok);
    QCOMPARE(client.pendingCount(), 1);
    QVERIFY(!client.pendingReason().isEmpty());
    Answer<RegisterOutcome> stillDown;
    client.sendPending(this, stillDown.callback());
    // While the server is down, sending fails and the record stays pending.
    QVERIFY(stillDown.wait() && !stillDown.value->ok);
    QCOMPARE(client.pendingCount(), 1);

    QVERIFY(server_->start());
    Answer<RegisterOutcome> sent;
    client.sendPending(this, sent.callback());
    QVERIFY(sent.wait());
    QVERIFY2(sent.value->ok, qPrintable(sent.value->reason));
    QCOMPARE(client.pendingCount(), 0);
    // The reason is cleared once nothing waits.
    QVERIFY(client.pendingReason().isEmpty());
    Answer<RegisterOutcome> twice;
    client.sendPending(this, twice.callback());
    // A second send must not store the record again: one practice is found below.
    QVERIFY(twice.wait() && twice.value->ok);

    StoreThread thread;
    // locateRegister reads the folder's registro.conf, so this store reaches the same database the
    // client used.
    Store store(registerModule()(locateRegister(dir_->path())));
    const auto stored = thread([&] { return storedPractices(*store, luca); });
    QVERIFY(stored);
    QCOMPARE(stored->size(), 1);
    QCOMPARE(stored->first().logLines, practice.logLines);
    thread([&] { store.reset(); });
}

void TestRegisterClient::classCopyWhenServerDown()
{
    REQUIRE_POSTGRES(*server_);
    writeConf(server_->newDatabase());
    {
        // This client adds the pupils and closes before the server stops, leaving the folder's
        // copy behind.
        RegisterClient client(dir_->path(), options());
        QVERIFY(addPupil(client, QStringLiteral("Zoë")) > 0);
        QVERIFY(addPupil(client, QStringLiteral("Anna")) > 0);
    }
    QVERIFY(server_->stop());
    RegisterClient client(dir_->path(), options());
    Answer<ClassList> list;
    client.readClass(this, list.callback());
    QVERIFY(list.wait());
    QVERIFY(list.value->fromCopy);
    QVERIFY(!list.value->unreadable);
    QCOMPARE(list.value->pupils.size(), 2);
    // The pupil added second comes first, so the copy is kept in name order.
    QCOMPARE(list.value->pupils.first().name, QStringLiteral("Anna"));
    QVERIFY(server_->start());
    // A copy of another register is not this one's.
    writeConf(server_->newDatabase() + QStringLiteral(" port=1"));
    RegisterClient other(dir_->path(), options());
    Answer<ClassList> none;
    other.readClass(this, none.callback());
    QVERIFY(none.wait());
    QVERIFY(none.value->unreadable);
    QVERIFY(none.value->pupils.isEmpty());
}

void TestRegisterClient::malformedConfiguration()
{
    // The value of dbname opens a quote that never closes.
    writeConf(QStringLiteral("host=/tmp dbname='quinta"));
    RegisterClient client(dir_->path(), options());
    // The file's presence is enough for exists(), even though the file cannot be used.
    QVERIFY(client.exists());
    Answer<ClassList> list;
    client.readClass(this, list.callback());
    QVERIFY(list.wait());
    QCOMPARE(list.value->unreadable.value_or(QString()),
             QStringLiteral("Il file registro.conf non si può usare: il valore di \"dbname\" non "
                            "chiude l'apice."));
    // A practice is not lost to it: it waits until the file is put right.
    Answer<RegisterOutcome> recorded;
    // Pupil 1 was never added; the record is kept all the same, and the pending reason is the same
    // message the read gave.
    client.record(samplePractice(1), this, recorded.callback());
    QVERIFY(recorded.wait());
    QVERIFY(!recorded.value->ok);
    QCOMPARE(client.pendingCount(), 1);
    QCOMPARE(client.pendingReason(), list.value->unreadable.value());
}

void TestRegisterClient::readOnlyFolderUsesUserData()
{
    // No server listens in that folder and connect_timeout=1, so the connection fails within about
    // a second.
    writeConf(QStringLiteral("host=%1 dbname=nessuno connect_timeout=1").arg(userData_->path()));
    // The user's data folder is theirs (nobody's, while a root test acts as nobody).
    if (::geteuid() == 0)
        QVERIFY(::chown(QFile::encodeName(userData_->path()).constData(), kNobody, kNobody) == 0);
    const QString userFolder = userData_->filePath(QStringLiteral("operazioni"));
    RegisterClient::Options o = options();
    o.userDataFolder = userFolder;
    // The class folder cannot take the pending file, so it goes to registro.pending in the user's
    // folder.
    ReadOnlyFolder readOnly(dir_->path());
    RegisterClient client(dir_->path(), o);
    Answer<RegisterOutcome> recorded;
    client.record(samplePractice(1), this, recorded.callback());
    QVERIFY(recorded.wait());
    QVERIFY(!recorded.value->ok);
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("registro.pending"))));
    QCOMPARE(linesIn(userFolder + QStringLiteral("/registro.pending")), 1);
    QCOMPARE(client.pendingCount(), 1);
    // The record is on disk in the user's folder, so nothing would be lost at close.
    QCOMPARE(client.unsentAtClose(), 0);
    // The folder the client made is not readable by group or others.
    QCOMPARE(QFileInfo(userFolder).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFileDevice::Permissions());
}

// A record kept in the user's pending file, while the class folder took no file, is sent from
// there once the register takes it again, and the file goes.
void TestRegisterClient::sentFromTheUserFileItLeaves()
{
    if (::geteuid() == 0)
        QVERIFY(::chown(QFile::encodeName(userData_->path()).constData(), kNobody, kNobody) == 0);
    const QString userFile = userData_->filePath(QStringLiteral("operazioni/registro.pending"));
    RegisterClient::Options o = options();
    o.userDataFolder = userData_->filePath(QStringLiteral("operazioni"));
    // No registro.conf here, so the register is the folder's SQLite file.
    RegisterClient client(dir_->path(), o);
    const qint64 luca = addPupil(client, QStringLiteral("Luca"));
    QVERIFY(luca > 0);
    const PracticeRecord practice = samplePractice(luca);
    {
        ReadOnlyFolder readOnly(dir_->path());
        Answer<RegisterOutcome> recorded;
        client.record(practice, this, recorded.callback());
        QVERIFY(recorded.wait());
        QVERIFY(!recorded.value->ok);
        QCOMPARE(linesIn(userFile), 1);
        QCOMPARE(client.pendingCount(), 1);
    }
    Answer<RegisterOutcome> sent;
    client.sendPending(this, sent.callback());
    QVERIFY(sent.wait());
    QVERIFY2(sent.value->ok, qPrintable(sent.value->reason));
    QCOMPARE(client.pendingCount(), 0);
    // Once empty, the user's pending file is removed.
    QVERIFY(!QFile::exists(userFile));
    Answer<PupilHistory> history;
    client.readHistory(luca, this, history.callback());
    QVERIFY(history.wait());
    QCOMPARE(history.value->practices.size(), 1);
    QCOMPARE(history.value->practices.first().id, practice.id);
}

void TestRegisterClient::unsentAtClose()
{
    writeConf(QStringLiteral("host=%1 dbname=nessuno connect_timeout=1").arg(dir_->path()));
    // No pending file can be written anywhere: the record stays in memory, and closing says so.
    RegisterClient::Options o = options();
    // A folder cannot be made under /proc, so the user-data fallback fails as well.
    o.userDataFolder = QStringLiteral("/proc/nessuna-cartella");
    ReadOnlyFolder readOnly(dir_->path());
    RegisterClient client(dir_->path(), o);
    client.record(samplePractice(1)); // no context, no answer wanted
    // The one record exists only in memory: it is counted both as pending and as unsent at close.
    QCOMPARE(client.unsentAtClose(), 1);
    QCOMPARE(client.pendingCount(), 1);
}

void TestRegisterClient::answerDroppedWhenContextDies()
{
    RegisterClient client(dir_->path(), options());
    QVERIFY(addPupil(client, QStringLiteral("Luca")) > 0);
    bool called = false;
    auto context = std::make_unique<QObject>();
    client.readClass(context.get(), [&called](ClassList) { called = true; });
    client.hasPassword(context.get(), [&called](bool) { called = true; });
    // The context goes before either answer can arrive.
    context.reset();
    // Whatever was on its way arrives and is dropped; later calls still answer.
    Answer<bool> later;
    client.hasPassword(this, later.callback());
    QVERIFY(later.wait());
    // No password has been set, so the later call answers false.
    QCOMPARE(*later.value, false);
    // Gives any answer meant for the dead context time to arrive; its callbacks must stay
    // uncalled.
    QTest::qWait(50);
    QVERIFY(!called);
}

void TestRegisterClient::passwordChosenOnce()
{
    RegisterClient client(dir_->path(), options());
    Answer<RegisterOutcome> set;
    client.setPassword(QStringLiteral("segreto1"), this, set.callback());
    QVERIFY(set.wait() && set.value->ok);
    Answer<bool> right, wrong, has;
    // The three calls are made before any wait; each gets its own answer.
    client.checkPassword(QStringLiteral("segreto1"), this, right.callback());
    client.checkPassword(QStringLiteral("segreto2"), this, wrong.callback());
    client.hasPassword(this, has.callback());
    QVERIFY(right.wait() && wrong.wait() && has.wait());
    QVERIFY(*right.value);
    QVERIFY(!*wrong.value);
    QVERIFY(*has.value);
    // A second choice is refused: a register that answered late must not lose its password.
    Answer<RegisterOutcome> again;
    client.setPassword(QStringLiteral("altro123"), this, again.callback());
    QVERIFY(again.wait());
    QVERIFY(!again.value->ok);
    // The refusal points to --reimposta-password, the program option tested in
    // passwordResetFromTerminal.
    QVERIFY(again.value->reason.contains(QStringLiteral("--reimposta-password")));
}

void TestRegisterClient::clearPasswordBlocking()
{
    {
        RegisterClient client(dir_->path(), options());
        Answer<RegisterOutcome> set;
        client.setPassword(QStringLiteral("segreto1"), this, set.callback());
        QVERIFY(set.wait() && set.value->ok);
    }
    // clearPassword is static and gives its outcome directly; the client that set the password has
    // already closed.
    QVERIFY(RegisterClient::clearPassword(dir_->path(), options()).ok);
    RegisterClient client(dir_->path(), options());
    Answer<bool> has;
    client.hasPassword(this, has.callback());
    QVERIFY(has.wait());
    QVERIFY(!*has.value);
}

// The text typed at the prompt, and whether the password should be gone afterwards. "sì" and " S"
// clear it, so spaces and case are ignored; "no" and an input closed with nothing typed keep it.
void TestRegisterClient::passwordResetFromTerminal_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("sì") << QByteArray("sì\n") << true;
    QTest::newRow("s") << QByteArray(" S\n") << true;
    QTest::newRow("no") << QByteArray("no\n") << false;
    QTest::newRow("nothing typed") << QByteArray() << false;
}

void TestRegisterClient::passwordResetFromTerminal()
{
    QFETCH(QByteArray, typed);
    QFETCH(bool, cleared);
    {
        RegisterClient client(dir_->path(), options());
        Answer<RegisterOutcome> set;
        client.setPassword(QStringLiteral("segreto1"), this, set.callback());
        QVERIFY(set.wait() && set.value->ok);
    }
    QProcess program;
    // The program works on the register of its working directory, as the prompt's path checked
    // below shows.
    program.setWorkingDirectory(dir_->path());
    program.start(QStringLiteral(OPERAZIONI_EXECUTABLE), {QStringLiteral("--reimposta-password")});
    QVERIFY(program.waitForStarted());
    program.write(typed);
    // Closing stdin gives the program end of input; in the empty row that is all it reads.
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished(30000));
    const QString said = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(said.contains(QStringLiteral("Cancellare la password del registro della classe (")
                           + dir_->filePath(QStringLiteral("registro.db"))),
             qPrintable(said));
    // Exit code 0 means the password was cleared, 1 that it was kept.
    QCOMPARE(program.exitCode(), cleared ? 0 : 1);
    RegisterClient client(dir_->path(), options());
    Answer<bool> has;
    client.hasPassword(this, has.callback());
    QVERIFY(has.wait());
    QCOMPARE(*has.value, !cleared);
}

QTEST_GUILESS_MAIN(TestRegisterClient)
#include "tst_RegisterClient.moc"
