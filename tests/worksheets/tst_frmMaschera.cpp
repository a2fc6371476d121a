/*
 * Drives the frmMaschera sheet editor through its own widgets and checks four things: the box
 * lengths and frames, the fixed-column text file Esercizio.dat it writes and reads, the operation
 * buttons that fill one exercise, and the messages shown for bad files or failed saves. Each test
 * gets a fresh TestProgram and form from init() and drops them in cleanup(), so every test starts
 * with no sheet file in the program's folder. Expected grids and file bytes come from fillExercise
 * and serializeSheet fed by ScriptedRandom, so they match what the buttons produce.
 */
#include "support/FileFixtures.h"
#include "support/ScreenFixture.h"

#include "screens/worksheets/frmMaschera.h"
#include "worksheets/SheetFile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace worksheets;

namespace {

// One saved row with every box empty: 70 columns of spaces, then CRLF. A file of an empty grid is
// this line ten times.
const QByteArray kBlankLine = QByteArray(70, ' ') + "\r\n";

// The object name of field f (1..5) of exercise e (1..6).
QString boxName(int exercise, int field, int row)
{
    // Rows are 0-based while exercise and field count from 1. For example, exercise 3, field 1,
    // row 2 gives 5 × 2 + 1 = 11, so the name is "Text11(2)".
    return u"Text%1(%2)"_s.arg(kSheetFields * (exercise - 1) + field).arg(row);
}

// A grid made by the operation buttons' own logic, from a fixed sequence.
SheetGrid filledGrid(SheetOperation operation)
{
    // The scripted sequence is fixed, so calling this twice gives equal grids. badFiles relies on
    // that to rebuild the file's content separately from the bytes it wrote.
    ScriptedRandom random;
    SheetGrid grid;
    for (int e = 0; e < kSheetExercises; ++e)
        fillExercise(grid, e, operation, random);
    return grid;
}

// The bytes of a sheet file holding `grid`, its lines as a list.
QList<QByteArray> fileLines(const SheetGrid &grid)
{
    // Each serialized line ends in CRLF. Splitting on '\n' leaves an empty last element and a '\r'
    // on the others, and the next lines remove both. For example, "a\r\nb\r\n" becomes ["a\r",
    // "b\r", ""] and then ["a", "b"].
    QList<QByteArray> lines = serializeSheet(grid).split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1);
    return lines;
}

