#pragma once

// What the register's tests share: a sample practice, the register module loaded as the program
// loads it, and a register of each kind to test against.

#include "SamplePractice.h"
#include "register/RegisterLocation.h"
#include "register/RegisterStore.h"

#include <QLibrary>

#include <memory>

using Store = std::unique_ptr<RegisterStore>;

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
