/*
 * Reads the register for the teacher's screen. Each read that spans several queries runs its body
 * through sql_.read, which refuses a register that cannot be read and otherwise passes on the
 * body's reason or nothing; that reason goes into the result's unreadable field, and the result's
 * lists are then emptied, so partial data never comes back with it. readPupils is the shared step
 * and does no refusal check of its own, so it is called only after one: from pupils(), inside a
 * read here, or inside a write. Pupils and practices are ordered in code, never by the query.
 */
#include "platform/register/SqlPracticeColumns.h"
#include "platform/register/SqlRegisterStore.h"

#include "register/RegisterOrder.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

// What the teacher's screen reads, each in one read transaction so that it sees one state of a
// register other computers may be writing. The order of what is read, and the class table made
// of it, follow the register's own rules (RegisterOrder.h), not the database's.

namespace {

QString unreadable()
{
    return QStringLiteral("Il registro non si può leggere");
}

} // namespace

std::optional<QList<Pupil>> SqlRegisterStore::readPupils(QString *why)
{
    QSqlQuery query(sql_.db());
    // Rows are read once, in order, so the driver need not keep them.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, name, in_class FROM pupils"))) {
        if (why)
            *why = sql_.failure(query, QStringLiteral("La classe non si può leggere")).reason;
        return std::nullopt;
    }
    QList<Pupil> pupils;
    // in_class is stored as an integer; any nonzero value means in the class.
    while (query.next())
        pupils << Pupil{query.value(0).toLongLong(), query.value(1).toString(),
                        query.value(2).toInt() != 0};
    sortByName(pupils);
    return pupils;
}

std::optional<QList<Pupil>> SqlRegisterStore::pupils(QString *why)
{
    if (auto refused = sql_.refusal()) {
        if (why)
            *why = *refused;
        return std::nullopt;
    }
    return readPupils(why);
}

ClassTable SqlRegisterStore::classTable()
{
    // Of each practice only what the table is made of: the whole of a full class's practices
    // is read at every look at the class.
    static const PracticeColumns cells{"pupil_id", "objective", "started", "id", "grade"};
    ClassTable table;
    table.unreadable = sql_.read([&]() -> std::optional<QString> {
        QString why;
        const auto pupils = readPupils(&why);
        if (!pupils)
            return why;
        QSqlQuery query(sql_.db());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT %1 FROM practices").arg(cells.list())))
            return sql_.failure(query, unreadable()).reason;
        QList<PracticeRecord> practices;
        // at() fills only the five fields named in cells and the rest keep their defaults, so
        // classTableOf must need no others; cells is static, so its names are checked on the first
        // call only.
        while (query.next())
            practices << cells.at(query);
        // Assigned only once both reads have succeeded.
        table = classTableOf(*pupils, practices);
        return std::nullopt;
    });
    if (table.unreadable)
        table.rows.clear();
    return table;
}

PupilHistory SqlRegisterStore::history(qint64 pupilId)
{
    PupilHistory history;
    // Set before reading, so a history that comes back unreadable still names the pupil it was
    // asked for.
    history.pupil.id = pupilId;
    history.pupil.inClass = false;
    history.unreadable = sql_.read([&]() -> std::optional<QString> {
        QSqlQuery query(sql_.db());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT name, in_class FROM pupils WHERE id = ?"));
        query.addBindValue(pupilId);
        if (!query.exec())
            return sql_.failure(query, unreadable()).reason;
        if (!query.next())
            return QStringLiteral("L'alunno non è più nel registro.");
        history.pupil.name = query.value(0).toString();
        history.pupil.inClass = query.value(1).toInt() != 0;
        query.prepare(QStringLiteral("SELECT %1 FROM practices WHERE pupil_id = ?")
                          .arg(PracticeColumns::all().list()));
        query.addBindValue(pupilId);
        if (!query.exec())
            return sql_.failure(query, unreadable()).reason;
        // startedBefore(b, a) in the sort below puts a first when it started after b.
        while (query.next())
            history.practices << PracticeColumns::all().at(query);
        // Newest first.
        std::sort(
            history.practices.begin(), history.practices.end(),
            [](const PracticeRecord &a, const PracticeRecord &b) { return startedBefore(b, a); });
        return std::nullopt;
    });
    if (history.unreadable)
        history.practices.clear();
    return history;
}

std::optional<QStringList> SqlRegisterStore::logLines(const QString &practiceId)
{
    std::optional<QStringList> lines;
    const auto why = sql_.read([&]() -> std::optional<QString> {
        QSqlQuery query(sql_.db());
        query.setForwardOnly(true);
        // Counting first tells a practice that is gone, which gives nullopt, from one with no log
        // lines, which gives an empty list.
        query.prepare(QStringLiteral("SELECT count(*) FROM practices WHERE id = ?"));
        query.addBindValue(practiceId);
        if (!query.exec() || !query.next())
            return sql_.failure(query, unreadable()).reason;
        if (query.value(0).toLongLong() == 0)
            return QStringLiteral("La prova non è più nel registro.");
        query.prepare(
            QStringLiteral("SELECT text FROM practice_log WHERE practice_id = ? ORDER BY line_no"));
        query.addBindValue(practiceId);
        if (!query.exec())
            return sql_.failure(query, unreadable()).reason;
        // Emplaced before the loop, so zero lines still return an empty list rather than nothing.
        lines.emplace();
        while (query.next())
            *lines << query.value(0).toString();
        return std::nullopt;
    });
    // The reason is dropped; the caller learns only that the lines cannot be had.
    if (why)
        return std::nullopt;
    return lines;
}

RegisterContents SqlRegisterStore::everything()
{
    RegisterContents contents;
    contents.unreadable = sql_.read([&]() -> std::optional<QString> {
        QString why;
        auto pupils = readPupils(&why);
        if (!pupils)
            return why;
        contents.pupils = std::move(*pupils);
        QSqlQuery query(sql_.db());
        query.setForwardOnly(true);
        if (!query.exec(
                QStringLiteral("SELECT %1 FROM practices").arg(PracticeColumns::all().list())))
            return sql_.failure(query, unreadable()).reason;
        while (query.next())
            contents.practices << PracticeColumns::all().at(query);
        // Oldest first, the opposite of history().
        std::sort(contents.practices.begin(), contents.practices.end(), startedBefore);
        return std::nullopt;
    });
    if (contents.unreadable) {
        contents.pupils.clear();
        contents.practices.clear();
    }
    return contents;
}

RegisterSize SqlRegisterStore::size()
{
    RegisterSize size;
    // Like pupils(), a single statement run without a read transaction, so the refusal is asked
    // here.
    if (auto refused = sql_.refusal()) {
        size.unreadable = refused;
        return size;
    }
    QSqlQuery query(sql_.db());
    if (!query.exec(QStringLiteral(
            "SELECT (SELECT count(*) FROM pupils), (SELECT count(*) FROM practices)"))
        || !query.next()) {
        size.unreadable = sql_.failure(query, unreadable()).reason;
        return size;
    }
    size.pupils = query.value(0).toInt();
    size.practices = query.value(1).toInt();
    return size;
}
