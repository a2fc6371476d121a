/*
 * Unit tests for the register's logic that need no database. They cover name normalising and
 * refusals, practice records to and from JSON, the class list copy, the registro.conf connection
 * text, the register that answers when none is set, and the pending file's line format. Each
 * data-driven test pairs a _data function that fills rows with a function that fetches and checks
 * them. The pending-file tests build files with pendingAppend, read them with pendingRecords and
 * prune them with pendingLinesKept, and check that a line torn by a killed process is skipped
 * without swallowing the next record.
 */
#include "register/ClassCopy.h"
#include "register/NoClassRegister.h"
#include "register/PendingLines.h"
#include "register/PracticeJson.h"
#include "register/RegisterLocation.h"
#include "register/RegisterNames.h"

#include "SamplePractice.h"

#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Ids are given from 1 in list order, and every pupil is in class: {"Luca","Sara"} gives Luca id 1
// and Sara id 2.
QList<Pupil> classOf(const QStringList &names)
{
    QList<Pupil> pupils;
    qint64 id = 1;
    for (const QString &name : names)
        pupils << Pupil{id++, name, true};
    return pupils;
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
    void pendingLineAsWritten();
    void malformedPracticeRefused_data();
    void malformedPracticeRefused();
    void classCopyRoundTrip();
    void classCopyRefused_data();
    void classCopyRefused();

    void connectionStrings_data();
    void connectionStrings();
    void serverFromConf_data();
    void serverFromConf();

    void noRegisterAnswersLater();

    void pendingLines_data();
    void pendingLines();
    void pendingRecordsOfARegister();
};

void TestRegisterLogic::normalisedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Tabs, newlines and runs of spaces all collapse to single spaces, and the ends are trimmed.
    QTest::newRow("blanks trimmed and collapsed")
        << QStringLiteral("  Anna \t  Maria\n ") << QStringLiteral("Anna Maria");
    // The letter o followed by the combining grave U+0300 becomes the single precomposed ò.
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
    // Forty "à" are accepted and 41 "a" refused, so the limit is counted in characters, accents
    // included.
    QTest::newRow("40 characters with accents")
        << QString(QStringLiteral("à")).repeated(40) << cls << QString();
    QTest::newRow("41 characters")
        << QString(41, u'a') << cls
        << QStringLiteral("Il nome è troppo lungo: al massimo 40 caratteri.");
    // Each emoji is two UTF-16 units, and 40 of them (80 units) are still accepted, so length is
    // not QString::size.
    QTest::newRow("emoji counts as one") << QStringLiteral("😀").repeated(40) << cls << QString();
    // Quotes, semicolons and SQL words are accepted as plain text.
    QTest::newRow("quotes and semicolons")
        << QStringLiteral("O'Brien; \"Bobby\" DROP TABLE") << cls << QString();
    // The duplicate check ignores case, and the message quotes the name as it is stored in the
    // class.
    QTest::newRow("same name other case")
        << QStringLiteral("LUCA") << cls
        << QStringLiteral("Nella classe c'è già un alunno di nome Luca.");
    // Case folding also covers accented letters such as ë/Ë.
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
    // The name is normalised before the refusal check, as in the program.
    const auto why = refusalToAdd(normalisedName(name), classOf(present));
    QCOMPARE(why.value_or(QString()), reason);
}

void TestRegisterLogic::renameMayKeepOwnName()
{
    const QList<Pupil> cls = classOf({QStringLiteral("Luca"), QStringLiteral("Sara")});
    // Pupil 1 (Luca) may be renamed to his own name in another case, but not to Sara's name.
    QVERIFY(!refusalToRename(1, QStringLiteral("LUCA"), cls));
    QCOMPARE(refusalToRename(1, QStringLiteral("sara"), cls).value_or(QString()),
             QStringLiteral("Nella classe c'è già un alunno di nome Sara."));
    // A pupil no longer in the class leaves the name free.
    QList<Pupil> withFormer = cls;
    // Marta has inClass false, so her name may be taken by a new pupil.
    withFormer << Pupil{9, QStringLiteral("Marta"), false};
    QVERIFY(!refusalToAdd(QStringLiteral("Marta"), withFormer));
}

