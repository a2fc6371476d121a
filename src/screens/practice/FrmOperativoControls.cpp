// The practice screen's controls, as designed (twips on an 11925 x 8595 client area).

#include "screens/practice/FrmOperativoControls.h"

#include "screens/common/Palette.h"

namespace {

using R = ControlRow;

// The exercise line: numbers, symbols and answer boxes share one row.
constexpr int kLineTop = 240;
constexpr int kLineHeight = 1650;
constexpr int kNumberWidth = 3000;
constexpr int kSymbolWidth = 885;
constexpr int kCorrectionTop = 1860;
constexpr int kCorrectionHeight = 1560;
// The cross-out rectangles sit over the glyphs, not over the whole box.
constexpr int kCrossTop = 440;
constexpr int kCrossHeight = 1250;

// Markers are invisible: the exercise line's labels take their Left.
constexpr ControlRow marker(const char *name, int left, const char *frame)
{
    return {name,  R::Label, left, 60,    150,     120,           "",   8.25,
            false, -1,       -1,   frame, "Arial", align::Centre, false};
}

constexpr ControlRow digit(const char *name, const char *caption, int left, int top)
{
    return {name,    R::Option, left, top,      1110, 690,
            caption, 26.25,     true, rgb::Red, -1,   "fraTastierino"};
}

const ControlRow kRows[] = {
    {"Label1(1)", R::Label, 15, 45, 11670, 480, "", 18, true, rgb::Red, -1, "", "Arial",
     align::MiddleLeft},
    {"Label1(0)", R::Label, 15, 510, 11670, 495, "", 18, true, rgb::Red, -1, "", "Arial",
     align::MiddleLeft},
    {"Label2", R::Label, 15, 990, 11670, 495, "", 18, true, rgb::Red, -1, "", "Arial",
     align::MiddleLeft},

    // Number exercise line: position 0, LblSegno, position 1, LblUguale, position 2.
    {"fraNumero", R::Frame, 396, 1530, 11295, 3510, "", 8.25, false, -1, rgb::LightOrange},
    marker("lblRifer(0)", 105, "fraNumero"),
    marker("lblRifer(1)", 4095, "fraNumero"),
    marker("lblRifer(2)", 8040, "fraNumero"),
    {"LblNumero1", R::Label, 105, kLineTop, kNumberWidth, kLineHeight, "", 72, true, rgb::Navy, -1,
     "fraNumero", "Arial", align::Centre},
    {"LblSegno", R::Label, 3210, kLineTop, kSymbolWidth, kLineHeight, "", 72, true, rgb::Navy, -1,
     "fraNumero", "Arial", align::Centre},
    {"LblNumero2", R::Label, 4095, kLineTop, kNumberWidth, kLineHeight, "", 72, true, rgb::Navy, -1,
     "fraNumero", "Arial", align::Centre},
    {"LblUguale", R::Label, 7110, kLineTop, kSymbolWidth, kLineHeight, "", 72, true, rgb::Navy, -1,
     "fraNumero", "Arial", align::Centre},
    {"lblRisultato1", R::Label, 8040, kLineTop, kNumberWidth, kLineHeight, "?", 72, true,
     rgb::DarkRed, rgb::LightYellow, "fraNumero", "Arial", align::Centre},
    {"lblCorrezione", R::Label, 8040, kCorrectionTop, kNumberWidth, kCorrectionHeight, "", 72, true,
     rgb::Red, -1, "fraNumero", "Arial", align::Centre},
    {"lblLinee", R::Label, 8040 + 700, kCrossTop, 1600, kCrossHeight, "", 8.25, false, -1, -1,
     "fraNumero", "Arial", align::Centre, false},

    // Sign exercise line: numbers at the first, third and fifth place.
    {"fraSegno", R::Frame, 396, 1545, 11295, 3510, "", 8.25, false, -1, rgb::LightOrange},
    marker("lblRif2(0)", 150, "fraSegno"),
    marker("lblRif2(1)", 3210, "fraSegno"),
    marker("lblRif2(2)", 4140, "fraSegno"),
    marker("lblRif2(3)", 7155, "fraSegno"),
    marker("lblRif2(4)", 8190, "fraSegno"),
    {"lblNumero4", R::Label, 210, kLineTop, 2900, kLineHeight, "", 72, true, rgb::Navy, -1,
     "fraSegno", "Arial", align::Centre},
    {"lblUguale2", R::Label, 3210, kLineTop, 900, kLineHeight, "", 72, true, rgb::Navy, -1,
     "fraSegno", "Arial", align::Centre},
    {"lblNumero6", R::Label, 4140, kLineTop, 2900, kLineHeight, "", 72, true, rgb::Navy, -1,
     "fraSegno", "Arial", align::Centre},
    {"lblSegno2", R::Label, 7155, kLineTop, 900, kLineHeight, "?", 72, true, rgb::DarkRed, -1,
     "fraSegno", "Arial", align::Centre},
    {"LblNumero8", R::Label, 8100, kLineTop, 2900, kLineHeight, "", 72, true, rgb::Navy, -1,
     "fraSegno", "Arial", align::Centre},
    {"lblCorrezioneS", R::Label, 7155, kCorrectionTop, 900, kCorrectionHeight, "", 72, true,
     rgb::DarkRed, -1, "fraSegno", "Arial", align::Centre},
    {"lblLineeS", R::Label, 7155, kCrossTop, 900, kCrossHeight, "", 8.25, false, -1, -1, "fraSegno",
     "Arial", align::Centre, false},

    // Wider than designed (4290): "Esatto" in Arial bold 72 needs about 4400 twips.
    {"LblEsito", R::Label, 195, 5070, 4680, 1320, "", 72, true, rgb::Red, -1, "", "Arial",
     Qt::AlignLeft | Qt::AlignTop},
    {"lblRiferimento", R::Label, 5865, 5070, 210, 150, "", 8.25, false, -1, -1, "", "Arial",
     align::Centre, false},

    // The statistics panel, hidden until a click on the background.
    {"fraElaborazione", R::Frame, 45, 6690, 5775, 1530, "", 8.25, false, -1, rgb::LightYellow, "",
     "Arial", align::Centre, false},
    {"lblStatistica(0)", R::Label, 60, 150, 1110, 540, "Operazioni eseguite", 9.75, true, rgb::Navy,
     -1, "fraElaborazione", "Arial", align::Centre},
    {"lblStatistica(1)", R::Label, 1200, 150, 1110, 540, "Risposte esatte ", 9.75, true, rgb::Navy,
     -1, "fraElaborazione", "Arial", align::Centre},
    {"lblStatistica(2)", R::Label, 2340, 150, 1110, 540, "Risposte errate", 9.75, true, rgb::Navy,
     -1, "fraElaborazione", "Arial", align::Centre},
    {"lblStatistica(3)", R::Label, 3480, 150, 1110, 540, "Tempo parziale", 9.75, true, rgb::Navy,
     -1, "fraElaborazione", "Arial", align::Centre},
    {"lblStatistica(4)", R::Label, 4620, 150, 1110, 540, "Tempo totale", 9.75, true, rgb::Navy, -1,
     "fraElaborazione", "Arial", align::Centre},
    {"LblOperazione", R::Label, 60, 780, 1110, 600, "", 20.25, true, rgb::Red, 0xFFFFFF,
     "fraElaborazione", "Arial", align::Centre},
    {"lblRisEsatte", R::Label, 1200, 780, 1110, 600, "", 20.25, true, rgb::Red, 0xFFFFFF,
     "fraElaborazione", "Arial", align::Centre},
    {"lblRisErrate", R::Label, 2340, 780, 1110, 600, "", 20.25, true, rgb::Red, 0xFFFFFF,
     "fraElaborazione", "Arial", align::Centre},
    {"LblTempoParziale", R::Label, 3480, 780, 1110, 600, "", 20.25, true, rgb::Red, 0xFFFFFF,
     "fraElaborazione", "Arial", align::Centre, true, true, "Secondi impiegati per ogni risposta"},
    {"LblTempoTotale", R::Label, 4620, 780, 1110, 600, "", 20.25, true, rgb::Red, 0xFFFFFF,
     "fraElaborazione", "Arial", align::Centre, true, true, "Secondi impiegati per ogni esercizio"},

    {"Label7", R::Label, 3930, 5325, 1950, 375, "si audio", 12, true, rgb::Navy, -1, "", "Arial",
     align::Centre, false},

    // The five panels at the reference spot; the digit keypad is designed in front.
    {"fraAvviso", R::Frame, 5865, 5070, 5712, 3120, "", 8.25, false, -1, rgb::LightOrange},
    {"lblTerminata", R::Label, 150, 150, 5412, 600, "Esercitazione terminata", 20.25, true,
     rgb::Red, -1, "fraAvviso", "Arial", align::Centre},
    {"lblPersi", R::Label, 150, 780, 5412, 540, "Se ricominci, gli esercizi andranno persi", 12,
     true, rgb::Navy, -1, "fraAvviso", "Arial", align::Centre},
    {"Option4(0)", R::Option, 150, 1410, 5412, 750, "VISUALIZZA", 21.75, true, rgb::Red, -1,
     "fraAvviso"},
    {"Option4(1)", R::Option, 150, 2250, 5412, 750, "Ricomincia", 21.75, true, rgb::Red, -1,
     "fraAvviso"},

    {"fraIntervento", R::Frame, 5865, 5070, 5685, 3120, "", 8.25, false, -1, rgb::LightOrange},
    {"lblIntervento", R::Label, 150, 300, 5385, 1050, "Ora intevengo io", 27.75, true, rgb::Red, -1,
     "fraIntervento", "Arial", align::Centre},
    {"optOK", R::Option, 1440, 1620, 2805, 1050, "OK", 36, true, rgb::Red, rgb::Pink,
     "fraIntervento"},

    {"fraAiuto", R::Frame, 5865, 5070, 5625, 3120, "", 8.25, false, -1, rgb::LightOrange},
    {"LblAiuto", R::Label, 172, 120, 5280, 900, "Ti aiuto ?", 36, true, rgb::Red, -1, "fraAiuto",
     "Arial", align::Centre},
    {"Option3(0)", R::Option, 172, 1110, 5280, 870, "No", 26.25, true, rgb::Red, -1, "fraAiuto"},
    {"Option3(1)", R::Option, 172, 2085, 5280, 870, "Sì", 26.25, true, rgb::Red, -1, "fraAiuto"},

    // Sign keypad.
    {"fraTastierinoRidotto", R::Frame, 5865, 5070, 5715, 3120, "", 8.25, false, -1,
     rgb::LightOrange},
    {"Option5(0)", R::Option, 156, 144, 1755, 900, "=", 36, true, rgb::Red, -1,
     "fraTastierinoRidotto"},
    {"Option5(1)", R::Option, 1992, 144, 1755, 900, "<", 36, true, rgb::Red, -1,
     "fraTastierinoRidotto"},
    {"Option5(2)", R::Option, 3795, 144, 1755, 900, ">", 36, true, rgb::Red, -1,
     "fraTastierinoRidotto"},
    {"Option5(3)", R::Option, 156, 1080, 5400, 900, "Verifica", 24, true, rgb::Red, -1,
     "fraTastierinoRidotto"},
    {"Option5(4)", R::Option, 156, 1992, 2700, 900, "Avanti", 22.5, true, rgb::Red, -1,
     "fraTastierinoRidotto"},
    {"Option5(5)", R::Option, 2856, 1992, 2700, 900, "Esco", 22.5, true, rgb::Red, -1,
     "fraTastierinoRidotto"},

    // Digit keypad.
    {"fraTastierino", R::Frame, 5865, 5070, 5715, 3120, "", 8.25, false, -1, rgb::LightOrange},
    digit("Option1(0)", "0", 45, 210),
    digit("Option1(1)", "1", 1170, 210),
    digit("Option1(2)", "2", 2295, 210),
    digit("Option1(3)", "3", 3420, 210),
    digit("Option1(4)", "4", 4545, 210),
    digit("Option1(5)", "5", 45, 930),
    digit("Option1(6)", "6", 1170, 930),
    digit("Option1(7)", "7", 2295, 930),
    digit("Option1(8)", "8", 3420, 930),
    digit("Option1(9)", "9", 4545, 930),
    {"Option1(10)", R::Option, 45, 1665, 2775, 690, "Cancella", 21.75, true, rgb::Red, -1,
     "fraTastierino"},
    {"Option1(11)", R::Option, 2880, 1665, 2775, 690, "Verifica", 21.75, true, rgb::Red, -1,
     "fraTastierino"},
    {"Option1(14)", R::Option, 1536, 2340, 2775, 690, "Mostra", 21.75, true, rgb::Red, -1,
     "fraTastierino", "Arial", align::Centre, false, false},
    {"Option1(12)", R::Option, 45, 2385, 2775, 690, "Avanti", 22.5, true, rgb::Red, -1,
     "fraTastierino", "Arial", align::Centre, true, false},
    {"Option1(13)", R::Option, 2880, 2385, 2775, 690, "Esco", 21.75, true, rgb::Red, -1,
     "fraTastierino", "Arial", align::Centre, true, false},
};

} // namespace

std::span<const ControlRow> frmOperativoControls()
{
    return kRows;
}
