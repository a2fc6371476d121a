#pragma once

// What the register's tests share: a sample practice, the register module loaded as the program
// loads it, and a register of each kind to test against.

#include "register/RegisterLocation.h"
#include "register/RegisterStore.h"

#include <QLibrary>
#include <QTimeZone>
#include <QUuid>

#include <memory>

using Store = std::unique_ptr<RegisterStore>;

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

inline MakeRegisterStore registerModule()
{
    return reinterpret_cast<MakeRegisterStore>(QLibrary::resolve(
        QStringLiteral(OPERAZIONI_REGISTER_MODULE_PATH), kMakeRegisterStoreSymbol));
}

inline RegisterLocation sqliteAt(const QString &path)
{
    RegisterLocation location;
    location.path = path;
    return location;
}

inline RegisterLocation serverAt(const QString &connection)
{
    RegisterLocation location;
    location.kind = RegisterLocation::Kind::PostgreSQL;
    location.connection = connection;
    const ParsedConnection parsed = parseConnectionString(connection);
    location.options = parsed.options;
    location.unusable = parsed.error;
    return location;
}