void TestRegisterLogic::classLimit()
{
    QStringList names;
    // The class is filled to kMaxPupilsInClass; the expected message shows that this limit is 40.
    for (int i = 0; i < kMaxPupilsInClass; ++i)
        names << QStringLiteral("Alunno %1").arg(i);
    QList<Pupil> cls = classOf(names);
    QCOMPARE(refusalToAdd(QStringLiteral("Nuovo"), cls).value_or(QString()),
             QStringLiteral("La classe ha già 40 alunni: non se ne possono aggiungere altri."));
    // Only pupils still in class count toward the limit, so one leaving frees a place.
    cls.last().inClass = false; // the 40th left the class
    QVERIFY(!refusalToAdd(QStringLiteral("Nuovo"), cls));
}

void TestRegisterLogic::practiceRoundTrip()
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the pupil id must survive
    // without passing through a JSON number.
    const PracticeRecord p = samplePractice(Q_INT64_C(9007199254740993), QStringLiteral("{abc}"));
    const QJsonObject json = practiceToJson(p);
    // The start time is written as ISO 8601 in UTC, with milliseconds.
    QCOMPARE(json.value(QLatin1String("started")).toString(),
             QStringLiteral("2026-03-02T08:15:00.250Z"));
    const auto back = practiceFromJson(json);
    QVERIFY(back);
    QCOMPARE(back->pupilId, p.pupilId);
    QCOMPARE(back->started, p.started);
    QVERIFY(back->started.toString(Qt::ISODate).endsWith(u'Z')); // read back as UTC
    QCOMPARE(back->ended, p.ended);
    // Writing the read record again gives the same JSON object.
    QCOMPARE(practiceToJson(*back), json);
}

// A line as an earlier run of the program wrote it into a pending file: every field is read from
// its own key, with a value no other field has.
void TestRegisterLogic::pendingLineAsWritten()
{
    // Every value is distinct, so a field read from the wrong key would fail its comparison. The
    // pupil id is written as a string.
    const QByteArray line
        = R"({"id":"p-1","pupil":"9007199254740993",)"
          R"("started":"2026-03-02T08:15:00.250Z","ended":"2026-03-02T08:22:12.000Z",)"
          R"("objective":3,"level":2,"operationSet":5,"exercises":20,"right":17,)"
          R"("wrong":4,"helps":1,"interventions":6,"totalSeconds":432,)"
          R"("totalTime":"7' 12\"","grade":"Buono","completed":false,)"
          R"("log":["1 + ? = 19","2 x 3 = ?"]})";
    const auto p = practiceFromJson(QJsonDocument::fromJson(line).object());
    QVERIFY(p);
    QCOMPARE(p->id, u"p-1"_s);
    QCOMPARE(p->pupilId, Q_INT64_C(9007199254740993));
    QCOMPARE(p->started, QDateTime(QDate(2026, 3, 2), QTime(8, 15, 0, 250), QTimeZone::utc()));
    QCOMPARE(p->ended, QDateTime(QDate(2026, 3, 2), QTime(8, 22, 12), QTimeZone::utc()));
    QCOMPARE(p->objective, 3);
    QCOMPARE(p->level, 2);
    QCOMPARE(p->operationSet, 5);
    QCOMPARE(p->exercises, 20);
    QCOMPARE(p->right, 17);
    QCOMPARE(p->wrong, 4);
    QCOMPARE(p->helps, 1);
    QCOMPARE(p->interventions, 6);
    QCOMPARE(p->totalSeconds, 432);
    QCOMPARE(p->totalTime, u"7' 12\""_s);
    QCOMPARE(p->grade, u"Buono"_s);
    QCOMPARE(p->completed, false);
    QCOMPARE(p->logLines, (QStringList{u"1 + ? = 19"_s, u"2 x 3 = ?"_s}));
    // Written again, it is the same line: the keys stay as files already hold them.
    QCOMPARE(practiceToJson(*p), QJsonDocument::fromJson(line).object());
}

