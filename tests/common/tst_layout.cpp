// The source tree keeps its layers apart: a screen folder includes no other screen folder
// (only the shared one, common), and the layers below the screens include none of them.
// Only the wiring, directly in src/screens, knows every screen.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Why `file` (a path under src/) may not include `header`, or an empty text when it may.
QString violation(const QString &file, const QString &header)
{
    const QStringList from = file.split(QLatin1Char('/'));
    const QStringList to = header.split(QLatin1Char('/'));
    if (to.size() < 2 || to[0] != QLatin1String("screens"))
        return {};
    const QString &layer = from[0];
    if (layer == QLatin1String("core") || layer == QLatin1String("generation")
        || layer == QLatin1String("platform"))
        return QStringLiteral("a layer below the screens includes a screen header");
    if (layer != QLatin1String("screens") || from.size() < 3)
        return {}; // the wiring, and app/
    const QString &folder = from[1];
    const QString &target = to.size() > 2 ? to[1] : QString();
    if (target.isEmpty() || target == folder || target == QLatin1String("common"))
        return {};
    return QStringLiteral("the screen folder %1 includes the screen folder %2").arg(folder, target);
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("allowed");
        const auto row = [](const char *name, const char *file, const char *header, bool ok) {
            QTest::newRow(name) << QString::fromUtf8(file) << QString::fromUtf8(header) << ok;
        };
        row("own folder", "screens/start/frmInizio.cpp", "screens/start/frmInizio.h", true);
        row("common", "screens/practice/FrmOperativo.cpp", "screens/common/Program.h", true);
        row("logic", "screens/practice/FrmOperativo.cpp", "generation/LogLine.h", true);
        row("wiring", "screens/ScreenWiring.cpp", "screens/practice/FrmOperativo.h", true);
        row("other screen", "screens/practice/FrmOperativo.cpp", "screens/start/frmInizio.h",
            false);
        row("common reaching out", "screens/common/Program.cpp", "screens/start/frmInizio.h",
            false);
        row("platform", "platform/QtPrinter.cpp", "screens/common/ControlTable.h", false);
        row("core", "core/Stato.h", "screens/common/Program.h", false);
        row("generation", "generation/Patterns.cpp", "screens/common/Palette.h", false);
    }
    void rule()
    {
        QFETCH(QString, file);
        QFETCH(QString, header);
        QFETCH(bool, allowed);
        QCOMPARE(violation(file, header).isEmpty(), allowed);
    }

    void sourceTreeKeepsItsLayers()
    {
        const QDir src(QStringLiteral(OPERAZIONI_SOURCE_DIR "/src"));
        QVERIFY(src.exists());
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                                QRegularExpression::MultilineOption);
        QStringList faults;
        int files = 0;
        QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++files;
            const QString text = QString::fromUtf8(f.readAll());
            const QString file = src.relativeFilePath(path);
            for (const auto &m : include.globalMatch(text)) {
                const QString why = violation(file, m.captured(1));
                if (!why.isEmpty())
                    faults << file + QStringLiteral(": ") + m.captured(1) + QStringLiteral(" (")
                            + why + QLatin1Char(')');
            }
        }
        QVERIFY(files > 40);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
