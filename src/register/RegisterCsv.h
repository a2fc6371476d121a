#pragma once

#include "register/RegisterTypes.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The register's export: one line per practice, for a spreadsheet under Italian settings
// (UTF-8 with a byte order mark, ";" between fields, CRLF). Dates and times in local time.
// Pupils no longer in the class are included; a field that a spreadsheet would run as a formula
// gets a leading "'".
QByteArray registerCsv(const RegisterContents &contents);

// The export as made where the register is read: the file's bytes and how many practices it
// holds, or why the register could not be read.
struct RegisterCsvFile
{
    QByteArray bytes;
    qsizetype practices = 0;
    std::optional<QString> unreadable;
};
RegisterCsvFile registerCsvFile(const RegisterContents &contents);

// The file name offered for the export: "registro-yyyy-MM-dd.csv".
QString registerCsvFileName(const QDate &day);
