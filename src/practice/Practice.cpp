/*
 * Practice runs one practice on the shared Stato: begin() or restart() zero the counters,
 * nextExercise() draws each exercise through the builder, and the key presses build
 * rispostaAlunno. verify() compares that answer with rispostaEsatta, and a wrong answer leads
 * through refuseHelp(), acceptHelp() or confirmIntervention(). Every exercise ends in
 * showRightAnswer() or in the right-answer branch of verify(), and both append a closing part to
 * the log line. The screen learns everything from the signals.
 */
#include "practice/Practice.h"

#include "interfaces/Clock.h"

#include <QUuid>

using namespace Qt::StringLiterals;

Practice::Practice(Stato &stato, RandomSource &random, Clock &clock, QObject *parent)
    : QObject(parent)
    , s_(stato)
    , clock_(clock)
    , builder_(stato, random)
{ }

// Steps of a practice start shared by the first practice and "Ricomincia".
void Practice::resetCounters()
{
    statoAudio_ = u"siSuono"_s;
    lunghezzaMassima_ = 5;
    // Log entries 1 through kExercisesPerPractice are emptied, one per exercise of the coming
    // practice.
    for (int k = 1; k <= kExercisesPerPractice; ++k)
        s_.registro[size_t(k)].clear();
    s_.esatteValutazione = 0;
    s_.numeroEsercitazione = 0;
    s_.numOperazioni = 0;
    s_.operazioniEseguite = 0;
    s_.risposteEsatte = 0;
    s_.risposteErrate = 0;
    s_.secondiTotali = 0;
    s_.helpsAccepted = 0;
    s_.interventions = 0;
    // Each reset gets a fresh id, so a practice started again by "Ricomincia" is a different
    // practice from the one it replaces.
    s_.practiceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s_.practiceStarted = clock_.currentDateTime();
    emit practiceReset();
}

void Practice::begin()
{
    resetCounters();
    // resetCounters() just set the number to 0, so the increment in restart() also yields 1.
    s_.numeroEsercitazione = 1;
    s_.tempiTotali[1].clear();
}

void Practice::restart()
{
    // Emitted before the reset, while the state still holds the practice being left.
    emit practiceLeaving();
    resetCounters();
    ++s_.numeroEsercitazione;
    s_.tempiTotali[size_t(s_.numeroEsercitazione)].clear();
    nextExercise();
}

void Practice::nextExercise()
{
    // The log has no entry past the last one.
    if (s_.numOperazioni >= kUltimoRegistro)
        return;
    s_.rispostaAlunno.clear();
    s_.rispostaEsatta.clear();
    emit exerciseCleared();
    // The counters advance before the draw, so an exercise that draws nothing still counts toward
    // ended().
    ++s_.operazioniEseguite;
    ++s_.numOperazioni;
    s_.rifiutiAiuto = 0;
    const std::optional<ExerciseLine> line = builder_.ProponiEsercizio();
    if (!line)
        return; // no operation set: the screen keeps what it showed
    emit exerciseReady(*line);
    // The start time is taken only when an exercise was drawn; calcolaTempi() later measures from
    // it.
    s_.oraInizioEsercizio = clock_.secondsSinceMidnight();
}

QString Practice::answerCaption() const
{
    return s_.rispostaAlunno.isEmpty() ? u"?"_s : s_.rispostaAlunno;
}

void Practice::pressDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    s_.rispostaAlunno += QString::number(digit);
    // A fifth digit cuts the answer back to its first three.
    if (s_.rispostaAlunno.size() >= lunghezzaMassima_)
        s_.rispostaAlunno.truncate(3);
    emit answerChanged(s_.rispostaAlunno);
}

void Practice::eraseDigit()
{
    s_.rispostaAlunno.chop(1);
    // The caption is emitted here because erasing can empty the answer, which is then shown as
    // "?"; a digit press never leaves it empty.
    emit answerChanged(answerCaption());
}

void Practice::pressSign(int index)
{
    if (index < 0 || index > 2)
        return;
    // A sign replaces the whole answer instead of being appended.
    s_.rispostaAlunno = QString(QChar(kSigns[index]));
    emit answerChanged(s_.rispostaAlunno);
}

void Practice::appendToLog(const QString &part)
{
    // The part goes to the log entry of the current exercise, as picked by registroIndex().
    s_.registro[size_t(registroIndex(s_))] += part;
}

void Practice::calcolaTempi()
{
    emit timesChanged(CalcolaTempi(s_, clock_.secondsSinceMidnight()));
}

void Practice::checkEnd()
{
    if (ended())
        emit practiceEnded();
}

void Practice::verify()
{
    // Both sides are trimmed, so padding blanks do not change the verdict.
    if (s_.rispostaEsatta.trimmed() == s_.rispostaAlunno.trimmed()) {
        ++s_.risposteEsatte;
        ++s_.esatteValutazione;
        segnoEsito_ = u"  "_s;
        AllineaTreColonne(s_);
        calcolaTempi();
        appendToLog(correctClosingPart(s_));
        emit answerJudged(true);
        checkEnd();
        return;
    }
    segnoEsito_ = u"* "_s;
    ++s_.risposteErrate;
    AllineaTreColonne(s_);
    appendToLog(wrongTryPart(s_, segnoEsito_));
    emit answerJudged(false);
    emit helpOffered();
}

void Practice::refuseHelp()
{
    // before holds the count prior to this refusal: refusals 0 and 1 bring another try, and the
    // one that finds 2 brings the intervention and zeroes the count.
    const int16_t before = s_.rifiutiAiuto++;
    if (before == 2) {
        // Third refusal in this exercise: the screen shows the answer itself.
        s_.rifiutiAiuto = 0;
        emit interventionShown();
        return;
    }
    s_.rispostaAlunno.clear();
    emit anotherTry();
}

void Practice::acceptHelp()
{
    ++s_.helpsAccepted;
    showRightAnswer();
}

void Practice::confirmIntervention()
{
    ++s_.interventions;
    showRightAnswer();
}

void Practice::showRightAnswer()
{
    calcolaTempi();
    appendToLog(shownClosingPart(s_));
    emit answerShown(s_.rispostaEsatta);
    checkEnd();
}

void Practice::toggleAudio()
{
    // The audio state switches between the two strings that audioOn() compares against.
    statoAudio_ = audioOn() ? u"noSuono"_s : u"siSuono"_s;
}
