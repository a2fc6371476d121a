#include "register/NoClassRegister.h"
#include "register/PendingFile.h"
#include "register/PracticeJson.h"
#include "register/RegisterLocation.h"
#include "register/RegisterNames.h"

#include "FileFixtures.h"
#include "SamplePractice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <sys/stat.h>

namespace {

QList<Pupil> classOf(const QStringList &names)
{
    QList<Pupil> pupils;
    qint64 id = 1;
    for (const QString &name : names)
        pupils << Pupil{id++, name, true};
    return pupils;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestRegisterLogic : public QObject
{
    Q_OBJECT
private slots:
    void normalisedNames_data();
    void normalisedNames();
    void refusals_data();
    void refusals();
    void renameMayKeepOwnName();
    void classLimit();

    void practiceRoundTrip();
    void malformedPracticeRefused();

    void connectionStrings_data();
    void connectionStrings();
    void locationFromFolder();

    void noRegisterAnswersLater();

    void pendingAppendReadRemove();
    void pendingTornLineIgnored();
    void pendingFileModes();
    void pendingFullDiskLeavesNoHalfLine();
};

void TestRegisterLogic::normalisedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("blanks trimmed and collapsed")
        << QStringLiteral("  Anna \t  Maria\n ") << QStringLiteral("Anna Maria");
    QTest::newRow("combining accent composed")
        << QStringLiteral("Nicolo\u0300") << QStringLiteral("Nicolò");
    QTest::newRow("case kept") << QStringLiteral("d'Amico") << QStringLiteral("d'Amico");
}

void TestRegisterLogic::normalisedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(normalisedName(typed), kept);
}

void TestRegisterLogic::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("reason"); // empty: accepted

    const QStringList cls{QStringLiteral("Luca"), QStringLiteral("Zoë Rossi")};
    QTest::newRow("empty") << QString() << cls << QStringLiteral("Scrivere il nome dell'alunno.");
    QTest::newRow("40 characters with accents")
        << QString(QStringLiteral("à")).repeated(40) << cls << QString();
    QTest::newRow("41 characters")
        << QString(41, u'a') << cls
        << QStringLiteral("Il nome è troppo lungo: al massimo 40 caratteri.");
    QTest::newRow("emoji counts as one") << QStringLiteral("😀").repeated(40) << cls << QString();
    QTest::newRow("quotes and semicolons")
        << QStringLiteral("O'Brien; \"Bobby\" DROP TABLE") << cls << QString();
    QTest::newRow("same name other case")
        << QStringLiteral("LUCA") << cls
        << QStringLiteral("Nella classe c'è già un alunno di nome Luca.");
    QTest::newRow("same name other case, accented")
        << QStringLiteral("zoË rossi") << cls
        << QStringLiteral("Nella classe c'è già un alunno di nome Zoë Rossi.");
    QTest::newRow("control character")
        << QStringLiteral("Ann\u0007a") << cls
        << QStringLiteral("Il nome contiene un carattere che non si può scrivere.");
}

void TestRegisterLogic::refusals()
{
    QFETCH(QString, name);
    QFETCH(QStringList, present);
    QFETCH(QString, reason);
    const auto why = refusalToAdd(normalisedName(name), classOf(present));
    QCOMPARE(why.value_or(QString()), reason);
}

void TestRegisterLogic::renameMayKeepOwnName()
{
    const QList<Pupil> cls = classOf({QStringLiteral("Luca"), QStringLiteral("Sara")});
    QVERIFY(!refusalToRename(1, QStringLiteral("LUCA"), cls));
    QCOMPARE(refusalToRename(1, QStringLiteral("sara"), cls).value_or(QString()),
             QStringLiteral("Nella classe c'è già un alunno di nome Sara."));
    // A pupil no longer in the class leaves the name free.
    QList<Pupil> withFormer = cls;
    withFormer << Pupil{9, QStringLiteral("Marta"), false};
    QVERIFY(!refusalToAdd(QStringLiteral("Marta"), withFormer));
}

