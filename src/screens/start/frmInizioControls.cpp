// The start screen's controls, as designed (twips on an 11910 x 8340 client area).

#include "screens/start/frmInizioControls.h"

#include "core/Choices.h"
#include "screens/common/Palette.h"

namespace {

using R = ControlRow;

// Objective buttons stand two to a row; level buttons one to a row.
constexpr int kObjTop[3] = {360, 1440, 2520};
constexpr int kLevTop[4] = {330, 1140, 1950, 2760};

#define OBJECTIVE(i, row, h, pt)                                                                   \
    R{"Option1(" #i ")",      R::Option, 105,  kObjTop[row],  3585, h,                             \
      kObjectives[i].caption, pt,        true, rgb::DarkBlue, -1,   "Frame1"},                     \
        R                                                                                          \
    {                                                                                              \
        "Label9(" #i ")", R::Label, 3735, kObjTop[row], 240, h, "", 8.25, false, -1,               \
            rgb::LightYellow, "Frame1"                                                             \
    }

#define LEVEL(i)                                                                                   \
    R{"Option2(" #i ")",  R::Option, 105,  kLevTop[i],    3585, 795,                               \
      kLevels[i].caption, 14.25,     true, rgb::DarkBlue, -1,   "Frame2"},                         \
        R                                                                                          \
    {                                                                                              \
        "Label10(" #i ")", R::Label, 3735, kLevTop[i], 240, 795, "", 8.25, false, -1,              \
            rgb::LightYellow, "Frame2"                                                             \
    }

const ControlRow kRows[] = {
    {"fraTitolo", R::Frame, 0, 0, 11745, 1800, "", 8.25, false, -1, rgb::LightYellow},
    {"lblNomeOperazione", R::Label, 150, 90, 11445, 1140, "", 48, true, rgb::Blue, -1, "fraTitolo",
     "Arial", align::Centre},
    {"Label6", R::Label, 150, 1230, 11445, 480, " OPERAZIONI IN  RIGA CON NUMERI INTERI", 18, true,
     rgb::DarkRed, -1, "fraTitolo", "Arial", align::Centre},
    {"Label7", R::Label, 540, 2085, 2490, 480, "Le tue scelte", 18, true, rgb::DarkBlue, -1, "",
     "Arial", align::MiddleLeft},
    {"Label1", R::Label, 3270, 2130, 7875, 495, "Obiettivo", 18, true, rgb::DarkRed, rgb::Yellow,
     "", "Arial", align::MiddleLeft},
    {"Label3", R::Label, 3270, 2580, 7875, 495, "Livello", 18, true, rgb::DarkRed, rgb::Yellow, "",
     "Arial", align::MiddleLeft},
    {"lblCambiaOb", R::Label, 480, 3150, 3645, 435, "Cambia gli obiettivi", 18, true, rgb::DarkBlue,
     rgb::LightYellow, "", "Arial", align::MiddleLeft},
    {"Frame1", R::Frame, 300, 3615, 4050, 3645, "OBIETTIVI", 12, true, rgb::DarkBlue},
    // Objectives 4 to 6 come first, so that the design stacks 1 to 3 on top of them.
    OBJECTIVE(3, 0, 1065, 14.25),
    OBJECTIVE(4, 1, 1050, 13.5),
    OBJECTIVE(5, 2, 1050, 13.5),
    OBJECTIVE(0, 0, 1050, 13.5),
    OBJECTIVE(1, 1, 1050, 13.5),
    OBJECTIVE(2, 2, 1050, 13.5),
    {"Frame2", R::Frame, 4440, 3615, 4050, 3645, "LIVELLI", 12, true, rgb::DarkBlue},
    LEVEL(0),
    LEVEL(1),
    LEVEL(2),
    LEVEL(3),
    {"Frame3", R::Frame, 8595, 3615, 2925, 3660, "OPERATIVITA'", 12, true, rgb::DarkBlue},
    {"Option3(0)", R::Option, 75, 330, 2775, 1500, "Avanti", 14.25, true, rgb::DarkBlue, -1,
     "Frame3"},
    {"Option3(1)", R::Option, 8685, 5565, 2775, 1575, "Esci", 14.25, true, rgb::DarkBlue},
    {"Label5", R::Label, 270, 7440, 11445, 705, "Il nuovo software di Velmaro", 15.75, true,
     rgb::DarkBlue, -1, "", "Arial", align::Centre},
    // The curtains, docked to the left and right edges; the load step widens them.
    {"Picture2", R::Picture, 0, 0, 315, 8340, "", 8.25, false, -1, rgb::Magenta},
    {"Picture1", R::Picture, 11730, 0, 180, 8340, "", 8.25, false, -1, rgb::Magenta},
};

#undef OBJECTIVE
#undef LEVEL

} // namespace

std::span<const ControlRow> frmInizioControls()
{
    return kRows;
}
