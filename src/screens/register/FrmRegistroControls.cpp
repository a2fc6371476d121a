// The register screen's controls, as designed (twips on the start screen's client area).

#include "screens/register/FrmRegistro.h"

#include "screens/common/Palette.h"
#include "screens/common/PushOptionButton.h"
#include "screens/register/FrmRegistroControls.h"

#include <QLabel>
#include <QLineEdit>

// clang-format off
namespace {

using R = ControlRow;

// Builds a section heading row: a bold, dark blue, 13.5-point label, 420 twips high, with its text
// at middle left. The parent defaults to fraClasse, so the class-area headings need not name it,
// while lblRisultati passes "fraRisultati". For example, heading("lblNome", …, 5700, 2010, 5610,
// …) gives a label at 5700,2010 inside fraClasse, 5610 twips wide.
constexpr R heading(const char *name, ControlBinding bind, int left, int top, int width,
                    const char *caption, const char *parent = "fraClasse")
{
    // The designated initializers must name the fields in the order ControlRow declares them. Any
    // field not named here (kind, back, visible) keeps the default ControlRow gives it.
    return {.name = name, .bind = bind, .parent = parent, .left = left, .top = top,
            .width = width, .height = 420, .caption = caption, .points = 13.5, .bold = true,
            .fore = rgb::DarkBlue, .align = align::MiddleLeft};
}

// Builds a bold, dark blue push button row of kind R::Option. Height and size are optional: with
// neither passed, as for cmdRiprova and cmdChiudi, the button is 780 twips high at 14.25 points.
// The class-area buttons pass 660. The results-area buttons and cmdInvia also pass 12 points, and
// cmdInvia passes 480 as its height.
constexpr R command(const char *name, ControlBinding bind, const char *parent, int left, int top,
                    int width, const char *caption, int height = 780, double points = 14.25)
{
    // Every row built here carries the same group name "commands". The parent string is used as
    // given, including the empty one that cmdRiprova, cmdInvia and cmdChiudi pass.
    return {.name = name, .bind = bind, .kind = R::Option, .parent = parent, .group = "commands",
            .left = left, .top = top, .width = width, .height = height, .caption = caption,
            .points = points, .bold = true, .fore = rgb::DarkBlue};
}

} // namespace
// clang-format on

std::span<const ControlRow> FrmRegistro::controlTable()
{
    // clang-format off
    static const R rows[] = {
        {.name = "lblTitolo", .left = 300, .top = 90, .width = 11310, .height = 720,
         .caption = "REGISTRO DELLA CLASSE", .points = 24, .bold = true, .fore = rgb::Blue,
         .align = align::Centre},
        {.name = "lblDove", .bind = bindTo<&FrmRegistro::lblDove>, .left = 300, .top = 840,
         .width = 11310, .height = 420, .points = 11.25, .bold = true, .fore = rgb::DarkBlue,
         .align = align::MiddleLeft},
        {.name = "lblAttesa", .bind = bindTo<&FrmRegistro::lblAttesa>, .left = 300, .top = 1260,
         .width = 8460, .height = 420, .points = 11.25, .bold = true, .fore = rgb::DarkBlue,
         .align = align::MiddleLeft},
        // The class area, shown once the teacher's password was right.
        {.name = "fraClasse", .bind = bindTo<&FrmRegistro::fraClasse>, .kind = R::Picture,
         .left = 300, .top = 1740, .width = 11310, .height = 5400},
        heading("lblClasse", bindTo<&FrmRegistro::lblClasse>, 0, 0, 5400, "Alunni della classe"),
        heading("lblNonInClasse", bindTo<&FrmRegistro::lblNonInClasse>, 5700, 0, 5610,
                "Non più in classe"),
        heading("lblNome", bindTo<&FrmRegistro::lblNome>, 5700, 2010, 5610, "Nome dell'alunno"),
        {.name = "txtNome", .bind = bindTo<&FrmRegistro::txtNome>, .kind = R::TextBox,
         .parent = "fraClasse", .left = 5700, .top = 2430, .width = 5610, .height = 570,
         .points = 15.75, .bold = true, .fore = rgb::DarkRed, .back = rgb::White},
        command("cmdAggiungi", bindTo<&FrmRegistro::cmdAggiungi>, "fraClasse", 5700, 3120, 2730,
                "Aggiungi", 660),
        command("cmdRinomina", bindTo<&FrmRegistro::cmdRinomina>, "fraClasse", 8580, 3120, 2730,
                "Rinomina", 660),
        command("cmdTogli", bindTo<&FrmRegistro::cmdTogli>, "fraClasse", 5700, 3900, 5610,
                "Togli dalla classe", 660),
        command("cmdEsercitazioni", bindTo<&FrmRegistro::cmdEsercitazioni>, "fraClasse", 5700,
                4680, 5610, "Esercitazioni della classe", 660),
        // The practices, in place of the class list: the class table, or one pupil's history
        // with the log lines of the practice chosen.
        {.name = "fraRisultati", .bind = bindTo<&FrmRegistro::fraRisultati>, .kind = R::Picture,
         .left = 300, .top = 1740, .width = 11310, .height = 5400, .visible = false},
        heading("lblRisultati", bindTo<&FrmRegistro::lblRisultati>, 0, 0, 11310,
                "Esercitazioni della classe", "fraRisultati"),
        command("cmdIndietro", bindTo<&FrmRegistro::cmdIndietro>, "fraRisultati", 0, 4680, 2580,
                "Indietro", 660, 12),
        command("cmdEsporta", bindTo<&FrmRegistro::cmdEsporta>, "fraRisultati", 2730, 4680, 2580,
                "Esporta", 660, 12),
        command("cmdStampa", bindTo<&FrmRegistro::cmdStampa>, "fraRisultati", 5460, 4680, 2580,
                "Stampa", 660, 12),
        command("cmdCancella", bindTo<&FrmRegistro::cmdCancella>, "fraRisultati", 8190, 4680,
                3120, "Cancella il registro", 660, 12),
        // Why the last request was refused, or what it did.
        {.name = "lblEsito", .bind = bindTo<&FrmRegistro::lblEsito>, .left = 300, .top = 7260,
         .width = 8310, .height = 930, .points = 12, .bold = true, .fore = rgb::DarkRed,
         .align = align::MiddleLeft},
        command("cmdRiprova", bindTo<&FrmRegistro::cmdRiprova>, "", 4455, 3900, 3000, "Riprova"),
        command("cmdInvia", bindTo<&FrmRegistro::cmdInvia>, "", 8910, 1230, 2700, "Invia ora",
                480, 12),
        command("cmdChiudi", bindTo<&FrmRegistro::cmdChiudi>, "", 8910, 7335, 2700, "Chiudi"),
    };
    // clang-format on
    return rows;
}
