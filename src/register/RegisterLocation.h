#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// Where a class folder keeps its register: a file in the folder, or a PostgreSQL server named by
// a libpq connection string in the folder's "registro.conf".

inline constexpr char kRegisterDbFile[] = "registro.db";
inline constexpr char kRegisterConfFile[] = "registro.conf";
inline constexpr char kPendingFile[] = "registro.pending";
inline constexpr char kClassCopyFile[] = "registro.classe";

struct RegisterLocation
{
    enum class Kind { SQLite, PostgreSQL };
    Kind kind = Kind::SQLite;
    // SQLite: the file's absolute path.
    QString path;
    // PostgreSQL: the connection string as the file gives it (blanks collapsed), and its pairs.
    QString connection;
    QList<QPair<QString, QString>> options;
    // Set when registro.conf is there but names no server it can be used for: why, in Italian.
    std::optional<QString> unusable;

    // What the pending file's lines name: the file's path or the connection string.
    QString id() const { return kind == Kind::SQLite ? path : connection; }
    // For the register screen.
    QString shown() const;
};

// A folder's register (system/RegisterFolder.h finds it): the register file at `path`, the
// folder's registro.db, which may not exist yet.
RegisterLocation fileRegister(const QString &path);
// The server that the text of a folder's registro.conf names; `unusable` says why it cannot be
// used when the text is malformed. Lines starting with '#' are the technician's notes.
RegisterLocation serverRegister(const QByteArray &conf);
// The server of a registro.conf that could not be read, for `why`: unusable.
RegisterLocation unreadableServerRegister(const QString &why);

// The pairs of a libpq connection string ("host=... dbname='a b'"), or why it cannot be used: a
// malformed text, an unknown keyword, a password (never kept in a file of the program's), or a
// ';' (the SQL driver takes ';' as a separator).
struct ParsedConnection
{
    QList<QPair<QString, QString>> options;
    std::optional<QString> error;
};
ParsedConnection parseConnectionString(const QString &text);

// The pairs written back as one connection string, each value quoted as libpq reads it.
QString connectionString(const QList<QPair<QString, QString>> &options);
