// The printout screen's controls, as designed (twips on an 11940 x 8595 client area).

#include "screens/results/FrmStampaEsercizioControls.h"

#include "screens/common/Palette.h"

#include <QByteArray>

#include <array>
#include <vector>

namespace {

constexpr const char *kCourier = "Courier";
constexpr double kFormPoints = 9.75;

using R = ControlRow;

std::vector<ControlRow> buildRows()
{
    // Object names must outlive the rows.
    static std::array<QByteArray, kShownLines + 1> names;
    std::vector<ControlRow> rows{
        {"Label5", R::Label, 0, 45, 11940, 360, "E S E R C I Z I   E S E G U I T I ", kFormPoints,
         true, -1, rgb::Yellow, "", kCourier, Qt::AlignCenter},
    };
    // Three columns of ten; the third is narrower and its rows further apart.
    for (int i = 1; i <= kShownLines; ++i) {
        names[i] = "LblOp(" + QByteArray::number(i) + ")";
        const int column = (i - 1) / 10;
        const int row = (i - 1) % 10;
        const int left = column == 0 ? 45 : column == 1 ? 5505 : 10350;
        const int top = 450 + (column < 2 ? 615 : 660) * row;
        const int width = column < 2 ? 5145 : 1440;
        rows.push_back({names[i].constData(), R::Label, left, top, width, 600, "", kFormPoints,
                        false, -1, rgb::Yellow, "", kCourier});
    }
    const std::vector<ControlRow> rest{
        {"Frame1", R::Frame, 72, 7305, 11688, 825, "", kFormPoints, false, -1, rgb::Yellow, "",
         kCourier},
        {"Option1(0)", R::Option, 144, 45, 2796, 720, "E S C I", kFormPoints, true, -1, -1,
         "Frame1", kCourier},
        {"Option1(1)", R::Option, 3048, 45, 2796, 720, "SCRIVI IL NOME", kFormPoints, true, -1, -1,
         "Frame1", kCourier},
        {"Option1(2)", R::Option, 5928, 45, 2796, 720, "STAMPA", kFormPoints, true, -1, -1,
         "Frame1", kCourier},
        {"Option1(3)", R::Option, 8832, 45, 2796, 720, "ATTESTATO", kFormPoints, true, -1, -1,
         "Frame1", kCourier},
        // The name panel, centred on the design client area; it opens centred on the screen.
        {"fraNome", R::Frame, 2610, 2047, 6720, 4500, "", kFormPoints, false, -1, rgb::Lilac, "",
         kCourier, Qt::AlignLeft | Qt::AlignTop, false},
        {"Label6", R::Label, 720, 195, 4950, 465, "   IMMETTI   IL  TUO  NOME", 14.25, true,
         rgb::DarkRed, -1, "fraNome"},
        {"txtNome", R::TextBox, 225, 885, 5940, 690, "", 21.75, true, rgb::DarkRed, rgb::Lilac,
         "fraNome", "Arial", Qt::AlignLeft | Qt::AlignTop, true, true, "", 15},
        {"Label4", R::Label, 285, 1740, 5925, 630,
         "Il nome viene troncato automaticamente alla 15a lettera", 12, false, -1, -1, "fraNome",
         kCourier},
        {"Label9", R::Label, 270, 2400, 5925, 450, "Presta attenzione all'ortografia", 12, false,
         -1, -1, "fraNome", kCourier},
        {"cmdAvanti", R::Command, 1980, 3120, 2700, 930, "AVANTI", kFormPoints, false, -1, 0xFF80FF,
         "fraNome", kCourier},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

} // namespace

std::span<const ControlRow> frmStampaEsercizioControls()
{
    static const std::vector<ControlRow> rows = buildRows();
    return rows;
}
