#pragma once

#include "register/RegisterTypes.h"

#include <QList>

// How the register lists what it keeps, the same in every store: pupils by name as an Italian
// reader orders them, practices by when they started, and the class table made from them.

// By name, whatever the case, an accented letter beside its plain one (as an Italian class
// list is read). Names that compare the same keep their order.
void sortByName(QList<Pupil> &pupils);

// Whether `a` started before `b`. Two that started at the same moment come in the order of their
// ids, so that every store and every reading agrees on which one is the newer.
bool startedBefore(const PracticeRecord &a, const PracticeRecord &b);

// The class table of `pupils` from their `practices` (both in any order; only a practice's
// pupil, objective, start, id and grade are looked at): the pupils in the class by name, then
// those no longer in it by name; per objective, how many practices and the newest one's grade.
// A practice of another pupil or of no objective 1..6 counts nowhere.
ClassTable classTableOf(QList<Pupil> pupils, const QList<PracticeRecord> &practices);
