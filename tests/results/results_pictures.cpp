// Renders the results screens and their printed pages into /tmp, to look at them:
//   results-printout.png, results-certificate.png, results-scale.png,
//   results-page.pdf and results-card.pdf (render these with pdftoppm).

#include "ResultsFixture.h"
#include "ScreenWiring.h"
#include "support/Controls.h"
#include "support/Fakes.h"
#include "support/SoundRecorder.h"

#include "interfaces/TextFiles.h"
#include "platform/QtPrinter.h"
#include "screens/common/Program.h"
#include "screens/results/FrmAttestato.h"
#include "screens/results/FrmStampaEsercizio.h"
#include "screens/results/FrmValutazione.h"
#include "system/FolderFiles.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The printer writes every PDF to this one file. keep() moves each PDF to its own name before the
// next print writes over it.
const QString kOut = QStringLiteral("/tmp/results-out.pdf");

// Waits for the window to be shown, and warns but still grabs if it never is. Pending events are
// then run, so the grab holds the final paint.
void save(QWidget *window, const QString &name)
{
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("%s not exposed", qPrintable(name));
    QApplication::processEvents();
    window->grab().save(QStringLiteral("/tmp/results-%1.png").arg(name));
}

void keep(const QString &name)
{
    const QString target = QStringLiteral("/tmp/results-%1.pdf").arg(name);
    // QFile::rename does not overwrite an existing file, so a PDF left by an earlier run is
    // removed first.
    QFile::remove(target);
    QFile::rename(kOut, target);
}

void press(QWidget *form, const QString &name)
{
    pressOn(controlOf(form, name));
}

} // namespace

int main(int argc, char **argv)
{
    // The program runs offscreen unless a platform has been chosen, so the pictures can be made
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FakeClock clock;
    ScriptedRandom random;
    MessageRecorder messages;
    SoundRecorder sound;
    QTemporaryDir dir;
    FolderFiles files(dir.path());
    QtPrinter printer(QtPrinter::PdfFile{kOut});
    Program program(Services{clock, random, printer, messages, files, sound},
                    QStringLiteral("operazioni"), makeScreen);
    program.setModalWaits(false);

    Stato &s = program.stato();
    fillLog(s, 30);
    s.esatteValutazione = 26;
    s.tempiTotali[1] = QStringLiteral(" 312");
    s.testoObiettivo = QStringLiteral("CALCOLO CASUALE DEL RISULTATO O DEL TERMINE");
    s.testoLivello = QStringLiteral("NUMERO MASSIMO da  1 a 30");

    auto *printout = program.showForm<FrmStampaEsercizio>();
    // Button 1 opens the name panel, so the picture shows the typed name before cmdAvanti takes
    // it.
    press(printout, QStringLiteral("Option1(1)"));
    QTest::keyClicks(controlOf<QLineEdit>(printout, QStringLiteral("txtNome")),
                     QStringLiteral("mario ROSSI"));
    save(printout, QStringLiteral("printout"));
    clickOn(controlOf(printout, QStringLiteral("cmdAvanti")));
    // Button 2 prints the page into kOut, and keep then saves it as results-page.pdf.
    press(printout, QStringLiteral("Option1(2)"));
    keep(QStringLiteral("page"));

    auto *certificate = program.showForm<FrmAttestato>();
    save(certificate, QStringLiteral("certificate"));
    // The card image as it is printed, besides the grab of the screen that shows it.
    certificate->card().save(QStringLiteral("/tmp/results-card.png"));
    // Button 0 of the certificate prints the card into kOut.
    press(certificate, QStringLiteral("Option5(0)"));
    keep(QStringLiteral("card"));

    auto *scale = program.showForm<FrmValutazione>(true);
    save(scale, QStringLiteral("scale"));
    // Every message the screens showed is printed, for example a printer error, so a missing PDF
    // can be explained.
    for (const QString &m : messages.shown)
        qWarning("message: %s", qPrintable(m));
    return 0;
}
