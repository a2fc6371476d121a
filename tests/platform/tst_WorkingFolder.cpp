/*
 * Tests how the program picks the folder it works in. init builds a scratch folder holding a home,
 * a writable class folder, a read-only one, an unreadable one and a plain file. The tests then
 * check which folder workingFolderFor, settleWorkingFolder and folderForNewFiles choose for each.
 * init records the current folder and HOME, and cleanup restores them after tests that change
 * either.
 */
#include "support/FileFixtures.h"

#include "platform/WorkingFolder.h"
#include "system/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

class TestWorkingFolder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void chosen_data();
    void chosen();
    void settledFromTheRootFolderInHome();
    void settledInAReadOnlyClassFolder();
    void cleanup();

private:
    QTemporaryDir scratch_;
    QString home_;
    QString startFolder_;
    QByteArray startHome_;
};

void TestWorkingFolder::init()
{
    QVERIFY(scratch_.isValid());
    // Open to the user nobody, as whom root checks what an ordinary user may do.
    QVERIFY(QFile::setPermissions(scratch_.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ReadOther | QFile::ExeOther));
    home_ = scratch_.filePath(u"home"_s);
    QVERIFY(QDir().mkpath(home_));
    QVERIFY(QDir().mkpath(scratch_.filePath(u"classe"_s)));
    // Only root can hand folders to another user; under any other user they stay the running
    // user's.
    if (geteuid() == 0) {
        for (const QString &own : {home_, scratch_.filePath(u"classe"_s)})
            QCOMPARE(chown(QFile::encodeName(own).constData(), kNobody, kNobody), 0);
    }
    const QString readOnly = scratch_.filePath(u"sola-lettura"_s);
    QVERIFY(QDir().mkpath(readOnly));
    QVERIFY(QFile::setPermissions(
        readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const QString unreadable = scratch_.filePath(u"illeggibile"_s);
    QVERIFY(QDir().mkpath(unreadable));
    // Write and search but no read: the folder can be entered but not listed.
    QVERIFY(QFile::setPermissions(
        unreadable, QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther | QFile::ExeOther));
    // Opening for writing creates the empty file used by the row "a file, not a folder".
    QFile file(scratch_.filePath(u"file"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Taken before any test function moves them, so cleanup can put them back.
    startFolder_ = QDir::currentPath();
    startHome_ = qgetenv("HOME");
}

void TestWorkingFolder::chosen_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("staysThere");
    QTest::newRow("a class folder is kept") << u"classe"_s << true;
    QTest::newRow("the home folder is kept") << u"home"_s << true;
    QTest::newRow("a read-only class folder is kept") << u"sola-lettura"_s << true;
    QTest::newRow("the root folder, as from a menu") << u"/"_s << false;
    QTest::newRow("a folder that is gone") << u"gone"_s << false;
    QTest::newRow("a file, not a folder") << u"file"_s << false;
    QTest::newRow("a folder that cannot be read") << u"illeggibile"_s << false;
}

void TestWorkingFolder::chosen()
{
    QFETCH(QString, start);
    QFETCH(bool, staysThere);
    // Only "/" is taken as it stands; every other row names an entry under the scratch folder, so
    // "gone" points to a path that was never made.
    const QString path = start == u"/"_s ? start : scratch_.filePath(start);
    // As an ordinary user: root may read and write anywhere.
    AsNobody nobody;
    // A kept start folder comes back unchanged; every other start gives home_.
    QCOMPARE(workingFolderFor(path, home_), staysThere ? path : home_);
}

void TestWorkingFolder::settledFromTheRootFolderInHome()
{
    // settleWorkingFolder reads both the current folder and HOME, so the test sets both; cleanup
    // restores them.
    QVERIFY(QDir::setCurrent(u"/"_s));
    qputenv("HOME", QFile::encodeName(home_));
    const QString settled = settleWorkingFolder();
    QCOMPARE(settled, home_);
    QCOMPARE(QDir::currentPath(), home_);
}

// A class's settings in a folder the pupil may only read: they are read there, the saves that
// fail there fail silently, and only a page saved as PDF goes to the home folder.
void TestWorkingFolder::settledInAReadOnlyClassFolder()
{
    const QString classFolder = scratch_.filePath(u"sola-lettura"_s);
    // The folder is writable only long enough to place the settings file, then goes back to
    // read-only at the permissions call below.
    QVERIFY(QFile::setPermissions(classFolder,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ReadOther | QFile::ExeOther));
    QFile settings(classFolder + u"/operazioni.dat"_s);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    QCOMPARE(settings.write(" 3  2 \r\n"), 8);
    settings.close();
    QVERIFY(QFile::setPermissions(
        classFolder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QDir::setCurrent(classFolder));
    qputenv("HOME", QFile::encodeName(home_));

    {
        AsNobody nobody;
        const QString settled = settleWorkingFolder();
        QCOMPARE(settled, classFolder);
        FolderFiles files(settled);
        QCOMPARE(files.readHead(u"operazioni.dat"_s, 100), std::optional<QByteArray>(" 3  2 \r\n"));
        // As nobody, neither the folder nor the settings file may be written, so the save is
        // refused.
        QVERIFY(!files.replace(u"operazioni.dat"_s, " 6  1 \r\n"));
        QCOMPARE(folderForNewFiles(settled, home_), home_);
    }
    const QString writable = scratch_.filePath(u"classe"_s);
    // Outside AsNobody the writable class folder takes new files itself.
    QCOMPARE(folderForNewFiles(writable, home_), writable);
}

void TestWorkingFolder::cleanup()
{
    // Puts back what init recorded, so a changed current folder or HOME does not reach the next
    // test function.
    QDir::setCurrent(startFolder_);
    qputenv("HOME", startHome_);
}

QTEST_GUILESS_MAIN(TestWorkingFolder)
#include "tst_WorkingFolder.moc"
