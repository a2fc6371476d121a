#pragma once

// A class register in memory, for tests: the class list, the records and the password, with a
// recorder of what was asked of it. It answers at once (inside the call) or, with `queued`,
// through the event loop as the real one does. Names, orders and the class table follow the
// register's own rules (RegisterNames.h, RegisterOrder.h), as the stores do.

#include "interfaces/Questions.h"
#include "register/ClassRegister.h"
#include "register/RegisterNames.h"
#include "register/RegisterOrder.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <optional>

class FakeRegister final : public ClassRegister
{
public:
    // Whether the working folder holds a register (by default it does not).
    bool present = false;
    QString where = QStringLiteral("/scuola/classe/registro.db");
    bool queued = false;

    QList<Pupil> pupils;
    qint64 nextId = 1;
    // Set: readClass answers with this reason and no names.
    std::optional<QString> unreadable;
    bool fromCopy = false;

    QList<PracticeRecord> records;
    std::optional<QString> password;
    int pending = 0;
    QString pendingWhy;

    // What was asked: "readClass", "add Anna", "rename 3 Anna", "remove 3 records",
    // "remove 3 kept", "check secret", "set secret", "sendPending", "hasPassword".
    QStringList calls;

    // Adds a pupil to the class directly; returns its id.
    qint64 enrol(const QString &name, bool inClass = true)
    {
        pupils.append({nextId, name, inClass});
        return nextId++;
    }
    const Pupil *pupilNamed(const QString &name) const
    {
        for (const Pupil &p : pupils)
            if (p.name == name)
                return &p;
        return nullptr;
    }

    bool exists() const override { return present; }
    QString location() const override { return where; }

    void readClass(QObject *context, std::function<void(ClassList)> done) override
    {
        calls << QStringLiteral("readClass");
        ClassList list;
        list.fromCopy = fromCopy;
        if (unreadable) {
            list.unreadable = unreadable;
        } else {
            list.pupils = pupils;
            sortByName(list.pupils);
        }
        answer(context, std::move(done), list);
    }

    void addPupil(const QString &name, QObject *context,
                  std::function<void(RegisterOutcome)> done) override
    {
        calls << QStringLiteral("add ") + name;
        const QString normal = normalisedName(name);
        const auto why = refusalToAdd(normal, inClass());
        const RegisterOutcome outcome = why ? RegisterOutcome::failed(*why) : RegisterOutcome{};
        if (outcome.ok)
            enrol(normal);
        answer(context, std::move(done), outcome);
    }

    void renamePupil(qint64 pupilId, const QString &name, QObject *context,
                     std::function<void(RegisterOutcome)> done) override
    {
        calls << QStringLiteral("rename %1 ").arg(pupilId) + name;
        const QString normal = normalisedName(name);
        const auto why = refusalToRename(pupilId, normal, inClass());
        const RegisterOutcome outcome = why ? RegisterOutcome::failed(*why) : RegisterOutcome{};
        if (outcome.ok) {
            for (Pupil &p : pupils)
                if (p.id == pupilId)
                    p.name = normal;
        }
        answer(context, std::move(done), outcome);
    }

    void removePupil(qint64 pupilId, bool deleteRecords, QObject *context,
                     std::function<void(RegisterOutcome)> done) override
    {
        calls << QStringLiteral("remove %1 ").arg(pupilId)
                + (deleteRecords ? QStringLiteral("records") : QStringLiteral("kept"));
        if (deleteRecords) {
            pupils.removeIf([&](const Pupil &p) { return p.id == pupilId; });
            records.removeIf([&](const PracticeRecord &r) { return r.pupilId == pupilId; });
        } else {
            for (Pupil &p : pupils)
                if (p.id == pupilId)
                    p.inClass = false;
        }
        answer(context, std::move(done), RegisterOutcome{});
    }

    void record(const PracticeRecord &practice, QObject *context,
                std::function<void(RegisterOutcome)> done) override
    {
        records << practice;
        answer(context, std::move(done), RegisterOutcome{});
    }
    int pendingCount() const override { return pending; }
    QString pendingReason() const override { return pendingWhy; }
    void sendPending(QObject *context, std::function<void(RegisterOutcome)> done) override
    {
        calls << QStringLiteral("sendPending");
        answer(context, std::move(done), RegisterOutcome{});
    }

    void hasPassword(QObject *context, std::function<void(bool)> done) override
    {
        calls << QStringLiteral("hasPassword");
        answer(context, std::move(done), password.has_value());
    }
    void setPassword(const QString &chosen, QObject *context,
                     std::function<void(RegisterOutcome)> done) override
    {
        calls << QStringLiteral("set ") + chosen;
        password = chosen;
        answer(context, std::move(done), RegisterOutcome{});
    }
    void checkPassword(const QString &typed, QObject *context,
                       std::function<void(bool)> done) override
    {
        calls << QStringLiteral("check ") + typed;
        answer(context, std::move(done), password && *password == typed);
    }
    int unsentAtClose() override { return pending; }

