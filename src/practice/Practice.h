#pragma once

#include "generation/ExerciseBuilder.h"
#include "generation/LogLine.h"

#include <QObject>
#include <QString>

#include <cstdint>

class Clock;
class RandomSource;

// The rules of one practice: the exercises, the answer being typed, the judging, the help
// question and the intervention, the counters, the times and the log. The practice screen
// forwards the pupil's presses here and shows what the signals tell it.
class Practice : public QObject
{
    Q_OBJECT
public:
    // A practice ends after this many exercises.
    static constexpr int kExercisesPerPractice = 20;
    // The signs of the sign keypad, in the order of its buttons.
    static constexpr char16_t kSigns[3] = {u'=', u'<', u'>'};

    Practice(Stato &stato, RandomSource &random, Clock &clock, QObject *parent = nullptr);

    // The first practice of a screen: counters, times and log from zero. The first exercise
    // comes with nextExercise().
    void begin();
    // "Ricomincia": everything from zero, and the first exercise at once.
    void restart();
    // "Avanti" (and the first exercise): the next exercise, if the log has room for it.
    void nextExercise();

    // The answer being typed.
    void pressDigit(int digit); // 0..9
    void eraseDigit(); // "Cancella"
    void pressSign(int index); // 0..2: "=", "<", ">"
    // "Verifica"
    void verify();
    // The help question after a wrong answer: "No" and "Sì".
    void refuseHelp();
    void acceptHelp();
    // "OK" of the intervention: the answer is shown as after "Sì".
    void confirmIntervention();
    // "si audio" / "no audio"
    void toggleAudio();

    bool asksNumber() const { return s_.caso >= 1 && s_.caso <= 6; }
    bool asksSign() const { return s_.caso >= 7 && s_.caso <= 12; }
    bool ended() const { return s_.numOperazioni >= kExercisesPerPractice; }
    // What the answer box shows: the answer typed, or "?".
    QString answerCaption() const;
    const QString &statoAudio() const { return statoAudio_; }
    bool audioOn() const { return statoAudio_ == QLatin1String("siSuono"); }
    const QString &segnoEsito() const { return segnoEsito_; }
    int16_t lunghezzaMassima() const { return lunghezzaMassima_; }
    const Stato &stato() const { return s_; }

signals:
    // "Ricomincia" is about to put the practice that ends here back to zero.
    void practiceLeaving();
    // Counters, times and log went back to zero.
    void practiceReset();
    // A new exercise begins: the answer, the outcome and the partial time are cleared.
    void exerciseCleared();
    // The exercise drawn; not emitted when no operation is set.
    void exerciseReady(const ExerciseLine &line);
    // The answer typed changed; `caption` is the answer or "?".
    void answerChanged(const QString &caption);
    // "Verifica" judged the answer: right, or wrong (the help question follows).
    void answerJudged(bool right);
    // After a wrong answer: "Vuoi un aiuto?"
    void helpOffered();
    // "No" to the help: the answer is cleared for another try.
    void anotherTry();
    // The third "No" in one exercise: the screen shows the right answer itself.
    void interventionShown();
    // After "Sì" or the intervention's "OK": the right answer is shown.
    void answerShown(const QString &rispostaEsatta);
    // The times after an answer was judged right or shown.
    void timesChanged(const TimeCaptions &captions);
    // The last exercise of the practice is finished.
    void practiceEnded();

private:
    void resetCounters();
    void appendToLog(const QString &part);
    void calcolaTempi();
    void checkEnd();
    void showRightAnswer();

    Stato &s_;
    Clock &clock_;
    ExerciseBuilder builder_;
    int16_t lunghezzaMassima_ = 5;
    QString statoAudio_ = QStringLiteral("siSuono");
    QString segnoEsito_;
};