void TestRegisterLogic::malformedPracticeRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value"); // undefined: the key is missing
    // A missing key among these refuses the whole record rather than taking a default.
    for (const char *key : {"id", "pupil", "started", "right", "completed", "log"})
        QTest::addRow("no %s", key)
            << QString::fromLatin1(key) << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("an end that is no time") << u"ended"_s << QJsonValue(u"ieri"_s);
    // 20.5 is refused rather than truncated, and the string "1" is not accepted as a count.
    QTest::newRow("a count with a fraction") << u"exercises"_s << QJsonValue(20.5);
    QTest::newRow("a count as text") << u"helps"_s << QJsonValue(u"1"_s);
    QTest::newRow("an empty id") << u"id"_s << QJsonValue(QString());
}

void TestRegisterLogic::malformedPracticeRefused()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    // The test starts from a valid sample and spoils one key, so each refusal can come only from
    // that key.
    QJsonObject bad = practiceToJson(samplePractice(7, QStringLiteral("x")));
    if (value.isUndefined())
        bad.remove(key);
    else
        bad[key] = value;
    QVERIFY(!practiceFromJson(bad));
}

// The class list's copy keeps every pupil as it was, ids beyond a double's precision included.
void TestRegisterLogic::classCopyRoundTrip()
{
    // Quotes, apostrophes, an accent, an id above 2^53 and inClass false must all come back
    // unchanged.
    const QList<Pupil> pupils{{Q_INT64_C(9007199254740993), QStringLiteral("Zoë D'Amico"), true},
                              {2, QStringLiteral("Luca \"il piccolo\""), false}};
    // A copy is bound to the register id it was made for; reading it back with the same id accepts
    // it.
    const QString id = QStringLiteral("host=/tmp dbname='quinta b'");
    const std::optional<QList<Pupil>> back = classCopyPupils(classCopyBytes(id, pupils), id);
    QVERIFY(back);
    QCOMPARE(back->size(), 2);
    for (qsizetype i = 0; i < pupils.size(); ++i) {
        QCOMPARE(back->at(i).id, pupils[i].id);
        QCOMPARE(back->at(i).name, pupils[i].name);
        QCOMPARE(back->at(i).inClass, pupils[i].inClass);
    }
    // An empty class is a copy too: the register was read and had no pupil.
    const std::optional<QList<Pupil>> none = classCopyPupils(classCopyBytes(id, {}), id);
    QVERIFY(none && none->isEmpty());
}

void TestRegisterLogic::classCopyRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // good is a valid copy for /classe/registro.db; each refused row differs from it in one way.
    const QByteArray good
        = classCopyBytes(QStringLiteral("/classe/registro.db"), classOf({QStringLiteral("Anna")}));
    QTest::newRow("another register's")
        << classCopyBytes(QStringLiteral("/altra/registro.db"), classOf({QStringLiteral("Anna")}));
    // Three bytes cut from the end make the JSON incomplete.
    QTest::newRow("cut") << good.left(good.size() - 3);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("Anna\nLuca\n");
    // A missing pupils key is refused, while an empty pupils list is a valid copy.
    QTest::newRow("no pupils") << QByteArray(R"({"register":"/classe/registro.db"})");
    QTest::newRow("pupils not a list")
        << QByteArray(R"({"register":"/classe/registro.db","pupils":"Anna"})");
}

void TestRegisterLogic::classCopyRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!classCopyPupils(bytes, QStringLiteral("/classe/registro.db")));
}

