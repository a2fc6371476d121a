#include "platform/Clock.h"

#include <QDate>
#include <QLocale>
#include <QTime>

float SystemClock::secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

QString SystemClock::shortDate()
{
    const QLocale locale = QLocale::system();
    return locale.toString(QDate::currentDate(), locale.dateFormat(QLocale::ShortFormat));
}
