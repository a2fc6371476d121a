// The practice screen's controls, as designed (twips on an 11925 x 8595 client area).

#include "screens/practice/FrmOperativo.h"

#include "screens/practice/FrmOperativoControls.h"

#include "screens/common/ClickableLabel.h"
#include "screens/common/LineWidget.h"
#include "screens/common/Palette.h"
#include "screens/common/PushOptionButton.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using R = ControlRow;

// The exercise line: numbers, symbols and answer boxes share one row.
constexpr int kLineTop = 240;
// Every number, symbol and answer-box label in both frames uses kLineTop and kLineHeight, so the
// row spans 240 to 1890 twips from the top of its frame. lblRisultato1 and lblSegno2 share that
// span with the numbers around them, so the answer box lines up with the operands whichever frame
// is in front. Changing the height moves the lower edge of the whole row at once, but not the
// correction or cross rectangles, which have their own constants.
constexpr int kLineHeight = 1650;
// LblNumero1, LblNumero2, lblRisultato1 and lblCorrezione in the number frame all use this width.
// The sign frame writes 2900 directly for its three numbers. In the number frame the three wide
// boxes start at 105, 4095 and 8040, the same Lefts as lblRifer[0..2]. For example, the answer box
// covers 8040 to 11040, which fits inside fraNumero's width of 11295. A wider value pushes the
// answer box past that edge, and the first number into LblSegno at 3210.
constexpr int kNumberWidth = 3000;
// With 885, LblSegno covers 3210 to 4095 and ends exactly where LblNumero2 begins. LblUguale
// covers 7110 to 7995, leaving 45 twips before the answer box at 8040. The sign frame does not use
// this width: lblUguale2 and lblSegno2 there write 900 directly.
constexpr int kSymbolWidth = 885;
// The corrected answer appears under the answer box, in lblCorrezione in the number frame and
// lblCorrezioneS in the sign frame. Each has the same Left and width as the box above it: 8040 and
// 3000 in the number frame, 7155 and 900 in the sign frame. The box therefore sits straight below
// the answer it corrects.
constexpr int kCorrectionTop = 1860;
// From kCorrectionTop 1860, this height puts the bottom edge at 3420. Both fraNumero and fraSegno
// are 3510 tall, so there are 90 twips to spare. Raising the height above 1650, or moving the top
// down, takes the bottom of the correction past the edge of its frame.
constexpr int kCorrectionHeight = 1560;
// The cross-out rectangles sit over the glyphs, not over the whole box.
constexpr int kCrossTop = 440;
// The cross rectangle spans 440 to 1690, which leaves 200 twips of the 240 to 1890 exercise row
// free above and below it. Across the width, lblLinee starts at 8040 + 700 and is 1600 wide, so it
// runs from 8740 to 10340. That leaves 700 twips on each side inside the 3000-wide answer box.
// lblLineeS takes the full 7155 Left and 900 width of lblSegno2, because the sign glyph fills its
// narrow box. Both rows are kept invisible and add only a position and size.
constexpr int kCrossHeight = 1250;

} // namespace