void TestRegisterLogic::connectionStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rewritten"); // empty when refused
    QTest::addColumn<QString>("error");

    // Every value is rewritten inside single quotes.
    QTest::newRow("plain") << QStringLiteral("host=/run/pg dbname=classe user=maestra")
                           << QStringLiteral("host='/run/pg' dbname='classe' user='maestra'")
                           << QString();
    // Blanks around "=" are allowed, backslash escapes inside quotes are kept, and the unquoted
    // port gets quoted too.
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
    // The rewritten text is compared only when there was no error; refused rows expect an empty
    // string.
    QCOMPARE(parsed.error ? QString() : connectionString(parsed.options), rewritten);
    // Parsing the rewritten text must give the same options, so quoting changes no value.
    if (!rewritten.isEmpty()) // what we write, libpq's rules read back the same
        QCOMPARE(parseConnectionString(rewritten).options, parsed.options);
}

void TestRegisterLogic::serverFromConf_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QString>("connection");
    // Columns: conf file bytes, expected id text, number of options, or -1 for unusable.
    QTest::addColumn<int>("options"); // -1: unusable
    QTest::newRow("one line") << QByteArray("host=/tmp/pg dbname=quinta\n")
                              << u"host=/tmp/pg dbname=quinta"_s << 2;
    // Lines starting with # are skipped, and the remaining lines are joined by a single space.
    QTest::newRow("notes skipped, lines joined")
        << QByteArray("# server della scuola\nhost=/tmp/pg\n  dbname=quinta\n")
        << u"host=/tmp/pg dbname=quinta"_s << 2;
    // An indented # line is still a note, so its port is not read.
    QTest::newRow("an indented note")
        << QByteArray("host=/tmp/pg\n   # port=6543\n") << u"host=/tmp/pg"_s << 1;
    // With a password, id() still shows the text, but the location is unusable and holds no
    // options.
    QTest::newRow("a password") << QByteArray("host=/tmp/pg password=x\n")
                                << u"host=/tmp/pg password=x"_s << -1;
    QTest::newRow("only notes") << QByteArray("# nessun server\n") << QString() << -1;
}

void TestRegisterLogic::serverFromConf()
{
    QFETCH(QByteArray, conf);
    QFETCH(QString, connection);
    QFETCH(int, options);
    const RegisterLocation server = serverRegister(conf);
    // In every row, usable or not, the location is of kind PostgreSQL.
    QCOMPARE(server.kind, RegisterLocation::Kind::PostgreSQL);
    QCOMPARE(server.id(), connection);
    QCOMPARE(bool(server.unusable), options < 0);
    QCOMPARE(server.options.size(), std::max(options, 0));
}

// Without a register every reading is answered, through the event loop as a register's would be,
// and says there is none.
void TestRegisterLogic::noRegisterAnswersLater()
{
    // none() returns a shared register that has no storage behind it.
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
    // Nothing is answered during the calls themselves; QTRY_COMPARE runs the event loop until all
    // seven answers arrive.
    QVERIFY(answered.isEmpty());
    QTRY_COMPARE(answered.size(), 7);
    const QString missing = QStringLiteral("Il registro della classe non è stato impostato.");
    // Answers arrive in call order. readHistory echoes pupil id 7, readLogLines gives no lines,
    // readCsv gives 0 bytes, and deleteEverything gives its reason instead of "deleted".
    QCOMPARE(answered,
             (QStringList{missing, QStringLiteral("7 ") + missing, QStringLiteral("no lines"),
                          missing, QStringLiteral("0 ") + missing, missing, missing}));
}

