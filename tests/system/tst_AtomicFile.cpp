#include "support/FileFixtures.h"

#include "interfaces/TextFiles.h"
#include "register/RegisterLocation.h"
#include "system/AtomicFile.h"
#include "system/ClassCopyFile.h"
#include "system/FolderFiles.h"
#include "system/RegisterFolder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kName = u"operazioni.dat"_s;
const QByteArray kOld = " 6  1 \r\n";
const QByteArray kNew = " 3  2 \r\n";

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// Every name in a folder, hidden ones included, sorted.
QStringList allIn(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Saves `path` in a child process that dies in the middle of the save, as at a kill: its
// writes stop at a file size limit, and the signal that brings ends it on the spot.
void killedWhileSaving(const QString &path)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, [](int) { _exit(9); });
        rlimit limit{4, 4};
        setrlimit(RLIMIT_FSIZE, &limit);
        writeWholeFile(path, QByteArray(64, 'x'));
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 9);
}

ino_t inodeOf(const QString &path)
{
    struct stat st
    {
    };
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

struct stat statOf(const QString &path)
{
    struct stat st
    {
    };
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_mode = 0;
    return st;
}

using Lock = FileUnderLock::Lock;
using IfMissing = FileUnderLock::IfMissing;

// Rescues the test's thread from an open or a lock that a fault would make wait forever: if the
// checks have not ended within a minute, `rescue` opens the pipe's other end or lets the lock go,
// and the watch reports that it had to. It asserts no time: only that nothing waited for it.
class Watchdog
{
public:
    explicit Watchdog(std::function<void()> rescue)
        : thread_([this, rescue = std::move(rescue)] {
            std::unique_lock lock(mutex_);
            if (!ended_.wait_for(lock, std::chrono::minutes(1), [this] { return done_; })) {
                fired_ = true;
                rescue();
            }
        })
    { }
    ~Watchdog() { finish(); }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    // True when the checks ended by themselves.
    bool finish()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return !fired_;
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    bool fired_ = false;
    std::thread thread_;
};

// Opens a pipe's other end for a moment: whatever waits to open it, reading or writing, goes on.
void openOtherEnd(const QByteArray &pipe)
{
    const int fd = open(pipe.constData(), O_RDWR | O_NONBLOCK);
    if (fd >= 0)
        close(fd);
}

// The ways in to a file that the helper gives, each named; true when it wrote or opened.
bool tryWay(const QString &way, const QString &path, const QByteArray &content)
{
    if (way == u"replace")
        return writeWholeFile(path, content);
    if (way == u"private replace")
        return writeWholeFile(path, content, nullptr, NewFileAccess::Private);
    if (way == u"new file")
        return writeNewFile(path, content);
    if (way == u"append under lock") {
        FileUnderLock file(path, Lock::Exclusive, IfMissing::Create);
        return file.isOpen() && file.append(content);
    }
    if (way == u"rewrite under lock") {
        FileUnderLock file(path, Lock::Exclusive, IfMissing::Fail);
        return file.isOpen() && file.replace(content);
    }
    if (way == u"read under lock") {
        const FileUnderLock file(path, Lock::Shared, IfMissing::Fail);
        return file.isOpen() && file.readAll() == content;
    }
    qFatal("no way called %s", qPrintable(way));
}

const QStringList kWays{u"replace"_s,           u"private replace"_s,    u"new file"_s,
                        u"append under lock"_s, u"rewrite under lock"_s, u"read under lock"_s};

// A small file system of its own, to fill up for real; only root may mount one.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder)
        : path_(QFile::encodeName(folder))
    {
        if (geteuid() == 0)
            mounted_ = mount("tmpfs", path_.constData(), "tmpfs", 0, "size=64k,mode=0700") == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            (void)umount2(path_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return mounted_; }

    // Takes every free byte with a file of its own; true when the disk refused one at last.
    bool fill() const
    {
        const int fd = open((path_ + "/riempitivo").constData(), O_WRONLY | O_CREAT, 0600);
        const QByteArray block(4096, 'z');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) { }
        const bool full = errno == ENOSPC;
        close(fd);
        return full;
    }

private:
    QByteArray path_;
    bool mounted_ = false;
};

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FolderFiles> files;
    QString file;

