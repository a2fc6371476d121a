#pragma once

// What the register's tests share: a sample practice, the register module loaded as the program
// loads it, and a register of each kind to test against.

#include "SamplePractice.h"
#include "register/RegisterLocation.h"
#include "register/RegisterStore.h"

#include <QLibrary>

#include <memory>
#include <optional>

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

// A pupil's practices as the store reads them back, oldest first, each with its log lines: the
// history, then each practice's lines. Nothing when any of it cannot be read.
inline std::optional<QList<PracticeRecord>> storedPractices(RegisterStore &store, qint64 pupilId)
{
    const PupilHistory history = store.history(pupilId);
    if (history.unreadable)
        return std::nullopt;
    QList<PracticeRecord> practices;
    for (auto p = history.practices.crbegin(); p != history.practices.crend(); ++p) {
        const auto lines = store.logLines(p->id);
        if (!lines)
            return std::nullopt;
        practices << *p;
        practices.back().logLines = *lines;
    }
    return practices;
}

// How many practices the store holds, as the teacher's screen reads it; nothing when it cannot
// be read.
inline std::optional<int> storedPracticeCount(RegisterStore &store)
{
    const RegisterSize size = store.size();
    if (size.unreadable)
        return std::nullopt;
    return size.practices;
}