    // The teacher's screen: answers from `pupils` and `records` as the stores do.
    void readClassTable(QObject *context, std::function<void(ClassTable)> done) override
    {
        calls << QStringLiteral("readClassTable");
        ClassTable table;
        if (unreadable)
            table.unreadable = unreadable;
        else
            table = classTableOf(pupils, records);
        answer(context, std::move(done), table);
    }
    void readHistory(qint64 pupilId, QObject *context,
                     std::function<void(PupilHistory)> done) override
    {
        calls << QStringLiteral("readHistory %1").arg(pupilId);
        PupilHistory history;
        for (const Pupil &p : pupils)
            if (p.id == pupilId)
                history.pupil = p;
        for (PracticeRecord r : records) {
            if (r.pupilId != pupilId)
                continue;
            r.logLines.clear();
            history.practices << r;
        }
        std::sort(
            history.practices.begin(), history.practices.end(),
            [](const PracticeRecord &a, const PracticeRecord &b) { return startedBefore(b, a); });
        if (unreadable)
            history = PupilHistory{history.pupil, {}, unreadable};
        answer(context, std::move(done), history);
    }
    void readLogLines(const QString &practiceId, QObject *context,
                      std::function<void(std::optional<QStringList>)> done) override
    {
        calls << QStringLiteral("readLogLines ") + practiceId;
        std::optional<QStringList> lines;
        for (const PracticeRecord &r : records)
            if (r.id == practiceId)
                lines = r.logLines;
        answer(context, std::move(done), lines);
    }
    void readEverything(QObject *context, std::function<void(RegisterContents)> done) override
    {
        calls << QStringLiteral("readEverything");
        RegisterContents all{pupils, records, unreadable};
        sortByName(all.pupils);
        std::sort(all.practices.begin(), all.practices.end(), startedBefore);
        answer(context, std::move(done), all);
    }
    // Made from readEverything, as the worker makes it from the store's everything().
    void readCsv(QObject *context, std::function<void(RegisterCsvFile)> done) override
    {
        readEverything(context, [done = std::move(done)](const RegisterContents &contents) {
            done(registerCsvFile(contents));
        });
    }
    void readSize(QObject *context, std::function<void(RegisterSize)> done) override
    {
        calls << QStringLiteral("readSize");
        answer(context, std::move(done),
               RegisterSize{int(pupils.size()), int(records.size()), unreadable});
    }
    void deleteEverything(QObject *context, std::function<void(RegisterOutcome)> done) override
    {
        calls << QStringLiteral("deleteEverything");
        pupils.clear();
        records.clear();
        answer(context, std::move(done), RegisterOutcome{});
    }

private:
    // The store's rules, on the pupils in the class now.
    QList<Pupil> inClass() const
    {
        QList<Pupil> now;
        for (const Pupil &p : pupils)
            if (p.inClass)
                now << p;
        return now;
    }
    template<class T>
    void answer(QObject *context, std::function<void(T)> done, T value)
    {
        if (!done)
            return;
        if (!queued) {
            done(std::move(value));
            return;
        }
        QMetaObject::invokeMethod(
            context, [done = std::move(done), value = std::move(value)] { done(value); },
            Qt::QueuedConnection);
    }
};

// Answers the register's questions from a script and records them. Once the script runs out it
// answers "No" and closes the password box.
class QuestionsRecorder final : public Questions
{
public:
    std::deque<bool> yesNoAnswers;
    // Typed in the password boxes, one a box; a box asked after the last is closed.
    std::deque<QString> passwords;
    // Chosen in the file chooser, one a chooser; a chooser asked after the last is cancelled.
    std::deque<QString> files;
    // The path each file chooser proposed.
    QStringList proposed;
    QStringList asked;

    bool yesNo(const QString &question) override
    {
        asked << question;
        if (yesNoAnswers.empty())
            return false;
        const bool yes = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return yes;
    }
    std::optional<QString> password(const QString &prompt) override
    {
        asked << prompt;
        if (passwords.empty())
            return std::nullopt;
        const QString typed = passwords.front();
        passwords.pop_front();
        return typed;
    }
    std::optional<QString> saveFile(const QString &title, const QString &offered) override
    {
        asked << title;
        proposed << offered;
        if (files.empty())
            return std::nullopt;
        const QString chosen = files.front();
        files.pop_front();
        return chosen;
    }
};
