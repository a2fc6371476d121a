#include "platform/register/SqlPracticeColumns.h"

#include "register/PracticeJson.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

// One column of the practices table: its name, the value a practice stores in it, and the
// field a stored value goes back to.
struct PracticeColumn
{
    const char *name;
    QVariant (*value)(const PracticeRecord &);
    void (*read)(PracticeRecord &, const QVariant &);
};

namespace {

// A field stored as it is (text or a number).
template<auto Field>
constexpr PracticeColumn plain(const char *name)
{
    using T = std::remove_cvref_t<decltype(std::declval<PracticeRecord &>().*Field)>;
    return {name, [](const PracticeRecord &p) { return QVariant::fromValue(p.*Field); },
            [](PracticeRecord &p, const QVariant &v) { p.*Field = v.value<T>(); }};
}

// A moment, stored as ISO 8601 text in UTC (which also sorts by time).
template<auto Field>
constexpr PracticeColumn moment(const char *name)
{
    return {name, [](const PracticeRecord &p) { return QVariant(utcText(p.*Field)); },
            [](PracticeRecord &p, const QVariant &v) { p.*Field = fromUtcText(v.toString()); }};
}

// A yes or no, stored as 1 or 0 (SQLite has no boolean type).
template<auto Field>
constexpr PracticeColumn flag(const char *name)
{
    return {name, [](const PracticeRecord &p) { return QVariant(p.*Field ? 1 : 0); },
            [](PracticeRecord &p, const QVariant &v) { p.*Field = v.toInt() != 0; }};
}

// Every column of the practices table but the log, which has a table of its own. The table's
// schema is written by its migration; a column added there gets its row here.
constexpr std::array kColumns{
    plain<&PracticeRecord::id>("id"),
    plain<&PracticeRecord::pupilId>("pupil_id"),
    moment<&PracticeRecord::started>("started"),
    moment<&PracticeRecord::ended>("ended"),
    plain<&PracticeRecord::objective>("objective"),
    plain<&PracticeRecord::level>("level"),
    plain<&PracticeRecord::operationSet>("operation_set"),
    plain<&PracticeRecord::exercises>("exercises"),
    plain<&PracticeRecord::right>("right_answers"),
    plain<&PracticeRecord::wrong>("wrong_answers"),
    plain<&PracticeRecord::helps>("helps"),
    plain<&PracticeRecord::interventions>("interventions"),
    plain<&PracticeRecord::totalSeconds>("total_seconds"),
    plain<&PracticeRecord::totalTime>("total_time"),
    plain<&PracticeRecord::grade>("grade"),
    flag<&PracticeRecord::completed>("completed"),
};

QString namesOf(const QList<const PracticeColumn *> &columns)
{
    QStringList names;
    for (const PracticeColumn *c : columns)
        names << QLatin1String(c->name);
    return names.join(QLatin1String(", "));
}

} // namespace

const PracticeColumns &PracticeColumns::all()
{
    static const PracticeColumns every = [] {
        PracticeColumns c;
        for (const PracticeColumn &column : kColumns)
            c.columns_ << &column;
        c.list_ = namesOf(c.columns_);
        return c;
    }();
    return every;
}

PracticeColumns::PracticeColumns(std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        const auto found = std::find_if(kColumns.begin(), kColumns.end(), [name](const auto &c) {
            return !std::strcmp(c.name, name);
        });
        if (found == kColumns.end())
            qFatal("the practices table has no column %s", name);
        columns_ << &*found;
    }
    list_ = namesOf(columns_);
}

PracticeRecord PracticeColumns::at(const QSqlQuery &query) const
{
    PracticeRecord p;
    for (int i = 0; i < columns_.size(); ++i)
        columns_.at(i)->read(p, query.value(i));
    return p;
}

QString practiceInsert()
{
    const QString marks
        = QStringList(qsizetype(kColumns.size()), QStringLiteral("?")).join(QLatin1String(", "));
    return QStringLiteral("INSERT INTO practices (%1) VALUES (%2)")
        .arg(PracticeColumns::all().list(), marks);
}

void bindPractice(QSqlQuery &query, const PracticeRecord &practice)
{
    for (const PracticeColumn &column : kColumns)
        query.addBindValue(column.value(practice));
}
