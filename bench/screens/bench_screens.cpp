// Opening each screen until painted, beside a floor window with the same controls (plain Qt
// labels, buttons and frames with the screen's texts, fonts, colours and places; a picture of
// whatever the screen draws itself), and a full
// relayout of each screen after a resize at 1280x1024. Every screen the wiring builds is
// measured; screens not built yet are left out.

#include "QtBenchmarkMain.h"
#include "support/Fakes.h"
#include "support/PrinterRecorder.h"
#include "support/SoundRecorder.h"

#include "platform/TextFiles.h"
#include "screens/common/Form.h"
#include "screens/common/Program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct BenchProgram
{
    FakeClock clock;
    ScriptedRandom random;
    PrinterRecorder printer;
    MessageRecorder messages;
    QTemporaryDir dir;
    FolderFiles files{dir.path()};
    SoundRecorder sound;
    Program program{Services{clock, random, printer, messages, files, sound},
                    QStringLiteral("operazioni")};

    BenchProgram()
    {
        program.setModalWaits(false);
        // A practice of additions and subtractions at level 1, as the start screen leaves it.
        Stato &s = program.stato();
        s.tipoOperazioni = 7;
        s.nomeOperazione = QStringLiteral("operazioni");
        s.casoMin = 1;
        s.casoMax = 12;
        s.livello = 1;
        s.numMin = 1;
        s.numMax = 30;
        s.nomeAlunno = QStringLiteral("Mario");
    }
};

// Until the widget has been painted once.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        painted |= e->type() == QEvent::Paint;
        return false;
    }
};

void waitForPaint(QWidget *w)
{
    PaintWatch watch;
    w->installEventFilter(&watch);
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    w->removeEventFilter(&watch);
}

// What a floor window copies of one control.
struct Blueprint
{
    enum Kind { Label, Button, Frame, Picture } kind;
    QString text;
    QFont font;
    QPalette palette;
    QRect geometry;
    bool autoFill;
    QPixmap picture;
};

struct ScreenShape
{
    QSize windowSize;
    bool maximized = false;
    int menus = 0;
    std::vector<Blueprint> controls;
};

ScreenShape shapeOf(Form *f)
{
    ScreenShape shape{f->size(), f->isMaximized(), 0, {}};
    if (f->menuWidget())
        shape.menus = int(f->menuBar()->actions().size());
    for (QWidget *w : f->client()->findChildren<QWidget *>()) {
        Blueprint b{Blueprint::Label, {}, w->font(), w->palette(), {}, w->autoFillBackground(), {}};
        b.geometry = QRect(w->mapTo(f->client(), QPoint(0, 0)), w->size());
        if (auto *l = qobject_cast<QLabel *>(w)) {
            b.text = l->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            b.kind = Blueprint::Button;
            b.text = button->text();
        } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
            b.kind = Blueprint::Frame;
            b.text = frame->title();
        } else if (w->children().isEmpty() && w->isVisible()) {
            // Something the screen draws itself (a card, a line): the floor shows its picture.
            b.kind = Blueprint::Picture;
            b.picture = w->grab();
        } else {
            continue;
        }
        shape.controls.push_back(b);
    }
    return shape;
}

// The floor: a plain window with the same controls, all children of its client area.
std::unique_ptr<QMainWindow> buildFloor(const ScreenShape &shape)
{
    auto window = std::make_unique<QMainWindow>();
    for (int i = 0; i < shape.menus; ++i)
        window->menuBar()->addAction(QStringLiteral("Menu %1").arg(i));
    auto *client = new QWidget;
    client->setAutoFillBackground(true);
    window->setCentralWidget(client);
    for (const Blueprint &b : shape.controls) {
        QWidget *w = nullptr;
        switch (b.kind) {
        case Blueprint::Label:
            w = new QLabel(b.text, client);
            break;
        case Blueprint::Button:
            w = new QPushButton(b.text, client);
            break;
        case Blueprint::Frame:
            w = new QGroupBox(b.text, client);
            break;
        case Blueprint::Picture: {
            auto *l = new QLabel(client);
            l->setPixmap(b.picture);
            w = l;
            break;
        }
        }
        w->setFont(b.font);
        w->setPalette(b.palette);
        w->setAutoFillBackground(b.autoFill);
        w->setGeometry(b.geometry);
    }
    window->resize(shape.windowSize);
    return window;
}

void showLikeTheScreen(QMainWindow *w, bool maximized)
{
    if (maximized)
        w->showMaximized();
    else
        w->show();
}

void BM_OpenScreen(benchmark::State &state, ScreenId id)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<BenchProgram>();
        state.ResumeTiming();
        Form *f = p->program.show(id);
        waitForPaint(f->client());
        state.PauseTiming();
        p.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_OpenFloor(benchmark::State &state, ScreenId id)
{
    ScreenShape shape;
    {
        BenchProgram p;
        Form *f = p.program.show(id);
        waitForPaint(f->client());
        shape = shapeOf(f);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.counters["controls"] = double(shape.controls.size());
    for (auto _ : state) {
        auto w = buildFloor(shape);
        showLikeTheScreen(w.get(), shape.maximized);
        waitForPaint(w->centralWidget());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

// Resizes the screen to a 1280x1024 client area (from a slightly different one) and paints it.
void BM_Relayout(benchmark::State &state, ScreenId id)
{
    BenchProgram p;
    Form *f = p.program.show(id);
    waitForPaint(f->client());
    f->showNormal();
    const QSize frame = f->size() - f->client()->size();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        const QSize client = flip ? QSize(1280, 1024) : QSize(1279, 1023);
        f->resize(client + frame);
        QCoreApplication::sendPostedEvents();
        f->repaint();
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Every screen the wiring builds, the start screen (measured from start-up) included for
    // the relayout.
    for (int i = 0; i <= int(ScreenId::Impostazioni); ++i) {
        const auto id = ScreenId(i);
        QString name;
        {
            BenchProgram p;
            Form *f = p.program.load(id);
            if (!f)
                continue;
            name = f->objectName();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::string n = name.toStdString();
        if (id != ScreenId::Inizio) {
            benchmark::RegisterBenchmark(("Open/" + n).c_str(), BM_OpenScreen, id)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("OpenFloor/" + n).c_str(), BM_OpenFloor, id)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(("Relayout/" + n).c_str(), BM_Relayout, id)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
