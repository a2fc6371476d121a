// The source tree keeps its layers apart. The logic folders need Qt Core alone and include only
// the logic folders below them; interfaces/ holds what they know of the outside world, and
// platform/ its Qt implementations, which no logic folder includes. No logic folder opens a file:
// system/ does. A screen folder includes no other screen folder (only the shared one, common).
// The program's entry, app/, knows them all. Two rules look at the code itself: threads are made
// only by the worker helper (system/Worker), the one way to work off the screens' thread, and the
// register's logic knows nothing of Qt SQL, which only the register module links. Production
// code keeps the pointer of every widget it makes and never looks one up by its name: only the
// shared screen code (the layout and the fitting of all of a form's controls) walks a form's
// children.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

// Each folder of src/ and the folders it may include besides its own.
const QHash<QString, QStringList> &map()
{
    static const QHash<QString, QStringList> folders = [] {
        const QStringList core{QStringLiteral("core")};
        const QStringList seams
            = core + QStringList{QStringLiteral("interfaces"), QStringLiteral("sound")};
        const QStringList generation = seams + QStringList{QStringLiteral("generation")};
        QHash<QString, QStringList> m;
        m[QStringLiteral("core")] = {};
        // The cue kinds, and how they sound.
        m[QStringLiteral("sound")] = core;
        // The interfaces of the outside world: the sound interface plays the cue kinds.
        m[QStringLiteral("interfaces")] = {QStringLiteral("core"), QStringLiteral("sound")};
        m[QStringLiteral("generation")] = seams;
        m[QStringLiteral("practice")] = generation;
        m[QStringLiteral("results")] = seams;
        m[QStringLiteral("settings")] = seams;
        m[QStringLiteral("worksheets")] = generation;
        // What is read aloud and given to a screen reader: the exercise line in words.
        m[QStringLiteral("speech")] = generation;
        // The class register: it keeps results and settings of its own, and reads exercises
        // back as the builders make them.
        m[QStringLiteral("register")]
            = generation + QStringList{QStringLiteral("results"), QStringLiteral("settings")};
        // Files and threads, Qt Core only: what the logic needs of the computer, no widgets.
        m[QStringLiteral("system")] = seams + QStringList{QStringLiteral("register")};
        // The Qt side of the seams, and the loadable modules (the register's among them).
        m[QStringLiteral("platform")]
            = seams + QStringList{QStringLiteral("register"), QStringLiteral("system")};
        m[QStringLiteral("screens")]
            = generation + QStringList{QStringLiteral("practice"), QStringLiteral("results"),
                                       QStringLiteral("settings"), QStringLiteral("worksheets"),
                                       QStringLiteral("register"), QStringLiteral("platform"),
                                       QStringLiteral("speech")};
        return m;
    }();
    return folders;
}

// Why `file` (a path under src/) may not include `header`, or an empty text when it may.
QString violation(const QString &file, const QString &header)
{
    const QStringList from = file.split(QLatin1Char('/'));
    const QStringList to = header.split(QLatin1Char('/'));
    const QString &folder = from[0];
    if (from.size() < 2 || !map().contains(folder))
        return QStringLiteral("%1 is in no folder of the map").arg(file);
    if (to.size() < 2)
        return {}; // a header beside the file
    const QString &target = to[0];
    if (target != folder && !map()[folder].contains(target))
        return QStringLiteral("%1 may not include %2").arg(folder, target);
    if (folder != QLatin1String("screens") || target != folder)
        return {};
    const QString screen = from.size() > 2 ? from[1] : QString();
    const QString other = to.size() > 2 ? to[1] : QString();
    if (other.isEmpty() || other == screen || other == QLatin1String("common"))
        return {};
    return QStringLiteral("the screen folder %1 includes the screen folder %2").arg(screen, other);
}

