// The fixed-text screens, one page of data each: form name, caption, design size, colour and
// controls.

#include "screens/info/InfoScreen.h"

#include "screens/common/Palette.h"

#include <array>

namespace {

// How the pupil gives answers: keyboard, mouse, manual scanning.
namespace frmIstruzioni {

// Design size of the instructions page. The close button, at 6780 with a height of 500, ends at
// 7280, inside the 7500 height. Its left, 2227, is (7335 − 2880) / 2 rounded down.
constexpr double kWidth = 7335;
constexpr double kHeight = 7500;

// One label of the column; the odd ones are the red headings. The heights leave room for every
// line of the text, the empty ones at its end included, which space the column.
ControlRow item(int index, int top, int height, const char *text)
{
    // Every item has the name Label1 and the group help and is told apart by index. Even indices
    // pass -1 as the colour instead of a palette value.
    return {.name = "Label1",
            .index = index,
            .group = "help",
            .left = 252,
            .top = top,
            .width = 6828,
            .height = height,
            .caption = text,
            .points = 9.75,
            .bold = true,
            .fore = index % 2 ? rgb::Red : -1};
}

std::span<const ControlRow> rows()
{
    // Each top is the previous top plus its height, so the items follow with no gap: 240 + 900 =
    // 1140, 1140 + 450 = 1590, and so on up to 6090. Heights are 225 per line, with the line count
    // being the number of newlines plus one. For example, item 2 has six newlines, so 7 × 225 =
    // 1575. The last item has no newline and gets 480.
    static const ControlRow rows[] = {
        item(0, 240, 900,
             " OPERAZIONI\n Per conoscere le istruzioni clicca sul menu OPERAZIONI\n\n"),
        item(1, 1140, 450, " IMMISSIONE DATI.\n"),
        item(2, 1590, 1575,
             " I dati possono essere immessi con: \n - la tastiera ed il tastierino\n - il mouse\n"
             " - la scansione manuale\n\n\n"),
        item(3, 3165, 450, " PER UTILIZZARE LA TASTIERA ED IL TASTIERINO\n"),
        item(4, 3615, 900,
             " Premere il numero ordinale del pulsante.\n Oltre il numero 9 premere la lettera "
             "iniziale dei pulsanti.\n\n"),
        item(5, 4515, 450, " PER UTILIZZARE  IL MOUSE \n"),
        item(6, 4965, 675, " Cliccare con il pulsante sinistro.\n\n"),
        item(7, 5640, 450, " PER UTILIZZARE LA SCANSIONE MANUALE \n"),
        item(8, 6090, 480, " Premere la BARRA-SPAZIO per scegliere, premere INVIO per confermare."),
        ClosableScreen::closeButton(2227, 6780, 2880, 500),
    };
    // The span points into a function-local static array, so it stays valid after the call and the
    // rows are built only once.
    return rows;
}

} // namespace frmIstruzioni

// Help on changing the operation and the way exercises are shown.
namespace frmOperazioni {

// The label's 420 left and 7995 width leave 420 on each side of the 8835 width.
constexpr double kWidth = 8835;
constexpr double kHeight = 5900;

std::span<const ControlRow> rows()
{
    // A single label holds the whole text, split by newlines. It ends at 240 + 4710 = 4950, above
    // the close button at 5160, whose left, 2977, is (8835 − 2880) / 2 rounded down.
    static const ControlRow rows[] = {
        {.name = "Label1",
         .left = 420,
         .top = 240,
         .width = 7995,
         .height = 4710,
         .caption = ">Per cambiare operazione cliccca sul nome \n"
                    "   nell'etichetta azzurra.\n"
                    "\n"
                    ">Per cambiare la modalità di presentazione clicca\n"
                    "   sul numero 1 o 2  nell'etichetta azzurra.\n"
                    "\n"
                    ">Nelle operazioni di -TIPO 1- \n"
                    "   il risultato è sempre presentato a destra \n"
                    "   il risultato da calcolare è uno qualsiasi dei tre termini\n"
                    "\n"
                    ">Nelle operazioni di -TIPO 2- \n"
                    "   il risultato è presentato sia a destra che a sinistra \n"
                    "   il risultato da calcolare è uno dei tre termini o uno dei due segni.\n"
                    "  \n"
                    " ",
         .points = 12,
         .bold = true},
        ClosableScreen::closeButton(2977, 5160, 2880, 500),
    };
    return rows;
}

} // namespace frmOperazioni

// Examples of the two ways an exercise is shown.
namespace frmEsempi {

// The widest page. Three example columns, 2700 wide and starting every 3000 from 2160, end at
// 10860.
constexpr double kWidth = 12000;
constexpr double kHeight = 6600;
// Every text on this page is one row of this height. The tables step tops by 540 (840, 1380,
// 1920), leaving 40 between rows.
constexpr int kRowHeight = 500;

ControlRow text(int index, int left, int top, int width, const char *caption, int colour)
{
    // Every text shares the name Label1 and the group examples, and is told apart by index. Font
    // size and row height are fixed here, so the callers give only position, text and colour.
    return {.name = "Label1",
            .index = index,
            .group = "examples",
            .left = left,
            .top = top,
            .width = width,
            .height = kRowHeight,
            .caption = caption,
            .points = 19.5,
            .bold = true,
            .fore = colour};
}
ControlRow heading(int index, int top, const char *caption)
{
    // Spans 375 to 11625, leaving equal margins of 375 in the 12000 width.
    return text(index, 375, top, 11250, caption, rgb::DarkBlue);
}
// The red mark at the left of a row of examples.
ControlRow mark(int index, int top, const char *caption)
{
    // Ends at 480 + 1200 = 1680, before the first example column at 2160.
    return text(index, 480, top, 1200, caption, rgb::Red);
}
ControlRow example(int index, int column, int top, const char *caption)
{
    // Columns 0, 1 and 2 start at 2160, 5160 and 8160, leaving 300 between one example's end and
    // the next.
    return text(index, 2160 + column * 3000, top, 2700, caption, rgb::DarkBlue);
}

std::span<const ControlRow> rows()
{
    // Indices run 0 to 20 in table order. The two rows at 4860 have no mark and continue the row
    // above on a second line. The close button's left, 4560, is (12000 − 2880) / 2.
    static const ControlRow rows[] = {
        heading(0, 240, "OPERAZIONI   DI   TIPO   1: segno di  = sempre a destra"),
        mark(1, 840, "osa 1"),
        example(2, 0, 840, "3 + 6 = ?"),
        mark(3, 1380, "osa 2"),
        example(4, 0, 1380, "3 + ? = 9"),
        mark(5, 1920, "osa 3"),
        example(6, 0, 1920, "? + 6 = 9"),
        heading(7, 2640, "OPERAZIONI    DI   TIPO   2: segno di = a destra o a sinistra"),
        mark(8, 3240, "osa 1"),
        example(9, 0, 3240, "3 + 6 = ?"),
        example(10, 1, 3240, "3 + ? = 9"),
        example(11, 2, 3240, "? + 6 = 9"),
        mark(12, 3780, "osa 2"),
        example(13, 0, 3780, "? = 3 + 6"),
        example(14, 1, 3780, "9 = ? + 6"),
        example(15, 2, 3780, "9 = 3 + ?"),
        mark(16, 4320, "osa 3"),
        example(17, 0, 4320, "3 + 6 ? 9"),
        example(18, 1, 4320, "3 + 6 ? 11"),
        example(19, 0, 4860, "9 ?  3 + 6"),
        example(20, 1, 4860, "11 ? 3 + 6"),
        ClosableScreen::closeButton(4560, 5640, 2880, 600),
    };
    return rows;
}

} // namespace frmEsempi

// The about screen: the author's site and address, the version.
namespace frmAutore {

// Design size of the about page. The close button's left, 2460, is (7800 − 2880) / 2.
constexpr double kWidth = 7800;
constexpr double kHeight = 4200;

ControlRow line(const char *name, int left, int top, int width, const char *caption, int colour)
{
    // Every line has the same height, 360, size 12 and bold; only name, position, text and colour
    // vary.
    return {.name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = 360,
            .caption = caption,
            .points = 12,
            .bold = true,
            .fore = colour};
}

std::span<const ControlRow> rows()
{
    // Right edges line up at 7560: Label8 at 5280 + 2280, the value labels at 2640 + 4920, and the
    // empty lines at 360 + 7200. Label8 is right-aligned, so its text ends at that edge.
    static const ControlRow rows[] = {
        {.name = "Label8",
         .left = 5280,
         .top = 120,
         .width = 2280,
         .height = 360,
         .caption = "Ver.1.0.3",
         .points = 12,
         .bold = true,
         .fore = rgb::Navy,
         .align = Qt::AlignRight | Qt::AlignTop},
        line("Label1", 360, 720, 2280, "Sito dell'autore:", rgb::Navy),
        line("Label2", 2640, 720, 4920, "https://www.example.org/operazioni", rgb::DarkBlue),
        line("Label3", 360, 1200, 2280, "Email:", rgb::Navy),
        line("Label4", 2640, 1200, 4920, "operazioni@example.org", rgb::DarkBlue),
        // Room for presenting another program of the author: left empty.
        line("Label5", 360, 1920, 7200, "", rgb::DarkRed),
        line("Label6", 360, 2280, 7200, "", rgb::DarkBlue),
        line("Label7", 360, 2640, 7200, "", rgb::DarkBlue),
        ClosableScreen::closeButton(2460, 3360, 2880, 500),
    };
    return rows;
}

} // namespace frmAutore

// What the worksheet section proposes, with examples.
namespace frmInformazioni {

// Design size of the worksheet information page. The close button's left, 2145, is (7170 − 2880) /
// 2.
constexpr double kWidth = 7170;
constexpr double kHeight = 5900;

std::span<const ControlRow> rows()
{
    // The text label ends at 240 + 4716 = 4956, above the close button at 5160.
    static const ControlRow rows[] = {
        {.name = "Label1",
         .left = 420,
         .top = 240,
         .width = 6324,
         .height = 4716,
         .caption = " > Vengono proposte operazioni scritte in linea\n"
                    "     generalmente di due termini \n"
                    "\n"
                    " > Le operazion i di tipo .1 presentano il segno di  = \n"
                    "     scritto sempre a destra \n"
                    "\n"
                    " > Viene richiesto di calcolcare uno dei tre numeri:\n"
                    "     il risultato\n"
                    "     il primo termine\n"
                    "     il secondo termine \n"
                    "\n"
                    " > ESEMPI       ? + 12 = 19       8 + ? = 17       12 + 14 = ?",
         .points = 12,
         .bold = true,
         .fore = rgb::Navy},
        ClosableScreen::closeButton(2145, 5160, 2880, 500),
    };
    return rows;
}

} // namespace frmInformazioni

// Instructions of the worksheet section.
namespace frmIstruzioni2 {

// Design size of the worksheet instructions. The close button's left, 3180, is (9240 − 2880) / 2.
constexpr double kWidth = 9240;
constexpr double kHeight = 5400;

std::span<const ControlRow> rows()
{
    // The label spans 420 to 8820, leaving 420 on each side, and ends at 4440, above the close
    // button at 4620.
    static const ControlRow rows[] = {
        // Two items run on into the phrase after them, on the same line.
        {.name = "Label1",
         .left = 420,
         .top = 240,
         .width = 8400,
         .height = 4200,
         .caption = " Il programma è finalizzato alla stampa di schede \n"
                    " per una proposta collettiva\n"
                    "\n"
                    " La scheda può essere:\n"
                    " > generata automaticamente    cliccando sui segni di operazione\n"
                    " > generata esercizio per esercizio    cliccando sui segni di operazione\n"
                    " > inserita manualmente digitando i numeri \n"
                    "\n"
                    " La scheda generata automaticamente può,\n"
                    "ovviamente, essere modificata\n"
                    "\n"
                    "La scheda può essere salvata\n"
                    "Per ricaricare la scheda salvata, occorre prima selezionarla\n",
         .points = 12,
         .bold = true},
        ClosableScreen::closeButton(3180, 4620, 2880, 500),
    };
    return rows;
}

} // namespace frmIstruzioni2

// The notice that the program is not set up.
namespace frmNonFunziona {

// Design size of the notice. The close button's left, 2760, is (8400 − 2880) / 2.
constexpr double kWidth = 8400;
constexpr double kHeight = 2700;

std::span<const ControlRow> rows()
{
    // Both labels span 240 to 8160, with equal margins in the 8400 width, so centred text is also
    // centred on the form. The second label starts 600 below the first.
    static const ControlRow rows[] = {
        {.name = "Label1",
         .left = 240,
         .top = 360,
         .width = 7920,
         .height = 450,
         .caption = "IL PROGRAMMA NON E' CORRETTAMENTE IMPOSTATO",
         .points = 14,
         .bold = true,
         .fore = rgb::DarkRed,
         .align = align::Centre},
        {.name = "Label2",
         .left = 240,
         .top = 960,
         .width = 7920,
         .height = 450,
         .caption = "CLIC DOPPIO SU  \"OPERAZIONI\"",
         .points = 14,
         .bold = true,
         .fore = rgb::DarkBlue,
         .align = align::Centre},
        ClosableScreen::closeButton(2760, 1800, 2880, 500),
    };
    return rows;
}

} // namespace frmNonFunziona

} // namespace

