/*
 * Makes the certificate of merit. cardLines fills a fixed layout, top to bottom, with the pupil's
 * name, objective, level, grade, counts and date from the shared state, giving each line its own
 * font. printCertificate sends the page's picture to the printer and abandons the page on the
 * first printer step that fails.
 */
#include "results/Certificate.h"

#include "core/Colours.h"
#include "core/Stato.h"
#include "interfaces/Printer.h"

std::vector<CardLine> cardLines(const Stato &s, const QString &date)
{
    const QString arial = QStringLiteral("Arial");
    // The three lines in the screen font leave empty space above the title.
    const CardLine screenFont{{}, QStringLiteral("MS Sans Serif"), 8.25, true, rgb::Black};
    const CardLine empty12{{}, arial, 12, false, rgb::Black};
    const CardLine empty12Bold{{}, arial, 12, true, rgb::Black};
    const CardLine empty20Bold{{}, arial, 20, true, rgb::Red};
    // A line's position in the list is its place on the page, so the empty lines are spacing and
    // must stay in order.
    return {
        screenFont,
        screenFont,
        screenFont,
        {QStringLiteral("ATTESTATO DI MERITO"), arial, 20, true, rgb::Red},
        {QStringLiteral("rilasciato a"), arial, 12, false, rgb::Black},
        empty12,
        {s.nomeAlunno, arial, 20, true, rgb::Red},
        empty20Bold,
        empty20Bold,
        {QStringLiteral("per aver eseguito"), arial, 12, false, rgb::Black},
        empty12,
        empty12Bold,
        empty12Bold,
        {s.testoObiettivo, arial, 12, true, rgb::Black},
        empty12Bold,
        {s.testoLivello, arial, 12, true, rgb::Black},
        empty12Bold,
        {QStringLiteral("con la valutazione di"), arial, 12, false, rgb::Black},
        empty12,
        {s.valutazione, arial, 14, true, rgb::Red},
        {{}, arial, 14, true, rgb::Red},
        {QStringLiteral("con %1 risposte esatte su %2 richieste")
             .arg(s.esatteValutazione)
             .arg(s.numOperazioni),
         arial, 12, false, rgb::Black},
        empty12,
        empty12,
        {QStringLiteral("Data  ") + date, arial, 12, false, rgb::Black},
    };
}

void printCertificate(Printer &printer, MessageBox &messages,
                      const std::function<PagePicture()> &picture)
{
    // The last page is still on its way to the printer: this press is not taken.
    if (printer.busy())
        return;
    printer.setDocumentName(QStringLiteral("attestato"));
    // The || chain stops at the first failing step, and picture() is built only once the empty
    // line has printed.
    if (!printer.printEmptyLine() || !printer.drawPicture(picture(), 1000, 100)
        || !printer.endDoc())
        abandonPage(printer, messages);
}