// The logic folders open no file: reading and writing files is system/'s (one atomic-file
// helper), so that every file is opened by the same rules. QDir's path texts are allowed.
QString fileAccess(const QString &file, const QString &systemHeader)
{
    // Every folder of the map but those of the computer's side and the screens.
    static const QStringList notLogic{QStringLiteral("system"), QStringLiteral("platform"),
                                      QStringLiteral("screens")};
    static const QStringList opensFiles{
        QStringLiteral("QFile"),        QStringLiteral("QFileInfo"),
        QStringLiteral("QSaveFile"),    QStringLiteral("QTemporaryFile"),
        QStringLiteral("QLockFile"),    QStringLiteral("QStandardPaths"),
        QStringLiteral("QDirIterator"), QStringLiteral("fcntl.h"),
        QStringLiteral("unistd.h"),     QStringLiteral("sys/file.h"),
        QStringLiteral("sys/stat.h"),   QStringLiteral("cstdio"),
        QStringLiteral("stdio.h"),      QStringLiteral("fstream")};
    const QString folder = file.section(QLatin1Char('/'), 0, 0);
    if (map().contains(folder) && !notLogic.contains(folder) && opensFiles.contains(systemHeader))
        return QStringLiteral("the logic folder %1 opens files with <%2>")
            .arg(folder, systemHeader);
    return {};
}

// Why `text`, the code of `file` (a path under src/), breaks a rule about what it may use, or an
// empty text when it breaks none.
QString codeViolation(const QString &file, const QString &text)
{
    // A thread made by hand, anywhere but the worker helper.
    static const QRegularExpression thread(
        QStringLiteral("\\bstd::j?thread\\b|\\bstd::async\\b|\\bpthread_create\\b|"
                       "\\bnew\\s+QThread\\b|\\bQThread::create\\b|^\\s*QThread\\s+\\w+\\s*[;{(]"),
        QRegularExpression::MultilineOption);
    const bool helper
        = file == QLatin1String("system/Worker.h") || file == QLatin1String("system/Worker.cpp");
    if (const QRegularExpressionMatch m = thread.match(text); m.hasMatch() && !helper)
        return QStringLiteral("makes a thread (%1) outside system/Worker")
            .arg(m.captured(0).trimmed());
    // Qt SQL in the register's logic.
    static const QRegularExpression sql(QStringLiteral("^\\s*#\\s*include\\s*<(QtSql/|QSql)[^>]*>"),
                                        QRegularExpression::MultilineOption);
    if (const QRegularExpressionMatch m = sql.match(text);
        m.hasMatch() && file.startsWith(QLatin1String("register/")))
        return QStringLiteral("the register's logic includes Qt SQL (%1)")
            .arg(m.captured(0).trimmed());
    return {};
}

// Why `file` (a path from the source root) may not hold `text`, or an empty text when it may.
QString widgetLookup(const QString &file, const QString &text)
{
    static const QRegularExpression lookup(QStringLiteral("\\bfindChild(ren)?\\s*[<(]"));
    if (file.startsWith(QLatin1String("src/screens/common/")) || !text.contains(lookup))
        return {};
    return QStringLiteral("%1 looks a widget up among its children").arg(file);
}

