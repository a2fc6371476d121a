#pragma once

// A whole practice of 20 exercises: the numbers drawn, the pupil's presses and times, and
// what the log and the time captions must read after each.

#include "support/Dotted.h"

#include <QString>
#include <QStringList>

#include <vector>

using namespace Qt::StringLiterals;

enum class Finish {
    Right, // the pupil's own answer, after any refused help
    HelpYes, // the last wrong answer is followed by "Sì"
    OkMouse, // three refusals, then a press on "OK"
    OkEnter, // three refusals, then Enter on "OK"
};

struct Exercise
{
    int a;
    int b;
    int caso;
    QStringList wrong; // wrong answers, in order
    Finish finish;
    QString right; // keys of the right answer (Finish::Right)
    double seconds; // from the exercise's display to the press that finishes it
    const char *log; // the whole log line, · for a blank
    const char *partial;
    const char *total;
};

// Additions at level 1 with every pattern; times chosen to cross the 99 and 999 caps.
// clang-format off
inline const std::vector<Exercise> kPractice = {
    {7, 12, 1, {u"18"_s}, Finish::Right, u"19"_s, 5.5,
     "··7·+··12·=·.·····r.·18*··19··.............·(s.·5)", " 5", " 5"},
    {5, 3, 2, {}, Finish::Right, u"5"_s, 12.2,
     "··.·+···3·=···8···r.··5··..................·(s.12)", " 12", " 17"},
    {9, 4, 3, {u"5"_s}, Finish::HelpYes, u""_s, 3.1,
     "··9·+··.··=··13···r.··5*···4°··.............(s.·3)", " 3", " 20"},
    {6, 6, 4, {u"11"_s, u"13"_s, u"10"_s}, Finish::OkMouse, u""_s, 40.9,
     "··.·=···6·+···6···r.·11*··13*··10*··12°··...(s.40)", " 40", " 60"},
    {8, 5, 7, {}, Finish::Right, u"="_s, 2.0,
     "··8·+···5·.··13···r.··=··..................·(s.·2)", " 2", " 62"},
    {3, 10, 12, {u">"_s, u"="_s, u">"_s}, Finish::OkEnter, u""_s, 120.3,
     "·12·.··10·+···3···r.··>*···=*···>*···<°··...(s.120)", "99", " 182"},
    {4, 4, 9, {u">"_s}, Finish::Right, u"<"_s, 7.4,
     "··4·+···4·.···9···r.··>*···<··.............·(s.·7)", " 7", " 189"},
    {10, 11, 5, {}, Finish::Right, u"10"_s, 98.6,
     "·21·=··.··+··11···r.·10··..................·(s.98)", " 98", " 287"},
    {2, 17, 6, {}, Finish::Right, u"2"_s, 99.2,
     "·19·=··17·+··.····r.··2··..................·(s.99)", "99", " 386"},
    {20, 10, 8, {}, Finish::Right, u">"_s, 612.5,
     "·20·+··10·.··29···r.··>··..................·(s.612)", "99", " 998"},
    {1, 1, 10, {}, Finish::Right, u"="_s, 1.2,
     "··2·.···1·+···1···r.··=··..................·(s.·1)", " 1", "999"},
    {15, 15, 11, {}, Finish::Right, u">"_s, 2.3,
     "·31·.··15·+··15···r.··>··..................·(s.·2)", " 2", "999"},
    {3, 9, 1, {}, Finish::Right, u"12"_s, 3.3,
     "··3·+···9·=·.·····r.·12··..................·(s.·3)", " 3", "999"},
    {11, 8, 2, {}, Finish::Right, u"12C1"_s, 2.2,
     "··.·+···8·=··19···r.·11··..................·(s.·2)", " 2", "999"},
    {13, 6, 3, {}, Finish::Right, u"6"_s, 2.2,
     "·13·+··.··=··19···r.··6··..................·(s.·2)", " 2", "999"},
    {4, 20, 4, {u"42"_s}, Finish::HelpYes, u""_s, 6.1,
     "··.·=···4·+··20···r.·42*··24°··.............(s.·6)", " 6", "999"},
    {12, 5, 7, {}, Finish::Right, u"="_s, 1.1,
     "·12·+···5·.··17···r.··=··..................·(s.·1)", " 1", "999"},
    {6, 7, 12, {}, Finish::Right, u"<"_s, 1.1,
     "·12·.···7·+···6···r.··<··..................·(s.·1)", " 1", "999"},
    {18, 2, 9, {u"="_s}, Finish::HelpYes, u""_s, 2.2,
     "·18·+···2·.··21···r.··=*···<°··.............(s.·2)", " 2", "999"},
    {9, 9, 1, {}, Finish::Right, u"18"_s, 5.5,
     "··9·+···9·=·.·····r.·18··..................·(s.·5)", " 5", "999"},
};
// clang-format on
