#pragma once

// Test doubles of the platform seams.

#include "interfaces/Clock.h"
#include "interfaces/MessageBox.h"
#include "interfaces/RandomSource.h"

#include <QDateTime>
#include <QStringList>

#include <deque>
#include <random>

class FakeClock final : public Clock
{
public:
    float now = 36000.0f; // 10:00
    QString date = QStringLiteral("11/12/26");
    float secondsSinceMidnight() override { return now; }
    QString shortDate() override { return date; }
    // The day of `date`, `now` seconds after its midnight.
    QDateTime currentDateTime() override
    {
        return QDateTime(QDate(2026, 12, 11), QTime(0, 0)).addMSecs(qint64(double(now) * 1000));
    }
};

// Returns the fractions it was given, in order. Once they run out it says so and goes on with
// a pseudo-random sequence of a fixed seed, so that a rejection loop fed by it still ends and a
// run given no fractions at all replays exactly.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(quint64 seed = 42)
        : fallback_(seed)
    { }

    std::deque<double> fractions;
    int reseeds = 0;
    int draws = 0;
    bool exhausted = false;

    void reseed() override { ++reseeds; }
    double next() override
    {
        ++draws;
        if (fractions.empty()) {
            exhausted = true;
            return double(fallback_() >> 11) * 0x1.0p-53;
        }
        const double r = fractions.front();
        fractions.pop_front();
        return r;
    }

    // The fraction that makes draw(k, b) give `value`.
    static double fractionFor(int value, int k, int b) { return (value - b + 0.5) / k; }
    // Queues the fraction for draw(k, b) == value.
    ScriptedRandom &then(int value, int k, int b)
    {
        fractions.push_back(fractionFor(value, k, b));
        return *this;
    }

private:
    std::mt19937_64 fallback_;
};

// A source stuck on one fraction: the worst case for a loop that draws again.
class StuckRandom final : public RandomSource
{
public:
    double fraction = 0.0;
    int draws = 0;
    void reseed() override { }
    double next() override
    {
        ++draws;
        return fraction;
    }
};

class MessageRecorder final : public MessageBox
{
public:
    QStringList shown;
    void show(const QString &text) override { shown << text; }
};
