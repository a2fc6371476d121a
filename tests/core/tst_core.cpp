/*
 * Checks core pieces without a GUI: a fresh Stato starts at zero with an empty log, a rectangle
 * recorded as fractions of a design client scales to another client, and chooseLevel sets the
 * level text, the number range and the level counted from 1.
 */
#include "core/Choices.h"
#include "core/Stato.h"
#include "core/Twips.h"

#include <QTest>

class TestCore : public QObject
{
    Q_OBJECT
private slots:
    void freshStateIsZeroAndEmpty();
    void proportions_data();
    void proportions();
    void levelText_data();
    void levelText();
};

void TestCore::freshStateIsZeroAndEmpty()
{
    const Stato s;
    QCOMPARE(s.tipoOperazioni, 0);
    QCOMPARE(s.casoMin, 0);
    QCOMPARE(s.casoMax, 0);
    QVERIFY(s.nomeOperazione.isEmpty());
    // The log holds kUltimoRegistro + 1 lines, so indexes 0 to kUltimoRegistro inclusive are
    // valid.
    QCOMPARE(int(s.registro.size()), kUltimoRegistro + 1);
    for (const QString &line : s.registro)
        QVERIFY(line.isEmpty());
    QCOMPARE(int(s.tempiTotali.size()), 6);
}

void TestCore::proportions_data()
{
    QTest::addColumn<QRectF>("design");
    QTest::addColumn<QSizeF>("designClient");
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<QRect>("expected");

    const QRectF avanti(8595, 3615, 2925, 3660);
    const QSizeF start(11910, 8340);
    // Each rectangle is recorded as fractions of designClient and then applied to client, so at
    // the design size it comes back unchanged.
    QTest::newRow("design size") << avanti << start << start << QRect(8595, 3615, 2925, 3660);
    QTest::newRow("twice") << avanti << start << QSizeF(23820, 16680)
                           << QRect(17190, 7230, 5850, 7320);
    // Halving turns 300, 3616, 4050 and 3646 twips into 150, 1808, 2025 and 1823.
    QTest::newRow("half") << QRectF(300, 3616, 4050, 3646) << start << QSizeF(5955, 4170)
                          << QRect(150, 1808, 2025, 1823);
    // Width 5955 is half of 11910, which is 400 of an 800 pixel client; the full design height
    // maps to all 780.
    QTest::newRow("pixels of a maximized 800x780 client")
        << QRectF(0, 0, 5955, 8340) << start << QSizeF(800, 780) << QRect(0, 0, 400, 780);
    QTest::newRow("empty client") << avanti << start << QSizeF(0, 0) << QRect(0, 0, 0, 0);
    // A zero design client gives no fractions, so any client gets an empty rectangle.
    QTest::newRow("zero design size leaves fractions at 0")
        << avanti << QSizeF(0, 0) << QSizeF(800, 600) << QRect(0, 0, 0, 0);
}

void TestCore::proportions()
{
    QFETCH(QRectF, design);
    QFETCH(QSizeF, designClient);
    QFETCH(QSizeF, client);
    QFETCH(QRect, expected);
    QCOMPARE(twips::apply(twips::record(design, designClient), client), expected);
}

void TestCore::levelText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("numMin");
    QTest::addColumn<int>("numMax");
    QTest::newRow("1") << 0 << "NUMERO MASSIMO da  1 a 30" << 1 << 30;
    QTest::newRow("2") << 1 << "NUMERO MASSIMO da  30 a 60" << 30 << 60;
    QTest::newRow("3") << 2 << "NUMERO MASSIMO da  60 a 99" << 60 << 99;
    QTest::newRow("4") << 3 << "NUMERO MASSIMO da  1 a 99" << 1 << 99;
}

void TestCore::levelText()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(int, numMin);
    QFETCH(int, numMax);
    Stato s;
    chooseLevel(s, level);
    QCOMPARE(s.testoLivello, text);
    QCOMPARE(int(s.numMin), numMin);
    QCOMPARE(int(s.numMax), numMax);
    // level is counted from 0 here and livello from 1.
    QCOMPARE(int(s.livello), level + 1);
}

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
