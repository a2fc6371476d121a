#include "register/PracticeRecords.h"

#include "core/Choices.h"
#include "core/Stato.h"
#include "interfaces/Clock.h"
#include "register/ClassRegister.h"
#include "results/ExerciseList.h"
#include "results/Grades.h"

int objectiveOf(const Stato &s)
{
    // Every objective has a pattern range of its own.
    for (std::size_t i = 0; i < kObjectives.size(); ++i) {
        if (kObjectives[i].casoMin == s.casoMin && kObjectives[i].casoMax == s.casoMax)
            return int(i) + 1;
    }
    return 0;
}

PracticeRecord practiceRecord(const Stato &s, const QDateTime &ended, bool completed)
{
    PracticeRecord r;
    r.id = s.practiceId;
    r.pupilId = s.registerPupilId;
    r.started = s.practiceStarted;
    r.ended = ended;
    r.objective = objectiveOf(s);
    r.level = s.livello;
    r.operationSet = s.tipoOperazioni;
    r.exercises = s.numOperazioni;
    r.right = s.risposteEsatte;
    r.wrong = s.risposteErrate;
    r.helps = s.helpsAccepted;
    r.interventions = s.interventions;
    r.totalSeconds = s.secondiTotali;
    // The printed list gives the total as the practice kept it: sign-led, one blank before a
    // count of 0 or more.
    r.totalTime = (s.secondiTotali >= 0 ? QStringLiteral(" ") : QString())
        + QString::number(s.secondiTotali);
    // The certificate's rule, whether or not a certificate was drawn.
    r.grade = gradeFor(markFor(s.esatteValutazione, s.numOperazioni));
    r.completed = completed;
    r.logLines = printedLogLines(s);
    return r;
}

PracticeRecorder::PracticeRecorder(ClassRegister &classRegister, Clock &clock)
    : register_(classRegister)
    , clock_(clock)
{ }

void PracticeRecorder::ended(const Stato &s)
{
    record(s, true);
}

void PracticeRecorder::left(const Stato &s)
{
    // A practice left before any answer leaves nothing to tell.
    if (s.risposteEsatte + s.risposteErrate == 0)
        return;
    record(s, false);
}

void PracticeRecorder::record(const Stato &s, bool completed)
{
    if (s.registerPupilId == 0 || s.practiceId.isEmpty() || s.practiceId == recordedId_
        || !register_.exists())
        return;
    recordedId_ = s.practiceId;
    register_.record(practiceRecord(s, clock_.currentDateTime(), completed));
}
