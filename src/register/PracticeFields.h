#pragma once

#include "register/RegisterTypes.h"

#include <QString>

// A recorded practice as the teacher reads it, field by field, the same in the export, on the
// register screen and on paper: dates and times in local time, the operation set by its title.
struct PracticeFields
{
    QString date; // dd/MM/yyyy, of the start
    QString started; // HH:mm
    QString ended; // HH:mm
    QString objective;
    QString level;
    QString operations; // the set's title, or its number where it has none
    QString exercises;
    QString right;
    QString helps;
    QString interventions;
    QString seconds; // the whole seconds
    QString grade;
    QString completed; // "sì" or "no"
};

PracticeFields practiceFields(const PracticeRecord &practice);
