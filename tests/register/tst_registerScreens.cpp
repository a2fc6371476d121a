// The class register through the real screens: "Chi sei?" before a practice, the practice
// recorded as it ends, and the teacher's register screen (password, class list).

#include "PrivatePostgres.h"
#include "RegisterFixtures.h"
#include "ScreenFixture.h"
#include "StoreThread.h"
#include "practice/PracticeFixture.h"
#include "system/RegisterClient.h"

#include "screens/start/frmChiSei.h"
#include "screens/start/frmInizio.h"

#include "core/OperationSets.h"
#include "platform/QtPrinter.h"
#include "register/RegisterCsv.h"
#include "register/RegisterPrint.h"
#include "screens/register/ProgressChart.h"
#include "settings/SettingsLine.h"
#include "support/PdfWords.h"

#include <algorithm>

#include <sys/stat.h>
#include <time.h>

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// The start screen with objective 1 (numbers only) and level 1 chosen.
frmInizio *startChosen(TestProgram &t)
{
    // The two presses make the choices the comment above names; the start screen comes back for
    // the caller to press "Avanti" on.
    auto *f = t.program->showForm<frmInizio>();
    openCurtains(f);
    pressOn(button(f, u"Option1(0)"_s));
    pressOn(button(f, u"Option2(0)"_s));
    return f;
}

// Lets the answers of a register that answers through the event loop arrive.
void settle()
{
    // Five passes of the event loop, not a wait on a condition: an answer needing more passes
    // would still be pending when the caller looks.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QStringList captionsOf(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// What a file readable by others than its owner has.
constexpr QFile::Permissions kOthersAndGroup{QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                                             | QFile::WriteOther};

// The names on the pupils' buttons of "Chi sei?", in the order of their indexes.
QStringList namesOffered(Form *f)
{
    // Buttons are looked up from index 0 until the first one missing, so a gap in the indexes ends
    // the list there.
    QStringList names;
    for (int i = 0;; ++i) {
        auto *b = f->findChild<PushOptionButton *>(u"cmdAlunno(%1)"_s.arg(i));
        if (!b)
            return names;
        names << b->text();
    }
}

// The controls a keyboard reaches on `f` that a screen reader could not name.
QStringList unnamedControls(Form *f)
{
    QStringList unnamed;
    // Hidden widgets, those a keyboard never focuses and those that pass focus on are skipped;
    // each other one needs an accessible interface whose name is not blank.
    for (QWidget *w : f->client()->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus || w->focusProxy())
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << w->objectName();
    }
    return unnamed;
}

QStringList printedLogLines(const PrinterRecorder &printer)
{
    // Keeps each printed line minus its "line " prefix and drops the headings, leaving one line
    // per exercise.
    QStringList lines;
    for (const QString &call : printer.calls) {
        if (!call.startsWith(u"line "_s))
            continue;
        const QString text = call.mid(5);
        if (!text.startsWith(u"Nome"_s) && !text.startsWith(u"Esercizio n."_s)
            && !text.startsWith(u"Eser. n."_s))
            lines << text;
    }
    return lines;
}

} // namespace

// Drives the real screens against a fake register, and in one test against a register in an SQLite
// file or on a PostgreSQL server, checking what each press records, shows and prints.
class TestRegisterScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> t;
    // Started at the first server row and kept for the rest of the run; each server row asks it
    // for a new database.
    std::unique_ptr<PrivatePostgres> postgres_;

    // The fake register of the current program; init builds a new one for every test.
    FakeRegister &reg() { return t->classRegister; }

    // A register with three pupils in the class and one who left it.
    void classOfThree()
    {
        // Enrolled as Zoe, anna, Marco; Piero, enrolled with false, is out of the class. "Chi
        // sei?" sorts the three without regard to case: anna, Marco, Zoe.
        reg().present = true;
        reg().enrol(u"Zoe"_s);
        reg().enrol(u"anna"_s);
        reg().enrol(u"Marco"_s);
        reg().enrol(u"Piero"_s, false);
    }

    // "Avanti" on the start screen; returns "Chi sei?" when it came.
    Form *pressAvanti(frmInizio *start)
    {
        // Null when "Avanti" went straight to the practice instead of asking who the pupil is.
        pressOn(button(start, u"Option3(0)"_s));
        settle();
        return t->program->loaded(ScreenId::ChiSei);
    }

    // The practice screen as it shows after a choice in "Chi sei?".
    FrmOperativo *practiceFor(Form *chiSei, const QString &buttonName)
    {
        PushOptionButton *b = button(chiSei, buttonName);
        // Null when the button cannot be reached or the window never shows, so the caller's
        // QVERIFY fails rather than pressing on a missing screen.
        if (!reachable(b))
            return nullptr;
        pressOn(b);
        // Deferred deletes run first, so the screen looked up is the practice, not one being
        // closed.
        flushDeletes();
        auto *f = t->program->loaded<FrmOperativo>();
        if (f && !QTest::qWaitForWindowExposed(f))
            return nullptr;
        return f;
    }

    void answerRight(FrmOperativo *f)
    {
        STEP(type(f, t->stato().rispostaEsatta.trimmed()));
        STEP(verify(f));
    }
    void answerWrong(FrmOperativo *f)
    {
        // One more than the right answer, so always wrong.
        STEP(type(f, QString::number(t->stato().rispostaEsatta.trimmed().toInt() + 1)));
        STEP(verify(f));
    }

    // The register screen, once its first question was asked.
    Form *openRegisterScreen()
    {
        // settle lets the password question and the class list reach the screen before the test
        // reads it.
        Form *f = t->program->show(ScreenId::Registro);
        settle();
        return f;
    }
    void addPupil(Form *f, const QString &typed)
    {
        auto *box = controlOf<QLineEdit>(f, u"txtNome"_s);
        // Cleared first so only the new name is in the box.
        box->clear();
        // The test's keyboard types plain letters only; the rest goes in as a paste would.
        const bool plain
            = std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() < 128; });
        if (plain)
            QTest::keyClicks(box, typed);
        else
            box->insert(typed);
        // settle lets the register's answer reach the outcome label and the list.
        STEP(PRESS(button(f, u"cmdAggiungi"_s)));
        settle();
    }
    void choose(Form *f, const char *list, const QString &name)
    {
        auto *l = controlOf<QListWidget>(f, QString::fromLatin1(list));
        // The name must match exactly one item; the click goes to the centre of its rectangle in
        // viewport coordinates.
        const auto items = l->findItems(name, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(items.first()).center());
    }
    QString outcome(Form *f) { return label(f, u"lblEsito"_s)->text(); }
    QStringList classShown(Form *f)
    {
        return captionsOf(controlOf<QListWidget>(f, u"lstClasse"_s));
    }
    QStringList goneShown(Form *f)
    {
        return captionsOf(controlOf<QListWidget>(f, u"lstNonInClasse"_s));
    }
    // The register screen open past its password ("maestra").
    Form *unlockedRegister()
    {
        // The register takes "maestra" and the question box gives that one answer; null unless the
        // class frame shows, meaning the password was taken.
        reg().present = true;
        reg().password = u"maestra"_s;
        t->questions.passwords = {u"maestra"_s};
        Form *f = openRegisterScreen();
        return f && controlOf(f, u"fraClasse"_s)->isVisible() ? f : nullptr;
    }

    // The practices of a class of two (and one who left): Anna's on objectives 1 and 3, the
    // newest of objective 1 not completed; Marco has none.
    qint64 annaId = 0;
    // Ids returned by enrol, for the tests that read histories and charts.
    qint64 pieroId = 0;
    PracticeRecord practiceOf(qint64 pupil, int objective, int day, int right, const QString &grade,
                              bool completed = true)
    {
        PracticeRecord r;
        // The id joins pupil, objective and day, so each practice built in one test has its own id
        // as long as those three differ.
        r.id = u"p-%1-%2-%3"_s.arg(pupil).arg(objective).arg(day);
        r.pupilId = pupil;
        // Started at 9:30 UTC on the given day, ended five minutes later.
        r.started = QDateTime(QDate(2026, 10, day), QTime(9, 30), Qt::UTC);
        r.ended = r.started.addSecs(300);
        r.objective = objective;
        r.level = 2;
        r.operationSet = 1;
        r.exercises = 20;
        r.right = right;
        r.wrong = 20 - right;
        // Seconds grow with the day: day 12 gives 252, as the history row shows.
        r.totalSeconds = 240 + day;
        r.totalTime = QString::number(r.totalSeconds);
        r.grade = grade;
        r.completed = completed;
        // Two log lines set apart by day and objective, so the lines shown for a pressed practice
        // tell which one it was.
        r.logLines = {u"  1)  %1 + 2 = %2     V"_s.arg(day).arg(day + 2),
                      u"  2)  7 - %1 = ...     X  °"_s.arg(objective)};
        return r;
    }
    void classWithPractices()
    {
        reg().present = true;
        // Anna has objective 1 on days 5 and 12, the day-12 one not completed, and objective 3 on
        // day 8, stored in the order 5, 12, 8; Marco has none; Piero, out of the class, one on
        // objective 6.
        annaId = reg().enrol(u"Anna"_s);
        reg().enrol(u"Marco"_s);
        pieroId = reg().enrol(u"Piero"_s, false);
        reg().records = {practiceOf(annaId, 1, 5, 18, u"DISTINTO"_s),
                         practiceOf(annaId, 1, 12, 7, u"Non classificato"_s, false),
                         practiceOf(annaId, 3, 8, 20, u"OTTIMO"_s),
                         practiceOf(pieroId, 6, 2, 12, u"SUFFICIENTE"_s)};
    }
    // The register screen past its password, showing the class's practices.
    Form *practicesShown()
    {
        Form *f = unlockedRegister();
        // Null unless the register opened, the practices button can be reached and the class table
        // shows.
        if (!f || !reachable(button(f, u"cmdEsercitazioni"_s)))
            return nullptr;
        pressOn(button(f, u"cmdEsercitazioni"_s));
        settle();
        return controlOf(f, u"grdClasse"_s)->isVisible() ? f : nullptr;
    }
    static QStringList rowOf(const QTableWidget *table, int row)
    {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(row, c) ? table->item(row, c)->text() : QString());
        return cells;
    }
    static void pressRow(QTableWidget *table, int row)
    {
        // Scrolled first so the cell's rectangle lies in the visible viewport when clicked.
        table->scrollToItem(table->item(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row, 0)).center());
    }
    // The history of the pupil on row `row` of the class table.
    QTableWidget *historyOf(Form *f, int row)
    {
        pressRow(controlOf<QTableWidget>(f, u"grdClasse"_s), row);
        settle();
        auto *history = controlOf<QTableWidget>(f, u"grdStoria"_s);
        return history->isVisible() ? history : nullptr;
    }

