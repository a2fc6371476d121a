#include "support/FileFixtures.h"

#include "interfaces/TextFiles.h"
#include "system/FolderFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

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

} // namespace

class TestFolderFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FolderFiles> files;
    QString file;

private slots:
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
    // over: the settings and the sheet editor's file fail to save, a PDF is not made there.
    void neverWritesThroughALinkOrIntoAnOddFile_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("asNobody");
        for (const bool asNobody : {false, true}) {
            for (const char *obstacle :
                 {"link to a file elsewhere", "dangling link", "link to a device node",
                  "link planted in a sticky folder", "named pipe", "folder"})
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
            || obstacle == u"link planted in a sticky folder"_s;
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
            FolderFiles inWork(work);
            QVERIFY(!inWork.replace(kName, kNew));
            QVERIFY(!writeWholeFile(work + u'/' + kName, kNew));
            QVERIFY(!writeNewFile(work + u'/' + kName, kNew));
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
    void aReplacedFileKeepsItsOwnerAndMode_data()
    {
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<uid_t>("owner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("saved");
        QTest::newRow("root saves a pupil's private file") << false << kNobody << 0640 << true;
        QTest::newRow("root saves a shared file of its own") << false << uid_t(0) << 0664 << true;
        QTest::newRow("a pupil saves another's file it may write")
            << true << uid_t(0) << 0666 << true;
        QTest::newRow("a pupil saves another's file it may only read")
            << true << uid_t(0) << 0644 << false;
    }
    void aReplacedFileKeepsItsOwnerAndMode()
    {
        QFETCH(bool, asNobody);
        QFETCH(uid_t, owner);
        QFETCH(int, mode);
        QFETCH(bool, saved);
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
            QCOMPARE(files->replace(kName, kNew), saved);
        }
        struct stat st
        {
        };
        QCOMPARE(stat(path.constData(), &st), 0);
        QCOMPARE(st.st_uid, owner);
        QCOMPARE(st.st_gid, gid_t(owner));
        QCOMPARE(int(st.st_mode & 07777), mode);
        QCOMPARE(contentOf(file), saved ? kNew : kOld);
        QCOMPARE(allIn(dir->path()), QStringList{kName});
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

QTEST_GUILESS_MAIN(TestFolderFiles)
#include "tst_FolderFiles.moc"