// The rows live in a function-local static array, built once on the first call, so the returned
// span stays valid after the call. The constructor hands it to buildControls, then marks the
// keypad buttons, which requires Option1 and Option5 to be bound by then. A row's index, not its
// place in the list, picks the array slot: Label1 index 1 comes before index 0, and Option1 index
// 14 before 12 and 13. Option1's indices 0 to 14 each appear once, filling all 15 slots, and
// Option5 fills all 6 with 0 to 5. Rows without .bind, such as lblStatistica, lblTerminata and
// LblAiuto, are never stored in a member.
std::span<const ControlRow> FrmOperativo::controlTable()
{
    // Markers (lblRifer, lblRif2) are invisible: the exercise line's labels take their Left.
    // clang-format off
    static const ControlRow rows[] = {
        {.name = "Label1", .index = 1, .bind = bindTo<&FrmOperativo::Label1>, .left = 15, .top = 45,
         .width = 11670, .height = 480, .points = 18, .bold = true, .fore = rgb::Red,
         .align = align::MiddleLeft},
        {.name = "Label1", .index = 0, .bind = bindTo<&FrmOperativo::Label1>, .left = 15,
         .top = 510, .width = 11670, .height = 495, .points = 18, .bold = true, .fore = rgb::Red,
         .align = align::MiddleLeft},
        {.name = "Label2", .bind = bindTo<&FrmOperativo::Label2>, .left = 15, .top = 990,
         .width = 11670, .height = 495, .points = 18, .bold = true, .fore = rgb::Red,
         .align = align::MiddleLeft},

        // Number exercise line: position 0, LblSegno, position 1, LblUguale, position 2.
        {.name = "fraNumero", .bind = bindTo<&FrmOperativo::fraNumero>, .kind = R::Frame,
         .left = 396, .top = 1530, .width = 11295, .height = 3510, .back = rgb::LightOrange},
        {.name = "lblRifer", .index = 0, .bind = bindTo<&FrmOperativo::lblRifer>,
         .parent = "fraNumero", .left = 105, .top = 60, .width = 150, .height = 120,
         .align = align::Centre, .visible = false},
        {.name = "lblRifer", .index = 1, .bind = bindTo<&FrmOperativo::lblRifer>,
         .parent = "fraNumero", .left = 4095, .top = 60, .width = 150, .height = 120,
         .align = align::Centre, .visible = false},
        {.name = "lblRifer", .index = 2, .bind = bindTo<&FrmOperativo::lblRifer>,
         .parent = "fraNumero", .left = 8040, .top = 60, .width = 150, .height = 120,
         .align = align::Centre, .visible = false},
        {.name = "LblNumero1", .bind = bindTo<&FrmOperativo::LblNumero1>, .parent = "fraNumero",
         .left = 105, .top = kLineTop, .width = kNumberWidth, .height = kLineHeight, .points = 72,
         .bold = true, .fore = rgb::Navy, .align = align::Centre},
        {.name = "LblSegno", .bind = bindTo<&FrmOperativo::LblSegno>, .parent = "fraNumero",
         .left = 3210, .top = kLineTop, .width = kSymbolWidth, .height = kLineHeight, .points = 72,
         .bold = true, .fore = rgb::Navy, .align = align::Centre},
        {.name = "LblNumero2", .bind = bindTo<&FrmOperativo::LblNumero2>, .parent = "fraNumero",
         .left = 4095, .top = kLineTop, .width = kNumberWidth, .height = kLineHeight, .points = 72,
         .bold = true, .fore = rgb::Navy, .align = align::Centre},
        {.name = "LblUguale", .bind = bindTo<&FrmOperativo::LblUguale>, .parent = "fraNumero",
         .left = 7110, .top = kLineTop, .width = kSymbolWidth, .height = kLineHeight, .points = 72,
         .bold = true, .fore = rgb::Navy, .align = align::Centre},
        {.name = "lblRisultato1", .bind = bindTo<&FrmOperativo::lblRisultato1>,
         .parent = "fraNumero", .left = 8040, .top = kLineTop, .width = kNumberWidth,
         .height = kLineHeight, .caption = "?", .points = 72, .bold = true, .fore = rgb::DarkRed,
         .back = rgb::LightYellow, .align = align::Centre},
        {.name = "lblCorrezione", .bind = bindTo<&FrmOperativo::lblCorrezione>,
         .parent = "fraNumero", .left = 8040, .top = kCorrectionTop, .width = kNumberWidth,
         .height = kCorrectionHeight, .points = 72, .bold = true, .fore = rgb::Red,
         .align = align::Centre},
        {.name = "lblLinee", .bind = bindTo<&FrmOperativo::lblLinee>, .parent = "fraNumero",
         .left = 8040 + 700, .top = kCrossTop, .width = 1600, .height = kCrossHeight,
         .align = align::Centre, .visible = false},

        // Sign exercise line: numbers at the first, third and fifth place.
        {.name = "fraSegno", .bind = bindTo<&FrmOperativo::fraSegno>, .kind = R::Frame, .left = 396,
         .top = 1545, .width = 11295, .height = 3510, .back = rgb::LightOrange},
        {.name = "lblRif2", .index = 0, .bind = bindTo<&FrmOperativo::lblRif2>,
         .parent = "fraSegno", .left = 150, .top = 60, .width = 150, .height = 120,
         .align = align::Centre, .visible = false},
        {.name = "lblRif2", .index = 1, .bind = bindTo<&FrmOperativo::lblRif2>,
         .parent = "fraSegno", .left = 3210, .top = 60, .width = 150, .height = 120,
         .align = align::Centre, .visible = false},
        {.name = "lblRif2", .index = 2, .bind = bindTo<&FrmOperativo::lblRif2>,
         .parent = "fraSegno", .left = 4140, .top = 60, .width = 150, .height = 120,
         .align = align::Centre, .visible = false},
        {.name = "lblRif2", .index = 3, .bind = bindTo<&FrmOperativo::lblRif2>,
         .parent = "fraSegno", .left = 7155, .top = 60, .width = 150, .height = 120,
         .align = align::Centre, .visible = false},
        {.name = "lblRif2", .index = 4, .bind = bindTo<&FrmOperativo::lblRif2>,
         .parent = "fraSegno", .left = 8190, .top = 60, .width = 150, .height = 120,
         .align = align::Centre, .visible = false},
        {.name = "lblNumero4", .bind = bindTo<&FrmOperativo::lblNumero4>, .parent = "fraSegno",
         .left = 210, .top = kLineTop, .width = 2900, .height = kLineHeight, .points = 72,
         .bold = true, .fore = rgb::Navy, .align = align::Centre},
        {.name = "lblUguale2", .bind = bindTo<&FrmOperativo::lblUguale2>, .parent = "fraSegno",
         .left = 3210, .top = kLineTop, .width = 900, .height = kLineHeight, .points = 72,
         .bold = true, .fore = rgb::Navy, .align = align::Centre},
        {.name = "lblNumero6", .bind = bindTo<&FrmOperativo::lblNumero6>, .parent = "fraSegno",
         .left = 4140, .top = kLineTop, .width = 2900, .height = kLineHeight, .points = 72,
         .bold = true, .fore = rgb::Navy, .align = align::Centre},
        {.name = "lblSegno2", .bind = bindTo<&FrmOperativo::lblSegno2>, .parent = "fraSegno",
         .left = 7155, .top = kLineTop, .width = 900, .height = kLineHeight, .caption = "?",
         .points = 72, .bold = true, .fore = rgb::DarkRed, .align = align::Centre},
        {.name = "LblNumero8", .bind = bindTo<&FrmOperativo::LblNumero8>, .parent = "fraSegno",
         .left = 8100, .top = kLineTop, .width = 2900, .height = kLineHeight, .points = 72,
         .bold = true, .fore = rgb::Navy, .align = align::Centre},
        {.name = "lblCorrezioneS", .bind = bindTo<&FrmOperativo::lblCorrezioneS>,
         .parent = "fraSegno", .left = 7155, .top = kCorrectionTop, .width = 900,
         .height = kCorrectionHeight, .points = 72, .bold = true, .fore = rgb::DarkRed,
         .align = align::Centre},
        {.name = "lblLineeS", .bind = bindTo<&FrmOperativo::lblLineeS>, .parent = "fraSegno",
         .left = 7155, .top = kCrossTop, .width = 900, .height = kCrossHeight,
         .align = align::Centre, .visible = false},

        // Wider than designed (4290): "Esatto" in Arial bold 72 needs about 4400 twips.
        {.name = "LblEsito", .bind = bindTo<&FrmOperativo::LblEsito>, .kind = R::ClickLabel,
         .left = 195, .top = 5070, .width = 4680, .height = 1320, .points = 72, .bold = true,
         .fore = rgb::Red},
        {.name = "lblRiferimento", .bind = bindTo<&FrmOperativo::lblRiferimento>, .left = 5865,
         .top = 5070, .width = 210, .height = 150, .align = align::Centre, .visible = false},

        // The statistics panel, hidden until a click on the background.
        {.name = "fraElaborazione", .bind = bindTo<&FrmOperativo::fraElaborazione>,
         .kind = R::Frame, .left = 45, .top = 6690, .width = 5775, .height = 1530,
         .back = rgb::LightYellow, .align = align::Centre, .visible = false},
        {.name = "lblStatistica", .index = 0, .parent = "fraElaborazione", .left = 60, .top = 150,
         .width = 1110, .height = 540, .caption = "Operazioni eseguite", .points = 9.75,
         .bold = true, .fore = rgb::Navy, .align = align::Centre},
        {.name = "lblStatistica", .index = 1, .parent = "fraElaborazione", .left = 1200, .top = 150,
         .width = 1110, .height = 540, .caption = "Risposte esatte ", .points = 9.75, .bold = true,
         .fore = rgb::Navy, .align = align::Centre},
        {.name = "lblStatistica", .index = 2, .parent = "fraElaborazione", .left = 2340, .top = 150,
         .width = 1110, .height = 540, .caption = "Risposte errate", .points = 9.75, .bold = true,
         .fore = rgb::Navy, .align = align::Centre},
        {.name = "lblStatistica", .index = 3, .parent = "fraElaborazione", .left = 3480, .top = 150,
         .width = 1110, .height = 540, .caption = "Tempo parziale", .points = 9.75, .bold = true,
         .fore = rgb::Navy, .align = align::Centre},
        {.name = "lblStatistica", .index = 4, .parent = "fraElaborazione", .left = 4620, .top = 150,
         .width = 1110, .height = 540, .caption = "Tempo totale", .points = 9.75, .bold = true,
         .fore = rgb::Navy, .align = align::Centre},
        {.name = "LblOperazione", .bind = bindTo<&FrmOperativo::LblOperazione>,
         .parent = "fraElaborazione", .left = 60, .top = 780, .width = 1110, .height = 600,
         .points = 20.25, .bold = true, .fore = rgb::Red, .back = rgb::White, .align = align::Centre},
        {.name = "lblRisEsatte", .bind = bindTo<&FrmOperativo::lblRisEsatte>,
         .parent = "fraElaborazione", .left = 1200, .top = 780, .width = 1110, .height = 600,
         .points = 20.25, .bold = true, .fore = rgb::Red, .back = rgb::White, .align = align::Centre},
        {.name = "lblRisErrate", .bind = bindTo<&FrmOperativo::lblRisErrate>,
         .parent = "fraElaborazione", .left = 2340, .top = 780, .width = 1110, .height = 600,
         .points = 20.25, .bold = true, .fore = rgb::Red, .back = rgb::White, .align = align::Centre},
        {.name = "LblTempoParziale", .bind = bindTo<&FrmOperativo::LblTempoParziale>,
         .parent = "fraElaborazione", .left = 3480, .top = 780, .width = 1110, .height = 600,
         .points = 20.25, .bold = true, .fore = rgb::Red, .back = rgb::White, .align = align::Centre,
         .tooltip = "Secondi impiegati per ogni risposta"},
        {.name = "LblTempoTotale", .bind = bindTo<&FrmOperativo::LblTempoTotale>,
         .parent = "fraElaborazione", .left = 4620, .top = 780, .width = 1110, .height = 600,
         .points = 20.25, .bold = true, .fore = rgb::Red, .back = rgb::White, .align = align::Centre,
         .tooltip = "Secondi impiegati per ogni esercizio"},

        {.name = "Label7", .bind = bindTo<&FrmOperativo::Label7>, .kind = R::ClickLabel,
         .left = 3930, .top = 5325, .width = 1950, .height = 375, .caption = "si audio",
         .points = 12, .bold = true, .fore = rgb::Navy, .align = align::Centre},

        // The five panels at the reference spot; the digit keypad is designed in front.
        {.name = "fraAvviso", .bind = bindTo<&FrmOperativo::fraAvviso>, .kind = R::Frame,
         .left = 5865, .top = 5070, .width = 5712, .height = 3120, .back = rgb::LightOrange},
        {.name = "lblTerminata", .parent = "fraAvviso", .left = 150, .top = 150, .width = 5412,
         .height = 600, .caption = "Esercitazione terminata", .points = 20.25, .bold = true,
         .fore = rgb::Red, .align = align::Centre},
        {.name = "lblPersi", .parent = "fraAvviso", .left = 150, .top = 780, .width = 5412,
         .height = 540, .caption = "Se ricominci, gli esercizi andranno persi", .points = 12,
         .bold = true, .fore = rgb::Navy, .align = align::Centre},
        {.name = "Option4", .index = 0, .bind = bindTo<&FrmOperativo::Option4>, .kind = R::Option,
         .parent = "fraAvviso", .left = 150, .top = 1410, .width = 5412, .height = 750,
         .caption = "VISUALIZZA", .points = 21.75, .bold = true, .fore = rgb::Red},
        {.name = "Option4", .index = 1, .bind = bindTo<&FrmOperativo::Option4>, .kind = R::Option,
         .parent = "fraAvviso", .left = 150, .top = 2250, .width = 5412, .height = 750,
         .caption = "Ricomincia", .points = 21.75, .bold = true, .fore = rgb::Red},

        {.name = "fraIntervento", .bind = bindTo<&FrmOperativo::fraIntervento>, .kind = R::Frame,
         .left = 5865, .top = 5070, .width = 5685, .height = 3120, .back = rgb::LightOrange},
        {.name = "lblIntervento", .parent = "fraIntervento", .left = 150, .top = 300, .width = 5385,
         .height = 1050, .caption = "Ora intevengo io", .points = 27.75, .bold = true,
         .fore = rgb::Red, .align = align::Centre},
        {.name = "optOK", .bind = bindTo<&FrmOperativo::optOK>, .kind = R::Option,
         .parent = "fraIntervento", .left = 1440, .top = 1620, .width = 2805, .height = 1050,
         .caption = "OK", .points = 36, .bold = true, .fore = rgb::Red, .back = rgb::Pink},

        {.name = "fraAiuto", .bind = bindTo<&FrmOperativo::fraAiuto>, .kind = R::Frame,
         .left = 5865, .top = 5070, .width = 5625, .height = 3120, .back = rgb::LightOrange},
        {.name = "LblAiuto", .parent = "fraAiuto", .left = 172, .top = 120, .width = 5280,
         .height = 900, .caption = "Ti aiuto ?", .points = 36, .bold = true, .fore = rgb::Red,
         .align = align::Centre},
        {.name = "Option3", .index = 0, .bind = bindTo<&FrmOperativo::Option3>, .kind = R::Option,
         .parent = "fraAiuto", .left = 172, .top = 1110, .width = 5280, .height = 870,
         .caption = "No", .points = 26.25, .bold = true, .fore = rgb::Red},
        {.name = "Option3", .index = 1, .bind = bindTo<&FrmOperativo::Option3>, .kind = R::Option,
         .parent = "fraAiuto", .left = 172, .top = 2085, .width = 5280, .height = 870,
         .caption = "Sì", .points = 26.25, .bold = true, .fore = rgb::Red},

        // Sign keypad.
        {.name = "fraTastierinoRidotto", .bind = bindTo<&FrmOperativo::fraTastierinoRidotto>,
         .kind = R::Frame, .left = 5865, .top = 5070, .width = 5715, .height = 3120,
         .back = rgb::LightOrange},
        {.name = "Option5", .index = 0, .bind = bindTo<&FrmOperativo::Option5>, .kind = R::Option,
         .parent = "fraTastierinoRidotto", .left = 156, .top = 144, .width = 1755, .height = 900,
         .caption = "=", .points = 36, .bold = true, .fore = rgb::Red},
        {.name = "Option5", .index = 1, .bind = bindTo<&FrmOperativo::Option5>, .kind = R::Option,
         .parent = "fraTastierinoRidotto", .left = 1992, .top = 144, .width = 1755, .height = 900,
         .caption = "<", .points = 36, .bold = true, .fore = rgb::Red},
        {.name = "Option5", .index = 2, .bind = bindTo<&FrmOperativo::Option5>, .kind = R::Option,
         .parent = "fraTastierinoRidotto", .left = 3795, .top = 144, .width = 1755, .height = 900,
         .caption = ">", .points = 36, .bold = true, .fore = rgb::Red},
        {.name = "Option5", .index = 3, .bind = bindTo<&FrmOperativo::Option5>, .kind = R::Option,
         .parent = "fraTastierinoRidotto", .left = 156, .top = 1080, .width = 5400, .height = 900,
         .caption = "Verifica", .points = 24, .bold = true, .fore = rgb::Red},
        {.name = "Option5", .index = 4, .bind = bindTo<&FrmOperativo::Option5>, .kind = R::Option,
         .parent = "fraTastierinoRidotto", .left = 156, .top = 1992, .width = 2700, .height = 900,
         .caption = "Avanti", .points = 22.5, .bold = true, .fore = rgb::Red},
        {.name = "Option5", .index = 5, .bind = bindTo<&FrmOperativo::Option5>, .kind = R::Option,
         .parent = "fraTastierinoRidotto", .left = 2856, .top = 1992, .width = 2700, .height = 900,
         .caption = "Esco", .points = 22.5, .bold = true, .fore = rgb::Red},

        // Digit keypad.
        {.name = "fraTastierino", .bind = bindTo<&FrmOperativo::fraTastierino>, .kind = R::Frame,
         .left = 5865, .top = 5070, .width = 5715, .height = 3120, .back = rgb::LightOrange},
        {.name = "Option1", .index = 0, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 45, .top = 210, .width = 1110, .height = 690,
         .caption = "0", .points = 26.25, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 1, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 1170, .top = 210, .width = 1110, .height = 690,
         .caption = "1", .points = 26.25, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 2, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 2295, .top = 210, .width = 1110, .height = 690,
         .caption = "2", .points = 26.25, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 3, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 3420, .top = 210, .width = 1110, .height = 690,
         .caption = "3", .points = 26.25, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 4, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 4545, .top = 210, .width = 1110, .height = 690,
         .caption = "4", .points = 26.25, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 5, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 45, .top = 930, .width = 1110, .height = 690,
         .caption = "5", .points = 26.25, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 6, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 1170, .top = 930, .width = 1110, .height = 690,
         .caption = "6", .points = 26.25, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 7, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 2295, .top = 930, .width = 1110, .height = 690,
         .caption = "7", .points = 26.25, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 8, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 3420, .top = 930, .width = 1110, .height = 690,
         .caption = "8", .points = 26.25, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 9, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 4545, .top = 930, .width = 1110, .height = 690,
         .caption = "9", .points = 26.25, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 10, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 45, .top = 1665, .width = 2775, .height = 690,
         .caption = "Cancella", .points = 21.75, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 11, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 2880, .top = 1665, .width = 2775, .height = 690,
         .caption = "Verifica", .points = 21.75, .bold = true, .fore = rgb::Red},
        {.name = "Option1", .index = 14, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 1536, .top = 2340, .width = 2775, .height = 690,
         .caption = "Mostra", .points = 21.75, .bold = true, .fore = rgb::Red,
         .align = align::Centre, .visible = false, .enabled = false},
        {.name = "Option1", .index = 12, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 45, .top = 2385, .width = 2775, .height = 690,
         .caption = "Avanti", .points = 22.5, .bold = true, .fore = rgb::Red,
         .align = align::Centre, .enabled = false},
        {.name = "Option1", .index = 13, .bind = bindTo<&FrmOperativo::Option1>, .kind = R::Option,
         .parent = "fraTastierino", .left = 2880, .top = 2385, .width = 2775, .height = 690,
         .caption = "Esco", .points = 21.75, .bold = true, .fore = rgb::Red, .align = align::Centre,
         .enabled = false},
    };
    // clang-format on
    return rows;
}
