#include "system/PendingFile.h"

#include "FileFixtures.h"
#include "register/SamplePractice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The pending file on a real disk: its lines as register/PendingLines.h writes them, its locks,
// its modes, and a full disk.
class TestPendingFile : public QObject
{
    Q_OBJECT
private slots:
    void pendingAppendReadRemove();
    void pendingTornLineIgnored();
    void pendingFileModes();
    void pendingFullDiskLeavesNoHalfLine();
};

void TestPendingFile::pendingAppendReadRemove()
{
    QTemporaryDir dir;
    PendingFile file(dir.filePath(QStringLiteral("registro.pending")));
    QVERIFY(file.read().isEmpty());
    const QString a = QStringLiteral("/scuola/registro.db");
    const QString b = QStringLiteral("host=server dbname=quinta");
    QVERIFY(file.append(a, samplePractice(7, QStringLiteral("1"))));
    QVERIFY(file.append(b, samplePractice(7, QStringLiteral("2"))));
    QVERIFY(file.append(a, samplePractice(7, QStringLiteral("3"))));
    QVERIFY(file.append(a, samplePractice(7, QStringLiteral("1")))); // written twice: sent once
    QCOMPARE(file.read().size(), 4);
    const QList<PracticeRecord> forA = file.readFor(a);
    QCOMPARE(forA.size(), 2);
    QCOMPARE(forA[0].id, QStringLiteral("1"));
    QCOMPARE(forA[1].logLines, samplePractice(7, QStringLiteral("3")).logLines);

    // Only the sent records of their own register go.
    QVERIFY(file.remove(a, {QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(file.readFor(a).size(), 1);
    QCOMPARE(file.readFor(b).size(), 1);
    QVERIFY(file.remove(a, {QStringLiteral("3")}));
    QVERIFY(file.remove(b, {QStringLiteral("2")}));
    QVERIFY(!QFile::exists(file.path()));
    QVERIFY(file.remove(b, {QStringLiteral("2")})); // nothing to remove is no failure
}

void TestPendingFile::pendingTornLineIgnored()
{
    QTemporaryDir dir;
    PendingFile file(dir.filePath(QStringLiteral("registro.pending")));
    const QString reg = QStringLiteral("/r.db");
    QVERIFY(file.append(reg, samplePractice(7, QStringLiteral("1"))));
    const QByteArray whole = contentOf(file.path());
    // A kill in the middle of the next line.
    {
        QFile f(file.path());
        QVERIFY(f.open(QIODevice::Append));
        f.write(whole.left(whole.size() / 2));
    }
    QCOMPARE(file.read().size(), 1);
    // The next line starts on a line of its own, and both whole lines are read.
    QVERIFY(file.append(reg, samplePractice(7, QStringLiteral("2"))));
    const QList<PracticeRecord> read = file.readFor(reg);
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[1].id, QStringLiteral("2"));
    // Removing drops the torn piece too.
    QVERIFY(file.remove(reg, {QStringLiteral("1")}));
    QCOMPARE(contentOf(file.path()).count('\n'), 1);
    QCOMPARE(file.read().size(), 1);
}

void TestPendingFile::pendingFileModes()
{
    QTemporaryDir dir;
    const auto modeOf = [](const QString &path) {
        struct stat st
        {
        };
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 07777;
    };
    const mode_t oldMask = ::umask(022);
    PendingFile own(dir.filePath(QStringLiteral("own.pending")));
    QVERIFY(own.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("1"))));
    QCOMPARE(modeOf(own.path()), mode_t(0600));
    // Still the same mode after a rewrite.
    QVERIFY(own.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("2"))));
    QVERIFY(own.remove(QStringLiteral("r"), {QStringLiteral("1")}));
    QCOMPARE(modeOf(own.path()), mode_t(0600));

    // A folder shared by a group: the group may read and write, others not.
    const QString shared = dir.filePath(QStringLiteral("classe"));
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 02770) == 0);
    PendingFile group(shared + QStringLiteral("/registro.pending"));
    QVERIFY(group.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("1"))));
    QCOMPARE(modeOf(group.path()), mode_t(0660));
    // Still the group's after a part of it was sent.
    QVERIFY(group.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("2"))));
    QVERIFY(group.remove(QStringLiteral("r"), {QStringLiteral("1")}));
    QCOMPARE(group.read().size(), 1);
    QCOMPARE(modeOf(group.path()), mode_t(0660));
    ::umask(oldMask);
}

void TestPendingFile::pendingFullDiskLeavesNoHalfLine()
{
    QTemporaryDir dir;
    PendingFile file(dir.filePath(QStringLiteral("registro.pending")));
    QVERIFY(file.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("1"))));
    const QByteArray before = contentOf(file.path());
    {
        FileSizeLimit full(before.size() + 20);
        QString why;
        QVERIFY(!file.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("2")), &why));
        QVERIFY(!why.isEmpty());
    }
    QCOMPARE(contentOf(file.path()), before);

    // A pending file made for a line the disk refuses goes with it: no empty file is left.
    PendingFile fresh(dir.filePath(QStringLiteral("altro.pending")));
    {
        FileSizeLimit full(0);
        QVERIFY(!fresh.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("3"))));
    }
    QVERIFY(!QFile::exists(fresh.path()));
}

QTEST_GUILESS_MAIN(TestPendingFile)
#include "tst_PendingFile.moc"