void TestRegisterLogic::classLimit()
{
    QStringList names;
    for (int i = 0; i < kMaxPupilsInClass; ++i)
        names << QStringLiteral("Alunno %1").arg(i);
    QList<Pupil> cls = classOf(names);
    QCOMPARE(refusalToAdd(QStringLiteral("Nuovo"), cls).value_or(QString()),
             QStringLiteral("La classe ha già 40 alunni: non se ne possono aggiungere altri."));
    cls.last().inClass = false; // the 40th left the class
    QVERIFY(!refusalToAdd(QStringLiteral("Nuovo"), cls));
}

void TestRegisterLogic::practiceRoundTrip()
{
    const PracticeRecord p = samplePractice(Q_INT64_C(9007199254740993), QStringLiteral("{abc}"));
    const QJsonObject json = practiceToJson(p);
    QCOMPARE(json.value(QLatin1String("started")).toString(),
             QStringLiteral("2026-03-02T08:15:00.250Z"));
    const auto back = practiceFromJson(json);
    QVERIFY(back);
    QCOMPARE(back->pupilId, p.pupilId);
    QCOMPARE(back->started, p.started);
    QVERIFY(back->started.toString(Qt::ISODate).endsWith(u'Z')); // read back as UTC
    QCOMPARE(back->ended, p.ended);
    QCOMPARE(practiceToJson(*back), json);
}

void TestRegisterLogic::malformedPracticeRefused()
{
    const QJsonObject good = practiceToJson(samplePractice(7, QStringLiteral("x")));
    for (const char *key : {"id", "pupil", "started", "right", "completed", "log"}) {
        QJsonObject bad = good;
        bad.remove(QLatin1String(key));
        QVERIFY2(!practiceFromJson(bad), key);
    }
    QJsonObject badTime = good;
    badTime[QLatin1String("ended")] = QStringLiteral("ieri");
    QVERIFY(!practiceFromJson(badTime));
}

void TestRegisterLogic::connectionStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rewritten"); // empty when refused
    QTest::addColumn<QString>("error");

    QTest::newRow("plain") << QStringLiteral("host=/run/pg dbname=classe user=maestra")
                           << QStringLiteral("host='/run/pg' dbname='classe' user='maestra'")
                           << QString();
    QTest::newRow("quoted with escapes and blanks around =")
        << QStringLiteral("dbname = 'la \\'quinta\\' B' port= 5433")
        << QStringLiteral("dbname='la \\'quinta\\' B' port='5433'") << QString();
    QTest::newRow("password refused")
        << QStringLiteral("host=x password=segreta") << QString()
        << QStringLiteral("Il file registro.conf non si può usare: non deve contenere la "
                          "password (va nel file .pgpass dell'utente o nel file dei servizi di "
                          "PostgreSQL).");
    QTest::newRow("unknown keyword")
        << QStringLiteral("server=x") << QString()
        << QStringLiteral("Il file registro.conf non si può usare: \"server\" non è un "
                          "parametro di connessione di PostgreSQL.");
    QTest::newRow("no equals") << QStringLiteral("host") << QString()
                               << QStringLiteral("Il file registro.conf non si può usare: dopo "
                                                 "\"host\" manca \"=\".");
    QTest::newRow("unclosed quote")
        << QStringLiteral("dbname='classe") << QString()
        << QStringLiteral("Il file registro.conf non si può usare: il valore di \"dbname\" non "
                          "chiude l'apice.");
    QTest::newRow("semicolon") << QStringLiteral("dbname=a;b") << QString()
                               << QStringLiteral("Il file registro.conf non si può usare: il "
                                                 "valore di \"dbname\" contiene \";\".");
    QTest::newRow("empty") << QStringLiteral("  ") << QString()
                           << QStringLiteral("Il file registro.conf non si può usare: non indica "
                                             "nessun server.");
}

