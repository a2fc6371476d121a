// The one line of the settings file: the bytes written and what a line read gives.

#include "settings/SettingsLine.h"

#include <QTest>

// Three table-driven checks: the exact bytes written and read back, tolerant reading of
// hand-edited lines, and the choice of what a save writes, if anything.
class TestSettingsLine : public QObject
{
    Q_OBJECT

private slots:
    void settingsLineBytes_data();
    void settingsLineBytes();
    void settingsLineReading_data();
    void settingsLineReading();
    void lineToWrite_data();
    void lineToWrite();
};

// Each number is written with a sign position (a blank when non-negative, '-' when negative) and a
// trailing blank, then CRLF. For 7 and -4 that is " 7 " + "-4 " + "\r\n" = " 7 -4 \r\n".
void TestSettingsLine::settingsLineBytes_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("6 1") << 6 << 1 << QByteArray(" 6  1 \r\n");
    QTest::newRow("3 2") << 3 << 2 << QByteArray(" 3  2 \r\n");
    QTest::newRow("negative group") << 7 << -4 << QByteArray(" 7 -4 \r\n");
    QTest::newRow("two digits") << 12 << 10 << QByteArray(" 12  10 \r\n");
}

void TestSettingsLine::settingsLineBytes()
{
    QFETCH(int, tipo);
    QFETCH(int, gruppo);
    QFETCH(QByteArray, bytes);
    // Formatting and then parsing must give back the same pair, negative and two-digit values
    // included.
    QCOMPARE(formatSettingsLine(int16_t(tipo), int16_t(gruppo)), bytes);
    const SettingsValues back = parseSettingsLine(bytes);
    QCOMPARE(back.tipoOperazioni.value_or(-999), tipo);
    QCOMPARE(back.gruppoObiettivi.value_or(-999), gruppo);
}

void TestSettingsLine::settingsLineReading_data()
{
    // -999 stands for "not read".
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("gruppo");
    QTest::newRow("as written") << QByteArray(" 6  1 \r\n") << 6 << 1;
    // Separators may be a comma, blanks, a tab or a line break, and blanks around a comma are
    // ignored. A doubled comma keeps only the first value.
    QTest::newRow("comma") << QByteArray("3,2") << 3 << 2;
    QTest::newRow("comma with blanks") << QByteArray("  4 ,  1  \r\n") << 4 << 1;
    QTest::newRow("tab") << QByteArray("5\t2\n") << 5 << 2;
    QTest::newRow("second on next line") << QByteArray("5\r\n2\r\n") << 5 << 2;
    // Each value is read separately: a missing, out-of-range or unreadable second value leaves the
    // first one read. Above 32767 is out of range, as in 40000 or 70000.
    QTest::newRow("only one number") << QByteArray("7\r\n") << 7 << -999;
    QTest::newRow("empty") << QByteArray() << -999 << -999;
    QTest::newRow("blanks only") << QByteArray("   \r\n") << -999 << -999;
    QTest::newRow("words") << QByteArray("sei uno") << -999 << -999;
    QTest::newRow("binary") << QByteArray("\x00\xff\x01\x80", 4) << -999 << -999;
    // A decimal point leaves both values unread, while words after two whole numbers are ignored.
    QTest::newRow("decimal") << QByteArray("6.5 1") << -999 << -999;
    QTest::newRow("too big for 16 bits") << QByteArray("40000 1") << -999 << -999;
    QTest::newRow("enormous") << QByteArray("99999999999999999999 1") << -999 << -999;
    QTest::newRow("second too big") << QByteArray("6 70000") << 6 << -999;
    QTest::newRow("negative") << QByteArray("-3 -1") << -3 << -1;
    QTest::newRow("two commas") << QByteArray("6,,1") << 6 << -999;
    QTest::newRow("trailing text after the numbers") << QByteArray(" 2  1 fine") << 2 << 1;
}

