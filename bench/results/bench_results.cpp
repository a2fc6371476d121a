// Printed pages into a PDF through the Qt printer: the list of 30 exercises and the
// certificate, and the drawing of the certificate card alone; the register screen's pages of a
// class (the class table, and a pupil's history with its chart).
#include "PdfBenchProgram.h"
#include "QtBenchmarkMain.h"
#include "results/ResultsFixture.h"
#include "support/ClassPractices.h"

#include "screens/register/FrmRegistro.h"
#include "screens/results/CertificateCard.h"
#include "screens/results/FrmStampaEsercizio.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The state the printed pages read: 30 log lines, 26 right answers for the grade, the pupil's
// name, a total time and the objective, level and grade texts.
struct PdfProgram : PdfBenchProgram
{
    PdfProgram()
    {
        Stato &s = program.stato();
        fillLog(s, 30);
        s.esatteValutazione = 26;
        s.nomeAlunno = QStringLiteral("Mario");
        s.tempiTotali[1] = QStringLiteral(" 312");
        s.testoObiettivo = QStringLiteral("CALCOLO CASUALE DEL RISULTATO O DEL TERMINE");
        s.testoLivello = QStringLiteral("NUMERO MASSIMO da  1 a 30");
        s.valutazione = QStringLiteral("DISTINTO");
    }
};

void BM_ExerciseListPage(benchmark::State &state)
{
    PdfProgram p;
    auto *screen = p.program.load<FrmStampaEsercizio>();
    // Each iteration prints the whole list again; any message the printer showed during the loop
    // marks the run as failed afterwards.
    for (auto _ : state)
        screen->printExercises();
    if (!p.messages.shown.isEmpty())
        state.SkipWithError("the printer reported a message");
}
BENCHMARK(BM_ExerciseListPage)->Unit(benchmark::kMillisecond);

void BM_CertificatePage(benchmark::State &state)
{
    PdfProgram p;
    // Drawn and turned into a picture once, outside the loop, so each iteration pays only for
    // placing it on the page and writing the document.
    const PagePicture card = pagePicture(drawCard(
        cardLines(p.program.stato(), QStringLiteral("11/12/26")), QSizeF(250, 347), 96, 1));
    for (auto _ : state) {
        p.printer.printEmptyLine();
        p.printer.drawPicture(card, 1000, 100);
        if (!p.printer.endDoc())
            state.SkipWithError("the page was not written");
    }
}
BENCHMARK(BM_CertificatePage)->Unit(benchmark::kMillisecond);

void BM_CardDrawing(benchmark::State &state)
{
    PdfProgram p;
    const auto lines = cardLines(p.program.stato(), QStringLiteral("11/12/26"));
    // Same lines, size and arguments as the certificate page, so the drawing's share of that page
    // can be compared.
    for (auto _ : state)
        benchmark::DoNotOptimize(drawCard(lines, QSizeF(250, 347), 96, 1));
}
BENCHMARK(BM_CardDrawing)->Unit(benchmark::kMillisecond);

void BM_RegisterPage(benchmark::State &state, bool history)
{
    // The register screen of a class with a history, past its password.
    PdfBenchProgram p;
    p.program.setModalWaits(false);
    fillClassPractices(p.classRegister);
    p.classRegister.password = QStringLiteral("maestra");
    // The password question is answered with the class's own password, so the screen opens
    // unlocked.
    p.questions.passwords = {QStringLiteral("maestra")};
    auto *screen = qobject_cast<FrmRegistro *>(p.program.show(ScreenId::Registro));
    QCoreApplication::processEvents();
    if (!screen || !screen->unlocked()) {
        state.SkipWithError("the register screen did not open");
        return;
    }
    screen->cmdEsercitazioni_MouseDown();
    // With history on, pupil 7's history is shown first, so each print renders that view instead
    // of the class table.
    if (history)
        screen->showHistoryOf(7);
    for (auto _ : state)
        screen->cmdStampa_MouseDown();
    if (!p.messages.shown.isEmpty())
        state.SkipWithError("the printer reported a message");
}
BENCHMARK_CAPTURE(BM_RegisterPage, classTable, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RegisterPage, history, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarksWithWidgets(argc, argv);
}
