/*
 * Checks operationSetTitle against a table of expected results: each value from 1 to 7 gives a
 * fixed uppercase title, and values outside that range give no value.
 */
#include "core/OperationSets.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestOperationSetTitle : public QObject
{
    Q_OBJECT

private slots:
    void titles_data()
    {
        QTest::addColumn<int>("tipoOperazioni");
        QTest::addColumn<bool>("hasTitle");
        QTest::addColumn<QString>("title");
        QTest::newRow("1") << 1 << true << u"ADDIZIONI"_s;
        QTest::newRow("2") << 2 << true << u"SOTTRAZIONI"_s;
        QTest::newRow("3") << 3 << true << u"ADDIZIONI SOTTRAZIONI"_s;
        QTest::newRow("4") << 4 << true << u"MOLTIPLICAZIONI"_s;
        QTest::newRow("5") << 5 << true << u"DIVISIONI"_s;
        QTest::newRow("6") << 6 << true << u"MOLTIPLICAZIONI DIVISIONI"_s;
        QTest::newRow("7") << 7 << true << u"ADDIZIONI SOTTRAZIONI MOLTIPLICAZIONI DIVISIONI"_s;
        // These rows sit just below and above the range 1..7, and at a negative number and 32767.
        // Each must yield an empty result.
        QTest::newRow("0 keeps the title") << 0 << false << QString();
        QTest::newRow("8 keeps the title") << 8 << false << QString();
        QTest::newRow("negative keeps the title") << -1 << false << QString();
        QTest::newRow("largest 16-bit keeps the title") << 32767 << false << QString();
    }
    void titles()
    {
        QFETCH(int, tipoOperazioni);
        QFETCH(bool, hasTitle);
        QFETCH(QString, title);
        const auto got = operationSetTitle(tipoOperazioni);
        QCOMPARE(got.has_value(), hasTitle);
        // The result is read only when the row expects a title, so it is never read when it is
        // empty.
        if (hasTitle)
            QCOMPARE(*got, title);
    }
};

QTEST_GUILESS_MAIN(TestOperationSetTitle)
#include "tst_operationSetTitle.moc"