void TestRegisterLogic::connectionStrings()
{
    QFETCH(QString, text);
    QFETCH(QString, rewritten);
    QFETCH(QString, error);
    const ParsedConnection parsed = parseConnectionString(text);
    QCOMPARE(parsed.error.value_or(QString()), error);
    QCOMPARE(parsed.error ? QString() : connectionString(parsed.options), rewritten);
    if (!rewritten.isEmpty()) // what we write, libpq's rules read back the same
        QCOMPARE(parseConnectionString(rewritten).options, parsed.options);
}

void TestRegisterLogic::locationFromFolder()
{
    QTemporaryDir dir;
    RegisterLocation file = locateRegister(dir.path());
    QCOMPARE(file.kind, RegisterLocation::Kind::SQLite);
    QCOMPARE(file.id(), dir.filePath(QStringLiteral("registro.db")));
    QVERIFY(!file.unusable);

    // The server's file wins over the register file; notes are skipped.
    QFile(dir.filePath(QStringLiteral("registro.db"))).open(QIODevice::WriteOnly);
    QFile conf(dir.filePath(QStringLiteral("registro.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("# server della scuola\nhost=/tmp/pg\n  dbname=quinta\n");
    conf.close();
    const RegisterLocation server = locateRegister(dir.path());
    QCOMPARE(server.kind, RegisterLocation::Kind::PostgreSQL);
    QCOMPARE(server.id(), QStringLiteral("host=/tmp/pg dbname=quinta"));
    QVERIFY(!server.unusable);
    QCOMPARE(server.options.size(), 2);

    QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write("host=/tmp/pg password=x\n");
    conf.close();
    QVERIFY(locateRegister(dir.path()).unusable);
}

// Without a register every reading is answered, through the event loop as a register's would be,
// and says there is none.
void TestRegisterLogic::noRegisterAnswersLater()
{
    ClassRegister &none = NoClassRegister::none();
    QObject context;
    QStringList answered;
    const auto why = [](const std::optional<QString> &unreadable) {
        return unreadable.value_or(QStringLiteral("(read)"));
    };
    none.readClassTable(&context, [&](const ClassTable &t) { answered << why(t.unreadable); });
    none.readHistory(7, &context, [&](const PupilHistory &h) {
        answered << QString::number(h.pupil.id) + u' ' + why(h.unreadable);
    });
    none.readLogLines(QStringLiteral("x"), &context, [&](const std::optional<QStringList> &lines) {
        answered << (lines ? QStringLiteral("lines") : QStringLiteral("no lines"));
    });
    none.readEverything(&context,
                        [&](const RegisterContents &c) { answered << why(c.unreadable); });
    none.readCsv(&context, [&](const RegisterCsvFile &f) {
        answered << QString::number(f.bytes.size()) + u' ' + why(f.unreadable);
    });
    none.readSize(&context, [&](const RegisterSize &s) { answered << why(s.unreadable); });
    none.deleteEverything(&context, [&](const RegisterOutcome &o) {
        answered << (o.ok ? QStringLiteral("deleted") : o.reason);
    });
    QVERIFY(answered.isEmpty());
    QTRY_COMPARE(answered.size(), 7);
    const QString missing = QStringLiteral("Il registro della classe non è stato impostato.");
    QCOMPARE(answered,
             (QStringList{missing, QStringLiteral("7 ") + missing, QStringLiteral("no lines"),
                          missing, QStringLiteral("0 ") + missing, missing, missing}));
}

void TestRegisterLogic::pendingAppendReadRemove()
{
    QTemporaryDir dir;
    PendingFile file(dir.filePath(QStringLiteral("registro.pending")));
    QVERIFY(file.read().isEmpty());
    const QString a = QStringLiteral("/scuola/registro.db");
    const QString b = QStringLiteral("host=server dbname=quinta");
    QVERIFY(file.append(a, samplePractice(7, QStringLiteral("1"))));
    QVERIFY(file.append(b, samplePractice(7, QStringLiteral("2"))));
    QVERIFY(file.append(a, samplePractice(7, QStringLiteral("3"))));
    QVERIFY(file.append(a, samplePractice(7, QStringLiteral("1")))); // written twice: sent once
    QCOMPARE(file.read().size(), 4);
    const QList<PracticeRecord> forA = file.readFor(a);
    QCOMPARE(forA.size(), 2);
    QCOMPARE(forA[0].id, QStringLiteral("1"));
    QCOMPARE(forA[1].logLines, samplePractice(7, QStringLiteral("3")).logLines);

    // Only the sent records of their own register go.
    QVERIFY(file.remove(a, {QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(file.readFor(a).size(), 1);
    QCOMPARE(file.readFor(b).size(), 1);
    QVERIFY(file.remove(a, {QStringLiteral("3")}));
    QVERIFY(file.remove(b, {QStringLiteral("2")}));
    QVERIFY(!QFile::exists(file.path()));
    QVERIFY(file.remove(b, {QStringLiteral("2")})); // nothing to remove is no failure
}

void TestRegisterLogic::pendingTornLineIgnored()
{
    QTemporaryDir dir;
    PendingFile file(dir.filePath(QStringLiteral("registro.pending")));
    const QString reg = QStringLiteral("/r.db");
    QVERIFY(file.append(reg, samplePractice(7, QStringLiteral("1"))));
    const QByteArray whole = contentOf(file.path());
    // A kill in the middle of the next line.
    {
        QFile f(file.path());
        QVERIFY(f.open(QIODevice::Append));
        f.write(whole.left(whole.size() / 2));
    }
    QCOMPARE(file.read().size(), 1);
    // The next line starts on a line of its own, and both whole lines are read.
    QVERIFY(file.append(reg, samplePractice(7, QStringLiteral("2"))));
    const QList<PracticeRecord> read = file.readFor(reg);
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[1].id, QStringLiteral("2"));
    // Removing drops the torn piece too.
    QVERIFY(file.remove(reg, {QStringLiteral("1")}));
    QCOMPARE(contentOf(file.path()).count('\n'), 1);
    QCOMPARE(file.read().size(), 1);
}

void TestRegisterLogic::pendingFileModes()
{
    QTemporaryDir dir;
    const auto modeOf = [](const QString &path) {
        struct stat st
        {
        };
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 07777;
    };
    const mode_t oldMask = ::umask(022);
    PendingFile own(dir.filePath(QStringLiteral("own.pending")));
    QVERIFY(own.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("1"))));
    QCOMPARE(modeOf(own.path()), mode_t(0600));
    // Still the same mode after a rewrite.
    QVERIFY(own.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("2"))));
    QVERIFY(own.remove(QStringLiteral("r"), {QStringLiteral("1")}));
    QCOMPARE(modeOf(own.path()), mode_t(0600));

    // A folder shared by a group: the group may read and write, others not.
    const QString shared = dir.filePath(QStringLiteral("classe"));
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 02770) == 0);
    PendingFile group(shared + QStringLiteral("/registro.pending"));
    QVERIFY(group.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("1"))));
    QCOMPARE(modeOf(group.path()), mode_t(0660));
    ::umask(oldMask);
}

void TestRegisterLogic::pendingFullDiskLeavesNoHalfLine()
{
    QTemporaryDir dir;
    PendingFile file(dir.filePath(QStringLiteral("registro.pending")));
    QVERIFY(file.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("1"))));
    const QByteArray before = contentOf(file.path());
    {
        FileSizeLimit full(before.size() + 20);
        QString why;
        QVERIFY(!file.append(QStringLiteral("r"), samplePractice(7, QStringLiteral("2")), &why));
        QVERIFY(!why.isEmpty());
    }
    QCOMPARE(contentOf(file.path()), before);
}

QTEST_GUILESS_MAIN(TestRegisterLogic)
#include "tst_RegisterLogic.moc"