// The C++ files under `folder` of the source root, by their paths from the root.
QStringList sourcesUnder(const QString &folder)
{
    const QDir root(QStringLiteral(OPERAZIONI_SOURCE_DIR));
    QStringList files;
    QDirIterator it(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    return files;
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
        row("beside", "platform/cups/CupsModule.cpp", "CupsModule.h", true);
        row("common", "screens/practice/FrmOperativo.cpp", "screens/common/Program.h", true);
        row("screen to logic", "screens/practice/FrmOperativo.cpp", "generation/LogLine.h", true);
        row("screen to platform", "screens/common/Form.cpp", "platform/Fonts.h", true);
        row("practice to generation", "practice/Practice.h", "generation/LogLine.h", true);
        row("worksheets to generation", "worksheets/OperandRules.h", "generation/PairSampler.h",
            true);
        row("results to interfaces", "results/ExerciseList.cpp", "interfaces/Printer.h", true);
        row("interfaces to cue kinds", "interfaces/Sound.h", "sound/SoundCue.h", true);
        row("platform to interfaces", "platform/QtPrinter.h", "interfaces/Printer.h", true);
        row("system to register", "system/RegisterClient.h", "register/ClassRegister.h", true);
        row("register module to register", "platform/register/SqlRegisterStore.h",
            "register/RegisterStore.h", true);
        row("register to results", "register/Register.cpp", "results/Grades.h", true);
        row("speech to generation", "speech/Sentences.h", "generation/ExerciseBuilder.h", true);
        row("register to generation", "register/ExerciseRecord.cpp", "generation/Patterns.h", true);

        row("other screen", "screens/practice/FrmOperativo.cpp", "screens/start/frmInizio.h",
            false);
        row("common reaching out", "screens/common/Program.cpp", "screens/start/frmInizio.h",
            false);
        row("platform to screens", "platform/QtPrinter.cpp", "screens/common/ControlTable.h",
            false);
        row("core to screens", "core/Stato.h", "screens/common/Program.h", false);
        row("core to interfaces", "core/Stato.h", "interfaces/Clock.h", false);
        row("generation to platform", "generation/Patterns.cpp", "platform/MersenneRandom.h",
            false);
        row("practice to platform", "practice/Practice.cpp", "platform/SystemClock.h", false);
        row("results to screens", "results/Certificate.cpp", "screens/common/Palette.h", false);
        row("settings to platform", "settings/SettingsLine.cpp", "system/FolderFiles.h", false);
        row("worksheets to results", "worksheets/WorksheetPrint.cpp", "results/Grades.h", false);
        row("sound to interfaces", "sound/CueSynth.h", "interfaces/Sound.h", false);
        row("interfaces to platform", "interfaces/Printer.h", "platform/PageCanvas.h", false);
        row("interfaces to logic above", "interfaces/Printer.cpp", "results/Grades.h", false);
        row("register to screens", "register/Register.cpp", "screens/common/Form.h", false);
        row("speech to platform", "speech/Sentences.cpp", "platform/QtVoice.h", false);
        row("register to its client", "register/ClassRegister.h", "system/RegisterClient.h", false);
        row("system to platform", "system/RegisterClient.cpp", "platform/QtPrinter.h", false);
        row("screens to app", "screens/common/Program.cpp", "app/ScreenWiring.h", false);
        row("a folder off the map", "wiring/ScreenWiring.cpp", "core/Stato.h", false);
    }
    void rule()
    {
        QFETCH(QString, file);
        QFETCH(QString, header);
        QFETCH(bool, allowed);
        QCOMPARE(violation(file, header).isEmpty(), allowed);
    }

    void logicOpensNoFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("allowed");
        const auto row = [](const char *name, const char *file, const char *header, bool ok) {
            QTest::newRow(name) << QString::fromUtf8(file) << QString::fromUtf8(header) << ok;
        };
        row("system writes files", "system/AtomicFile.cpp", "fcntl.h", true);
        row("platform reads files", "platform/Fonts.cpp", "QFile", true);
        row("register joins paths", "register/RegisterLocation.cpp", "QDir", true);
        row("register reads JSON", "register/PendingLines.cpp", "QJsonDocument", true);
        row("register opening a file", "register/PendingLines.cpp", "fcntl.h", false);
        row("register reading a file", "register/RegisterLocation.cpp", "QFile", false);
        row("worksheets saving a sheet", "worksheets/SheetFile.cpp", "QSaveFile", false);
        row("settings finding a folder", "settings/SettingsLine.cpp", "QStandardPaths", false);
        row("speech reading a voice file", "speech/Sentences.cpp", "fstream", false);
    }
    void logicOpensNoFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, header);
        QFETCH(bool, allowed);
        QCOMPARE(fileAccess(file, header).isEmpty(), allowed);
    }

    void code_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowed");
        const auto row = [](const char *name, const char *file, const char *text, bool ok) {
            QTest::newRow(name) << QString::fromUtf8(file) << QString::fromUtf8(text) << ok;
        };
        row("the helper makes threads", "system/Worker.cpp", "thread_ = new QThread;", true);
        row("a worker elsewhere", "platform/QtPrinter.cpp", "Worker worker(name);", true);
        row("waiting on this thread", "platform/cups/CupsModule.cpp",
            "std::this_thread::sleep_for(20ms);", true);
        row("asking which thread", "platform/register/SqlRegisterStore.cpp",
            "QThread::currentThread() == app->thread()", true);
        row("a std::thread", "platform/cups/CupsModule.cpp", "    std::thread thread_;", false);
        row("a std::jthread", "platform/QtSound.cpp", "std::jthread t([] {});", false);
        row("std::async", "system/RegisterClient.cpp", "auto f = std::async(job);", false);
        row("a QThread made", "system/RegisterClient.cpp", "thread_ = new QThread;", false);
        row("a QThread member", "platform/QtPrinter.h", "    QThread thread_;", false);
        row("QThread::create", "platform/QtPrinter.cpp", "QThread::create(job)->start();", false);
        row("pthread_create", "platform/multimedia/MultimediaSound.cpp",
            "pthread_create(&t, nullptr, run, this);", false);
        row("a file named like the helper", "system/WorkerThreads.cpp", "std::thread t;", false);
        row("Qt SQL in the register module", "platform/register/SqlRegisterStore.cpp",
            "#include <QSqlQuery>", true);
        row("Qt SQL in the register's logic", "register/RegisterStore.h", "#include <QSqlDatabase>",
            false);
        row("Qt SQL by its module's path", "register/RegisterCsv.cpp", "#include <QtSql/QSqlQuery>",
            false);
        row("SQL words in the register's logic", "register/RegisterCsv.cpp", "// no QSqlQuery here",
            true);
    }
    void code()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, allowed);
        QCOMPARE(codeViolation(file, text).isEmpty(), allowed);
    }

    void sourceTreeKeepsItsLayers()
    {
        const QDir src(QStringLiteral(OPERAZIONI_SOURCE_DIR "/src"));
        QVERIFY(src.exists());
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                                QRegularExpression::MultilineOption);
        static const QRegularExpression systemInclude(
            QStringLiteral("^\\s*#\\s*include\\s*<([^>]+)>"), QRegularExpression::MultilineOption);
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
            if (const QString why = codeViolation(file, text); !why.isEmpty())
                faults << file + QStringLiteral(": ") + why;
            for (const auto &m : include.globalMatch(text)) {
                const QString why = violation(file, m.captured(1));
                if (!why.isEmpty())
                    faults << file + QStringLiteral(": ") + m.captured(1) + QStringLiteral(" (")
                            + why + QLatin1Char(')');
            }
            for (const auto &m : systemInclude.globalMatch(text)) {
                const QString why = fileAccess(file, m.captured(1));
                if (!why.isEmpty())
                    faults << file + QStringLiteral(": ") + why;
            }
        }
        QVERIFY(files > 40);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void widgetLookupRule_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowed");
        const auto row = [](const char *name, const char *file, const char *text, bool ok) {
            QTest::newRow(name) << QString::fromUtf8(file) << QString::fromUtf8(text) << ok;
        };
        row("a screen finding a label by name", "src/screens/results/FrmStampaEsercizio.cpp",
            "auto *prompt = client()->findChild<QLabel *>(QStringLiteral(\"Label6\"));", false);
        row("a screen walking its children", "src/screens/register/FrmRegistro.cpp",
            "for (auto *b : findChildren<QPushButton *>())", false);
        row("the wiring", "app/ScreenWiring.cpp", "program.loaded(id)->findChild (name)", false);
        row("the layout of all controls", "src/screens/common/Form.cpp",
            "const auto all = client_->findChildren<QWidget *>();", true);
        row("a screen keeping its pointers", "src/screens/results/FrmStampaEsercizio.cpp",
            "Label6->setBuddy(txtNome);", true);
        row("a name that only starts alike", "src/screens/start/frmInizio.cpp",
            "findChildPanel(); // findChildless", true);
    }
    void widgetLookupRule()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, allowed);
        QCOMPARE(widgetLookup(file, text).isEmpty(), allowed);
    }

    void noWidgetLookedUpByName()
    {
        const QDir root(QStringLiteral(OPERAZIONI_SOURCE_DIR));
        const QStringList files
            = sourcesUnder(QStringLiteral("src")) + sourcesUnder(QStringLiteral("app"));
        QVERIFY(files.size() > 40);
        QVERIFY(files.contains(QStringLiteral("app/ScreenWiring.cpp")));
        QStringList faults;
        for (const QString &path : files) {
            QFile f(root.filePath(path));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString why = widgetLookup(path, QString::fromUtf8(f.readAll()));
            if (!why.isEmpty())
                faults << why;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
