#include "system/RegisterFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Where a real class folder keeps its register.
class TestRegisterFolder : public QObject
{
    Q_OBJECT
private slots:
    void locationFromFolder()
    {
        QTemporaryDir dir;
        RegisterLocation file = locateRegister(dir.path());
        QCOMPARE(file.kind, RegisterLocation::Kind::SQLite);
        QCOMPARE(file.id(), dir.filePath(u"registro.db"_s));
        QVERIFY(!file.unusable);

        // The server's file wins over the register file; notes are skipped.
        QFile(dir.filePath(u"registro.db"_s)).open(QIODevice::WriteOnly);
        QFile conf(dir.filePath(u"registro.conf"_s));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("# server della scuola\nhost=/tmp/pg\n  dbname=quinta\n");
        conf.close();
        const RegisterLocation server = locateRegister(dir.path());
        QCOMPARE(server.kind, RegisterLocation::Kind::PostgreSQL);
        QCOMPARE(server.id(), u"host=/tmp/pg dbname=quinta"_s);
        QVERIFY(!server.unusable);
        QCOMPARE(server.options.size(), 2);

        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        conf.write("host=/tmp/pg password=x\n");
        conf.close();
        QVERIFY(locateRegister(dir.path()).unusable);
    }

    // A registro.conf that cannot be read still names a server: one that cannot be used, and why.
    void anUnreadableConfIsAServerThatCannotBeUsed()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"registro.conf"_s));
        const RegisterLocation server = locateRegister(dir.path());
        QCOMPARE(server.kind, RegisterLocation::Kind::PostgreSQL);
        QVERIFY(server.unusable);
        QVERIFY2(server.unusable->contains(u"registro.conf"_s), qPrintable(*server.unusable));
    }
};

QTEST_GUILESS_MAIN(TestRegisterFolder)
#include "tst_RegisterFolder.moc"
