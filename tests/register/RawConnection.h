#pragma once

// A connection of Qt SQL's own to a register, past the program's store: to fill a register fast
// or to look at what the store wrote. Used on the thread that made it, closed by the caller.

#include "register/RegisterLocation.h"

#include <QSqlDatabase>

inline QSqlDatabase rawConnection(const RegisterLocation &location, const QString &name)
{
    const bool sqlite = location.kind == RegisterLocation::Kind::SQLite;
    QSqlDatabase db = QSqlDatabase::addDatabase(
        sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
    if (sqlite)
        db.setDatabaseName(location.path);
    else
        db.setConnectOptions(connectionString(location.options));
    return db;
}
