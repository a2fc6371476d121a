#pragma once

#include "register/RegisterTypes.h"

#include <array>
#include <span>

class SqlConnection;

// The register's schema, version by version: kMigrations[i] takes a register from version i to
// i + 1, and the version this program writes is how many there are. Registers made by every
// earlier program are on disk and on servers: a migration that has shipped is never changed,
// only followed by another. `%ID%` stands for the type of a key the database makes up.

inline constexpr const char *kSchemaVersion1[] = {
    "CREATE TABLE pupils (id %ID%, name TEXT NOT NULL, name_key TEXT NOT NULL, "
    "in_class INTEGER NOT NULL DEFAULT 1)",
    // Two pupils in the class never share a name; one who left frees it.
    "CREATE UNIQUE INDEX pupils_in_class_name ON pupils (name_key) WHERE in_class = 1",
    "CREATE TABLE practices (id TEXT PRIMARY KEY, "
    "pupil_id BIGINT NOT NULL REFERENCES pupils (id) ON DELETE CASCADE, "
    "started TEXT NOT NULL, ended TEXT NOT NULL, objective INTEGER NOT NULL, "
    "level INTEGER NOT NULL, operation_set INTEGER NOT NULL, "
    "exercises INTEGER NOT NULL, right_answers INTEGER NOT NULL, "
    "wrong_answers INTEGER NOT NULL, helps INTEGER NOT NULL, "
    "interventions INTEGER NOT NULL, total_seconds INTEGER NOT NULL, "
    "total_time TEXT NOT NULL, grade TEXT NOT NULL, completed INTEGER NOT NULL)",
    "CREATE INDEX practices_pupil ON practices (pupil_id, started)",
    "CREATE TABLE practice_log (practice_id TEXT NOT NULL "
    "REFERENCES practices (id) ON DELETE CASCADE, "
    "line_no INTEGER NOT NULL, text TEXT NOT NULL, "
    "PRIMARY KEY (practice_id, line_no))",
    "CREATE TABLE settings (id INTEGER PRIMARY KEY CHECK (id = 1), "
    "password_hash TEXT, password_salt TEXT, password_iterations INTEGER)",
    "INSERT INTO settings (id) VALUES (1)",
};

inline constexpr std::array kMigrations{
    std::span<const char *const>(kSchemaVersion1),
};

// The schema version this program writes.
inline constexpr int kRegisterSchemaVersion = int(kMigrations.size());

// Makes the schema of a new register, or migrates an older one, in one write transaction (the
// copies of the program sharing the register wait for each other). Gives the version the
// register then holds: kRegisterSchemaVersion, or a newer one, left as it is.
RegisterOutcome updateSchema(SqlConnection &sql, int *version);
