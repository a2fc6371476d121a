// Stands in for the CSV writer until it is merged: one line per practice, enough for the
// register screen's export to have bytes to write.

#include "register/RegisterCsv.h"

QByteArray registerCsv(const RegisterContents &contents)
{
    QByteArray csv;
    for (const PracticeRecord &p : contents.practices)
        csv += p.id.toUtf8() + "\r\n";
    return csv;
}

QString defaultCsvName(const QDate &today)
{
    return QStringLiteral("registro-") + today.toString(QStringLiteral("yyyy-MM-dd"))
        + QStringLiteral(".csv");
}