void TestSettingsLine::settingsLineReading()
{
    QFETCH(QByteArray, text);
    QFETCH(int, tipo);
    QFETCH(int, gruppo);
    const SettingsValues v = parseSettingsLine(text);
    // An unread value is an empty optional, turned into -999 for comparison.
    QCOMPARE(v.tipoOperazioni.value_or(-999), tipo);
    QCOMPARE(v.gruppoObiettivi.value_or(-999), gruppo);
}

// A save keeps what others changed in the file since this run read or wrote it, and writes
// only when the file does not already hold the values.
void TestSettingsLine::lineToWrite_data()
{
    QTest::addColumn<QByteArray>("file"); // "-" for no file
    // savedTipo and savedGruppo are the values this run last read or wrote. tipo and gruppo are
    // the values in force now.
    QTest::addColumn<int>("savedTipo");
    QTest::addColumn<int>("savedGruppo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("gruppo");
    QTest::addColumn<QByteArray>("written"); // "-" for nothing
    QTest::newRow("nothing changed, file as read")
        << QByteArray(" 6  1 \r\n") << 6 << 1 << 6 << 1 << QByteArray("-");
    QTest::newRow("nothing changed, kept in the teacher's own form")
        << QByteArray("3,2") << 3 << 2 << 3 << 2 << QByteArray("-");
    QTest::newRow("nothing changed, the teacher changed the set")
        << QByteArray(" 3  1 \r\n") << 6 << 1 << 6 << 1 << QByteArray("-");
    // For each value changed in this run, the current one wins; an unchanged one keeps the file's.
    // Here the set is unchanged (6), so the file's 3 stays, and the group changed to 2, giving " 3
    // 2 \r\n".
    QTest::newRow("group changed, another copy changed the set")
        << QByteArray(" 3  1 \r\n") << 6 << 1 << 6 << 2 << QByteArray(" 3  2 \r\n");
    QTest::newRow("set changed, another copy changed the group")
        << QByteArray(" 6  2 \r\n") << 6 << 1 << 4 << 1 << QByteArray(" 4  2 \r\n");
    QTest::newRow("both changed, the file changed too")
        << QByteArray(" 3  1 \r\n") << 6 << 1 << 5 << 2 << QByteArray(" 5  2 \r\n");
    // Nothing is written when the merged result equals what the file already reads as, whatever
    // the file's form.
    QTest::newRow("changed back to what the file holds")
        << QByteArray(" 6  1 \r\n") << 6 << 2 << 6 << 1 << QByteArray("-");
    // A missing or unreadable file, or a set outside 1..7, gets the values in force written whole.
    QTest::newRow("no file: the values in force are written")
        << QByteArray("-") << 6 << 1 << 6 << 1 << QByteArray(" 6  1 \r\n");
    QTest::newRow("unreadable file: the values in force are written")
        << QByteArray("xyz") << 6 << 1 << 6 << 1 << QByteArray(" 6  1 \r\n");
    QTest::newRow("a set outside 1..7 counts as unreadable")
        << QByteArray(" 9  2 \r\n") << 6 << 1 << 6 << 1 << QByteArray(" 6  1 \r\n");
    // A file holding only the set keeps that set and takes this run's group.
    QTest::newRow("a file without its group gets this run's")
        << QByteArray(" 3 ") << 3 << 1 << 3 << 1 << QByteArray(" 3  1 \r\n");
}

void TestSettingsLine::lineToWrite()
{
    QFETCH(QByteArray, file);
    QFETCH(int, savedTipo);
    QFETCH(int, savedGruppo);
    QFETCH(int, tipo);
    QFETCH(int, gruppo);
    QFETCH(QByteArray, written);
    // "-" in the table becomes an absent file head.
    const std::optional<QByteArray> head
        = file == "-" ? std::nullopt : std::optional<QByteArray>(file);
    const auto line = settingsLineToWrite(head, Settings{int16_t(savedTipo), int16_t(savedGruppo)},
                                          Settings{int16_t(tipo), int16_t(gruppo)});
    // An empty result means nothing is to be written; it is compared as "-".
    QCOMPARE(line.value_or("-"), written);
}

QTEST_GUILESS_MAIN(TestSettingsLine)
#include "tst_settingsLine.moc"
