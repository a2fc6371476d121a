// The program's wiring: the one file that knows every screen class and how to make it.
// A new screen adds its header and one `case` line.

#include "ScreenWiring.h"

#include "screens/info/FrmImpostazioni.h"
#include "screens/info/InfoScreen.h"
#include "screens/practice/FrmOperativo.h"
#include "screens/register/FrmRegistro.h"
#include "screens/results/FrmAttestato.h"
#include "screens/results/FrmStampaEsercizio.h"
#include "screens/results/FrmValutazione.h"
#include "screens/start/frmChiSei.h"
#include "screens/start/frmInizio.h"
#include "screens/worksheets/FrmInizioSchedario.h"
#include "screens/worksheets/FrmStampaSchede.h"
#include "screens/worksheets/frmMaschera.h"
#include "screens/worksheets/frmSfondo.h"

// Returns a newly made screen for the id, built with a reference to the program it belongs to. It
// returns null for a fixed-text id that has no page, and for any value that matches none of the
// cases, so callers must check the result.
std::unique_ptr<Form> makeScreen(ScreenId id, Program &program)
{
    // There is no default label, so an enumerator added to ScreenId without its own case here
    // reaches the final nullptr.
    switch (id) {
    case ScreenId::Inizio:
        return std::make_unique<frmInizio>(program);
    case ScreenId::Operativo:
        return std::make_unique<FrmOperativo>(program);
    case ScreenId::StampaEsercizio:
        return std::make_unique<FrmStampaEsercizio>(program);
    case ScreenId::Attestato:
        return std::make_unique<FrmAttestato>(program);
    case ScreenId::Valutazione:
        return std::make_unique<FrmValutazione>(program);
    // These seven ids all share InfoScreen. InfoScreen::page(id) picks the page to show, and the
    // result is dereferenced only after it tests true.
    case ScreenId::Istruzioni:
    case ScreenId::Operazioni:
    case ScreenId::Esempi:
    case ScreenId::Autore:
    case ScreenId::Informazioni:
    case ScreenId::Istruzioni2:
    case ScreenId::NonFunziona:
        // A fixed-text screen without a page is one the wiring cannot make.
        if (const auto page = InfoScreen::page(id))
            return std::make_unique<InfoScreen>(program, *page);
        return nullptr;
    case ScreenId::Impostazioni:
        return std::make_unique<FrmImpostazioni>(program);
    case ScreenId::StampaSchede:
        return std::make_unique<FrmStampaSchede>(program);
    case ScreenId::InizioSchedario:
        return std::make_unique<FrmInizioSchedario>(program);
    case ScreenId::Sfondo:
        return std::make_unique<frmSfondo>(program);
    case ScreenId::Maschera:
        return std::make_unique<frmMaschera>(program);
    case ScreenId::ChiSei:
        return std::make_unique<frmChiSei>(program);
    case ScreenId::Registro:
        return std::make_unique<FrmRegistro>(program);
    }
    // Reached only when the id matches no case, such as an integer cast to ScreenId. Without this
    // line, control would run off the end of a function that returns a value.
    return nullptr;
}
