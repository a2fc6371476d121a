#include "interfaces/Clock.h"
#include "platform/SystemClock.h"

#include <QDate>
#include <QLocale>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestSystemClock : public QObject
{
    Q_OBJECT

private slots:
    // Printed dates: day, month, four-digit year, in the order of the locale's short format.
    void printedDates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("printed");
        QTest::newRow("C") << u"C"_s << u"03/12/2026"_s;
        QTest::newRow("POSIX") << u"POSIX"_s << u"03/12/2026"_s;
        QTest::newRow("it_IT") << u"it_IT"_s << u"03/12/2026"_s;
        QTest::newRow("it_CH") << u"it_CH"_s << u"03.12.2026"_s;
        QTest::newRow("en_US") << u"en_US"_s << u"12/03/2026"_s;
        QTest::newRow("en_GB") << u"en_GB"_s << u"03/12/2026"_s;
        QTest::newRow("de_DE") << u"de_DE"_s << u"03.12.2026"_s;
        QTest::newRow("fr_FR") << u"fr_FR"_s << u"03/12/2026"_s;
        QTest::newRow("ja_JP") << u"ja_JP"_s << u"2026/12/03"_s;
        QTest::newRow("sv_SE") << u"sv_SE"_s << u"2026-12-03"_s;
        QTest::newRow("hu_HU") << u"hu_HU"_s << u"2026. 12. 03."_s;
    }
    void printedDates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, printed);
        const QLocale l(locale);
        QCOMPARE(l.toString(QDate(2026, 12, 3), printedDateFormat(l)), printed);
    }

    void everyLocaleGetsDayMonthAndFullYear()
    {
        const QDate date(2026, 12, 3);
        const auto all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                  QLocale::AnyCountry);
        for (const QLocale &l : all) {
            const QString format = printedDateFormat(l);
            QVERIFY2(format.count(u"dd"_s) == 1 && format.count(u"MM"_s) == 1
                         && format.count(u"yyyy"_s) == 1,
                     qPrintable(l.name() + u": "_s + format + u" from "_s
                                + l.dateFormat(QLocale::ShortFormat)));
            const QString text = QLocale::c().toString(date, format);
            QVERIFY2(text.contains(u"2026"_s), qPrintable(l.name() + u": "_s + text));
        }
    }
};

QTEST_GUILESS_MAIN(TestSystemClock)
#include "tst_SystemClock.moc"
