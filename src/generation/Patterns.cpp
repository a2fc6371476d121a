#include "generation/Patterns.h"

#include "generation/LogLine.h"

namespace generation {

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
    line.operationOnLeft = line.caso <= 9;
    line.rispostaEsatta = risposta;
    line.logText = log;
}

namespace {

// In subtraction, multiplication and division logs a number shown below 10 is led by one
// blank. Numbers as drawn take the generator's blank; a number moved by one gets its own.
QString loggedMoved(int value)
{
    return blankBelowTen(value) + plainText(value);
}

} // namespace

void fillAddition(Stato &s, ExerciseLine &line)
{
    // The single number of four sign patterns is the sum moved by one.
    int moved = 0;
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
        setNumberLine(line, a, b, "+", "=", 2, sum, la + " + " + lb + " = .     r.");
        break;
    case 2:
        setNumberLine(line, b, sum, "+", "=", 0, a, "  . + " + lb + " = " + ls + r);
        break;
    case 3:
        setNumberLine(line, a, sum, "+", "=", 1, b, la + " +  .  = " + ls + r);
        break;
    case 4:
        setNumberLine(line, a, b, "=", "+", 0, sum, "  . = " + la + " + " + lb + r);
        break;
    case 5:
        setNumberLine(line, sum, b, "=", "+", 1, a, ls + " =  .  + " + lb + r);
        break;
    case 6:
        setNumberLine(line, sum, b, "=", "+", 2, a, ls + " = " + lb + " +  . " + r);
        break;
    case 7:
        setSignLine(line, a, b, sum, "+", "=", la + " + " + lb + " . " + ls + r);
        break;
    case 8:
        setSignLine(line, a, b, sum, "+", ">", la + " + " + lb + " . " + ls + r);
        break;
    case 9:
        setSignLine(line, a, b, sum, "+", "<", la + " + " + lb + " . " + ls + r);
        break;
    case 10:
        setSignLine(line, sum, a, b, "+", "=", ls + " . " + la + " + " + lb + r);
        break;
    case 11:
        setSignLine(line, sum, a, b, "+", ">", ls + " . " + la + " + " + lb + r);
        break;
    case 12:
        setSignLine(line, sum, b, a, "+", "<", ls + " . " + lb + " + " + la + r);
        break;
    }
}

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
        setNumberLine(line, pa, pb, "-", "=", 2, signLedText(d), la + " - " + lb + " = . ");
        break;
    case 2:
        setNumberLine(line, pd, pb, "-", "=", 0, signLedText(a), " . - " + ld + " = " + lb);
        break;
    case 3:
        setNumberLine(line, pa, pd, "-", "=", 1, signLedText(b), la + " -  . = " + ld);
        break;
    case 4:
        setNumberLine(line, pa, pb, "=", "-", 0, signLedText(d), " . = " + la + " - " + lb);
        break;
    case 5:
        setNumberLine(line, pd, pb, "=", "-", 1, signLedText(a), ld + " =  . - " + lb);
        break;
    case 6:
        setNumberLine(line, pd, pa, "=", "-", 2, signLedText(b), ld + " = " + la + " - . ");
        break;
    case 7:
        setSignLine(line, pa, pd, pb, "-", "=", la + " - " + ld + " . " + lb);
        break;
    case 8:
        setSignLine(line, pa, plainText(d + 1), pb, "-", "<",
                    la + " - " + loggedMoved(d + 1) + " . " + lb);
        break;
    case 9:
        setSignLine(line, pa, plainText(d - 1), pb, "-", ">",
                    la + " - " + loggedMoved(d - 1) + " . " + lb);
        break;
    case 10:
        setSignLine(line, pd, pa, pb, "-", "=", ld + " . " + la + " - " + lb);
        break;
    case 11:
        setSignLine(line, plainText(d + 1), pa, pb, "-", ">",
                    loggedMoved(d + 1) + " . " + la + " - " + lb);
        break;
    case 12:
        setSignLine(line, plainText(d - 1), pa, pb, "-", "<",
                    loggedMoved(d - 1) + " . " + la + " - " + lb);
        break;
    }
}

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
        setNumberLine(line, pa, pb, "x", "=", 2, signLedText(p), la + " x " + lb + " = . ");
        break;
    case 2:
        // The product is shown blank-led, and the answer is plain.
        setNumberLine(line, pa, signLedText(p), "x", "=", 0, pb,
                      " . x " + la + " = " + s.spazioRis + signLedText(p));
        break;
    case 3:
        setNumberLine(line, pa, pp, "x", "=", 1, signLedText(b), la + " x  . = " + lp);
        break;
    case 4:
        setNumberLine(line, pp, pb, "=", "x", 1, signLedText(a), lp + " =  . x " + lb);
        break;
    case 5:
        setNumberLine(line, pp, pb, "=", "x", 2, signLedText(a), lp + " = " + lb + " x . ");
        break;
    case 6:
        // The second factor is shown blank-led.
        setNumberLine(line, pa, signLedText(b), "=", "x", 0, signLedText(p),
                      " . = " + la + " x " + s.spazio2 + signLedText(b));
        break;
    case 7:
        setSignLine(line, pa, pb, pp, "x", "=", la + " x " + lb + " . " + lp);
        break;
    case 8:
        setSignLine(line, pa, pb, plainText(p - 1), "x", ">",
                    la + " x " + lb + " . " + loggedMoved(p - 1));
        break;
    case 9:
        setSignLine(line, plainText(a - 1), pb, pp, "x", "<",
                    loggedMoved(a - 1) + " x " + lb + " . " + lp);
        break;
    case 10:
        setSignLine(line, pp, pa, pb, "x", "=", lp + " . " + la + " x " + lb);
        break;
    case 11:
        setSignLine(line, plainText(p + 1), pb, pa, "x", ">",
                    loggedMoved(p + 1) + " . " + lb + " x " + la);
        break;
    case 12:
        setSignLine(line, plainText(p - 1), pa, pb, "x", "<",
                    loggedMoved(p - 1) + " . " + la + " x " + lb);
        break;
    }
}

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
        setNumberLine(line, pp, pb, ":", "=", 2, signLedText(a), lp + " : " + lb + " = . ");
        break;
    case 2:
        setNumberLine(line, pa, pb, ":", "=", 0, signLedText(p), " . : " + la + " = " + lb);
        break;
    case 3:
        setNumberLine(line, pp, pb, ":", "=", 1, signLedText(a), lp + " :  . = " + lb);
        break;
    case 4:
        setNumberLine(line, pp, pb, "=", ":", 0, signLedText(a), " . = " + lp + " : " + lb);
        break;
    case 5:
        setNumberLine(line, pa, pb, "=", ":", 1, signLedText(p), la + " =  . : " + lb);
        break;
    case 6:
        setNumberLine(line, pa, pp, "=", ":", 2, signLedText(b), la + " = " + lp + " : . ");
        break;
    case 7:
        setSignLine(line, pp, pa, pb, ":", "=", lp + " : " + la + " . " + lb);
        break;
    case 8:
        setSignLine(line, pp, pa, plainText(b - 1), ":", ">",
                    lp + " : " + la + " . " + loggedMoved(b - 1));
        break;
    case 9:
        setSignLine(line, pp, pa, plainText(b + 1), ":", "<",
                    lp + " : " + la + " . " + loggedMoved(b + 1));
        break;
    case 10:
        setSignLine(line, pa, pp, pb, ":", "=", la + " . " + lp + " : " + lb);
        break;
    case 11:
        setSignLine(line, plainText(a + 1), pp, pb, ":", ">",
                    loggedMoved(a + 1) + " . " + lp + " : " + lb);
        break;
    case 12:
        setSignLine(line, plainText(a - 1), pp, pb, ":", "<",
                    loggedMoved(a - 1) + " . " + lp + " : " + lb);
        break;
    }
}

} // namespace generation
