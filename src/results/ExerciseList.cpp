#include "results/ExerciseList.h"

#include "core/Stato.h"
#include "interfaces/MessageBox.h"
#include "interfaces/Printer.h"

#include <algorithm>

namespace {

constexpr double kLeft = 1000;
constexpr double kHeadingTop = 1000;
constexpr double kHeadingPoints = 16;
constexpr double kBodyTop = 2000;
constexpr double kBodyPoints = 12;
// The total times stand at the foot of the page, one block's time a line.
constexpr double kTimesTop = 13000;
constexpr double kTimesStep = 500;
constexpr int kBlock = 10;
constexpr int kBlocks = 3;

// The log has no entry past the last index, however far the count went.
int16_t lastPrintedEntry(const Stato &s)
{
    return std::min<int16_t>(s.numOperazioni, kUltimoRegistro);
}

// Everything after the heading; false as soon as the printer fails.
bool printBody(Printer &printer, Stato &s)
{
    if (!printer.setFontSize(kBodyPoints) || !printer.setFontBold(true)
        || !printer.setCurrentY(kBodyTop))
        return false;
    const int16_t last = lastPrintedEntry(s);
    int16_t &riga = s.rigaCorrente;
    for (riga = 1; riga <= last; ++riga) {
        if (riga % kBlock == 1 && riga <= kBlock * kBlocks) {
            if (!printer.printEmptyLine() || !printer.setCurrentX(kLeft)
                || !printer.printLine(QStringLiteral("Esercizio n.%1").arg(riga / kBlock + 1)))
                return false;
        }
        if (!printer.setCurrentX(kLeft) || !printer.printLine(s.registro[riga]))
            return false;
    }
    for (riga = 1; riga <= kBlocks; ++riga) {
        if (!printer.printEmptyLine() || !printer.setCurrentX(kLeft)
            || !printer.setCurrentY(kTimesTop + kTimesStep * (riga - 1))
            || !printer.printLine(QStringLiteral("Eser. n.%1: Tempo tot. ").arg(riga)
                                  + s.tempiTotali[riga] + QStringLiteral(" secondi")))
            return false;
    }
    return printer.endDoc();
}

} // namespace

void printExerciseList(Printer &printer, MessageBox &messages, Stato &s, const QString &date)
{
    // The last page is still on its way to the printer: this press is not taken.
    if (printer.busy())
        return;
    const QString courier = findCourier(printer);
    if (courier.isEmpty()) {
        messages.show(QString::fromUtf8(kNoCourier));
        return;
    }
    printer.setDocumentName(QStringLiteral("esercizi-eseguiti"));
    if (!printer.setFontName(courier)) {
        abandonPage(printer, messages);
        return;
    }

    // A heading the printer refuses is left out: the list itself still prints. The heading is
    // made smaller, never larger than 16 points, where it would run past the printable width.
    const QString placeholder = QStringLiteral("Nomeutente '...................");
    const QString dated = QStringLiteral("    Data di stampa ") + date;
    const bool named = !s.nomeAlunno.isEmpty();
    const QString heading
        = named ? QStringLiteral("Nome ") + s.nomeAlunno + dated : placeholder + dated;
    if (printer.setCurrentX(kLeft) && printer.setCurrentY(kHeadingTop)) {
        fitFontSize(printer, heading, kLeft, kHeadingPoints);
        if (named)
            printer.printLine(heading);
        else if (printer.printText(placeholder))
            printer.printText(dated);
    }
    if (!printBody(printer, s))
        abandonPage(printer, messages);
}

QStringList printedLogLines(const Stato &s)
{
    QStringList lines;
    for (int k = 1; k <= lastPrintedEntry(s); ++k)
        lines << s.registro[size_t(k)];
    return lines;
}
