/*
 * Turns a practice record into display text. The date and start time come from the start converted
 * to local time, the end time from the end. Numbers become decimal text, the operation set shows
 * its title or else its number, and completed shows "sì" or "no".
 */
#include "register/PracticeFields.h"

#include "core/OperationSets.h"

PracticeFields practiceFields(const PracticeRecord &p)
{
    const QDateTime started = p.started.toLocalTime();
    return PracticeFields{
        .date = started.toString(QStringLiteral("dd/MM/yyyy")),
        .started = started.toString(QStringLiteral("HH:mm")),
        .ended = p.ended.toLocalTime().toString(QStringLiteral("HH:mm")),
        .objective = QString::number(p.objective),
        .level = QString::number(p.level),
        .operations = operationSetTitle(p.operationSet).value_or(QString::number(p.operationSet)),
        .exercises = QString::number(p.exercises),
        .right = QString::number(p.right),
        .helps = QString::number(p.helps),
        .interventions = QString::number(p.interventions),
        .seconds = QString::number(p.totalSeconds),
        .grade = p.grade,
        .completed = p.completed ? QStringLiteral("sì") : QStringLiteral("no"),
    };
}
