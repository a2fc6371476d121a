#pragma once

#include "core/Stato.h"

#include <QString>

// The pieces of a practice log line and the times that close it.

// Plain text: the digits alone ("7", "-3").
QString plainText(int value);
// Sign-led text: one blank before a value of 0 or more (" 7"), the minus otherwise.
QString signLedText(int value);
// " " below 10, "" from 10 on.
QString blankBelowTen(int value);

// Blanks that right-align `text` (blanks around it ignored) to three characters: "" for three
// characters, " " for two, "  " for one; `previous` for any other length.
QString threeColumnPad(const QString &text, const QString &previous);

// Right-aligns strNumero1..3, rispostaEsatta and rispostaAlunno to three characters
// into spazio1..3, spazioEsatta and spazioAlunno.
void AllineaTreColonne(Stato &s);

// Index of the current exercise's entry: numOperazioni, kept within 0..90 so that a practice
// stretched by many resizes keeps rewriting the last entry instead of leaving the log.
int registroIndex(const Stato &s);

// Dots that bring a line up to 38 characters.
QString dotsTo38(const QString &line);

// Captions of the two time labels after an answer.
struct TimeCaptions
{
    QString partial; // LblTempoParziale
    QString total; // LblTempoTotale
};

// Times of the answer being judged at `now` (seconds since midnight), and puntini.
// An answer given after midnight for an exercise shown before it counts the day's wrap.
TimeCaptions CalcolaTempi(Stato &s, float now);

// Appended to registro(numOperazioni) for a wrong try: spazioAlunno, rispostaAlunno, mark.
QString wrongTryPart(const Stato &s, const QString &segnoEsito);
// Closing part of an answer the pupil got right.
QString correctClosingPart(const Stato &s);
// Closing part of an answer shown by the screen (help accepted, or intervention).
QString shownClosingPart(const Stato &s);
