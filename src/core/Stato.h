#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

// Every program-wide variable, with its original name and width.
// One instance lives in the program object; nothing here is global.
struct Stato
{
    // What is practised
    int16_t tipoOperazioni = 0;
    QString nomeOperazione;
    QString testoObiettivo;
    int16_t casoMin = 0;
    int16_t casoMax = 0;
    int16_t livello = 0;
    int16_t numMin = 0;
    int16_t numMax = 0;
    QString testoLivello;
    // The start screen's summary lines of the choices, which head the practice screen too.
    QString objectiveHeading;
    QString levelHeading;

    // The current exercise
    int16_t caso = 0;
    int16_t numero1 = 0;
    int16_t numero2 = 0;
    int16_t numero3 = 0;
    int16_t risultato = 0;
    QString strNumero1;
    QString strNumero2;
    QString strNumero3;
    QString spazio1;
    QString spazio2;
    QString spazio3;
    QString spazioRis;
    QString rispostaEsatta;
    QString rispostaAlunno;
    QString spazioEsatta;
    QString spazioAlunno;

    // Counters of the practice
    int16_t numOperazioni = 0;
    int16_t operazioniEseguite = 0;
    int16_t risposteEsatte = 0;
    int16_t risposteErrate = 0;
    int16_t esatteValutazione = 0;
    int16_t rifiutiAiuto = 0;
    int16_t numeroEsercitazione = 0;
    // Exercises closed by the help's "Sì", and by the intervention's "OK" (the log marks both
    // with the same "°").
    int16_t helpsAccepted = 0;
    int16_t interventions = 0;
    // The practice under way: its id, made when it starts (a UUID, so that a record sent twice
    // is stored once), and when it started.
    QString practiceId;
    QDateTime practiceStarted;

    // Times. Seconds are kept 32-bit: an exercise left on screen for hours must not wrap.
    float oraInizioEsercizio = 0;
    float oraFineEsercizio = 0;
    int32_t secondiParziali = 0;
    int32_t secondiTotali = 0;
    QString testoParziale;
    QString spazioSecondi;
    std::array<QString, 6> tempiTotali;

    // The practice log
    std::array<QString, 91> registro;
    QString puntini;

    // Results
    QString nomeAlunno;
    QString valutazione;

    // The class register: the pupil chosen in "Chi sei?" (the register's id; 0 for a guest or
    // without a register), and the teacher's password tries on the register screen (wrong ones
    // in a row, and when the last of a run that calls for a wait was made, in seconds since
    // midnight).
    qint64 registerPupilId = 0;
    int16_t wrongPasswords = 0;
    float passwordWaitFrom = 0;
    // Set by the teacher's menu just before it opens the settings screen: every choice there
    // then shows its title on the start screen and leaves `nomeOperazione` alone.
    bool teacherChoosesOperations = false;

    // Worksheets
    int16_t livelloScheda = 0;
    int16_t scarto = 0;
    int16_t numero4 = 0;
    QString spazio4;
    std::array<QString, 91> schedaAlunni;
    std::array<QString, 91> schedaDocenti;
    int16_t eserciziPerScheda = 0;
    int16_t fasciaScheda = 0;

    // Shared line index of the printing loops
    int16_t rigaCorrente = 0;
};

// Index of the last entry of registro.
constexpr int kUltimoRegistro = 90;
