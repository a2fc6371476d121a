#include "interfaces/Clock.h"
#include "platform/SystemClock.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Set in the copy of this program that prints the date under a chosen locale.
constexpr const char *kChildVariable = "OPERAZIONI_PRINT_DATE";

} // namespace

class TestSystemClock : public QObject
{
    Q_OBJECT

private slots:
    // The system locale is read once per process from LC_ALL and LANG, so each locale is tried
    // in a copy of this program started with it.
    void printedDateIsItalianUnderAnyLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("systemName");
        QTest::newRow("en_US") << u"en_US.UTF-8"_s << u"en_US"_s;
        QTest::newRow("it_IT") << u"it_IT.UTF-8"_s << u"it_IT"_s;
        QTest::newRow("de_DE") << u"de_DE.UTF-8"_s << u"de_DE"_s;
        QTest::newRow("ja_JP") << u"ja_JP.UTF-8"_s << u"ja_JP"_s;
        QTest::newRow("C") << u"C"_s << u"C"_s;
    }
    void printedDateIsItalianUnderAnyLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, systemName);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildVariable), u"1"_s);
        env.insert(u"LC_ALL"_s, locale);
        env.insert(u"LANG"_s, locale);
        QProcess child;
        child.setProcessEnvironment(env);
        const QString before = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        const QString after = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
        const QStringList out = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
        QCOMPARE(out.size(), 3);
        // The child did run under the locale asked for: the test is not passed by a C locale.
        QCOMPARE(out[0], systemName);
        const QString printed = out[1];
        QVERIFY2(printed == before || printed == after, qPrintable(printed + u" vs "_s + before));
        QVERIFY(QRegularExpression(u"^\\d\\d/\\d\\d/\\d{4}$"_s).match(printed).hasMatch());
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        QCoreApplication app(argc, argv);
        SystemClock clock;
        std::printf("%s\n%s\n", qPrintable(QLocale::system().name()),
                    qPrintable(clock.shortDate()));
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestSystemClock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SystemClock.moc"
