#pragma once

// A practice as the register's tests record it: every field set, log lines with the characters a
// file or a database could get wrong (quotes, semicolons, accents, the degree sign).

#include "register/RegisterTypes.h"

#include <QTimeZone>
#include <QUuid>

inline PracticeRecord samplePractice(qint64 pupil, QString id = {})
{
    PracticeRecord p;
    p.id = id.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : std::move(id);
    p.pupilId = pupil;
    p.started = QDateTime(QDate(2026, 3, 2), QTime(9, 15, 0, 250), QTimeZone(3600));
    p.ended = p.started.addSecs(412);
    p.objective = 3;
    p.level = 2;
    p.operationSet = 5;
    p.exercises = 20;
    p.right = 17;
    p.wrong = 4;
    p.helps = 1;
    p.interventions = 2;
    p.totalSeconds = 412;
    p.totalTime = QStringLiteral("6' 52\"");
    p.grade = QStringLiteral("Buono");
    p.completed = true;
    for (int i = 1; i <= 20; ++i)
        p.logLines << QStringLiteral("%1 + ? = 19 ....... ° 'x'; \"y\" à").arg(i);
    return p;
}
