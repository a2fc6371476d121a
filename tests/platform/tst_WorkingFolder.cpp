#include "platform/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestWorkingFolder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void chosen_data();
    void chosen();
    void settledFromTheRootFolderInHome();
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
    home_ = scratch_.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home_));
    QVERIFY(QDir().mkpath(scratch_.filePath(QStringLiteral("classe"))));
    QFile file(scratch_.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    startFolder_ = QDir::currentPath();
    startHome_ = qgetenv("HOME");
}

void TestWorkingFolder::chosen_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("staysThere");
    QTest::newRow("a class folder is kept") << QStringLiteral("classe") << true;
    QTest::newRow("the home folder is kept") << QStringLiteral("home") << true;
    QTest::newRow("the root folder, as from a menu") << QStringLiteral("/") << false;
    QTest::newRow("a folder that is gone") << QStringLiteral("gone") << false;
    QTest::newRow("a file, not a folder") << QStringLiteral("file") << false;
}

void TestWorkingFolder::chosen()
{
    QFETCH(QString, start);
    QFETCH(bool, staysThere);
    const QString path = start == QStringLiteral("/") ? start : scratch_.filePath(start);
    QCOMPARE(workingFolderFor(path, home_), staysThere ? path : home_);
}

void TestWorkingFolder::settledFromTheRootFolderInHome()
{
    QVERIFY(QDir::setCurrent(QStringLiteral("/")));
    qputenv("HOME", QFile::encodeName(home_));
    const QString settled = settleWorkingFolder();
    QCOMPARE(settled, home_);
    QCOMPARE(QDir::currentPath(), home_);
}

void TestWorkingFolder::cleanup()
{
    QDir::setCurrent(startFolder_);
    qputenv("HOME", startHome_);
}

QTEST_GUILESS_MAIN(TestWorkingFolder)
#include "tst_WorkingFolder.moc"
