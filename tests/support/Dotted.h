#pragma once

// Expected texts write a middle dot · for each blank, so that blanks can be counted.

#include <QString>

inline QString blanks(const QString &dotted)
{
    return QString(dotted).replace(u'·', u' ');
}

inline QString blanks(const char *dotted)
{
    return blanks(QString::fromUtf8(dotted));
}
