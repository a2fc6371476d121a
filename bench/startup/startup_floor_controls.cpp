// Floor: a maximized window with about as many coloured labels, frames and buttons, in the
// same fonts, as the start screen, plus a menu bar.

#include "PaintProbe.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Sets both text roles and both background roles, so labels (WindowText, Window) and buttons
// (ButtonText, Button) take the same colours. Auto-fill makes the widget paint its own background
// instead of showing its parent's.
void colour(QWidget *w, QColor fore, QColor back)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::ButtonText, fore);
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Button, back);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The size is fractional (13.5, 14.25), hence the point size is set as a double.
QFont arial(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    // The clock starts before the QApplication exists, so the time printed includes building it.
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    PaintProbe probe("floor-controls", clock);
    QMainWindow window;
    for (const char *m : {"Stampa schede", "Valutazione", "Esemplicazione", "Abaout"})
        window.menuBar()->addAction(QString::fromUtf8(m));
    // setCentralWidget gives the client to the window, and each child below is owned by the widget
    // passed as its parent, so none is deleted by hand.
    auto *client = new QWidget;
    window.setCentralWidget(client);
    colour(client, Qt::black, QColor(0xFFFFC0));

    auto *title = new QGroupBox(client);
    title->setGeometry(0, 0, 783, 120);
    auto *name = new QLabel(QStringLiteral("operazioni.1"), title);
    name->setFont(arial(48));
    name->setGeometry(10, 6, 763, 76);
    colour(name, QColor(0x0000FF), QColor(0xFFFFC0));
    auto *sub = new QLabel(QStringLiteral(" OPERAZIONI IN  RIGA CON NUMERI INTERI"), title);
    sub->setFont(arial(18));
    sub->setGeometry(10, 82, 763, 32);
    for (int i = 0; i < 5; ++i) {
        auto *l = new QLabel(QStringLiteral("Obiettivo: riga di riepilogo"), client);
        l->setFont(arial(18));
        // The odd labels step right by 200: i=0 sits at (20, 140), i=1 at (220, 170) and i=4 at
        // (20, 260).
        l->setGeometry(20 + (i % 2) * 200, 140 + i * 30, 520, 33);
        colour(l, QColor(0xC00000), QColor(0xFFFF80));
    }
    const int frameCount[3] = {12, 8, 1};
    for (int f = 0; f < 3; ++f) {
        auto *frame = new QGroupBox(QStringLiteral("OBIETTIVI 1"), client);
        frame->setFont(arial(12));
        frame->setGeometry(20 + f * 276, 241, 270, 243);
        // i steps by two, so the counts 12, 8 and 1 give 6, 4 and 1 buttons. Each button has a
        // marker strip beside it.
        for (int i = 0; i < frameCount[f]; i += 2) {
            auto *b = new QPushButton(QStringLiteral("1. Calcolo del risultato"), frame);
            b->setFont(arial(13.5));
            b->setGeometry(7, 24 + (i / 2) * 70, 239, 70);
            colour(b, QColor(0x0000C0), QColor(0xFFE0C0));
            auto *marker = new QLabel(frame);
            marker->setGeometry(249, 24 + (i / 2) * 70, 16, 70);
            colour(marker, Qt::black, QColor(0xFFFFC0));
        }
    }
    auto *esci = new QPushButton(QStringLiteral("Esci"), client);
    esci->setFont(arial(14.25));
    esci->setGeometry(579, 371, 185, 105);
    auto *footer = new QLabel(QStringLiteral("Il nuovo software di Velmaro"), client);
    footer->setFont(arial(15.75));
    footer->setGeometry(18, 496, 763, 47);
    // Two pink strips at the edges, as the start screen's curtains stand in its design; the
    // floor shows all its controls, where the start screen's first frame hides most of them.
    for (int i = 0; i < 2; ++i) {
        auto *curtain = new QWidget(client);
        // i=0 gives a strip 21 wide at x 0, and i=1 gives one 12 wide at x 782.
        curtain->setGeometry(i * 782, 0, i ? 12 : 21, 556);
        colour(curtain, Qt::black, QColor(0xFF80FF));
    }
    // The probe keeps the client's top-level window, so the first paint of any widget in the main
    // window ends the run.
    probe.watch(client);
    window.showMaximized();
    return QApplication::exec();
}
