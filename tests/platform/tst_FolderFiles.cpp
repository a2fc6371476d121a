#include "support/FileFixtures.h"

#include "interfaces/TextFiles.h"
#include "platform/FolderFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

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

    void readsPastAByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("read");
        QTest::newRow("with mark") << QByteArray("\xEF\xBB\xBF 3  2 \r\n") << kNew;
        QTest::newRow("without mark") << kNew << kNew;
        QTest::newRow("only a mark") << QByteArray("\xEF\xBB\xBF") << QByteArray();
        QTest::newRow("mark cut short") << QByteArray("\xEF\xBB 3") << QByteArray("\xEF\xBB 3");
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

    void removesOnlyItsOwnStaleTemporaries()
    {
        write(file, kOld);
        const QStringList stale{u"operazioni.dat.CdXmzR"_s, u"operazioni.dat.123456"_s};
        const QStringList others{u"operazioni.dat.abc"_s,     u"operazioni.dat.abcdefg"_s,
                                 u"operazioni.dat.ab-def"_s,  u"altro.dat.CdXmzR"_s,
                                 u"xoperazioni.dat.CdXmzR"_s, u"operazioni.datXCdXmzR"_s};
        for (const QString &name : stale + others)
            write(dir->filePath(name), kNew);

        QCOMPARE(files->removeStaleTemporaries(kName), int(stale.size()));
        QStringList left = others + QStringList{kName};
        left.sort();
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files, QDir::Name), left);
        QCOMPARE(contentOf(file), kOld);
    }
};

QTEST_GUILESS_MAIN(TestFolderFiles)
#include "tst_FolderFiles.moc"
