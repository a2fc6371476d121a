// The printed page of a worksheet.

#include "screens/common/Program.h"
#include "screens/worksheets/FrmStampaSchede.h"
#include "worksheets/WorksheetPrint.h"

void FrmStampaSchede::StampaScheda()
{
    // A tipoStampa_ of 1 prints the pupils' sheet and any other value the teachers'. The objective
    // and bufferFilled_ go along unchanged.
    worksheets::printWorksheet(
        program.services().printer, program.services().messages, stato, obiettivoStampa_,
        tipoStampa_ == 1 ? worksheets::SheetFor::Pupils : worksheets::SheetFor::Teachers,
        bufferFilled_);
}