// The seven pages are built once, on the first call, from the rows() spans. A linear search
// returns a copy of the matching Page, whose span still points into the static rows, so the copy
// stays usable. Any other id gives nullopt.
std::optional<InfoScreen::Page> InfoScreen::page(ScreenId id)
{
    // Three pages leave out the Look's colour; the others give a background from rgb. Three pages
    // share the caption ISTRUZIONI but keep distinct form names.
    static const std::array<Page, 7> pages{{
        {ScreenId::Istruzioni,
         {"frmIstruzioni", "ISTRUZIONI", {frmIstruzioni::kWidth, frmIstruzioni::kHeight}},
         frmIstruzioni::rows()},
        {ScreenId::Operazioni,
         {"frmOperazioni", "OPERAZIONI", {frmOperazioni::kWidth, frmOperazioni::kHeight}},
         frmOperazioni::rows()},
        {ScreenId::Esempi,
         {"frmEsempi", "Esempi", {frmEsempi::kWidth, frmEsempi::kHeight}, rgb::Pink},
         frmEsempi::rows()},
        {ScreenId::Autore,
         {"frmAutore", "AUTORE", {frmAutore::kWidth, frmAutore::kHeight}, rgb::Lilac},
         frmAutore::rows()},
        {ScreenId::Informazioni,
         {"frmInformazioni",
          "ISTRUZIONI",
          {frmInformazioni::kWidth, frmInformazioni::kHeight},
          rgb::LightYellow},
         frmInformazioni::rows()},
        {ScreenId::Istruzioni2,
         {"frmIstruzioni2", "ISTRUZIONI", {frmIstruzioni2::kWidth, frmIstruzioni2::kHeight}},
         frmIstruzioni2::rows()},
        {ScreenId::NonFunziona,
         {"frmNonFunziona",
          "IMPOSTAZIONI",
          {frmNonFunziona::kWidth, frmNonFunziona::kHeight},
          rgb::Lilac},
         frmNonFunziona::rows()},
    }};
    // The first match is returned, and each id appears only once in this table.
    for (const Page &p : pages) {
        if (p.id == id)
            return p;
    }
    return std::nullopt;
}
