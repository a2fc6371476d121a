#include "platform/SystemClock.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <chrono>
#include <cmath>

float SystemClock::secondsSinceMidnight()
{
    // Asking the time zone for every reading costs microseconds, and the generators read the
    // clock before every draw: the local offset is taken again only once a minute.
    using namespace std::chrono;
    const auto now = system_clock::now();
    if (!offsetValid_ || now - offsetTakenAt_ > minutes(1) || now < offsetTakenAt_) {
        offsetSeconds_ = QDateTime::currentDateTime().offsetFromUtc();
        offsetTakenAt_ = now;
        offsetValid_ = true;
    }
    const double utc = double(duration_cast<microseconds>(now.time_since_epoch()).count()) / 1e6;
    const double local = std::fmod(utc + offsetSeconds_, 86400.0);
    return float(local < 0 ? local + 86400.0 : local);
}

QString printedDateFormat(const QLocale &locale)
{
    const QString italian = QStringLiteral("dd/MM/yyyy");
    if (locale.language() == QLocale::C)
        return italian;
    // Each run of d, M or y becomes its two- or four-letter form; quoted texts and separators
    // stay; day names and anything else in letters go.
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QString format;
    bool day = false;
    bool month = false;
    bool year = false;
    for (qsizetype i = 0; i < shortFormat.size();) {
        const QChar c = shortFormat[i];
        qsizetype run = 1;
        if (c == u'\'') {
            while (i + run < shortFormat.size() && shortFormat[i + run] != u'\'')
                ++run;
            format += shortFormat.mid(i, ++run);
        } else if (c.isLetter()) {
            while (i + run < shortFormat.size() && shortFormat[i + run] == c)
                ++run;
            if (c == u'd' && run <= 2 && !day) {
                format += QStringLiteral("dd");
                day = true;
            } else if (c == u'M' && !month) {
                format += QStringLiteral("MM");
                month = true;
            } else if (c == u'y' && !year) {
                format += QStringLiteral("yyyy");
                year = true;
            }
        } else {
            format += c;
        }
        i += run;
    }
    return day && month && year ? format.trimmed() : italian;
}

QString SystemClock::shortDate()
{
    const QLocale locale = QLocale::system();
    return locale.toString(QDate::currentDate(), printedDateFormat(locale));
}
