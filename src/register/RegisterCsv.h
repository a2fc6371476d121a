#pragma once

#include "register/RegisterTypes.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The register as a CSV file for a spreadsheet.
QByteArray registerCsv(const RegisterContents &contents);
// The name the export proposes: "registro-<date>.csv".
QString defaultCsvName(const QDate &today);
