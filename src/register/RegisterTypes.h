#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Values that travel between the screens, the recording worker and the stores of the class
// register. Plain data: no database type leaks out of the register module.

struct Pupil
{
    qint64 id = 0;
    QString name;
    // A pupil taken off the class list with the records kept is listed apart ("Non più in classe").
    bool inClass = true;
};

// One practice of one pupil, as it is recorded when it ends.
struct PracticeRecord
{
    // Made when the practice starts (a UUID), so a record sent twice is stored once.
    QString id;
    qint64 pupilId = 0;
    // Stored in UTC, shown in local time.
    QDateTime started;
    QDateTime ended;
    int objective = 0; // 1..6, as chosen
    int level = 0; // 1..4, as chosen
    int operationSet = 0; // the operation set in force
    int exercises = 0; // numOperazioni
    int right = 0; // risposteEsatte
    int wrong = 0; // risposteErrate
    int helps = 0; // exercises closed by the help's "Sì"
    int interventions = 0; // exercises closed by the intervention's "OK"
    int totalSeconds = 0; // secondiTotali
    QString totalTime; // as the printout prints it
    QString grade; // the certificate's word for these counts, "Non classificato" included
    bool completed = false;
    QStringList logLines; // exactly as the printout shows them
};

// What an operation on the register came to. `ok` false carries the reason in Italian, for the
// register screen (never for the pupil).
struct RegisterOutcome
{
    bool ok = true;
    QString reason;
    static RegisterOutcome failed(QString why) { return {false, std::move(why)}; }
};

// The class list as read, with where it came from.
struct ClassList
{
    QList<Pupil> pupils; // in the class and not, sorted by name
    // Read from the working folder's copy because the register itself could not be read.
    bool fromCopy = false;
    // Set when neither the register nor the copy could be read.
    std::optional<QString> unreadable;
};
