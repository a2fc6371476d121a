#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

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

// What the teacher's screen reads. Practices there come without their log lines (`logLines`
// empty), which are read one practice at a time.

// One cell of the class table: the practices of one objective.
struct ObjectiveSummary
{
    int practices = 0;
    QString latestGrade; // of the newest practice; empty where there is none
};

// One row of the class table.
struct ClassRow
{
    Pupil pupil;
    std::array<ObjectiveSummary, 6> objectives; // objectives 1..6
};

struct ClassTable
{
    QList<ClassRow> rows; // pupils in the class by name, then those no longer in it
    std::optional<QString> unreadable;
};

// A pupil's practices, newest first.
struct PupilHistory
{
    Pupil pupil;
    QList<PracticeRecord> practices;
    std::optional<QString> unreadable;
};

// Everything, for the export: every pupil ever in the class and every practice, oldest first.
struct RegisterContents
{
    QList<Pupil> pupils;
    QList<PracticeRecord> practices;
    std::optional<QString> unreadable;
};

// How much "Cancella il registro" would delete.
struct RegisterSize
{
    int pupils = 0;
    int practices = 0;
    std::optional<QString> unreadable;
};