QByteArray joined(const QList<QByteArray> &lines)
{
    // This is the inverse of fileLines: every line gets CRLF, the last one too.
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

// Every test works on the one frmMaschera that init() shows. The pointer f is only used between
// init and cleanup, because cleanup destroys the program that shows it.
class TestFrmMaschera : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> tp;
    frmMaschera *f = nullptr;

    QLineEdit *box(int exercise, int field, int row)
    {
        return controlOf<QLineEdit>(f, boxName(exercise, field, row));
    }
    QPushButton *command(const QString &name) { return controlOf<QPushButton>(f, name); }
    QString filePath() const { return QDir(tp->dir.path()).filePath(u"Esercizio.dat"_s); }
    QByteArray fileBytes() const
    {
        QFile file(filePath());
        // A file that cannot be opened reads as the text "(no file)". Tests can then compare a
        // missing file against plain expected bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    void writeFile(const QByteArray &bytes) const
    {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Of the two cmdSalva buttons, index 1 saves and index 0 loads.
    void save() { clickOn(command(u"cmdSalva(1)"_s)); }
    void load() { clickOn(command(u"cmdSalva(0)"_s)); }

private slots:
    void init()
    {
        tp = std::make_unique<TestProgram>();
        f = tp->program->showForm<frmMaschera>();
        QVERIFY(f && QTest::qWaitForWindowExposed(f));
    }
    void cleanup()
    {
        tp.reset();
        flushDeletes();
    }

    void boxesTakeTheirFieldsLength_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("limit");
        QTest::newRow("first number") << 1 << 3;
        QTest::newRow("sign") << 2 << 1;
        QTest::newRow("second number") << 3 << 3;
        QTest::newRow("equals") << 4 << 1;
        QTest::newRow("result") << 5 << 3;
    }
    void boxesTakeTheirFieldsLength()
    {
        QFETCH(int, field);
        QFETCH(int, limit);
        // These are the frame names holding exercises 1 to 6, in order; each exercise's 50 boxes
        // (5 fields × 10 rows) must sit in its own frame.
        const QStringList frames{u"Frame7"_s, u"Frame6"_s, u"Frame2"_s,
                                 u"Frame3"_s, u"Frame1"_s, u"Frame5"_s};
        for (int e = 1; e <= kSheetExercises; ++e) {
            for (int r = 0; r < kSheetRows; ++r) {
                QLineEdit *b = box(e, field, r);
                QCOMPARE(b->maxLength(), limit);
                QCOMPARE(b->parentWidget()->objectName(), frames[e - 1]);
            }
        }
        // Typing five digits into exercise 4, row 7 keeps only the first limit characters: "123"
        // in a number box, "1" in a sign box.
        QLineEdit *typed = box(4, field, 7);
        QVERIFY(reachable(typed));
        QTest::keyClicks(typed, u"12345"_s);
        QCOMPARE(typed->text(), u"12345"_s.left(limit));
    }

    void emptyGridIsSavedAsSeventyBlanksALine()
    {
        save();
        // An empty grid still writes all ten rows, as blank lines, and shows no message.
        QCOMPARE(fileBytes(), kBlankLine.repeated(kSheetRows));
        QVERIFY(tp->messages.shown.isEmpty());
    }

    void handTypedRowIsSavedAtItsColumn()
    {
        const QStringList typed{u"12"_s, u"+"_s, u"5"_s, u"="_s, u"17"_s};
        for (int field = 1; field <= kSheetFields; ++field)
            QTest::keyClicks(box(3, field, 2), typed[field - 1]);
        save();
        // Exercise 3 starts at column 28 (14 columns for each earlier exercise). The five boxes
        // are written back to back as "12+5=17", then padded with spaces to 70 columns: 28 + 7 +
        // 35.
        const QByteArray line = QByteArray(28, ' ') + "12+5=17" + QByteArray(35, ' ') + "\r\n";
        QCOMPARE(fileBytes(), kBlankLine.repeated(2) + line + kBlankLine.repeated(7));
        QVERIFY(tp->messages.shown.isEmpty());

        // And it comes back.
        f->showGrid({});
        load();
        QCOMPARE(box(3, 1, 2)->text(), u"12"_s);
        QCOMPARE(box(3, 5, 2)->text(), u"17"_s);
        QVERIFY(tp->messages.shown.isEmpty());
    }

    void operationButtonFillsItsExerciseOnly_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("sign");
        QTest::newRow("+") << 1 << u"+"_s;
        QTest::newRow("-") << 2 << u"-"_s;
        QTest::newRow("x") << 3 << u"X"_s;
        QTest::newRow(":") << 4 << u":"_s;
    }
    void operationButtonFillsItsExerciseOnly()
    {
        QFETCH(int, button);
        QFETCH(QString, sign);
        // Another kind first: the button replaces all ten rows.
        CLICK(command(u"Command%1(4)"_s.arg(button % 4 + 1)));
        CLICK(command(u"Command%1(4)"_s.arg(button)));
        const SheetGrid grid = f->grid();
        for (int r = 0; r < kSheetRows; ++r) {
            const SheetRow &row = grid.cells[4][size_t(r)];
            QCOMPARE(row[1], sign);
            QCOMPARE(row[3], u"="_s);
            // Field 4 (index 4) is the result; it is left as "..." for the pupil to fill in.
            QCOMPARE(row[4], u"..."_s);
            const int a = row[0].toInt();
            const int b = row[2].toInt();
            // The operands the pupil's result comes from stay within 1..20.
            const int first = button == 2 ? a - b : button == 4 ? a / b : a;
            QVERIFY(b >= 1 && b <= 20 && first >= 1 && first <= 20);
            if (button == 4)
                QCOMPARE(a % b, 0);
        }
        // Every other exercise must still equal the same exercise of a default, empty grid.
        for (int e = 0; e < kSheetExercises; ++e)
            if (e != 4)
                QCOMPARE(grid.cells[size_t(e)], SheetGrid{}.cells[size_t(e)]);
    }

    // An action writes only the boxes it changes: a box being typed in elsewhere keeps its
    // cursor and its undo history.
    void actionsLeaveOtherBoxesAlone_data()
    {
        QTest::addColumn<bool>("loads");
        QTest::newRow("operation button of another exercise") << false;
        QTest::newRow("load of the same text") << true;
    }
    void actionsLeaveOtherBoxesAlone()
    {
        QFETCH(bool, loads);
        // The box being edited is exercise 1, row 0. It is given two characters, and then Key_Left
        // moves the cursor from 2 to 1. If the action rewrote this box, the cursor would move or
        // the undo history would be lost.
        QLineEdit *typed = box(1, 1, 0);
        typed->setFocus();
        QTest::keyClicks(typed, u"12"_s);
        QTest::keyClick(typed, Qt::Key_Left);
        QCOMPARE(typed->cursorPosition(), 1);
        if (loads) {
            save();
            load();
        } else {
            // Command1(3) fills exercise 4 with additions, which is shown by its sign box now
            // holding "+".
            CLICK(command(u"Command1(3)"_s));
            QCOMPARE(box(4, 2, 0)->text(), u"+"_s);
        }
        QCOMPARE(typed->text(), u"12"_s);
        QCOMPARE(typed->cursorPosition(), 1);
        QVERIFY(typed->isUndoAvailable());
        typed->undo();
        // After undo the text is shorter than "12", which proves the typing history survived the
        // action.
        QVERIFY2(typed->text().size() < 2, qPrintable(typed->text()));
    }

    void saveThenLoadRestoresTheGrid_data()
    {
        // Each value is the button for exercise index e, and 0 means that exercise is left
        // untouched, so it stays empty.
        QTest::addColumn<QList<int>>("buttons"); // one per exercise
        QTest::newRow("+") << QList<int>{1, 1, 1, 1, 1, 1};
        QTest::newRow("-") << QList<int>{2, 2, 2, 2, 2, 2};
        QTest::newRow("x") << QList<int>{3, 3, 3, 3, 3, 3};
        QTest::newRow(":") << QList<int>{4, 4, 4, 4, 4, 4};
        QTest::newRow("mixed, two left empty") << QList<int>{4, 1, 0, 3, 2, 0};
    }
    void saveThenLoadRestoresTheGrid()
    {
        QFETCH(QList<int>, buttons);
        for (int e = 0; e < kSheetExercises; ++e)
            if (buttons[e] > 0)
                CLICK(command(u"Command%1(%2)"_s.arg(buttons[e]).arg(e)));
        const SheetGrid saved = f->grid();
        save();
        // Every exercise changed before loading, the empty ones too.
        for (int e = 0; e < kSheetExercises; ++e)
            clickOn(command(u"Command%1(%2)"_s.arg(buttons[e] % 4 + 1).arg(e)));
        // This guards the test: if the grid had not changed, the comparison after load would prove
        // nothing.
        QVERIFY(f->grid() != saved);
        load();
        QCOMPARE(f->grid(), saved);
        QVERIFY2(tp->messages.shown.isEmpty(), qPrintable(tp->messages.shown.join(u'\n')));
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // "(folder)" for a folder of that name
        // rowsLoaded is how many leading rows must come from the file; every later row must keep
        // what the form held before the load.
        QTest::addColumn<int>("rowsLoaded");
        QTest::addColumn<QString>("message");
        const QList<QByteArray> lines = fileLines(filledGrid(SheetOperation::Diviso));
        const QString cannot = u"Il file Esercizio.dat non c'è o non si può leggere: la scheda "
                               u"non è stata caricata."_s;
        // A null QByteArray means no file is written at all. The empty "" of the next row writes a
        // zero-length file, and badFiles tells the two apart with isNull.
        QTest::newRow("missing") << QByteArray() << 0 << cannot;
        QTest::newRow("a folder of that name") << QByteArray("(folder)") << 0 << cannot;
        QTest::newRow("empty") << QByteArray("") << 0
                               << u"Il file Esercizio.dat è vuoto: la scheda non è stata "
                                  u"caricata."_s;
        QByteArray binary;
        for (int i = 0; i < 1024; ++i)
            binary += char(i * 7 % 256);
        QTest::newRow("binary") << binary << 0
                                << u"La riga 1 del file Esercizio.dat non si può leggere. La "
                                   u"scheda non è stata caricata."_s;
        QList<QByteArray> middle = lines;
        middle[4] = "12 5 7";
        QTest::newRow("bad fifth line")
            << joined(middle) << 4
            << u"La riga 5 del file Esercizio.dat non si può leggere. Sono state caricate solo "
               u"le prime 4 righe; le altre righe non sono cambiate."_s;
        QList<QByteArray> overlong = lines;
        // The first number has four digits, one more than its box allows, so the second line is
        // rejected and only the first row loads.
        overlong[1] = "1234+5=...";
        QTest::newRow("a box too long on the second line")
            << joined(overlong) << 1
            << u"La riga 2 del file Esercizio.dat non si può leggere. È stata caricata solo la "
               u"prima riga; le altre righe non sono cambiate."_s;
        QTest::newRow("three lines")
            << joined(lines.mid(0, 3)) << 3
            << u"Il file Esercizio.dat ha solo 3 righe invece di 10. Sono state caricate solo "
               u"le prime 3 righe; le altre righe non sono cambiate."_s;
        // A single line with no CRLF at the end still counts as one complete row.
        QTest::newRow("one line without its end")
            << lines[0] << 1
            << u"Il file Esercizio.dat ha solo una riga invece di 10. È stata caricata solo la "
               u"prima riga; le altre righe non sono cambiate."_s;
        QTest::newRow("eleven lines")
            << joined(lines) + "7+1=...\r\n"
            << 10
            << u"Il file Esercizio.dat ha più di 10 righe: sono state caricate le prime 10, il "
               u"resto non è stato letto."_s;
        QTest::newRow("a very long first line")
            << QByteArray(300000, '7') + "\r\n" + joined(lines) << 0
            << u"La riga 1 del file Esercizio.dat non si può leggere. La scheda non è stata "
               u"caricata."_s;
        QTest::newRow("line feeds only, nothing wrong")
            << joined(lines).replace("\r\n", "\n") << 10 << QString();
    }
    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rowsLoaded);
        QFETCH(QString, message);
        if (bytes == "(folder)")
            QVERIFY(QDir(tp->dir.path()).mkdir(u"Esercizio.dat"_s));
        else if (!bytes.isNull())
            writeFile(bytes);
        // Every exercise is first filled with additions, so a row kept from before can be told
        // apart from the file's division rows.
        for (int e = 0; e < kSheetExercises; ++e)
            clickOn(command(u"Command1(%1)"_s.arg(e)));
        const SheetGrid before = f->grid();
        // The same scripted sequence rebuilds exactly the grid whose lines were written in the
        // data function.
        const SheetGrid inFile = filledGrid(SheetOperation::Diviso);

        load();
        QCOMPARE(tp->messages.shown, message.isEmpty() ? QStringList() : QStringList{message});
        const SheetGrid after = f->grid();
        for (int e = 0; e < kSheetExercises; ++e) {
            for (int r = 0; r < kSheetRows; ++r) {
                // For example, with rowsLoaded = 4, rows 0 to 3 of every exercise must match the
                // file and rows 4 to 9 the additions.
                const SheetGrid &expected = r < rowsLoaded ? inFile : before;
                QCOMPARE(after.cells[size_t(e)][size_t(r)], expected.cells[size_t(e)][size_t(r)]);
            }
        }
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("full disk") << u"full"_s << true;
        QTest::newRow("read-only folder and file") << u"read-only"_s << true;
        // With no file yet, a failed save must leave no file behind.
        QTest::newRow("read-only folder, no file yet") << u"read-only"_s << false;
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, how);
        QFETCH(bool, oldFile);
        const QByteArray old = "old sheet\r\n";
        if (oldFile)
            writeFile(old);
        for (int e = 0; e < kSheetExercises; ++e)
            clickOn(command(u"Command3(%1)"_s.arg(e)));
        const SheetGrid grid = f->grid();
        if (how == u"full"_s) {
            // The limit exists only for the single save() in this block. A full sheet is ten lines
            // of at least 72 bytes, which is more than 200.
            FileSizeLimit limit(200);
            save();
        } else {
            if (oldFile)
                QFile::setPermissions(filePath(),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            ReadOnlyFolder readOnly(tp->dir.path());
            save();
        }
        QCOMPARE(tp->messages.shown,
                 QStringList{u"Non è stato possibile scrivere il file Esercizio.dat: la scheda "
                             u"non è stata salvata. Se il file c'era già, è rimasto com'era."_s});
        // The old bytes are intact, or the file is still absent, and the grid on screen is
        // unchanged.
        QCOMPARE(fileBytes(), oldFile ? old : QByteArray("(no file)"));
        QCOMPARE(f->grid(), grid);
        // Write permission is given back so the test folder can be removed afterwards.
        QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void rowsThatCannotComeBackAreNamedAtSaving()
    {
        // Exercise 2, row 4: no sign. Exercise 5, row 1: a minus typed in the first number.
        const QStringList noSign{u"12"_s, QString(), u"5"_s, u"="_s, u"7"_s};
        const QStringList minusFirst{u"-5"_s, u"+"_s, u"3"_s, u"="_s, u"..."_s};
        const QStringList fine{u"8"_s, u":"_s, u"2"_s, u"="_s, u"4"_s};
        for (int field = 1; field <= kSheetFields; ++field) {
            QTest::keyClicks(box(2, field, 3), noSign[field - 1]);
            QTest::keyClicks(box(5, field, 0), minusFirst[field - 1]);
            QTest::keyClicks(box(6, field, 9), fine[field - 1]);
        }
        save();
        // The bad rows are listed in row order: exercise 5, row 1, comes before exercise 2, row 4.
        QCOMPARE(tp->messages.shown,
                 QStringList{u"La scheda è stata salvata così come è scritta, ma queste righe "
                             u"non si potranno ricaricare uguali (ogni riga deve avere un solo "
                             u"segno di operazione, + - x oppure :, seguito dal segno =):\n"
                             u"Esercizio n.5, riga 1\nEsercizio n.2, riga 4"_s});
        // Saved as typed.
        const QList<QByteArray> lines = fileBytes().split('\n');
        // Exercise 5 starts at column 56; "-5+3=..." takes 8 columns and 6 spaces pad the line to
        // 70.
        QCOMPARE(lines[0], QByteArray(56, ' ') + "-5+3=..." + QByteArray(6, ' ') + '\r');
        // With the sign box empty, the row is written as "125=7". Its two numbers run together,
        // which is why it cannot be reloaded the same.
        QCOMPARE(lines[3], QByteArray(14, ' ') + "125=7" + QByteArray(51, ' ') + '\r');
        // Exercise 6 starts at column 70, after the padded area, and nothing follows its text.
        QCOMPARE(lines[9], QByteArray(70, ' ') + "8:2=4\r");
    }
};

QTEST_MAIN(TestFrmMaschera)
#include "tst_frmMaschera.moc"
