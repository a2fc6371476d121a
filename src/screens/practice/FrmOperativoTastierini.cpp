// The two keypads: how presses build the answer, and which buttons can be pressed when.

#include "screens/practice/FrmOperativo.h"

#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

namespace {

// Turns presses on the digit keypad (Option1) and the reduced sign keypad (Option5) into calls on
// practice_, and decides which of their buttons are enabled at each step. Digits 0–9 and signs 0–2
// use the low indexes; the two enums give the indexes of the command buttons that follow them. The
// preparation methods turn the answer keys on and the commands off, and setRisultato1 and
// setSegno2 turn Verifica back on once a real answer is shown. After a judgement, SoloAvanti and
// SoloAvantiSegni leave only Avanti and Esco. typedKey maps keyboard keys onto the same buttons
// and clicks them.
enum DigitKey { Cancella = 10, Verifica = 11, Avanti = 12, Esco = 13, Mostra = 14 };
enum SignKey { SegnoVerifica = 3, SegnoAvanti = 4, SegnoEsco = 5 };

} // namespace

void FrmOperativo::setRisultato1(const QString &text)
{
    lblRisultato1->setText(text);
    // "?" is the empty answer: while the label shows it, Cancella and Verifica stay disabled; any
    // other text enables both.
    const bool answered = text != QLatin1String("?");
    Option1[Cancella]->setEnabled(answered);
    Option1[Verifica]->setEnabled(answered);
}

void FrmOperativo::setSegno2(const QString &text)
{
    lblSegno2->setText(text);
    // Going back to "?" leaves "Verifica" as it is: the preparation step disables it.
    if (text != QLatin1String("?"))
        Option5[SegnoVerifica]->setEnabled(true);
}

// Indexes 0–9 are digits, passed on as their value. The named indexes are the commands, and Mostra
// (14) and any unknown index fall to default and do nothing.
void FrmOperativo::PremiTasto(int i)
{
    if (i >= 0 && i <= 9) {
        practice_.pressDigit(i);
        return;
    }
    switch (i) {
    case Cancella:
        practice_.eraseDigit();
        break;
    case Verifica:
        practice_.verify();
        break;
    case Avanti:
        practice_.nextExercise();
        break;
    case Esco:
        // The screen goes: nothing may touch it after this.
        program.unload(this);
        break;
    default: // "Mostra" does nothing
        break;
    }
}

// Indexes 0–2 are the three signs, passed to pressSign unchanged; typedKey maps "=" to 0, "<" to 1
// and ">" to 2.
void FrmOperativo::PremiSegno(int i)
{
    switch (i) {
    case 0:
    case 1:
    case 2:
        practice_.pressSign(i);
        break;
    case SegnoVerifica:
        practice_.verify();
        break;
    case SegnoAvanti:
        practice_.nextExercise();
        break;
    case SegnoEsco:
        program.unload(this);
        break;
    default:
        break;
    }
}

// Ready for a new answer: every digit is on with focus on 0, and every command is off until
// setRisultato1 shows something other than "?".
void FrmOperativo::PreparaTastierino()
{
    for (int i = 0; i <= 9; ++i)
        Option1[i]->setEnabled(true);
    Option1[0]->setFocus();
    for (int i : {Cancella, Verifica, Avanti, Esco, Mostra})
        Option1[i]->setEnabled(false);
}

// The signs are on and focused and the commands are off; setSegno2 turns Verifica back on once a
// sign is shown.
void FrmOperativo::PreparaTastierinoSegni()
{
    fraTastierinoRidotto->setEnabled(true);
    for (int i = 0; i <= 2; ++i)
        Option5[i]->setEnabled(true);
    for (int i : {SegnoVerifica, SegnoAvanti, SegnoEsco})
        Option5[i]->setEnabled(false);
    Option5[0]->setFocus();
}

void FrmOperativo::SoloAvanti()
{
    // The loop runs from 0 to Verifica (11), so it turns off every digit as well as Cancella and
    // Verifica; only Avanti and Esco stay enabled.
    for (int i = 0; i <= Verifica; ++i)
        Option1[i]->setEnabled(false);
    Option1[Avanti]->setEnabled(true);
    Option1[Esco]->setEnabled(true);
    Option1[Mostra]->setEnabled(false);
}

void FrmOperativo::SoloAvantiSegni()
{
    // Focus moves to Avanti, the only step left besides leaving.
    for (int i : {0, 1, 2, int(SegnoVerifica)})
        Option5[i]->setEnabled(false);
    Option5[SegnoAvanti]->setEnabled(true);
    Option5[SegnoEsco]->setEnabled(true);
    Option5[SegnoAvanti]->setFocus();
}

// Returns true only when the key clicked a button, so the caller can handle any other key itself.
// A key pressed with Ctrl, Alt or Meta is never taken.
bool FrmOperativo::typedKey(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = event->key();
    // The typed text is checked as well as the key code, so a sign counts however the keyboard
    // layout produces it.
    const QString text = event->text();
    // Keys not mapped below leave target null. Enter goes to the Verifica of the keypad that
    // practice_ currently asks for.
    PushOptionButton *target = nullptr;
    // The digits of the main row and of the keypad alike.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        target = Option1[key - Qt::Key_0];
    else if (key == Qt::Key_Equal || text == QLatin1String("="))
        target = Option5[0];
    else if (key == Qt::Key_Less || text == QLatin1String("<"))
        target = Option5[1];
    else if (key == Qt::Key_Greater || text == QLatin1String(">"))
        target = Option5[2];
    else if (key == Qt::Key_Backspace)
        target = Option1[Cancella];
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        target = practice_.asksSign() ? Option5[SegnoVerifica] : Option1[Verifica];
    // A key acts only where its button could be pressed: shown on the keypad in front, enabled.
    if (!target || !target->isVisible() || !target->isEnabled())
        return false;
    // click() performs a full click on the button, with its signals, as a mouse press would.
    target->click();
    return true;
}
