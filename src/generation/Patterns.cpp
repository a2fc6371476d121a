/*
 * Fills an ExerciseLine for one operation and pattern (caso). Patterns 1..6 set two numbers, an
 * operator, an equals sign, the answer box position and the exact number; 7..12 set three numbers,
 * an operator and the exact comparison sign. Each filler also builds the log text, with a "."
 * where the answer goes, from the blanks its generator left in Stato. Only fillAddition writes
 * Stato, moving numero3 by one for four sign patterns.
 */
#include "generation/Patterns.h"

#include "generation/LogLine.h"

using namespace Qt::StringLiterals;

namespace generation {

// answerPosition places the box before the first label (0), between the two (1) or after the
// second (2): in a + b = . it is 2.
void setNumberLine(ExerciseLine &line, const QString &numero1, const QString &numero2,
                   const QString &segno, const QString &uguale, int answerPosition,
                   const QString &risposta, const QString &log)
{
    line.LblNumero1 = numero1;
    line.LblNumero2 = numero2;
    line.LblSegno = segno;
    line.LblUguale = uguale;
    line.answerPosition = answerPosition;
    line.rispostaEsatta = risposta;
    line.logText = log;
}

void setSignLine(ExerciseLine &line, const QString &numero4, const QString &numero6,
                 const QString &numero8, const QString &operatore, const QString &risposta,
                 const QString &log)
{
    line.lblNumero4 = numero4;
    line.lblNumero6 = numero6;
    line.LblNumero8 = numero8;
    line.lblUguale2 = operatore;
    // Relies on line.caso being set before the call: 7..9 put the operation left of the sign,
    // 10..12 right of it.
    line.operationOnLeft = line.caso <= 9;
    line.rispostaEsatta = risposta;
    line.logText = log;
}

namespace {

// In subtraction, multiplication and division logs a number shown below 10 is led by one
// blank. Numbers as drawn take the generator's blank; a number moved by one gets its own.
QString loggedMoved(int value)
{
    // For example, 9 gives " 9" and 10 gives "10": a moved value cannot reuse the generator's
    // blank, which was chosen for the unmoved number.
    return blankBelowTen(value) + plainText(value);
}

} // namespace

void fillAddition(Stato &s, ExerciseLine &line)
{
    // The single number of four sign patterns is the sum moved by one.
    int moved = 0;
    // Patterns 8 and 12 show the sum one lower and 9 and 11 one higher, so the comparison with a +
    // b is strict.
    switch (line.caso) {
    case 8:
    case 12:
        moved = -1;
        break;
    case 9:
    case 11:
        moved = 1;
        break;
    }
    if (moved != 0) {
        // Written back so that AllineaTreColonne, which build calls afterwards, pads the number
        // actually shown.
        s.numero3 = int16_t(s.numero3 + moved);
        s.strNumero3 = plainText(s.numero3);
    }

    const QString a = s.strNumero1;
    const QString b = s.strNumero2;
    const QString sum = s.strNumero3;
    // Right-aligned to three characters, as AllineaTreColonne pads them.
    const QString la = threeColumnPad(a, s.spazio1) + a;
    const QString lb = threeColumnPad(b, s.spazio2) + b;
    const QString ls = threeColumnPad(sum, s.spazio3) + sum;
    const QString r = QStringLiteral("   r.");

    switch (line.caso) {
    case 1:
        // 3 + 4 = . logs as "  3 +   4 = .     r.", with the dot where the sum is asked.
        setNumberLine(line, a, b, u"+"_s, u"="_s, 2, sum, la + u" + "_s + lb + u" = .     r."_s);
        break;
    case 2:
        // The first addend is asked, so the box goes before the labels b and the sum.
        setNumberLine(line, b, sum, u"+"_s, u"="_s, 0, a, u"  . + "_s + lb + u" = "_s + ls + r);
        break;
    case 3:
        setNumberLine(line, a, sum, u"+"_s, u"="_s, 1, b, la + u" +  .  = "_s + ls + r);
        break;
    case 4:
        setNumberLine(line, a, b, u"="_s, u"+"_s, 0, sum, u"  . = "_s + la + u" + "_s + lb + r);
        break;
    case 5:
        setNumberLine(line, sum, b, u"="_s, u"+"_s, 1, a, ls + u" =  .  + "_s + lb + r);
        break;
    case 6:
        setNumberLine(line, sum, b, u"="_s, u"+"_s, 2, a, ls + u" = "_s + lb + u" +  . "_s + r);
        break;
    case 7:
        // With the sum moved above, 7..9 compare a + b with sum, sum - 1 and sum + 1, expecting
        // "=", ">" and "<".
        setSignLine(line, a, b, sum, u"+"_s, u"="_s, la + u" + "_s + lb + u" . "_s + ls + r);
        break;
    case 8:
        setSignLine(line, a, b, sum, u"+"_s, u">"_s, la + u" + "_s + lb + u" . "_s + ls + r);
        break;
    case 9:
        setSignLine(line, a, b, sum, u"+"_s, u"<"_s, la + u" + "_s + lb + u" . "_s + ls + r);
        break;
    case 10:
        setSignLine(line, sum, a, b, u"+"_s, u"="_s, ls + u" . "_s + la + u" + "_s + lb + r);
        break;
    case 11:
        setSignLine(line, sum, a, b, u"+"_s, u">"_s, ls + u" . "_s + la + u" + "_s + lb + r);
        break;
    case 12:
        // Pattern 12 alone lists b before a.
        setSignLine(line, sum, b, a, u"+"_s, u"<"_s, ls + u" . "_s + lb + u" + "_s + la + r);
        break;
    }
}

// Reads the operands and blanks that EstraiSottrazione left; its rule draws numero1 above numero2,
// so d is then at least 1. Exact numeric answers are sign-led.
void fillSubtraction(const Stato &s, ExerciseLine &line)
{
    const int a = s.numero1;
    const int b = s.numero2;
    const int d = a - b;
    const QString pa = plainText(a);
    const QString pb = plainText(b);
    const QString pd = plainText(d);
    const QString la = s.spazio1 + pa;
    const QString lb = s.spazio2 + pb;
    const QString ld = s.spazioRis + pd;

    switch (line.caso) {
    case 1:
        // For example, 12 - 5 gives labels "12" and "5", answer " 7" and log "12 -  5 = . ".
        setNumberLine(line, pa, pb, u"-"_s, u"="_s, 2, signLedText(d),
                      la + u" - "_s + lb + u" = . "_s);
        break;
    case 2:
        setNumberLine(line, pd, pb, u"-"_s, u"="_s, 0, signLedText(a),
                      u" . - "_s + ld + u" = "_s + lb);
        break;
    case 3:
        setNumberLine(line, pa, pd, u"-"_s, u"="_s, 1, signLedText(b), la + u" -  . = "_s + ld);
        break;
    case 4:
        setNumberLine(line, pa, pb, u"="_s, u"-"_s, 0, signLedText(d),
                      u" . = "_s + la + u" - "_s + lb);
        break;
    case 5:
        setNumberLine(line, pd, pb, u"="_s, u"-"_s, 1, signLedText(a), ld + u" =  . - "_s + lb);
        break;
    case 6:
        setNumberLine(line, pd, pa, u"="_s, u"-"_s, 2, signLedText(b),
                      ld + u" = "_s + la + u" - . "_s);
        break;
    case 7:
        setSignLine(line, pa, pd, pb, u"-"_s, u"="_s, la + u" - "_s + ld + u" . "_s + lb);
        break;
    case 8:
        // The subtrahend shown is d + 1, so a - (d + 1) is one below b: 12 - 8 . 5 expects "<";
        // pattern 9 uses d - 1 and ">".
        setSignLine(line, pa, plainText(d + 1), pb, u"-"_s, u"<"_s,
                    la + u" - "_s + loggedMoved(d + 1) + u" . "_s + lb);
        break;
    case 9:
        setSignLine(line, pa, plainText(d - 1), pb, u"-"_s, u">"_s,
                    la + u" - "_s + loggedMoved(d - 1) + u" . "_s + lb);
        break;
    case 10:
        // Pattern 10 mirrors 7 with the difference on the left: 7 . 12 - 5 expects "=".
        setSignLine(line, pd, pa, pb, u"-"_s, u"="_s, ld + u" . "_s + la + u" - "_s + lb);
        break;
    case 11:
        // The moved difference stands left of the comparison: 8 . 12 - 5 expects ">", and pattern
        // 12's 6 . 12 - 5 expects "<".
        setSignLine(line, plainText(d + 1), pa, pb, u"-"_s, u">"_s,
                    loggedMoved(d + 1) + u" . "_s + la + u" - "_s + lb);
        break;
    case 12:
        setSignLine(line, plainText(d - 1), pa, pb, u"-"_s, u"<"_s,
                    loggedMoved(d - 1) + u" . "_s + la + u" - "_s + lb);
        break;
    }
}

// Reads the factors and blanks from the multiplication generator; lp uses spazioRis, the blank it
// set for the product.
void fillMultiplication(const Stato &s, ExerciseLine &line)
{
    const int a = s.numero1;
    const int b = s.numero2;
    const int p = a * b;
    const QString pa = plainText(a);
    const QString pb = plainText(b);
    const QString pp = plainText(p);
    const QString la = s.spazio1 + pa;
    const QString lb = s.spazio2 + pb;
    const QString lp = s.spazioRis + pp;

    switch (line.caso) {
    case 1:
        setNumberLine(line, pa, pb, u"x"_s, u"="_s, 2, signLedText(p),
                      la + u" x "_s + lb + u" = . "_s);
        break;
    // The box comes first and the second factor is asked: . x 3 = 12 expects "4".
    case 2:
        // The product is shown blank-led, and the answer is plain.
        setNumberLine(line, pa, signLedText(p), u"x"_s, u"="_s, 0, pb,
                      u" . x "_s + la + u" = "_s + s.spazioRis + signLedText(p));
        break;
    case 3:
        setNumberLine(line, pa, pp, u"x"_s, u"="_s, 1, signLedText(b), la + u" x  . = "_s + lp);
        break;
    case 4:
        // The product leads, and the first factor is asked between it and b.
        setNumberLine(line, pp, pb, u"="_s, u"x"_s, 1, signLedText(a), lp + u" =  . x "_s + lb);
        break;
    case 5:
        setNumberLine(line, pp, pb, u"="_s, u"x"_s, 2, signLedText(a),
                      lp + u" = "_s + lb + u" x . "_s);
        break;
    case 6:
        // The second factor is shown blank-led.
        setNumberLine(line, pa, signLedText(b), u"="_s, u"x"_s, 0, signLedText(p),
                      u" . = "_s + la + u" x "_s + s.spazio2 + signLedText(b));
        break;
    case 7:
        setSignLine(line, pa, pb, pp, u"x"_s, u"="_s, la + u" x "_s + lb + u" . "_s + lp);
        break;
    case 8:
        // p - 1 sits one below the product: 3 x 4 . 11 expects ">".
        setSignLine(line, pa, pb, plainText(p - 1), u"x"_s, u">"_s,
                    la + u" x "_s + lb + u" . "_s + loggedMoved(p - 1));
        break;
    case 9:
        setSignLine(line, plainText(a - 1), pb, pp, u"x"_s, u"<"_s,
                    loggedMoved(a - 1) + u" x "_s + lb + u" . "_s + lp);
        break;
    case 10:
        setSignLine(line, pp, pa, pb, u"x"_s, u"="_s, lp + u" . "_s + la + u" x "_s + lb);
        break;
    case 11:
        // Pattern 11 lists the factors as b x a: 13 . 4 x 3 expects ">".
        setSignLine(line, plainText(p + 1), pb, pa, u"x"_s, u">"_s,
                    loggedMoved(p + 1) + u" . "_s + lb + u" x "_s + la);
        break;
    case 12:
        setSignLine(line, plainText(p - 1), pa, pb, u"x"_s, u"<"_s,
                    loggedMoved(p - 1) + u" . "_s + la + u" x "_s + lb);
        break;
    }
}

// The quotient is numero1: pattern 1 shows p : b, so 12 : 4 with numero1 at 3 expects " 3".
void fillDivision(const Stato &s, ExerciseLine &line)
{
    // Built from the drawn factors: the dividend is their product, so it always divides.
    const int a = s.numero1;
    const int b = s.numero2;
    const int p = a * b;
    const QString pa = plainText(a);
    const QString pb = plainText(b);
    const QString pp = plainText(p);
    const QString la = s.spazio1 + pa;
    const QString lb = s.spazio2 + pb;
    const QString lp = s.spazioRis + pp;

    switch (line.caso) {
    case 1:
        setNumberLine(line, pp, pb, u":"_s, u"="_s, 2, signLedText(a),
                      lp + u" : "_s + lb + u" = . "_s);
        break;
    case 2:
        // Patterns 2 and 5 ask for the dividend, whose exact answer is the product.
        setNumberLine(line, pa, pb, u":"_s, u"="_s, 0, signLedText(p),
                      u" . : "_s + la + u" = "_s + lb);
        break;
    case 3:
        setNumberLine(line, pp, pb, u":"_s, u"="_s, 1, signLedText(a), lp + u" :  . = "_s + lb);
        break;
    case 4:
        setNumberLine(line, pp, pb, u"="_s, u":"_s, 0, signLedText(a),
                      u" . = "_s + lp + u" : "_s + lb);
        break;
    case 5:
        setNumberLine(line, pa, pb, u"="_s, u":"_s, 1, signLedText(p), la + u" =  . : "_s + lb);
        break;
    // The divisor is asked: a = p : ., expecting b.
    case 6:
        setNumberLine(line, pa, pp, u"="_s, u":"_s, 2, signLedText(b),
                      la + u" = "_s + lp + u" : . "_s);
        break;
    case 7:
        setSignLine(line, pp, pa, pb, u":"_s, u"="_s, lp + u" : "_s + la + u" . "_s + lb);
        break;
    case 8:
        // p : a equals b, so b - 1 expects ">" (12 : 3 . 3); pattern 9's b + 1 expects "<".
        setSignLine(line, pp, pa, plainText(b - 1), u":"_s, u">"_s,
                    lp + u" : "_s + la + u" . "_s + loggedMoved(b - 1));
        break;
    case 9:
        setSignLine(line, pp, pa, plainText(b + 1), u":"_s, u"<"_s,
                    lp + u" : "_s + la + u" . "_s + loggedMoved(b + 1));
        break;
    case 10:
        setSignLine(line, pa, pp, pb, u":"_s, u"="_s, la + u" . "_s + lp + u" : "_s + lb);
        break;
    case 11:
        // The moved quotient stands on the left: with a = 3 and b = 4, 4 . 12 : 4 expects ">".
        setSignLine(line, plainText(a + 1), pp, pb, u":"_s, u">"_s,
                    loggedMoved(a + 1) + u" . "_s + lp + u" : "_s + lb);
        break;
    case 12:
        setSignLine(line, plainText(a - 1), pp, pb, u":"_s, u"<"_s,
                    loggedMoved(a - 1) + u" . "_s + lp + u" : "_s + lb);
        break;
    }
}

} // namespace generation
