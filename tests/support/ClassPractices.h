#pragma once

// A class with a history: thirty pupils (the first thirty of fortyPupils()), one who left, and
// practices spread over the six objectives with every grade, for the register screen's tables,
// chart and prints. The same every time.

#include "ClassNames.h"
#include "FakeRegister.h"

#include "results/Grades.h"

#include <QTimeZone>

inline PracticeRecord classPractice(qint64 pupil, int n, int objective, int right, bool completed)
{
    PracticeRecord r;
    r.id = QStringLiteral("pratica-%1-%2").arg(pupil).arg(n);
    r.pupilId = pupil;
    r.started = QDateTime(QDate(2026, 9, 14), QTime(8, 30), Qt::UTC)
                    .addDays(n * 3 + pupil % 3)
                    .addSecs(3600 * (pupil % 5));
    r.objective = objective;
    r.level = 1 + n % 4;
    r.operationSet = 1 + (pupil + n) % 7;
    r.exercises = 20;
    r.right = right;
    r.wrong = 20 - right;
    r.helps = n % 3;
    r.interventions = (n + pupil) % 2;
    r.totalSeconds = 420 - n * 9 + int(pupil % 7) * 11;
    r.ended = r.started.addSecs(r.totalSeconds);
    r.totalTime = QString::number(r.totalSeconds);
    r.grade = gradeFor(markFor(int16_t(right), 20));
    r.completed = completed;
    for (int k = 1; k <= 20; ++k)
        r.logLines << QStringLiteral("%1)  %2 + %3 = %4 %5")
                          .arg(k, 3)
                          .arg(k * 7 % 50, 3)
                          .arg(k * 3 % 40, 3)
                          .arg(k * 7 % 50 + k * 3 % 40, 4)
                          .arg(k <= right ? QStringLiteral("  V") : QStringLiteral("  X  °"));
    return r;
}

inline void fillClassPractices(FakeRegister &reg)
{
    reg.present = true;
    const QStringList names = fortyPupils().mid(0, 30);
    for (const QString &name : names)
        reg.enrol(name);
    reg.enrol(QStringLiteral("Piero Angelini"), false);
    for (const Pupil &p : std::as_const(reg.pupils)) {
        // Each pupil improves over a dozen practices on two or three objectives.
        const int practices = 4 + int(p.id % 9);
        for (int n = 0; n < practices; ++n) {
            const int objective = 1 + int((p.id + n / 4) % 6);
            const int right = std::min(20, 8 + n + int(p.id % 5) * 2);
            reg.records << classPractice(p.id, n, objective, right, n % 5 != 4);
        }
    }
}