void TestRegisterLogic::pendingLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QByteArray>("appendedBefore");
    QTest::addColumn<QStringList>("readAfter");
    // a and b are whole lines, each ending in a newline, for two different registers.
    const QByteArray a = pendingAppend(std::nullopt, u"/a.db"_s, samplePractice(7, u"1"_s));
    const QByteArray b = pendingAppend(std::nullopt, u"/b.db"_s, samplePractice(7, u"2"_s));
    // Columns: file bytes, ids read from them, what pendingAppend must put before the new record's
    // "{", and ids read after record 3 is appended.
    QTest::newRow("empty") << QByteArray() << QStringList() << QByteArray() << QStringList{u"3"_s};
    QTest::newRow("two whole lines") << a + b << QStringList{u"1"_s, u"2"_s} << QByteArray()
                                     << QStringList{u"1"_s, u"2"_s, u"3"_s};
    // A kill in the middle of a line: the piece holds nothing, the next line starts anew.
    QTest::newRow("torn last line") << a + b.left(b.size() / 2) << QStringList{u"1"_s}
                                    << QByteArray("\n") << QStringList{u"1"_s, u"3"_s};
    // Cut just before its line end: the next line's start ends it, whole.
    QTest::newRow("a line without its end")
        << a.chopped(1) << QStringList() << QByteArray("\n") << QStringList{u"1"_s, u"3"_s};
    // Empty objects, non-JSON lines and lines with a register but no practice are skipped, and the
    // record after them is still read.
    QTest::newRow("lines holding no record")
        << QByteArray("{}\nnot json\n{\"register\":\"/a.db\"}\n") + a << QStringList{u"1"_s}
        << QByteArray() << QStringList{u"1"_s, u"3"_s};
}

void TestRegisterLogic::pendingLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, read);
    QFETCH(QByteArray, appendedBefore);
    QFETCH(QStringList, readAfter);
    const auto ids = [](const QList<PendingRecord> &records) {
        QStringList list;
        for (const PendingRecord &r : records)
            list << r.practice.id;
        return list;
    };
    QCOMPARE(ids(pendingRecords(bytes)), read);

    const PracticeRecord next = samplePractice(7, u"3"_s);
    // The file's last byte, or nullopt for an empty file, decides whether a newline is written
    // before the record.
    const QByteArray appended = pendingAppend(
        bytes.isEmpty() ? std::nullopt : std::optional<char>(bytes.back()), u"/a.db"_s, next);
    // After "two whole lines" the last byte is already '\n', so nothing comes before the "{".
    QVERIFY(appended.startsWith(appendedBefore + '{'));
    QVERIFY(appended.endsWith("}\n"));
    const QList<PendingRecord> after = pendingRecords(bytes + appended);
    QCOMPARE(ids(after), readAfter);
    QCOMPARE(after.last().registerId, u"/a.db"_s);
    QCOMPARE(after.last().practice.logLines, next.logLines);

    // Taking every record out leaves nothing, not even the lines that held none.
    QSet<QString> all;
    for (const PendingRecord &r : after)
        all.insert(r.practice.id);
    QByteArray left = bytes + appended;
    // Removing every id for both registers also drops the unreadable lines, leaving the file
    // empty.
    for (const QString &id : {u"/a.db"_s, u"/b.db"_s})
        left = pendingLinesKept(left, id, all);
    QCOMPARE(left, QByteArray());
}

// Only the sent records of their own register go; a record written twice is sent once.
void TestRegisterLogic::pendingRecordsOfARegister()
{
    const QString a = u"/scuola/registro.db"_s;
    const QString b = u"host=server dbname=quinta"_s;
    QByteArray bytes;
    // Record 1 of register a is written twice; pendingFor gives it once, in the order first seen.
    for (const auto &[reg, id] : {std::pair{a, "1"}, {b, "2"}, {a, "3"}, {a, "1"}})
        bytes += pendingAppend(std::nullopt, reg, samplePractice(7, QString::fromLatin1(id)));
    const QList<PracticeRecord> forA = pendingFor(pendingRecords(bytes), a);
    QCOMPARE(forA.size(), 2);
    QCOMPARE(forA[0].id, u"1"_s);
    QCOMPARE(forA[1].id, u"3"_s);

    // Removing ids 1 and 2 for register a keeps b's record 2, which belongs to another register,
    // and a's record 3, and drops both lines of a's record 1.
    const QByteArray kept = pendingLinesKept(bytes, a, {u"1"_s, u"2"_s});
    const QList<PendingRecord> left = pendingRecords(kept);
    QCOMPARE(left.size(), 2);
    QCOMPARE(left[0].registerId, b);
    QCOMPARE(left[1].practice.id, u"3"_s);
}

QTEST_GUILESS_MAIN(TestRegisterLogic)
#include "tst_RegisterLogic.moc"
