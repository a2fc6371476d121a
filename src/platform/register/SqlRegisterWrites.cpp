/*
 * Makes every change to the register through sql_.write, which refuses a read-only register and
 * runs the body as one transaction, so a failing step undoes the ones before it. Adding and
 * renaming a pupil go through changeClass, which judges the change against the class as it is read
 * inside that same transaction. A record is stored at most once per practice id, its log lines
 * only when it is first stored. Removing a pupil and deleting everything take the log before the
 * practices, and the practices before the pupils.
 */
#include "platform/register/SqlPracticeColumns.h"
#include "platform/register/SqlRegisterStore.h"

#include "register/RegisterNames.h"

#include <QSqlQuery>
#include <QVariant>

// The class list's changes, the records and the deletion of everything: each one write
// transaction, refused by a register opened read-only.

RegisterOutcome SqlRegisterStore::changeClass(const ClassRule &refusal,
                                              const std::function<RegisterOutcome()> &change)
{
    return sql_.write([&]() -> RegisterOutcome {
        // The class as it is now, in the transaction: another computer may have just changed it.
        QString why;
        const auto present = readPupils(&why);
        if (!present)
            return RegisterOutcome::failed(why);
        // A reason from the rule fails the whole transaction before anything is changed.
        if (auto refused = refusal(*present))
            return RegisterOutcome::failed(*refused);
        return change();
    });
}

RegisterOutcome SqlRegisterStore::addPupil(const QString &typed, qint64 *newId)
{
    // The normalised name is both judged and stored, with its nameKey stored beside it in
    // name_key.
    const QString name = normalisedName(typed);
    return changeClass(
        [&name](const QList<Pupil> &present) { return refusalToAdd(name, present); },
        [&]() -> RegisterOutcome {
            QSqlQuery query(sql_.db());
            query.prepare(QStringLiteral("INSERT INTO pupils (name, name_key, in_class) "
                                         "VALUES (?, ?, 1) RETURNING id"));
            query.addBindValue(name);
            query.addBindValue(nameKey(name));
            // RETURNING gives the new id as a row, so a missing row is a failure too.
            if (!query.exec() || !query.next())
                return sql_.failure(query, QStringLiteral("L'alunno non si può aggiungere"));
            // newId may be null when the caller wants no id.
            if (newId)
                *newId = query.value(0).toLongLong();
            return {};
        });
}

RegisterOutcome SqlRegisterStore::renamePupil(qint64 pupilId, const QString &typed)
{
    const QString name = normalisedName(typed);
    return changeClass(
        [&](const QList<Pupil> &present) { return refusalToRename(pupilId, name, present); },
        [&]() -> RegisterOutcome {
            QSqlQuery query(sql_.db());
            query.prepare(QStringLiteral("UPDATE pupils SET name = ?, name_key = ? WHERE id = ?"));
            query.addBindValue(name);
            query.addBindValue(nameKey(name));
            query.addBindValue(pupilId);
            if (!query.exec())
                return sql_.failure(query, QStringLiteral("L'alunno non si può rinominare"));
            // No row with this id means the rename changed nothing, which is reported rather than
            // taken as done.
            if (query.numRowsAffected() != 1)
                return RegisterOutcome::failed(QStringLiteral("L'alunno non è più nel registro."));
            return {};
        });
}

RegisterOutcome SqlRegisterStore::removePupil(qint64 pupilId, bool deleteRecords)
{
    // Unlike adding and renaming, no class rule is asked here.
    return sql_.write([&]() -> RegisterOutcome {
        QSqlQuery query(sql_.db());
        query.prepare(QStringLiteral("SELECT count(*) FROM practices WHERE pupil_id = ?"));
        query.addBindValue(pupilId);
        if (!query.exec() || !query.next())
            return sql_.failure(query, QStringLiteral("L'alunno non si può togliere"));
        const bool hasRecords = query.value(0).toLongLong() > 0;
        QStringList statements;
        // A pupil with 3 practices and deleteRecords false is only marked out of the class,
        // keeping the records; with 0 practices the pupil is deleted whatever deleteRecords says.
        if (deleteRecords || !hasRecords) {
            // Everything of the pupil goes, the name too (secure_delete overwrites it).
            statements = {QStringLiteral("DELETE FROM practice_log WHERE practice_id IN "
                                         "(SELECT id FROM practices WHERE pupil_id = ?)"),
                          QStringLiteral("DELETE FROM practices WHERE pupil_id = ?"),
                          QStringLiteral("DELETE FROM pupils WHERE id = ?")};
        } else {
            statements = {QStringLiteral("UPDATE pupils SET in_class = 0 WHERE id = ?")};
        }
        for (const QString &statement : statements) {
            query.prepare(statement);
            query.addBindValue(pupilId);
            if (!query.exec())
                return sql_.failure(query, QStringLiteral("L'alunno non si può togliere"));
        }
        return {};
    });
}

RegisterOutcome SqlRegisterStore::record(const PracticeRecord &p)
{
    return sql_.write([&]() -> RegisterOutcome {
        QSqlQuery query(sql_.db());
        query.prepare(QStringLiteral("SELECT count(*) FROM pupils WHERE id = ?"));
        query.addBindValue(p.pupilId);
        if (!query.exec() || !query.next())
            return sql_.failure(query, QStringLiteral("La prova non si può registrare"));
        // The teacher deleted the pupil and every record of theirs meanwhile: so goes this one.
        if (query.value(0).toLongLong() == 0)
            return {};
        query.prepare(practiceInsert() + QLatin1String(" ON CONFLICT (id) DO NOTHING"));
        bindPractice(query, p);
        if (!query.exec())
            return sql_.failure(query, QStringLiteral("La prova non si può registrare"));
        // Sent before: stored once, as it was.
        if (query.numRowsAffected() == 0)
            return {};
        // Prepared once and run once per line, numbered from 1 in order, which is the order
        // logLines reads them back in: three lines get 1, 2 and 3.
        query.prepare(QStringLiteral(
            "INSERT INTO practice_log (practice_id, line_no, text) VALUES (?, ?, ?)"));
        for (int i = 0; i < p.logLines.size(); ++i) {
            query.addBindValue(p.id);
            query.addBindValue(i + 1);
            query.addBindValue(p.logLines.at(i));
            if (!query.exec())
                return sql_.failure(query, QStringLiteral("La prova non si può registrare"));
        }
        return {};
    });
}

RegisterOutcome SqlRegisterStore::deleteEverything()
{
    return sql_.write([&]() -> RegisterOutcome {
        // The log first, then what it refers to; secure_delete overwrites it all. The key
        // counters go on, so that a late record of a deleted pupil never finds a new one.
        QSqlQuery query(sql_.db());
        for (const char *table : {"practice_log", "practices", "pupils"}) {
            // DELETE empties the tables but keeps them and the schema; a failure on any table
            // rolls back the ones before it.
            if (!query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
                return sql_.failure(query, QStringLiteral("Il registro non si può cancellare"));
        }
        return {};
    });
}
