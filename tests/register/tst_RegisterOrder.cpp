#include "register/RegisterOrder.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// The register's own rules for what it lists, which every store and the tests' fake follow:
// names in Italian order, and the class table made from the practices.

namespace {

// The class every table row starts from: three pupils in the class (given out of order, one in
// small letters) and one who left.
QList<Pupil> classOfFour()
{
    return {{4, QStringLiteral("Dario"), true},
            {3, QStringLiteral("Carla"), false},
            {2, QStringLiteral("bruno"), true},
            {1, QStringLiteral("Anna"), true}};
}

// "pupil objective minute id grade [zone hours]": a practice started on 2 March 2026 at 9:00 plus
// `minute`, in UTC or in the zone given.
PracticeRecord practiceOf(const QString &text)
{
    const QStringList f = text.split(u' ');
    PracticeRecord p;
    p.pupilId = f.at(0).toLongLong();
    p.objective = f.at(1).toInt();
    const int zoneHours = f.size() > 5 ? f.at(5).toInt() : 0;
    p.started = QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc())
                    .addSecs(60 * f.at(2).toInt())
                    .toTimeZone(QTimeZone(zoneHours * 3600));
    p.id = f.at(3);
    p.grade = f.at(4);
    return p;
}

// The rows with a practice, each as "Name|cell|cell|…", a cell "count grade" or empty where
// nothing was done; a pupil who left is marked "(via)".
QStringList shown(const ClassTable &table)
{
    QStringList rows;
    for (const ClassRow &row : table.rows) {
        QStringList cells{row.pupil.name + (row.pupil.inClass ? QString() : u" (via)"_s)};
        int practices = 0;
        for (const ObjectiveSummary &o : row.objectives) {
            practices += o.practices;
            cells << (o.practices ? QStringLiteral("%1 %2").arg(o.practices).arg(o.latestGrade)
                                  : o.latestGrade);
        }
        if (practices > 0)
            rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

class TestRegisterOrder : public QObject
{
    Q_OBJECT
private slots:
    void namesInItalianOrder_data();
    void namesInItalianOrder();
    void classTable_data();
    void classTable();
};

void TestRegisterOrder::namesInItalianOrder_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("case ignored") << QStringList{u"carla"_s, u"Bruno"_s, u"anna"_s}
                                  << QStringList{u"anna"_s, u"Bruno"_s, u"carla"_s};
    // By code points È would come after Z.
    QTest::newRow("accented letter beside its plain one")
        << QStringList{u"Zoë"_s, u"Ettore"_s, u"Èlia"_s, u"Zoe"_s, u"Elia"_s}
        << QStringList{u"Elia"_s, u"Èlia"_s, u"Ettore"_s, u"Zoe"_s, u"Zoë"_s};
    QTest::newRow("accent before case")
        << QStringList{u"ÉLIA"_s, u"elia"_s} << QStringList{u"elia"_s, u"ÉLIA"_s};
    // Names differing in case alone compare the same: the order given stays, either way.
    QTest::newRow("same name, small first") << QStringList{u"anna rossi"_s, u"Anna Rossi"_s}
                                            << QStringList{u"anna rossi"_s, u"Anna Rossi"_s};
    QTest::newRow("same name, capital first") << QStringList{u"Anna Rossi"_s, u"anna rossi"_s}
                                              << QStringList{u"Anna Rossi"_s, u"anna rossi"_s};
    QTest::newRow("a blank before a letter") << QStringList{u"Mariangela"_s, u"Maria Rosa"_s}
                                             << QStringList{u"Maria Rosa"_s, u"Mariangela"_s};
    // Digits are read as text, as a class list of real names never needs otherwise.
    QTest::newRow("numbers as text")
        << QStringList{u"Alunno 9"_s, u"Alunno 10"_s} << QStringList{u"Alunno 10"_s, u"Alunno 9"_s};
}

void TestRegisterOrder::namesInItalianOrder()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, sorted);
    QList<Pupil> pupils;
    for (const QString &name : given)
        pupils << Pupil{pupils.size() + 1, name, true};
    sortByName(pupils);
    QStringList names;
    for (const Pupil &p : pupils)
        names << p.name;
    QCOMPARE(names, sorted);
}

void TestRegisterOrder::classTable_data()
{
    QTest::addColumn<QStringList>("practices");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("no practices") << QStringList{} << QStringList{};
    QTest::newRow("counts per objective, the newest grade whatever the order given")
        << QStringList{u"1 1 30 c OTTIMO"_s, u"1 1 10 a SUFFICIENTE"_s, u"1 3 20 d DISTINTO"_s,
                       u"1 1 20 b BUONO"_s,  u"2 6 5 e BUONO"_s,        u"3 2 1 f OTTIMO"_s}
        << QStringList{u"Anna|3 OTTIMO||1 DISTINTO|||"_s, u"bruno||||||1 BUONO"_s,
                       u"Carla (via)||1 OTTIMO||||"_s};
    QTest::newRow("same start: the later id is the newer, given first")
        << QStringList{u"4 2 10 z-ultima OTTIMO"_s, u"4 2 10 0-prima BUONO"_s}
        << QStringList{u"Dario||2 OTTIMO||||"_s};
    QTest::newRow("same start: the later id is the newer, given last")
        << QStringList{u"4 2 10 0-prima BUONO"_s, u"4 2 10 z-ultima OTTIMO"_s}
        << QStringList{u"Dario||2 OTTIMO||||"_s};
    // 10:30 an hour east of UTC is 9:30 in UTC: the same moment, so the ids decide; by the
    // clock's time the first would be the newer.
    QTest::newRow("same moment in another time zone")
        << QStringList{u"1 4 30 a BUONO 1"_s, u"1 4 30 b OTTIMO"_s}
        << QStringList{u"Anna||||2 OTTIMO||"_s};
    QTest::newRow("a later start beats a later id")
        << QStringList{u"1 5 31 a OTTIMO"_s, u"1 5 30 z BUONO"_s}
        << QStringList{u"Anna|||||2 OTTIMO|"_s};
    QTest::newRow("no pupil of the class, no objective 1 to 6: counted nowhere")
        << QStringList{u"9 1 10 a OTTIMO"_s, u"2 0 10 b OTTIMO"_s, u"2 7 10 c OTTIMO"_s,
                       u"2 -1 10 d OTTIMO"_s}
        << QStringList{};
}

void TestRegisterOrder::classTable()
{
    QFETCH(QStringList, practices);
    QFETCH(QStringList, rows);
    QList<PracticeRecord> given;
    for (const QString &text : practices)
        given << practiceOf(text);
    const ClassTable table = classTableOf(classOfFour(), given);
    QVERIFY(!table.unreadable);
    QCOMPARE(shown(table), rows);
    // Every pupil has a row, those in the class by name, then the one who left.
    QList<qint64> ids;
    for (const ClassRow &row : table.rows)
        ids << row.pupil.id;
    QCOMPARE(ids, (QList<qint64>{1, 2, 4, 3}));
}

QTEST_GUILESS_MAIN(TestRegisterOrder)
#include "tst_RegisterOrder.moc"