private slots:
    // Each test starts from a fresh program and fake register; cleanup destroys them and runs the
    // deferred deletes so no screen outlives its test.
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup()
    {
        t.reset();
        flushDeletes();
    }

    void withoutRegisterAvantiOpensThePractice()
    {
        reg().enrol(u"Anna"_s); // a list, but no register in the folder
        t->stato().nomeAlunno = u"Pietro"_s;
        QVERIFY(!pressAvanti(startChosen(*t)));
        QVERIFY(t->program->loaded(ScreenId::Operativo));
        // With no register, not a single call reaches it, and the name typed earlier stays.
        QVERIFY(reg().calls.isEmpty());
        QCOMPARE(t->stato().nomeAlunno, u"Pietro"_s);
    }

    // A full class: every one of its forty pupils has a button, and each can be reached.
    void chiSeiOffersAClassOfForty()
    {
        reg().present = true;
        QStringList names;
        for (int i = 1; i <= kMaxPupilsInClass; ++i) {
            // Padded to two digits, so sorting by name keeps the enrolment order 01 to 40.
            names << u"Alunno %1"_s.arg(i, 2, 10, QLatin1Char('0'));
            reg().enrol(names.last());
        }
        Form *chiSei = pressAvanti(startChosen(*t));
        QVERIFY(chiSei);
        QCOMPARE(namesOffered(chiSei), names);
        for (int i = 0; i < kMaxPupilsInClass; ++i)
            QVERIFY2(reachable(button(chiSei, u"cmdAlunno(%1)"_s.arg(i))), qPrintable(names[i]));
    }

    void chiSeiOffersTheClassByName_data()
    {
        QTest::addColumn<bool>("queued");
        // false: the fake answers inside the call; true: its answer comes through the event loop,
        // which pressAvanti's settle lets through.
        QTest::newRow("answered at once") << false;
        QTest::newRow("answered later") << true;
    }
    void chiSeiOffersTheClassByName()
    {
        QFETCH(bool, queued);
        classOfThree();
        reg().queued = queued;
        t->stato().nomeAlunno = u"Pietro"_s;
        Form *chiSei = pressAvanti(startChosen(*t));
        QVERIFY(chiSei);
        QVERIFY(chiSei->isVisible());
        // "Chi sei?" holds the practice back until a name is chosen.
        QVERIFY(!t->program->loaded(ScreenId::Operativo));
        // Piero, out of the class, is not offered.
        QCOMPARE(namesOffered(chiSei), (QStringList{u"anna"_s, u"Marco"_s, u"Zoe"_s}));
        QVERIFY(reachable(button(chiSei, u"cmdOspite"_s)));

        // Index 1 in the order shown is Marco.
        FrmOperativo *f = practiceFor(chiSei, u"cmdAlunno(1)"_s);
        QVERIFY(f);
        QVERIFY(!t->program->loaded(ScreenId::ChiSei));
        QCOMPARE(t->stato().nomeAlunno, u"Marco"_s);
        // Choosing a name sets both the name and the pupil id the record will carry.
        QCOMPARE(t->stato().registerPupilId, reg().pupilNamed(u"Marco"_s)->id);
    }

    void noNamesToOfferOpensThePractice_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("name");
        // Unreadable: a guest's practice. Nobody in the class: "Avanti" as it always was.
        QTest::newRow("list unreadable") << true << QString();
        QTest::newRow("nobody left in the class") << false << u"Pietro"_s;
    }
    void noNamesToOfferOpensThePractice()
    {
        QFETCH(bool, unreadable);
        reg().present = true;
        // The only pupil has left, so even a readable list has no one to offer.
        reg().enrol(u"Piero"_s, false);
        if (unreadable)
            reg().unreadable = u"il server non risponde"_s;
        t->stato().nomeAlunno = u"Pietro"_s;
        QVERIFY(!pressAvanti(startChosen(*t)));
        QVERIFY(t->program->loaded(ScreenId::Operativo));
        // An unreadable list clears the name typed earlier; a readable but empty list keeps it.
        QTEST(t->stato().nomeAlunno, "name");
        // Either way no pupil id, so nothing will be recorded.
        QCOMPARE(t->stato().registerPupilId, 0);
    }

    void wholePracticeIsRecordedOnce()
    {
        classOfThree();
        frmInizio *start = startChosen(*t);
        // Index 0 is anna, first in the sorted list.
        FrmOperativo *f = practiceFor(pressAvanti(start), u"cmdAlunno(0)"_s); // anna
        QVERIFY(f);
        for (int i = 0; i < 20; ++i) {
            // Three seconds per exercise, 60 in all.
            t->clock.now += 3;
            if (i == 1) { // help accepted
                STEP(answerWrong(f));
                STEP(PRESS(button(f, u"Option3(1)"_s)));
            } else if (i == 2) { // three refusals, then the intervention
                for (int k = 0; k < 3; ++k) {
                    STEP(answerWrong(f));
                    STEP(PRESS(button(f, u"Option3(0)"_s)));
                }
                STEP(PRESS(button(f, u"optOK"_s)));
            } else {
                STEP(answerRight(f));
            }
            // "Avanti" follows every exercise but the last; the last answer ends the practice.
            if (i < 19)
                STEP(avanti(f));
        }
        QVERIFY(reachable(button(f, u"Option4(1)"_s))); // the end panel
        // The end stores exactly one record.
        QCOMPARE(reg().records.size(), 1);
        const PracticeRecord r = reg().records.first();
        QCOMPARE(r.pupilId, reg().pupilNamed(u"anna"_s)->id);
        QVERIFY(r.completed);
        QCOMPARE(r.exercises, 20);
        // The helped and the intervened exercises are not right, leaving 18 of 20, graded OTTIMO;
        // wrong answers are one plus three.
        QCOMPARE(r.right, 18);
        QCOMPARE(r.wrong, 4);
        QCOMPARE(r.helps, 1);
        QCOMPARE(r.interventions, 1);
        QCOMPARE(r.grade, u"OTTIMO"_s);
        QCOMPARE(r.totalSeconds, 3 * 20);
        QCOMPARE(r.objective, 1);
        QCOMPARE(r.level, 1);
        QCOMPARE(r.id, t->stato().practiceId);

        // The log lines are the printout's, on the screen and on paper.
        STEP(PRESS(button(f, u"Option4(0)"_s))); // "VISUALIZZA"
        // The printout screen has one label per exercise, LblOp(1) to LblOp(20).
        Form *printout = t->program->loaded(ScreenId::StampaEsercizio);
        QVERIFY(printout);
        QStringList shown;
        for (int i = 1; i <= 20; ++i)
            shown << label(printout, u"LblOp(%1)"_s.arg(i))->text();
        QCOMPARE(r.logLines, shown);
        STEP(PRESS(button(printout, u"Option1(2)"_s))); // "STAMPA"
        // The printed lines, headings dropped, are the record's lines too.
        QCOMPARE(r.logLines, printedLogLines(t->printer));
        STEP(PRESS(button(printout, u"Option1(0)"_s)));
        flushDeletes();

        // "Ricomincia": nothing more for the practice recorded; the new one has its own id.
        STEP(PRESS(button(f, u"Option4(1)"_s)));
        // Restarting adds no record, though the counters start again.
        QCOMPARE(reg().records.size(), 1);
        QVERIFY(t->stato().practiceId != r.id);
        // The program's end leaves the new practice, answered once: recorded, not completed.
        STEP(answerRight(f));
        openCurtains(start);
        STEP(PRESS(button(start, u"Option3(1)"_s))); // "Esci"
        // The new practice's record: one exercise, under an id of its own.
        QCOMPARE(reg().records.size(), 2);
        QVERIFY(!reg().records[1].completed);
        QCOMPARE(reg().records[1].exercises, 1);
        QVERIFY(reg().records[1].id != r.id);
    }

    // The same path with the register the program uses, in a file and on a server: the record
    // that arrives is the practice as played, with the printout's lines.
    void wholePracticeReachesARealRegister_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("SQLite file") << false;
        QTest::newRow("PostgreSQL server") << true;
    }
    void wholePracticeReachesARealRegister()
    {
        QFETCH(bool, server);
        QTemporaryDir folder;
        QTemporaryDir userData;
        // SQLite by default; the server row replaces the location, which is used again at the end
        // to read the store directly.
        RegisterLocation location = sqliteAt(folder.filePath(u"registro.db"_s));
        if (server) {
            if (!postgres_)
                postgres_ = std::make_unique<PrivatePostgres>();
            if (!postgres_->unavailable().isEmpty()) {
                // When the private server is unavailable the row is skipped, except where CI is
                // "true", where it fails.
                if (qEnvironmentVariable("CI") == u"true"_s)
                    QFAIL(qPrintable(postgres_->unavailable()));
                QSKIP(qPrintable(postgres_->unavailable()));
            }
            const QString connection = postgres_->newDatabase();
            QVERIFY(!connection.isEmpty());
            // The connection goes into registro.conf in the folder the client is given.
            QFile conf(folder.filePath(u"registro.conf"_s));
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write(connection.toUtf8());
            conf.close();
            location = serverAt(connection);
        }
        RegisterClient client(folder.path(),
                              {QStringLiteral(OPERAZIONI_REGISTER_MODULE_PATH), userData.path()});
        std::optional<RegisterOutcome> added;
        // The callback keeps the outcome; the test waits up to 20 seconds for it.
        client.addPupil(u"Niccolò D'Amico"_s, this, [&](RegisterOutcome o) { added = o; });
        QTRY_VERIFY_WITH_TIMEOUT(added.has_value(), 20000);
        QVERIFY2(added->ok, qPrintable(added->reason));
        QVERIFY(client.exists());

        // This program uses the real client in place of the fake register.
        t = std::make_unique<TestProgram>(u"operazioni"_s, makeScreen, 42, &client);
        frmInizio *start = startChosen(*t);
        pressOn(button(start, u"Option3(0)"_s));
        // The class list now comes from the real store, so the test waits for "Chi sei?" instead
        // of settling.
        QTRY_VERIFY_WITH_TIMEOUT(t->program->loaded(ScreenId::ChiSei), 20000);
        FrmOperativo *f = practiceFor(t->program->loaded(ScreenId::ChiSei), u"cmdAlunno(0)"_s);
        QVERIFY(f);
        for (int i = 0; i < 20; ++i) {
            // Four seconds per exercise, 80 in all, the total the stored record must hold.
            t->clock.now += 4;
            STEP(answerRight(f));
            if (i < 19)
                STEP(avanti(f));
        }
        STEP(PRESS(button(f, u"Option4(0)"_s))); // "VISUALIZZA"
        Form *printout = t->program->loaded(ScreenId::StampaEsercizio);
        QVERIFY(printout);
        STEP(PRESS(button(printout, u"Option1(2)"_s))); // "STAMPA"
        const QStringList printed = printedLogLines(t->printer);
        QCOMPARE(printed.size(), 20);
        // Nothing waits to be sent, so the practice is in the store before it is read back.
        QCOMPARE(client.unsentAtClose(), 0);
        QCOMPARE(client.pendingCount(), 0);

        StoreThread worker;
        // Read on a StoreThread with a store of its own; failing to open, or finding other than
        // one pupil, returns nullopt and fails the check below.
        const auto practices = worker([&]() -> std::optional<QList<PracticeRecord>> {
            std::unique_ptr<RegisterStore> store(registerModule()(location));
            if (!store || !store->open().ok)
                return std::nullopt;
            const auto pupils = store->pupils();
            if (!pupils || pupils->size() != 1)
                return std::nullopt;
            return storedPractices(*store, pupils->first().id);
        });
        QVERIFY(practices);
        QCOMPARE(practices->size(), 1);
        const PracticeRecord &r = practices->first();
        QCOMPARE(r.id, t->stato().practiceId);
        QVERIFY(r.completed);
        QCOMPARE(r.exercises, 20);
        QCOMPARE(r.right, 20);
        QCOMPARE(r.totalSeconds, 4 * 20);
        QCOMPARE(r.grade, u"OTTIMO"_s);
        QCOMPARE(r.logLines, printed);

        // The teacher's screen on the same register: a password chosen, the class at a glance,
        // the pupil's history, the practice's lines, the export.
        t->questions.passwords = {u"maestra1"_s, u"maestra1"_s};
        Form *teacher = t->program->show(ScreenId::Registro);
        // Once the class list is read the screen takes a press again.
        QTRY_COMPARE_WITH_TIMEOUT(controlOf<QListWidget>(teacher, u"lstClasse"_s)->count(), 1,
                                  20000);
        PRESS(button(teacher, u"cmdEsercitazioni"_s));
        auto *table = controlOf<QTableWidget>(teacher, u"grdClasse"_s);
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 1, 20000);
        QCOMPARE(table->item(0, 0)->text(), u"Niccolò D'Amico"_s);
        // Column 0 is the name, column n objective n; the cell gives the number of practices and
        // the newest grade.
        QCOMPARE(table->item(0, r.objective)->text(), u"1 · OTTIMO"_s);
        pressRow(table, 0);
        auto *history = controlOf<QTableWidget>(teacher, u"grdStoria"_s);
        QTRY_COMPARE_WITH_TIMEOUT(history->rowCount(), 1, 20000);
        // The last column of a history row says whether the practice was completed.
        QCOMPARE(history->item(0, 11)->text(), u"sì"_s);
        pressRow(history, 0);
        auto *lines = controlOf<QListWidget>(teacher, u"lstRighe"_s);
        // Pressing the practice lists its lines, which must be the printed ones.
        QTRY_COMPARE_WITH_TIMEOUT(captionsOf(lines), printed, 20000);
        const QString csv = folder.filePath(u"registro.csv"_s);
        t->questions.files = {csv};
        PRESS(button(teacher, u"cmdEsporta"_s));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(csv), 20000);
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = written.readAll().split('\n');
        QCOMPARE(rows.size(), 3); // the header, the practice, and nothing after the last CRLF
        QVERIFY(rows[1].startsWith("Niccolò D'Amico;"));
        // Each row keeps the \r of its CRLF, which endsWith must include.
        QVERIFY(rows[1].endsWith(";20;20;0;0;80;OTTIMO;sì\r"));
        // The program goes before the client it was given leaves scope.
        t.reset();
    }

    void leftPracticeIsRecordedOnce()
    {
        classOfThree();
        frmInizio *start = startChosen(*t);
        // Index 2 is Zoe, third in the sorted list.
        FrmOperativo *f = practiceFor(pressAvanti(start), u"cmdAlunno(2)"_s); // Zoe
        QVERIFY(f);
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                STEP(avanti(f));
            STEP(answerRight(f));
        }
        // Leaving after three right answers records the practice, not completed, with those three.
        STEP(esco(f));
        flushDeletes();
        QCOMPARE(reg().records.size(), 1);
        const PracticeRecord r = reg().records.first();
        QVERIFY(!r.completed);
        QCOMPARE(r.pupilId, reg().pupilNamed(u"Zoe"_s)->id);
        QCOMPARE(r.exercises, 3);
        QCOMPARE(r.right, 3);
        QCOMPARE(r.logLines.size(), 3);

        // Again "Chi sei?", and a practice whose window is closed before any answer: nothing
        // more.
        f = practiceFor(pressAvanti(start), u"cmdAlunno(2)"_s);
        QVERIFY(f);
        // Closing the window before any answer records nothing.
        f->close();
        flushDeletes();
        QVERIFY(!t->program->loaded(ScreenId::Operativo));
        QCOMPARE(reg().records.size(), 1);
        // One class read per "Avanti".
        QCOMPARE(reg().calls.count(u"readClass"_s), 2);
    }

    void guestIsNotRecorded()
    {
        classOfThree();
        t->stato().nomeAlunno = u"Pietro"_s;
        frmInizio *start = startChosen(*t);
        // The guest button clears the name typed earlier and leaves no pupil id.
        FrmOperativo *f = practiceFor(pressAvanti(start), u"cmdOspite"_s);
        QVERIFY(f);
        QCOMPARE(t->stato().nomeAlunno, QString());
        QCOMPARE(t->stato().registerPupilId, 0);
        STEP(answerRight(f));
        STEP(esco(f));
        flushDeletes();
        QVERIFY(reg().records.isEmpty());
    }

    void everyControlIsNamedForScreenReaders()
    {
        classOfThree();
        Form *chiSei = pressAvanti(startChosen(*t));
        QVERIFY(chiSei);
        QCOMPARE(unnamedControls(chiSei), QStringList());
        // "Chi sei?" is unloaded before the register screen opens, so each is checked alone.
        t->program->unload(chiSei);
        Form *f = unlockedRegister();
        QVERIFY(f);
        QCOMPARE(unnamedControls(f), QStringList());
        // The list of pupils out of the class has its own accessible name.
        QCOMPARE(QAccessible::queryAccessibleInterface(controlOf(f, u"lstNonInClasse"_s))
                     ->text(QAccessible::Name),
                 u"Non più in classe"_s);
    }

    void teacherMenuOpensTheRegister()
    {
        auto *start = t->program->showForm<frmInizio>();
        const QList<QAction *> menus = start->menuBar()->actions();
        // The teacher's menu is the last in the menu bar.
        QCOMPARE(menus.last()->text(), u"Insegnante"_s);
        auto *entry = start->findChild<QAction *>(u"mnuRegistro"_s);
        QVERIFY(entry);
        QCOMPARE(entry->text(), u"Registro della classe..."_s);
        entry->trigger();
        QVERIFY(t->program->loaded(ScreenId::Registro));
    }

    void passwordChosenAtTheFirstOpening()
    {
        // Too short, then typed differently, then taken.
        t->questions.passwords
            = {u"corta"_s, u"corta"_s, u"maestra"_s, u"maestro"_s, u"maestra"_s, u"maestra"_s};
        Form *f = openRegisterScreen();
        // Three attempts of two boxes each: too short, typed differently, taken.
        QCOMPARE(t->questions.asked.size(), 6);
        QCOMPARE(t->messages.shown,
                 (QStringList{u"La password deve avere almeno 6 caratteri."_s,
                              u"Le due password scritte non sono uguali."_s}));
        QCOMPARE(reg().password, u"maestra"_s);
        QVERIFY(controlOf(f, u"fraClasse"_s)->isVisible());
    }

    void passwordBoxClosed_data()
    {
        QTest::addColumn<bool>("chosenBefore");
        QTest::newRow("choosing") << false;
        QTest::newRow("asked") << true;
    }
    void passwordBoxClosed()
    {
        QFETCH(bool, chosenBefore);
        if (chosenBefore)
            reg().password = u"maestra"_s;
        else
            t->questions.passwords = {u"maestra"_s}; // the second box is closed
        // With no answer left a box counts as closed; choosing a password needs both boxes.
        openRegisterScreen();
        flushDeletes();
        // Closing the box closes the screen too, before the class is read.
        QVERIFY(!t->program->loaded(ScreenId::Registro));
        QCOMPARE(reg().password.has_value(), chosenBefore);
        QVERIFY(!reg().calls.contains(u"readClass"_s));
    }

    void wrongPasswordAskedAgain()
    {
        reg().password = u"maestra"_s;
        t->questions.passwords = {u"maestro"_s, u"maestra"_s};
        Form *f = openRegisterScreen();
        // The second question repeats the first after "Password sbagliata.".
        QCOMPARE(t->questions.asked,
                 (QStringList{u"Scrivi la password dell'insegnante."_s,
                              u"Password sbagliata. Scrivi la password dell'insegnante."_s}));
        QVERIFY(controlOf(f, u"fraClasse"_s)->isVisible());
    }

    void fiveWrongPasswordsWaitHalfAMinute()
    {
        reg().password = u"maestra"_s;
        // Five wrong passwords, then the right one, which the wait keeps from being asked.
        for (int i = 0; i < 5; ++i)
            t->questions.passwords.push_back(u"tentativo%1"_s.arg(i));
        t->questions.passwords.push_back(u"maestra"_s);
        Form *f = openRegisterScreen();
        // Only five questions while the wait lasts.
        QCOMPARE(t->questions.asked.size(), 5);
        QVERIFY(outcome(f).contains(u"aspetta ancora 30 secondi"_s));
        QVERIFY(!controlOf(f, u"fraClasse"_s)->isVisible());

        // Ten seconds on, "Riprova" shows the 20 seconds left without asking.
        t->clock.now += 10;
        STEP(PRESS(button(f, u"cmdRiprova"_s)));
        QCOMPARE(t->questions.asked.size(), 5);
        QVERIFY(outcome(f).contains(u"aspetta ancora 20 secondi"_s));

        // Closing the screen does not end the wait.
        STEP(PRESS(button(f, u"cmdChiudi"_s)));
        flushDeletes();
        // Reopened, the screen asks nothing and shows the same 20 seconds: the wait is kept
        // outside the screen.
        f = openRegisterScreen();
        QCOMPARE(t->questions.asked.size(), 5);
        QVERIFY(outcome(f).contains(u"aspetta ancora 20 secondi"_s));

        // Once 30 seconds have passed, "Riprova" asks again and the right password opens the
        // class.
        t->clock.now += 20;
        STEP(PRESS(button(f, u"cmdRiprova"_s)));
        settle();
        QCOMPARE(t->questions.asked.size(), 6);
        QVERIFY(controlOf(f, u"fraClasse"_s)->isVisible());
        QVERIFY(!button(f, u"cmdRiprova"_s)->isVisible());
    }

    void classListWhereAndWhatWaits()
    {
        classOfThree();
        // Two practices wait to be sent, with the reason the fake gives.
        reg().pending = 2;
        reg().pendingWhy = u"il server non risponde"_s;
        Form *f = unlockedRegister();
        QVERIFY(f);
        QCOMPARE(classShown(f), (QStringList{u"anna"_s, u"Marco"_s, u"Zoe"_s}));
        QCOMPARE(goneShown(f), QStringList{u"Piero"_s});
        QCOMPARE(label(f, u"lblDove"_s)->text(), u"Il registro è in: /scuola/classe/registro.db"_s);
        QCOMPARE(label(f, u"lblAttesa"_s)->text(),
                 u"2 esercitazioni in attesa di essere registrate: il server non risponde"_s);
        // Opening the screen tries to send what waits.
        QVERIFY(reg().calls.contains(u"sendPending"_s));
        // With the list read, the outcome label stays empty.
        QVERIFY(outcome(f).isEmpty());
    }

    void classListUnreadableSaysWhy()
    {
        reg().unreadable = u"il file registro.conf non nomina un server"_s;
        Form *f = unlockedRegister();
        QVERIFY(f);
        // The register's reason follows the screen's own words.
        QCOMPARE(outcome(f),
                 u"L'elenco della classe non si può leggere: il file registro.conf "
                 u"non nomina un server"_s);
    }

    void addingAPupil_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("added"); // empty: refused
        QTest::addColumn<QString>("why");
        // Blanks at both ends are dropped and runs inside shrink to one.
        QTest::newRow("blanks tidied")
            << u"  Giulia   Bianchi "_s << u"Giulia Bianchi"_s << QString();
        QTest::newRow("accents and quotes")
            << u"Niccolò D'Amico"_s << u"Niccolò D'Amico"_s << QString();
        // 40 characters are allowed, 41 refused.
        QTest::newRow("forty characters") << QString(40, u'a') << QString(40, u'a') << QString();
        QTest::newRow("forty-one characters")
            << QString(41, u'a') << QString() << u"al massimo 40 caratteri"_s;
        // Names compare without regard to case, and the refusal names the pupil as spelled in the
        // class.
        QTest::newRow("same name, other case")
            << u"MARCO"_s << QString() << u"c'è già un alunno di nome Marco"_s;
        // Blanks alone count as nothing typed.
        QTest::newRow("nothing typed") << u"   "_s << QString() << u"Scrivere il nome"_s;
    }
    void addingAPupil()
    {
        QFETCH(QString, typed);
        QFETCH(QString, added);
        QFETCH(QString, why);
        classOfThree();
        Form *f = unlockedRegister();
        QVERIFY(f);
        STEP(addPupil(f, typed));
        // An empty expected name marks a refusal: the class stays at three, the outcome gives the
        // reason, and the typed text stays in the box.
        if (added.isEmpty()) {
            QCOMPARE(classShown(f).size(), 3);
            QVERIFY2(outcome(f).contains(u"non è stato aggiunto"_s), qPrintable(outcome(f)));
            QVERIFY2(outcome(f).contains(why), qPrintable(outcome(f)));
            QCOMPARE(controlOf<QLineEdit>(f, u"txtNome"_s)->text(), typed);
        } else {
            QVERIFY(classShown(f).contains(added));
            QCOMPARE(outcome(f), u"Aggiunto alla classe: "_s + added);
            // On success the box is emptied.
            QVERIFY(controlOf<QLineEdit>(f, u"txtNome"_s)->text().isEmpty());
        }
    }

    void fortyFirstPupilRefused()
    {
        reg().present = true;
        for (int i = 1; i <= 40; ++i)
            reg().enrol(u"Alunno %1"_s.arg(i));
        Form *f = unlockedRegister();
        QVERIFY(f);
        QCOMPARE(label(f, u"lblClasse"_s)->text(), u"Alunni della classe: 40 su 40"_s);
        STEP(addPupil(f, u"Alunno 41"_s));
        QCOMPARE(classShown(f).size(), 40);
        // The refusal names the 40-pupil limit.
        QVERIFY(outcome(f).contains(u"40 alunni"_s));
    }

    void renamingAPupil()
    {
        classOfThree();
        Form *f = unlockedRegister();
        QVERIFY(f);
        auto *box = controlOf<QLineEdit>(f, u"txtNome"_s);
        QTest::keyClicks(box, u"Marco Rossi"_s);
        STEP(PRESS(button(f, u"cmdRinomina"_s)));
        // With no pupil chosen, renaming asks for a choice first.
        QVERIFY(outcome(f).startsWith(u"Scegli nell'elenco"_s));

        const qint64 marco = reg().pupilNamed(u"Marco"_s)->id;
        STEP(choose(f, "lstClasse", u"Marco"_s));
        // Choosing a pupil puts the current name in the box.
        QCOMPARE(box->text(), u"Marco"_s);
        box->clear();
        QTest::keyClicks(box, u"ANNA"_s);
        STEP(PRESS(button(f, u"cmdRinomina"_s)));
        settle();
        // ANNA matches anna without regard to case, and the refusal uses the class's spelling.
        QVERIFY2(outcome(f).contains(u"c'è già un alunno di nome anna"_s), qPrintable(outcome(f)));

        box->clear();
        // A double blank, tidied to one by the rename.
        QTest::keyClicks(box, u"Marco  Rossi"_s);
        STEP(PRESS(button(f, u"cmdRinomina"_s)));
        settle();
        QCOMPARE(outcome(f), u"Marco ora si chiama Marco Rossi."_s);
        QCOMPARE(classShown(f), (QStringList{u"anna"_s, u"Marco Rossi"_s, u"Zoe"_s}));
        // Renaming keeps the pupil's id.
        QCOMPARE(reg().pupilNamed(u"Marco Rossi"_s)->id, marco);
    }

    void removingAPupil_data()
    {
        QTest::addColumn<bool>("deleteRecords");
        QTest::newRow("records kept") << false;
        QTest::newRow("records deleted") << true;
    }
    void removingAPupil()
    {
        QFETCH(bool, deleteRecords);
        classOfThree();
        const qint64 zoe = reg().pupilNamed(u"Zoe"_s)->id;
        PracticeRecord practice;
        practice.pupilId = zoe;
        reg().records << practice;
        Form *f = unlockedRegister();
        QVERIFY(f);
        STEP(PRESS(button(f, u"cmdTogli"_s)));
        QVERIFY(outcome(f).startsWith(u"Scegli nell'elenco"_s));
        // Nothing containing "remove" reaches the register before a pupil is chosen.
        QVERIFY(!reg().calls.join(u'|').contains(u"remove"_s));

        // The yes or no answer decides whether the practices go too.
        t->questions.yesNoAnswers = {deleteRecords};
        STEP(choose(f, "lstClasse", u"Zoe"_s));
        STEP(PRESS(button(f, u"cmdTogli"_s)));
        settle();
        QCOMPARE(t->questions.asked.last(),
                 u"Zoe esce dalla classe. Vuoi cancellare anche tutte le sue esercitazioni dal "
                 u"registro?"_s);
        QCOMPARE(classShown(f), (QStringList{u"anna"_s, u"Marco"_s}));
        QCOMPARE(reg().records.isEmpty(), deleteRecords);
        if (deleteRecords) {
            QCOMPARE(goneShown(f), QStringList{u"Piero"_s});
            QCOMPARE(outcome(f),
                     u"Zoe è stato tolto dalla classe, con tutte le sue esercitazioni."_s);
        } else {
            // Kept records keep the pupil among those out of the class, after Piero.
            QCOMPARE(goneShown(f), (QStringList{u"Piero"_s, u"Zoe"_s}));
            QVERIFY(outcome(f).contains(u"restano nel registro"_s));
        }
    }

    void classTableShowsCountsAndLatestGrades()
    {
        classWithPractices();
        Form *f = practicesShown();
        QVERIFY(f);
        QVERIFY(!controlOf(f, u"fraClasse"_s)->isVisible());
        auto *table = controlOf<QTableWidget>(f, u"grdClasse"_s);
        // One row per pupil, the one out of the class included.
        QCOMPARE(table->rowCount(), 3);
        // The newest practice gives the grade, whatever the order they were recorded in.
        QCOMPARE(
            rowOf(table, 0),
            (QStringList{u"Anna"_s, u"2 · Non classificato"_s, {}, u"1 · OTTIMO"_s, {}, {}, {}}));
        // A pupil without practices has only a name.
        QCOMPARE(rowOf(table, 1), (QStringList{u"Marco"_s, {}, {}, {}, {}, {}, {}}));
        QCOMPARE(rowOf(table, 2),
                 (QStringList{
                     u"Piero (non più in classe)"_s, {}, {}, {}, {}, {}, u"1 · SUFFICIENTE"_s}));
        // Green for the best grade, red for none: the red channel grows, the green one falls.
        const QColor best = table->item(0, 3)->background().color();
        const QColor worst = table->item(0, 1)->background().color();
        // OTTIMO at objective 3 leans green; "Non classificato" at objective 1 leans red.
        QVERIFY(best.green() > best.red());
        QVERIFY(worst.red() > worst.green());
        QCOMPARE(unnamedControls(f), QStringList());

        // "Indietro" goes back to the class list.
        pressOn(button(f, u"cmdIndietro"_s));
        settle();
        QVERIFY(controlOf(f, u"fraClasse"_s)->isVisible());
        QVERIFY(!controlOf(f, u"fraRisultati"_s)->isVisible());
    }

    void pressOnPupilShowsHistoryAndPracticeItsLines()
    {
        classWithPractices();
        // The fake answers through the event loop, so each press needs settle after it.
        reg().queued = true;
        Form *f = practicesShown();
        QVERIFY(f);
        QTableWidget *history = historyOf(f, 0);
        QVERIFY(history);
        // The history is read for that pupil's id.
        QVERIFY(reg().calls.contains(u"readHistory %1"_s.arg(annaId)));
        QVERIFY(label(f, u"lblRisultati"_s)->text().startsWith(u"Esercitazioni di Anna"_s));
        // Newest first, every column.
        QCOMPARE(history->rowCount(), 3);
        // Converted to local time as the screen does, so the check holds in any time zone.
        const QString newest = QDateTime(QDate(2026, 10, 12), QTime(9, 30), Qt::UTC)
                                   .toLocalTime()
                                   .toString(u"HH:mm"_s);
        QCOMPARE(
            rowOf(history, 0),
            (QStringList{u"12/10/2026"_s, newest, u"1"_s, u"2"_s, *operationSetTitle(1), u"20"_s,
                         u"7"_s, u"0"_s, u"0"_s, u"252"_s, u"Non classificato"_s, u"no"_s}));
        // Days 12, 8, 5 from the top, newest first, though stored as 5, 12, 8.
        QCOMPARE(history->item(1, 0)->text(), u"08/10/2026"_s);
        QCOMPARE(history->item(2, 0)->text(), u"05/10/2026"_s);

        // The chart follows the objective of the practice pressed; the newest one's to start.
        auto *chart = f->findChild<ProgressChart *>(u"picGrafico"_s);
        QVERIFY(chart && chart->isVisible());
        // The newest practice is objective 1, so the chart starts there, with Anna's two
        // objective-1 practices as points.
        QCOMPARE(chart->objective(), 1);
        QCOMPARE(chart->points().size(), 2);

        // Row 1 is the day-8 practice on objective 3, records[2] in the fake.
        pressRow(history, 1);
        settle();
        auto *lines = controlOf<QListWidget>(f, u"lstRighe"_s);
        QCOMPARE(captionsOf(lines), reg().records[2].logLines);
        // A fixed-width font keeps the columns of the log lines aligned.
        QCOMPARE(lines->font().family(), u"Courier"_s);
        QCOMPARE(chart->objective(), 3);
        QCOMPARE(unnamedControls(f), QStringList());

        // Back to the class table, then to the list.
        pressOn(button(f, u"cmdIndietro"_s));
        settle();
        QVERIFY(controlOf(f, u"grdClasse"_s)->isVisible());
        QVERIFY(!history->isVisible());
    }

    // A press on an objective's cell of the class table charts that objective; on the name, or
    // on an objective the pupil never practised, the newest practice's.
    void pressOnAnObjectiveChartsIt_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("charted");
        // A press on the name charts the newest practice's objective, 1.
        QTest::newRow("the name") << 0 << 1;
        QTest::newRow("objective 3") << 3 << 3;
        QTest::newRow("objective 1") << 1 << 1;
        // Anna never practised objective 5, so the chart falls back on the newest.
        QTest::newRow("objective 5, never practised") << 5 << 1;
    }
    void pressOnAnObjectiveChartsIt()
    {
        QFETCH(int, column);
        QFETCH(int, charted);
        classWithPractices();
        Form *f = practicesShown();
        QVERIFY(f);
        auto *table = controlOf<QTableWidget>(f, u"grdClasse"_s);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(0, column)).center());
        settle();
        QVERIFY(controlOf(f, u"grdStoria"_s)->isVisible());
        auto *chart = f->findChild<ProgressChart *>(u"picGrafico"_s);
        QCOMPARE(chart->objective(), charted);
        // The points shown are those progressPoints gives for the same objective.
        QCOMPARE(chart->points(), progressPoints(reg().records, charted));
    }

    // In the smallest window every column of a history reads whole without a sideways scroll:
    // the longest operation set goes on to further lines, in a row high enough for them.
    void historyReadsWholeInTheSmallestWindow()
    {
        classWithPractices();
        for (PracticeRecord &r : reg().records)
            r.operationSet = 7;
        Form *f = practicesShown();
        QVERIFY(f);
        resizeClient(f, {790, 560});
        QTableWidget *history = historyOf(f, 0);
        QVERIFY(history);
        // No sideways scroll at all.
        QCOMPARE(history->horizontalScrollBar()->maximum(), 0);
        const QFontMetrics metrics(history->font());
        QStringList cut;
        for (int r = 0; r < history->rowCount(); ++r) {
            for (int c = 0; c < history->columnCount(); ++c) {
                const QString text = history->item(r, c)->text();
                // Each text is laid out wrapped in its column width less 6 pixels and must fit
                // both that width and the row height.
                const QRect needs = metrics.boundingRect(
                    QRect(0, 0, history->columnWidth(c) - 6, 10000), Qt::TextWordWrap, text);
                if (needs.width() > history->columnWidth(c) - 6
                    || needs.height() > history->rowHeight(r))
                    cut << u"%1,%2 \"%3\""_s.arg(r).arg(c).arg(text);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        // At least two lines high, since the long title wraps.
        QVERIFY(history->rowHeight(0) >= 2 * metrics.lineSpacing());
    }

    void chartPointsAreMarksAndSecondsPerExercise()
    {
        classWithPractices();
        // A fourth objective-1 practice for Anna, on day 20, with no exercises.
        PracticeRecord empty = practiceOf(annaId, 1, 20, 0, u"Non classificato"_s, false);
        empty.exercises = 0;
        reg().records << empty;
        const QList<ProgressPoint> points = progressPoints(reg().records, 1);
        // Oldest first; a practice with no exercise has no point.
        QCOMPARE(points.size(), 2);
        // Marks are out of ten: 18 of 20 right gives 9.0, 7 of 20 gives 3.5; the first point, day
        // 5, has 245 seconds over 20 exercises.
        QCOMPARE(points[0].mark, 9.0);
        QCOMPARE(points[0].secondsEach, 245.0 / 20);
        QVERIFY(points[0].completed);
        QCOMPARE(points[1].mark, 3.5);
        // The day-12 practice was not completed.
        QVERIFY(!points[1].completed);

        // A hollow point leaves white inside the ring that a filled one covers.
        const QImage filled = progressImage(points.mid(0, 1), 1, QSize(400, 200));
        QList<ProgressPoint> hollowOnly = points.mid(0, 1);
        hollowOnly[0].completed = false;
        const QImage hollow = progressImage(hollowOnly, 1, QSize(400, 200));
        // The same point filled and hollow must draw different images.
        QVERIFY(filled != hollow);
        QCOMPARE(hollow.size(), QSize(400, 200));
    }

    // A pupil's history, newest first, is charted by the objective asked for where it has
    // practices of it, else by the newest practice's.
    void chartedObjectiveFallsBackOnTheNewest_data()
    {
        QTest::addColumn<QList<int>>("objectives"); // newest first
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("charted");
        const QList<int> history{4, 1, 4, 2};
        QTest::newRow("none asked") << history << 0 << 4;
        QTest::newRow("an older one asked") << history << 2 << 2;
        // Objective 6 is not in the history, so the newest, 4, is charted.
        QTest::newRow("one never practised") << history << 6 << 4;
        // No practice charts nothing, 0.
        QTest::newRow("no practice") << QList<int>{} << 3 << 0;
    }
    void chartedObjectiveFallsBackOnTheNewest()
    {
        QFETCH(QList<int>, objectives);
        QFETCH(int, asked);
        QFETCH(int, charted);
        QList<PracticeRecord> practices;
        for (int i = 0; i < objectives.size(); ++i)
            practices << practiceOf(1, objectives[i], 28 - i, 15, u"BUONO"_s);
        QCOMPARE(chartedObjective(practices, asked), charted);
    }

    void esportaWritesTheChosenFile_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<bool>("written");
        QTest::newRow("chosen") << QStringList{u"classe-3a.csv"_s} << true;
        QTest::newRow("cancelled") << QStringList{} << false;
    }
    void esportaWritesTheChosenFile()
    {
        QFETCH(QStringList, chosen);
        QFETCH(bool, written);
        classWithPractices();
        Form *f = practicesShown();
        QVERIFY(f);
        for (const QString &c : chosen)
            t->questions.files.push_back(c);
        // umask 022 leaves group and others read access to new files, so a file the owner alone
        // can read shows the program restricts it itself; the old mask returns after the press.
        const mode_t oldMask = ::umask(022);
        pressOn(button(f, u"cmdEsporta"_s));
        settle();
        ::umask(oldMask);
        // The name proposed is the one for the clock's day.
        QCOMPARE(t->questions.proposed, QStringList{registerCsvFileName(QDate(2026, 12, 11))});
        const QString path = t->dir.filePath(u"classe-3a.csv"_s);
        QCOMPARE(QFileInfo::exists(path), written);
        if (!written) {
            // A cancelled choice does not read the register at all.
            QVERIFY(!reg().calls.contains(u"readEverything"_s));
            QCOMPARE(outcome(f), u"Esportazione annullata."_s);
            return;
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        RegisterContents all{reg().pupils, reg().records, std::nullopt};
        // The file must equal registerCsv of every pupil and practice, practices sorted by start.
        std::sort(all.practices.begin(), all.practices.end(), startedBefore);
        QCOMPARE(file.readAll(), registerCsv(all));
        QVERIFY(outcome(f).contains(u"classe-3a.csv"_s));
        // The class's names and results are the teacher's to read, whatever the umask.
        QCOMPARE(file.permissions() & kOthersAndGroup, QFile::Permissions());
    }

    // Half past midnight, an hour ahead of UTC: the file is named by the teacher's day, not by
    // the day UTC is still in.
    void esportaProposesTheLocalDate()
    {
        const QByteArray oldTz = qgetenv("TZ");
        // A POSIX zone one hour east of UTC; tzset makes the C library read it, and the guard
        // restores the old value even when a check fails.
        qputenv("TZ", "CET-1");
        ::tzset();
        const auto restore = qScopeGuard([&] {
            oldTz.isNull() ? qunsetenv("TZ") : qputenv("TZ", oldTz);
            ::tzset();
        });
        // Thirty minutes after the clock's origin, still the previous day in UTC as the next check
        // shows.
        t->clock.now = 30 * 60;
        QCOMPARE(t->clock.currentDateTime().toUTC().date(), QDate(2026, 12, 10));
        classWithPractices();
        Form *f = practicesShown();
        QVERIFY(f);
        pressOn(button(f, u"cmdEsporta"_s));
        settle();
        QCOMPARE(t->questions.proposed, QStringList{u"registro-2026-12-11.csv"_s});
    }

    // A register that cannot be read (a server gone, a file held too long) leaves no file, and
    // the screen says why.
    void esportaOfAnUnreadableRegisterWritesNothing()
    {
        classWithPractices();
        Form *f = practicesShown();
        QVERIFY(f);
        // Made unreadable only after the table showed, so the failure comes at the export's read.
        reg().unreadable = u"il server non risponde"_s;
        t->questions.files.push_back(u"classe-3a.csv"_s);
        pressOn(button(f, u"cmdEsporta"_s));
        settle();
        QVERIFY(!QFileInfo::exists(t->dir.filePath(u"classe-3a.csv"_s)));
        QCOMPARE(outcome(f), u"Il registro non è stato esportato: il server non risponde"_s);
    }

    void esportaThroughALinkIsRefused()
    {
        classWithPractices();
        Form *f = practicesShown();
        QVERIFY(f);
        const QString target = t->dir.filePath(u"altrove.txt"_s);
        // link.csv points to a file that does not exist yet.
        QVERIFY(QFile::link(target, t->dir.filePath(u"link.csv"_s)));
        t->questions.files.push_back(u"link.csv"_s);
        pressOn(button(f, u"cmdEsporta"_s));
        settle();
        // The target stays absent: nothing was written through the link.
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(outcome(f).contains(u"non si può scrivere"_s));
    }

    // The lines printed, in order, without the calls between them.
    QStringList printed() const
    {
        QStringList lines;
        for (const QString &call : t->printer.calls)
            if (call.startsWith(u"line "_s))
                lines << call.mid(5);
        return lines;
    }

    void stampaPrintsTheTableOrTheHistory()
    {
        classWithPractices();
        Form *f = practicesShown();
        QVERIFY(f);
        pressOn(button(f, u"cmdStampa"_s));
        ClassTable table;
        // The fake hands over the same table the screen printed, so the expected lines can be
        // built from it.
        reg().readClassTable(nullptr, [&](ClassTable read) { table = read; });
        QCOMPARE(t->printer.documentName, u"registro-classe"_s);
        const QStringList lines = printed();
        QCOMPARE(lines.first(),
                 u"Registro della classe    Data di stampa "_s + t->clock.shortDate());
        // The title, then the column heading and the three pupils' rows.
        QCOMPARE(lines.mid(1, 4), classTableLines(table));
        QVERIFY(lines[1].startsWith(u"Alunno"_s));
        QVERIFY(lines[2].startsWith(u"Anna"_s));
        // Anna's objective-1 cell prints the count with the short grade.
        QVERIFY(lines[2].contains(u"2 N.C."_s));
        QCOMPARE(t->printer.calls.last(), u"end"_s);
        // The class table prints no chart.
        QVERIFY(t->printer.pictures.empty());

        // Cleared so the history's print is read on its own.
        t->printer.calls.clear();
        QVERIFY(historyOf(f, 0));
        pressOn(button(f, u"cmdStampa"_s));
        QCOMPARE(t->printer.documentName, u"registro-alunno"_s);
        // The chart above the history, then every practice, newest first.
        QCOMPARE(t->printer.pictures.size(), size_t(1));
        QVERIFY(!t->printer.pictures.front().isNull());
        // Heading, column names, one line per practice: 5 lines on one page.
        QCOMPARE(printed().size(), 1 + 1 + 3);
        QVERIFY(printed()[2].startsWith(u"12/10/2026"_s));
        QVERIFY(!t->printer.calls.contains(u"newPage"_s));
        QCOMPARE(t->printer.calls.last(), u"end"_s);
    }

    void longHistoryGoesOnWithItsHeadingRepeated()
    {
        // A history built by hand, for the printing function without the screens.
        PupilHistory history{Pupil{1, u"Anna"_s, true}, {}, std::nullopt};
        for (int i = 0; i < 120; ++i) {
            // 120 practices over objectives 1 to 6 and 0 to 20 right, each started a day before
            // the one before it.
            PracticeRecord r = practiceOf(1, 1 + i % 6, 1 + i % 28, i % 21, u"BUONO"_s);
            r.started = r.started.addDays(-i);
            history.practices << r;
        }
        printHistory(t->printer, t->messages, history, u"11/12/2026"_s, {});
        QVERIFY(t->messages.shown.isEmpty());
        // Pages are the new-page calls plus the first.
        const int pages = int(t->printer.calls.count(u"newPage"_s)) + 1;
        QVERIFY(pages >= 3);
        const QStringList lines = printed();
        // historyLines gives the column names first, then one line per practice.
        const QStringList expected = historyLines(history);
        // Each page: its heading, the columns' names, its share of the practices.
        QStringList practices;
        int headings = 0;
        for (const QString &line : lines) {
            // Lines starting this way are page headings; lines equal to the column names are
            // counted after; the rest are practices.
            if (line.startsWith(u"Anna    Data di stampa 11/12/2026 - pagina"_s))
                ++headings;
            else if (line != expected.first())
                practices << line;
        }
        QCOMPARE(headings, pages);
        // The column names repeat once per page.
        QCOMPARE(int(lines.count(expected.first())), pages);
        // The practices print in order, each once, across the pages.
        QCOMPARE(practices, expected.mid(1));
        QCOMPARE(t->printer.calls.last(), u"end"_s);
    }

    // The legend under the class table explains the whole table: it comes once, after the last
    // page's rows.
    void longClassTableHasItsLegendOnTheLastPageOnly()
    {
        ClassTable table;
        // 90 pupils with no practices, enough for more than one page.
        for (int i = 1; i <= 90; ++i)
            table.rows << ClassRow{Pupil{i, u"Alunno %1"_s.arg(i), true}, {}};
        printClassTable(t->printer, t->messages, table, u"11/12/2026"_s);
        QVERIFY(t->messages.shown.isEmpty());
        const QStringList &calls = t->printer.calls;
        QVERIFY(calls.count(u"newPage"_s) >= 1);
        const auto legend = [](const QString &call) {
            return call.startsWith(u"line Numero di esercitazioni"_s);
        };
        QCOMPARE(std::count_if(calls.begin(), calls.end(), legend), 1);
        QCOMPARE(t->printer.readers, DocumentReaders::Owner);
        const qsizetype at = std::find_if(calls.begin(), calls.end(), legend) - calls.begin();
        // The legend comes after the last page break and the last pupil's row.
        QVERIFY(calls.lastIndexOf(u"newPage"_s) < at);
        QVERIFY(calls.lastIndexOf(u"line Alunno 90"_s) < at);
        QCOMPARE(calls.last(), u"end"_s);
    }

    void stampaIntoARealPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"registro.pdf"_s);
        QtPrinter real(QtPrinter::PdfFile{pdf});
        t = std::make_unique<TestProgram>();
        TestProgram &tp = *t;
        // A second program with the test services but the real printer; the practices go into the
        // same fake register.
        Program program(Services{tp.clock, tp.random, real, tp.messages, tp.files, tp.sound,
                                 tp.classRegister, tp.questions},
                        u"operazioni"_s, makeScreen);
        program.setModalWaits(false);
        classWithPractices();
        for (int i = 0; i < 90; ++i) {
            // 90 practices on objective 2 with 10 to 20 right, graded "SUFFICIENTE (!)", one in
            // three not completed.
            PracticeRecord r
                = practiceOf(annaId, 2, 1 + i % 28, 10 + i % 11, u"SUFFICIENTE (!)"_s, i % 3 != 0);
            // Suffixes keep the ids apart where pupil, objective and day repeat.
            r.id += u"-%1"_s.arg(i);
            // Each starts an hour before the one before it.
            r.started = r.started.addSecs(-3600 * i);
            reg().records << r;
        }
        reg().password = u"maestra"_s;
        tp.questions.passwords = {u"maestra"_s};
        Form *f = program.show(ScreenId::Registro);
        settle();
        QVERIFY(f);
        PRESS(button(f, u"cmdEsercitazioni"_s));
        settle();
        QVERIFY(historyOf(f, 0));
        const mode_t oldMask = ::umask(022);
        PRESS(button(f, u"cmdStampa"_s));
        ::umask(oldMask);
        QVERIFY2(tp.messages.shown.isEmpty(), qPrintable(tp.messages.shown.join(u'\n')));
        QVERIFY(QFileInfo::exists(pdf));
        // A pupil's results are the teacher's to read, whatever the umask lets others read.
        QCOMPARE(QFileInfo(pdf).permissions() & kOthersAndGroup, QFile::Permissions());

        // A 5 mm margin and an A4 page in PDF points, 72 to the inch: the margin is about 14.2
        // points.
        constexpr double kMargin = 5.0 / 25.4 * 72.0;
        constexpr double kPageW = 210.0 / 25.4 * 72.0;
        constexpr double kPageH = 297.0 / 25.4 * 72.0;
        const auto words = pdfWords(pdf);
        QVERIFY(words.size() > 500);
        for (const PdfWord &w : words)
            QVERIFY2(
                w.xMin >= kMargin - 0.5 && w.xMax <= kPageW - kMargin + 0.5
                    && w.yMin >= kMargin - 0.5 && w.yMax <= kPageH - kMargin + 0.5,
                qPrintable(
                    u"%1 at %2,%3..%4,%5"_s.arg(w.text).arg(w.xMin).arg(w.yMin).arg(w.xMax).arg(
                        w.yMax)));
        // pdftotext ends each page with a form feed, so counting form feeds counts pages.
        const QString text = runTool(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        // 93 practices: more than a page, each page under its heading and columns' names.
        const int pages = int(text.count(u'\f'));
        QVERIFY2(pages >= 2, qPrintable(text.left(400)));
        // Once per page each: the heading with its print date and the "Giudizio" column name.
        QCOMPARE(int(text.count(u"Data di stampa"_s)), pages);
        QCOMPARE(int(text.count(u"Giudizio"_s)), pages);
        // The 90 added practices carry that grade; Anna's other three do not.
        QCOMPARE(int(text.count(u"SUFFICIENTE (!)"_s)), 90);
        // Closes the second program's screens before it is destroyed.
        program.ChiudiTutto();
        flushDeletes();
    }

    void cancellaOnlyAfterYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void cancellaOnlyAfterYes()
    {
        QFETCH(bool, yes);
        classWithPractices();
        Form *f = practicesShown();
        QVERIFY(f);
        t->questions.yesNoAnswers = {yes};
        pressOn(button(f, u"cmdCancella"_s));
        settle();
        // The question counts all four practices and all three pupils, the one who left included.
        QCOMPARE(t->questions.asked.last(),
                 u"Vuoi cancellare tutto il registro? Saranno cancellate 4 esercitazioni e 3 "
                 "alunni. La password resta."_s);
        QCOMPARE(reg().calls.contains(u"deleteEverything"_s), yes);
        QCOMPARE(reg().records.isEmpty(), yes);
        QCOMPARE(reg().pupils.isEmpty(), yes);
        // After yes the table is empty; after no it keeps its three rows.
        QCOMPARE(controlOf<QTableWidget>(f, u"grdClasse"_s)->rowCount(), yes ? 0 : 3);
        QCOMPARE(outcome(f),
                 yes ? u"Registro cancellato: 4 esercitazioni e 3 alunni."_s
                     : u"Il registro non è stato cancellato."_s);
    }

    void inviaOraSendsWhatWaits()
    {
        classWithPractices();
        // Two waiting practices make "Invia ora" reachable.
        reg().pending = 2;
        reg().pendingWhy = u"il server non risponde"_s;
        Form *f = unlockedRegister();
        QVERIFY(f);
        QVERIFY(reachable(button(f, u"cmdInvia"_s)));
        reg().calls.clear();
        // Calls cleared and nothing pending, so the press's effect is seen alone.
        reg().pending = 0;
        pressOn(button(f, u"cmdInvia"_s));
        settle();
        QCOMPARE(reg().calls, QStringList{u"sendPending"_s});
        QCOMPARE(label(f, u"lblAttesa"_s)->text(),
                 u"Nessuna esercitazione in attesa di essere registrata."_s);
        // With nothing waiting the button hides.
        QVERIFY(!button(f, u"cmdInvia"_s)->isVisible());
    }

    void operationsMenuAsksThePasswordWithARegister_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("opens");
        // Without a register the settings open with no question.
        QTest::newRow("no register: no question") << false << QStringList{} << true;
        QTest::newRow("right password") << true << QStringList{u"maestra"_s} << true;
        QTest::newRow("wrong password") << true << QStringList{u"maestro"_s} << false;
        // A closed box keeps the settings shut and is not a wrong try.
        QTest::newRow("box closed") << true << QStringList{} << false;
    }
    void operationsMenuAsksThePasswordWithARegister()
    {
        QFETCH(bool, present);
        QFETCH(QStringList, typed);
        QFETCH(bool, opens);
        reg().present = present;
        reg().password = u"maestra"_s;
        for (const QString &p : typed)
            t->questions.passwords.push_back(p);
        auto *start = t->program->showForm<frmInizio>();
        auto *entry = start->findChild<QAction *>(u"mnuOperazioniDaEsercitare"_s);
        QVERIFY(entry);
        QCOMPARE(entry->text(), u"Operazioni da esercitare..."_s);
        // The hidden entry stays hidden and without action.
        auto *hidden = start->findChild<QAction *>(u"mnuImpostazioni"_s);
        QVERIFY(hidden && !hidden->isVisible() && !hidden->isEnabled());
        entry->trigger();
        settle();
        QCOMPARE(bool(t->program->loaded(ScreenId::Impostazioni)), opens);
        // One question only when there is a register.
        QCOMPARE(t->questions.asked.size(), present ? 1 : 0);
        // Only a typed wrong password counts as a wrong try.
        QCOMPARE(t->stato().wrongPasswords, int16_t(!opens && !typed.isEmpty() ? 1 : 0));
        if (!opens && !typed.isEmpty())
            QCOMPARE(t->messages.shown, QStringList{u"Password sbagliata."_s});
        // Never left set for the next opening of the settings screen.
        QVERIFY(!t->stato().teacherChoosesOperations);
    }

    // The run of wrong tries is one whichever screen asks: tries at the teacher's menu count
    // towards the register screen's wait, its wait holds at the menu, and a right try there ends
    // the run for both.
    void wrongTriesCountOnEveryScreen()
    {
        reg().present = true;
        reg().password = u"maestra"_s;
        auto *start = t->program->showForm<frmInizio>();
        auto *entry = start->findChild<QAction *>(u"mnuOperazioniDaEsercitare"_s);
        QVERIFY(entry);
        // Four wrong tries at the menu, each refused with a message and no wait.
        for (int i = 0; i < 4; ++i) {
            t->questions.passwords.push_back(u"tentativo%1"_s.arg(i));
            entry->trigger();
            settle();
        }
        QCOMPARE(t->messages.shown, QStringList(4, u"Password sbagliata."_s));

        t->questions.passwords.push_back(u"tentativo4"_s);
        Form *f = openRegisterScreen();
        // The fifth, on the register screen, makes five in a row and starts the 30-second wait.
        QCOMPARE(t->questions.asked.size(), 5);
        QCOMPARE(outcome(f),
                 u"Password sbagliata 5 volte di seguito: aspetta ancora 30 secondi, poi premi "
                 "\"Riprova\"."_s);

        t->clock.now += 10;
        // Ten seconds later the menu does not ask and gives the 20 seconds left.
        entry->trigger();
        settle();
        QCOMPARE(t->questions.asked.size(), 5);
        QCOMPARE(t->messages.shown.last(),
                 u"Password sbagliata 5 volte di seguito: aspetta ancora 20 secondi."_s);

        t->clock.now += 20;
        // At 30 seconds the menu asks again, and the right password opens the settings.
        t->questions.passwords.push_back(u"maestra"_s);
        entry->trigger();
        settle();
        QCOMPARE(t->questions.asked.size(), 6);
        QVERIFY(t->program->loaded(ScreenId::Impostazioni));
        // The right password clears the count of wrong tries.
        QCOMPARE(t->stato().wrongPasswords, int16_t(0));
    }

    void operationsMenuChoiceShowsItsTitleAndIsSaved_data()
    {
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<int>("set");
        QTest::newRow("Label1") << u"Label1"_s << 1;
        QTest::newRow("Label2") << u"Label2"_s << 2;
        QTest::newRow("Label3") << u"Label3"_s << 3;
        QTest::newRow("Label5") << u"Label5"_s << 5;
        QTest::newRow("Label7") << u"Label7"_s << 7;
    }
    void operationsMenuChoiceShowsItsTitleAndIsSaved()
    {
        QFETCH(QString, labelName);
        QFETCH(int, set);
        auto *start = t->program->showForm<frmInizio>();
        // The name shown on the start screen must survive the choice.
        const QString name = t->stato().nomeOperazione;
        start->findChild<QAction *>(u"mnuOperazioniDaEsercitare"_s)->trigger();
        Form *f = t->program->loaded(ScreenId::Impostazioni);
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Clicking the label chooses its operation set.
        clickOn(label(f, labelName));
        QCOMPARE(t->stato().tipoOperazioni, int16_t(set));
        QCOMPARE(t->stato().nomeOperazione, name);
        // The start screen shows the chosen set's title.
        QCOMPARE(label(start, u"lblNomeOperazione"_s)->text(), *operationSetTitle(set));
        // Saved as every change of the settings is, under the program's own name.
        start->scriviLivelli();
        // The saved settings line is parsed back, and must hold the set chosen.
        const auto saved = t->files.readHead(start->settingsFileName(), 200);
        QVERIFY(saved);
        QCOMPARE(parseSettingsLine(*saved).tipoOperazioni, std::optional<int16_t>(int16_t(set)));
    }
};

QTEST_MAIN(TestRegisterScreens)
#include "tst_registerScreens.moc"
