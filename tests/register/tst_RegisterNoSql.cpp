#include "system/RegisterClient.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The Qt libraries mapped into this process whose name holds `name`.
bool mapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

// A program without a register answers every question the start screen and the closing ask
// without loading Qt SQL or Qt Network; the first real use loads them.
class TestRegisterNoSql : public QObject
{
    Q_OBJECT
private slots:
    void loadedOnlyAtFirstUse();
};

void TestRegisterNoSql::loadedOnlyAtFirstUse()
{
    QTemporaryDir dir;
    RegisterClient client(dir.path(),
                          {QStringLiteral(OPERAZIONI_REGISTER_MODULE_PATH),
                           dir.filePath(QStringLiteral("utente")), std::chrono::seconds(5)});
    QVERIFY(!client.exists());
    QVERIFY(!client.location().isEmpty());
    QCOMPARE(client.pendingCount(), 0);
    QVERIFY(client.pendingReason().isEmpty());
    QCOMPARE(client.unsentAtClose(), 0);
    QVERIFY(!client.moduleLoaded());
    QVERIFY(!mapped("libQt6Sql"));
    QVERIFY(!mapped("libQt6Network"));
    // The client draws nothing: no widget library comes with it.
    QVERIFY(!mapped("libQt6Widgets"));
    QVERIFY(!mapped("libQt6Gui"));

    // The check sees them once they are there.
    bool answered = false;
    client.readClass(this, [&answered](ClassList) { answered = true; });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
    QVERIFY(client.moduleLoaded());
    QVERIFY(mapped("libQt6Sql"));
    QVERIFY(mapped("libQt6Network"));
    QVERIFY(!mapped("libQt6Widgets"));
}

QTEST_GUILESS_MAIN(TestRegisterNoSql)
#include "tst_RegisterNoSql.moc"