private slots:
    // A pipe that a fault opened for writing must not end the test.
    void initTestCase() { std::signal(SIGPIPE, SIG_IGN); }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        files = std::make_unique<FolderFiles>(dir->path());
        file = dir->filePath(kName);
    }

    void replacesAtomically()
    {
        write(file, kOld);
        const ino_t before = inodeOf(file);
        QVERIFY(files->replace(kName, kNew));
        QCOMPARE(contentOf(file), kNew);
        // A new file took the old one's name: nobody ever saw a half-written one.
        QVERIFY(inodeOf(file) != before);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{kName});
    }

    // Reading never waits on what is not a regular file, and reads a regular one through a link.
    void readsOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("read"); // null: nothing read
        QTest::addColumn<bool>("missing");
        QTest::newRow("a file") << u"file"_s << kOld << false;
        QTest::newRow("a file longer than asked") << u"long"_s << kOld.left(4) << false;
        QTest::newRow("a link to a file") << u"link"_s << kOld << false;
        QTest::newRow("a named pipe") << u"pipe"_s << QByteArray() << false;
        QTest::newRow("a folder") << u"folder"_s << QByteArray() << false;
        QTest::newRow("a link to a device") << u"device"_s << QByteArray() << false;
        QTest::newRow("a dangling link") << u"dangling"_s << QByteArray() << true;
        QTest::newRow("no file") << u"none"_s << QByteArray() << true;
    }
    void readsOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, read);
        QFETCH(bool, missing);
        const QByteArray name = QFile::encodeName(file);
        const QString target = dir->filePath(u"altro.dat"_s);
        write(target, kOld);
        if (kind == u"file" || kind == u"long")
            write(file, kOld);
        else if (kind == u"link")
            QCOMPARE(symlink(QFile::encodeName(target).constData(), name.constData()), 0);
        else if (kind == u"pipe")
            QCOMPARE(mkfifo(name.constData(), 0666), 0);
        else if (kind == u"folder")
            QVERIFY(QDir(dir->path()).mkdir(kName));
        else if (kind == u"device")
            QCOMPARE(symlink("/dev/zero", name.constData()), 0);
        else if (kind == u"dangling")
            QCOMPARE(symlink("mancante", name.constData()), 0);
        Watchdog watch([&] { openOtherEnd(name); });
        QString why;
        bool wasMissing = !missing;
        const std::optional<QByteArray> got
            = readRegularFile(file, kind == u"long" ? 4 : 1024, &why, &wasMissing);
        QVERIFY2(watch.finish(), "a read waited for a pipe's writer");
        QCOMPARE(got.has_value(), !read.isNull());
        QCOMPARE(got.value_or(QByteArray()), read);
        QCOMPARE(why.isEmpty(), !read.isNull());
        QCOMPARE(wasMissing, missing);
    }

    // The register's files read at the start (its server's address, the class list's copy) and
    // a settings file: a pipe in their place is no file, and nothing waits on it.
    void pipesInTheClassFolderAreNoFiles()
    {
        const QString classe = dir->filePath(u"classe"_s);
        QVERIFY(QDir().mkdir(classe));
        for (const char *name : {kRegisterConfFile, kClassCopyFile, "Operazioni.ini"})
            QCOMPARE(
                mkfifo(QFile::encodeName(classe + u'/' + QLatin1String(name)).constData(), 0666),
                0);
        Watchdog watch([&] {
            for (const char *name : {kRegisterConfFile, kClassCopyFile, "Operazioni.ini"})
                openOtherEnd(QFile::encodeName(classe + u'/' + QLatin1String(name)));
        });
        QVERIFY(locateRegister(classe).unusable);
        QVERIFY(readClassCopy(classe, u"r"_s, u"perché"_s).unreadable);
        QVERIFY(!FolderFiles(classe).readHead(u"Operazioni.ini"_s, 100));
        QVERIFY2(watch.finish(), "a read waited for a pipe's writer");
    }

    // The disk fills up while the line is written: the save file opens, and the bytes that do
    // not fit are refused at the write or at the flush. The old file stays whole.
    void aFullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("room");
        QTest::newRow("no room at all") << 0;
        QTest::newRow("room for half the line") << 4;
    }
    void aFullDiskKeepsTheOldFile()
    {
        QFETCH(int, room);
        write(file, kOld);
        {
            FileSizeLimit limit{rlim_t(room)};
            QVERIFY(!files->replace(kName, kNew));
        }
        QCOMPARE(contentOf(file), kOld);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{kName});
        // A new file that cannot be written is not left behind, empty.
        {
            FileSizeLimit limit{rlim_t(room)};
            QVERIFY(!files->replace(u"nuovo.dat"_s, kNew));
        }
        QVERIFY(!QFileInfo::exists(dir->filePath(u"nuovo.dat"_s)));
    }

    // A folder that takes no new file leaves no room for the save file's temporary file.
    void aReadOnlyFolderStillTakesItsWritableFile()
    {
        write(file, kOld);
        {
            ReadOnlyFolder readOnly(dir->path());
            QVERIFY(files->replace(kName, kNew));
            QVERIFY(!files->replace(u"nuovo.dat"_s, kNew));
        }
        QCOMPARE(contentOf(file), kNew);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{kName});

        // A shorter content leaves no tail of the longer one.
        {
            ReadOnlyFolder readOnly(dir->path());
            QVERIFY(files->replace(kName, " 1 \r\n"));
        }
        QCOMPARE(contentOf(file), QByteArray(" 1 \r\n"));

        // Under a lock, a line is added where the file stands; a rewrite needs a new file
        // beside it, and fails with the old content whole.
        {
            ReadOnlyFolder readOnly(dir->path());
            QVERIFY(tryWay(u"append under lock"_s, file, "+"));
            QVERIFY(!tryWay(u"rewrite under lock"_s, file, kNew));
            QVERIFY(!tryWay(u"append under lock"_s, dir->filePath(u"nuovo.dat"_s), kNew));
        }
        QCOMPARE(contentOf(file), QByteArray(" 1 \r\n+"));
        QCOMPARE(allIn(dir->path()), QStringList{kName});
    }

    // The new content is written whole, but cannot take the file's name at the end: the save
    // says so, and the old file stays as it was, with no temporary file left beside it.
    void aFailedCommitKeepsTheOldFile()
    {
        write(file, kOld);
        {
            PinnedFile pinned(file);
            if (!pinned.active())
                QSKIP("only root can pin a file in place");
            QVERIFY(!files->replace(kName, kNew));
            QString error;
            QVERIFY(!writeWholeFile(file, kNew, &error));
            QVERIFY2(!error.isEmpty(), "no reason given");
            // The folder itself takes new files: only the last step failed.
            QVERIFY(files->replace(u"nuovo.dat"_s, kNew));
        }
        QCOMPARE(contentOf(file), kOld);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{u"nuovo.dat"_s, kName}));
    }

    void readsPastAByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("read");
        QTest::newRow("with mark") << QByteArray("\xEF\xBB\xBF 3  2 \r\n") << kNew;
        QTest::newRow("without mark") << kNew << kNew;
        QTest::newRow("only a mark") << QByteArray("\xEF\xBB\xBF") << QByteArray();
        QTest::newRow("mark cut short") << QByteArray("\xEF\xBB 3") << QByteArray("\xEF\xBB 3");
        // Saved as "Unicode" by a Windows editor.
        QTest::newRow("UTF-16 little-endian with mark")
            << QByteArray("\xFF\xFE \0003\000 \000 \0002\000 \000\r\000\n\000", 18) << kNew;
        QTest::newRow("UTF-16 big-endian with mark")
            << QByteArray("\xFE\xFF\000 \0003\000 \000 \0002\000 \000\r\000\n", 18) << kNew;
        QTest::newRow("UTF-16 with a letter beyond Latin")
            << QByteArray("\xFF\xFE\xAC\x20 \000", 6) << QByteArray("\xE2\x82\xAC ");
        QTest::newRow("UTF-16 cut in a character")
            << QByteArray("\xFF\xFE \0003", 5) << QByteArray(" \xEF\xBF\xBD");
    }
    void readsPastAByteOrderMark()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, read);
        write(file, content);
        QCOMPARE(files->readHead(kName, 100), std::optional<QByteArray>(read));
        // The limit counts the text's bytes, not the mark's.
        QCOMPARE(files->readHead(kName, 2), std::optional<QByteArray>(read.left(2)));
    }

    // A save killed between writing its temporary file and renaming it leaves the temporary
    // behind; the start-up sweep removes that one and never a user's file, however named.
    void removesOnlyItsOwnStaleTemporaries()
    {
        write(file, kOld);
        const QStringList users{u"operazioni.dat.backup"_s, u"operazioni.dat.bak123"_s,
                                u"operazioni.dat.abc123"_s, u"operazioni.dat.CdXmzR"_s,
                                u".operazioni.dat.swp"_s};
        for (const QString &name : users)
            write(dir->filePath(name), kNew);
        killedWhileSaving(file);
        const QStringList everything = allIn(dir->path());
        QCOMPARE(everything.size(), users.size() + 2);
        QCOMPARE(contentOf(file), kOld);

        QCOMPARE(files->removeStaleTemporaries(), 1);
        QStringList left = users + QStringList{kName};
        left.sort();
        QCOMPARE(allIn(dir->path()), left);
        QCOMPARE(contentOf(file), kOld);
    }

    // Another copy of the program that is saving holds its temporary file: a copy starting
    // meanwhile leaves it alone.
    void leavesATemporaryInUseAlone()
    {
        killedWhileSaving(file);
        const QStringList temporaries = allIn(dir->path());
        QCOMPARE(temporaries.size(), 1);
        QFile inUse(dir->filePath(temporaries.first()));
        QVERIFY(inUse.open(QIODevice::ReadOnly));
        QCOMPARE(flock(inUse.handle(), LOCK_EX | LOCK_NB), 0);
        QCOMPARE(files->removeStaleTemporaries(), 0);
        inUse.close();
        QCOMPARE(files->removeStaleTemporaries(), 1);
        QVERIFY(allIn(dir->path()).isEmpty());
    }

    // A name taken by a link or by anything but a regular file is never written, through or
    // over, nor opened to be locked: the settings and the sheet editor's file fail to save, a
    // PDF is not made there, the pending file takes no line. Nothing waits on a pipe.
    void neverWritesThroughALinkOrIntoAnOddFile_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("asNobody");
        for (const bool asNobody : {false, true}) {
            for (const char *obstacle :
                 {"link to a file elsewhere", "dangling link", "link to a device node",
                  "link planted in a sticky folder", "named pipe", "folder", "device node"})
                QTest::addRow("%s, as %s", obstacle, asNobody ? "nobody" : "the user")
                    << QString::fromLatin1(obstacle) << asNobody;
        }
    }
    void neverWritesThroughALinkOrIntoAnOddFile()
    {
        QFETCH(QString, obstacle);
        QFETCH(bool, asNobody);
        if (asNobody && geteuid() != 0)
            QSKIP("only root can act as the user nobody; the other rows run as this user");
        const bool needsRoot = obstacle == u"link to a device node"_s
            || obstacle == u"link planted in a sticky folder"_s || obstacle == u"device node"_s;
        if (needsRoot && geteuid() != 0)
            QSKIP("making a device node or planting a file as another user needs root");

        // The working folder and a folder elsewhere, both the running user's.
        QVERIFY(QFile::setPermissions(dir->path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther));
        const QString work = dir->filePath(u"classe"_s);
        const QString elsewhere = dir->filePath(u"altrove"_s);
        QVERIFY(QDir().mkpath(work) && QDir().mkpath(elsewhere));
        const QString precious = elsewhere + u"/registro"_s;
        write(precious, "prezioso");
        const QByteArray name = QFile::encodeName(work + u'/' + kName);
        const QByteArray node = QFile::encodeName(elsewhere + u"/nodo"_s);
        const QByteArray missing = QFile::encodeName(elsewhere + u"/mancante"_s);
        if (obstacle == u"link to a file elsewhere"_s)
            QCOMPARE(symlink(QFile::encodeName(precious).constData(), name.constData()), 0);
        else if (obstacle == u"dangling link"_s)
            QCOMPARE(symlink(missing.constData(), name.constData()), 0);
        else if (obstacle == u"link to a device node"_s) {
            QCOMPARE(mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
            QCOMPARE(symlink(node.constData(), name.constData()), 0);
        } else if (obstacle == u"link planted in a sticky folder"_s) {
            // A shared folder like /tmp: anybody may add names, only their owner remove them.
            QCOMPARE(chmod(QFile::encodeName(work).constData(), 01777), 0);
            QCOMPARE(symlink(QFile::encodeName(precious).constData(), name.constData()), 0);
            QCOMPARE(lchown(name.constData(), kNobody - 1, kNobody - 1), 0);
        } else if (obstacle == u"named pipe"_s)
            QCOMPARE(mkfifo(name.constData(), 0666), 0);
        else if (obstacle == u"device node"_s)
            QCOMPARE(mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        else
            QVERIFY(QDir(work).mkdir(kName));
        if (asNobody) {
            for (const QString &path : {work, elsewhere, precious})
                QCOMPARE(chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
        }
        struct stat before
        {
        };
        QCOMPARE(lstat(name.constData(), &before), 0);

        {
            std::optional<AsNobody> nobody;
            if (asNobody)
                nobody.emplace();
            Watchdog watch([&] { openOtherEnd(name); });
            FolderFiles inWork(work);
            QVERIFY(!inWork.replace(kName, kNew));
            for (const QString &way : kWays)
                QVERIFY2(!tryWay(way, work + u'/' + kName, kNew), qPrintable(way));
            // The name is taken: nothing is made through it.
            QVERIFY(createRegisterFile(work + u'/' + kName));
            QVERIFY2(watch.finish(), "an open waited until the pipe's other end was opened");
        }

        struct stat after
        {
        };
        QCOMPARE(lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(contentOf(precious), QByteArray("prezioso"));
        QVERIFY(!QFileInfo::exists(QFile::decodeName(missing)));
        if (obstacle == u"link to a device node"_s) {
            QVERIFY(lstat(node.constData(), &after) == 0 && S_ISCHR(after.st_mode));
        }
        // Nothing else was made: no temporary file, no stray file beside them.
        QCOMPARE(allIn(work), QStringList{kName});
        QCOMPARE(allIn(elsewhere),
                 obstacle == u"link to a device node"_s ? (QStringList{u"nodo"_s, u"registro"_s})
                                                        : QStringList{u"registro"_s});
    }

    // A replaced file keeps its owner, group and mode. Only root can give it back to its owner;
    // anybody else rewrites it in place when it may write it, and otherwise fails.
    // A file rewritten under a lock is shared by the accounts of a class: the new content comes
    // whole or not at all, in a new file that keeps the mode, and the owner where it may.
    void aReplacedFileKeepsItsOwnerAndMode_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<uid_t>("owner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<uid_t>("ownerAfter");
        for (const QString &way : {u"replace"_s, u"rewrite under lock"_s}) {
            const QByteArray w = way.toLatin1();
            QTest::addRow("%s: root saves a pupil's private file", w.constData())
                << way << false << kNobody << 0640 << true << kNobody;
            QTest::addRow("%s: root saves a shared file of its own", w.constData())
                << way << false << uid_t(0) << 0664 << true << uid_t(0);
            QTest::addRow("%s: a pupil saves another's file it may write", w.constData())
                << way << true << uid_t(0) << 0666 << true
                << (way == u"replace" ? uid_t(0) : kNobody);
            QTest::addRow("%s: a pupil saves another's file it may only read", w.constData())
                << way << true << uid_t(0) << 0644 << false << uid_t(0);
        }
    }
    void aReplacedFileKeepsItsOwnerAndMode()
    {
        QFETCH(QString, way);
        QFETCH(bool, asNobody);
        QFETCH(uid_t, owner);
        QFETCH(int, mode);
        QFETCH(bool, saved);
        QFETCH(uid_t, ownerAfter);
        if (geteuid() != 0)
            QSKIP("giving files to other users needs root");
        write(file, kOld);
        const QByteArray path = QFile::encodeName(file);
        QCOMPARE(chown(path.constData(), owner, owner), 0);
        QCOMPARE(chmod(path.constData(), mode_t(mode)), 0);
        if (asNobody)
            QCOMPARE(chown(QFile::encodeName(dir->path()).constData(), kNobody, kNobody), 0);
        {
            std::optional<AsNobody> nobody;
            if (asNobody)
                nobody.emplace();
            QCOMPARE(tryWay(way, file, kNew), saved);
        }
        struct stat st
        {
        };
        QCOMPARE(stat(path.constData(), &st), 0);
        QCOMPARE(st.st_uid, ownerAfter);
        QCOMPARE(st.st_gid, gid_t(ownerAfter));
        QCOMPARE(int(st.st_mode & 07777), mode);
        QCOMPARE(contentOf(file), saved ? kNew : kOld);
        QCOMPARE(allIn(dir->path()), QStringList{kName});
    }

    // A file made new gets the access its kind asks for, whatever the umask where it must be
    // private; a file already there keeps its own mode, whichever way it is written.
    void givesNewFilesTheirAccessAndKeepsOldOnes_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("before"); // 0: no file
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("after");
        const auto row = [](const char *name, const char *way, int folder, int before, int mask,
                            int after) {
            QTest::newRow(name) << QString::fromLatin1(way) << folder << before << mask << after;
        };
        row("replace keeps 0640", "replace", 0700, 0640, 022, 0640);
        row("a private replace keeps an old 0644", "private replace", 0700, 0644, 022, 0644);
        row("append under lock keeps 0640", "append under lock", 0700, 0640, 022, 0640);
        row("rewrite under lock keeps 0640", "rewrite under lock", 0700, 0640, 022, 0640);
        row("rewrite under lock keeps 0660 in a group's folder", "rewrite under lock", 02770, 0660,
            077, 0660);
        row("replace makes a usual file as the umask says", "replace", 0700, 0, 022, 0644);
        row("a new file as the umask says", "new file", 0700, 0, 027, 0640);
        row("a private replace makes the owner's file under no umask", "private replace", 0755, 0,
            0, 0600);
        row("a private replace in a folder passing its group on", "private replace", 02750, 0, 077,
            0660);
        row("append under lock makes the owner's file", "append under lock", 0755, 0, 022, 0600);
        row("append under lock in a group-writable folder", "append under lock", 0770, 0, 077,
            0660);
    }
    void givesNewFilesTheirAccessAndKeepsOldOnes()
    {
        QFETCH(QString, way);
        QFETCH(int, folderMode);
        QFETCH(int, before);
        QFETCH(int, mask);
        QFETCH(int, after);
        const QString folder = dir->filePath(u"classe"_s);
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        const QString target = folder + u'/' + kName;
        if (before != 0) {
            write(target, kOld);
            QCOMPARE(chmod(QFile::encodeName(target).constData(), mode_t(before)), 0);
        }
        const mode_t oldMask = umask(mode_t(mask));
        const bool written = tryWay(way, target, kNew);
        umask(oldMask);
        QVERIFY(written);
        QCOMPARE(int(statOf(target).st_mode & 07777), after);
        QCOMPARE(contentOf(target), way == u"append under lock" && before ? kOld + kNew : kNew);
        QCOMPARE(allIn(folder), QStringList{kName});
    }

    // A disk that fills up refuses bytes at the write (a full tmpfs opens new files all the
    // same): every way in leaves the old file whole, or no file at all, and nothing beside it.
    void aFullDiskLeavesNoHalfNorEmptyFile_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("oldFile");
        for (const QString &way : kWays) {
            if (way == u"read under lock")
                continue;
            for (const bool old : {true, false}) {
                // A new file has no old one to replace; a rewrite needs one.
                if ((way == u"new file" && old) || (way == u"rewrite under lock" && !old))
                    continue;
                QTest::addRow("%s, %s", qPrintable(way), old ? "over an old file" : "no file yet")
                    << way << old;
            }
        }
    }
    void aFullDiskLeavesNoHalfNorEmptyFile()
    {
        QFETCH(QString, way);
        QFETCH(bool, oldFile);
        const QString folder = dir->filePath(u"chiavetta"_s);
        QVERIFY(QDir().mkdir(folder));
        SmallDisk disk(folder);
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs needs root; aFullDiskKeepsTheOldFile stands in for it");
        const QString target = folder + u'/' + kName;
        if (oldFile)
            write(target, kOld);
        QVERIFY(disk.fill());

        QVERIFY(!tryWay(way, target, QByteArray(16 * 1024, 'n')));
        if (oldFile)
            QCOMPARE(contentOf(target), kOld);
        else
            QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(allIn(folder),
                 oldFile ? (QStringList{kName, u"riempitivo"_s}) : QStringList{u"riempitivo"_s});
    }

    // Another copy holds the lock only for a moment: one held longer is given up on, not waited
    // for forever. Readers share the lock among themselves.
    void aLockHeldElsewhereIsWaitedForAWhileOnly()
    {
        write(file, kOld);
        const int holder = open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(holder >= 0);
        QCOMPARE(flock(holder, LOCK_EX), 0);
        Watchdog watch([holder] { flock(holder, LOCK_UN); });
        const auto opens = [this](Lock lock, QString *error = nullptr) {
            return FileUnderLock(file, lock, IfMissing::Fail, error, std::chrono::milliseconds(50))
                .isOpen();
        };
        QString error;
        QVERIFY(!opens(Lock::Exclusive, &error));
        QVERIFY2(!error.isEmpty(), "no reason given");
        QVERIFY(!opens(Lock::Shared));

        QCOMPARE(flock(holder, LOCK_SH), 0);
        QVERIFY(opens(Lock::Shared));
        QVERIFY(!opens(Lock::Exclusive));

        QCOMPARE(flock(holder, LOCK_UN), 0);
        QVERIFY(opens(Lock::Exclusive));
        QVERIFY2(watch.finish(), "a lock was waited for until the watchdog let it go");
        close(holder);
        QCOMPARE(contentOf(file), kOld);
    }

    // A PDF never replaces anything: a taken name is refused, the file there stays whole.
    void aNewFileNeverReplacesOne()
    {
        const QString pdf = dir->filePath(u"stampa.pdf"_s);
        QVERIFY(writeNewFile(pdf, kNew));
        QCOMPARE(contentOf(pdf), kNew);
        QVERIFY(!writeNewFile(pdf, kOld));
        QCOMPARE(contentOf(pdf), kNew);
        QCOMPARE(allIn(dir->path()), QStringList{u"stampa.pdf"_s});
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_AtomicFile.moc"
