// Opening each screen until painted, beside a floor window with the same controls (plain Qt
// labels, buttons and frames with the screen's texts, fonts, colours and places; a picture of
// whatever the screen draws itself), and a full
// relayout of each screen after a resize at 1280x1024. Every screen the wiring builds is
// measured; screens not built yet are left out.

#include "QtBenchmarkMain.h"
#include "support/ClassNames.h"
#include "support/ClassPractices.h"
#include "support/ScreenFixture.h"
#include "support/ScreenList.h"

#include "core/Choices.h"
#include "screens/common/ControlTable.h"
#include "screens/common/Form.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/register/FrmRegistro.h"
#include "screens/register/ProgressChart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The test program, with a practice of additions and subtractions at level 1 chosen, as the
// start screen leaves it.
struct BenchProgram : TestProgram
{
    explicit BenchProgram(ScreenId id)
    {
        Stato &s = stato();
        s.tipoOperazioni = 7;
        s.nomeOperazione = QStringLiteral("operazioni");
        chooseObjective(s, 5);
        chooseLevel(s, 0);
        s.nomeAlunno = QStringLiteral("Mario");
        // A full class of forty in the register: "Chi sei?" shows forty names, and the register
        // screen its class list past the teacher's password.
        if (id != ScreenId::ChiSei && id != ScreenId::Registro)
            return;
        classRegister.present = true;
        for (const QString &name : fortyPupils())
            classRegister.enrol(name);
        classRegister.password = QStringLiteral("maestra");
    }

    // Before every opening: the register screen asks for the password each time.
    void beforeOpening() { questions.passwords = {QStringLiteral("maestra")}; }
};

// Until every widget has been painted once.
class PaintWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            watched->setProperty("benchPainted", true);
        return false;
    }
};

void waitForPaint(const std::vector<QWidget *> &widgets)
{
    PaintWatch watch;
    std::vector<QPointer<QWidget>> watched;
    for (QWidget *w : widgets) {
        w->setProperty("benchPainted", false);
        w->installEventFilter(&watch);
        watched.emplace_back(w);
    }
    // A screen may close or hide itself as it opens (a panel with nothing to offer): what is gone
    // or hidden is not waited for.
    const auto waiting = [&watched] {
        return std::any_of(watched.begin(), watched.end(), [](const QPointer<QWidget> &w) {
            return w && w->isVisible() && !w->property("benchPainted").toBool();
        });
    };
    while (waiting())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (const QPointer<QWidget> &w : watched) {
        if (w)
            w->removeEventFilter(&watch);
    }
}

void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The client areas of every screen on view: an opening may show more than one (the worksheet
// backdrop shows the intro in front of it).
std::vector<QWidget *> clientsOnView(const Program &program)
{
    std::vector<QWidget *> clients;
    for (Form *f : program.loadedForms()) {
        if (f->isVisible())
            clients.push_back(f->client());
    }
    return clients;
}

// What a floor window copies of one control.
struct Blueprint
{
    enum Kind { Label, Button, Frame, TextBox, List, Picture } kind = Label;
    QString text = {};
    // Lists: their lines.
    QStringList lines = {};
    QFont font;
    QPalette palette;
    QRect geometry;
    bool autoFill = false;
    bool visible = true;
    bool enabled = true;
    bool focused = false;
    QPixmap picture = {};
    // Labels: how their text or picture stands in their box.
    Qt::Alignment alignment = {};
    bool wordWrap = false;
    int frameStyle = 0;
    bool scaledContents = false;
};

struct WindowShape
{
    QSize windowSize;
    bool maximized = false;
    int menus = 0;
    QPalette clientPalette;
    QFont clientFont;
    std::vector<Blueprint> controls;
};

// Every window an opening shows.
using ScreenShape = std::vector<WindowShape>;

// Each control's palette is copied with every colour set (ownPalette), as a program that colours
// its controls itself would set it: a copy of the screen's resolved palette would be taken by
// Qt for the inherited one, and drawn in the default colours.
WindowShape shapeOf(Form *f)
{
    WindowShape shape{
        f->size(), f->isMaximized(), 0, ownPalette(f->client()->palette()), f->client()->font(),
        {}};
    if (f->menuWidget())
        shape.menus = int(f->menuBar()->actions().size());
    for (QWidget *w : f->client()->findChildren<QWidget *>()) {
        // The parts of a list (its viewport, its scroll bars) come with the floor's own list.
        bool insideList = false;
        for (QWidget *p = w->parentWidget(); p && p != f->client(); p = p->parentWidget())
            insideList = insideList || qobject_cast<QAbstractItemView *>(p);
        if (insideList)
            continue;
        Blueprint b{.kind = Blueprint::Label,
                    .font = w->font(),
                    .palette = ownPalette(w->palette()),
                    .geometry = QRect(w->mapTo(f->client(), QPoint(0, 0)), w->size()),
                    .autoFill = w->autoFillBackground(),
                    .visible = w->isVisibleTo(f->client()),
                    .enabled = w->isEnabled(),
                    .focused = w == f->focusWidget()};
        if (auto *l = qobject_cast<QLabel *>(w)) {
            b.text = l->text();
            b.picture = l->pixmap();
            b.alignment = l->alignment();
            b.wordWrap = l->wordWrap();
            b.frameStyle = l->frameStyle();
            b.scaledContents = l->hasScaledContents();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            b.kind = Blueprint::Button;
            b.text = button->text();
            // A button that paints itself: the floor's gets its colours.
            if (auto *option = qobject_cast<PushOptionButton *>(w)) {
                b.palette.setColor(QPalette::Button, option->backgroundColor());
                b.palette.setColor(QPalette::ButtonText, option->textColor());
            }
        } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
            b.kind = Blueprint::Frame;
            b.text = frame->title();
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            b.kind = Blueprint::TextBox;
            b.text = edit->text();
            b.alignment = edit->alignment();
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            b.kind = Blueprint::List;
            for (int i = 0; i < list->count(); ++i)
                b.lines << list->item(i)->text();
        } else if (b.visible && (w->children().isEmpty() || qobject_cast<QFrame *>(w))) {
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
std::unique_ptr<QMainWindow> buildFloor(const WindowShape &shape)
{
    auto window = std::make_unique<QMainWindow>();
    for (int i = 0; i < shape.menus; ++i)
        window->menuBar()->addAction(QStringLiteral("Menu %1").arg(i));
    auto *client = new QWidget;
    client->setAutoFillBackground(true);
    client->setPalette(shape.clientPalette);
    client->setFont(shape.clientFont);
    window->setCentralWidget(client);
    for (const Blueprint &b : shape.controls) {
        QWidget *w = nullptr;
        switch (b.kind) {
        case Blueprint::Label: {
            auto *l = new QLabel(b.text, client);
            if (!b.picture.isNull())
                l->setPixmap(b.picture);
            l->setAlignment(b.alignment);
            l->setWordWrap(b.wordWrap);
            l->setFrameStyle(b.frameStyle);
            l->setScaledContents(b.scaledContents);
            w = l;
            break;
        }
        case Blueprint::Button:
            w = new QPushButton(b.text, client);
            break;
        case Blueprint::Frame:
            w = new QGroupBox(b.text, client);
            break;
        case Blueprint::TextBox: {
            auto *edit = new QLineEdit(b.text, client);
            edit->setAlignment(b.alignment);
            w = edit;
            break;
        }
        case Blueprint::List: {
            auto *list = new QListWidget(client);
            list->addItems(b.lines);
            w = list;
            break;
        }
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
        if (!b.visible)
            w->hide();
        if (!b.enabled)
            w->setEnabled(false);
        if (b.focused)
            w->setFocus();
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

// The share of pixels in which two pictures differ by more than a little (text antialiasing
// and the floor's plain controls aside, the floor should look like the screen).
double differingShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::abs(qRed(p[col]) - qRed(q[col]))
                + std::abs(qGreen(p[col]) - qGreen(q[col]))
                + std::abs(qBlue(p[col]) - qBlue(q[col]));
            differing += d > 48;
        }
    }
    return double(differing) / double(qint64(x.width()) * x.height());
}

// The timed parts are functions of their own, so that a profiler can count exactly them:
//   valgrind --tool=callgrind --toggle-collect='*openScreenOnce*' bench_screens ...
Form *showScreen(BenchProgram &p, ScreenId id)
{
    Form *f = p.program->show(id);
    // "Avanti" gives "Chi sei?" the class as it shows it.
    if (id == ScreenId::ChiSei)
        emit p.program->pupilChoiceRequested(p.classRegister.pupils);
    return f;
}

[[gnu::noinline]] void openScreenOnce(BenchProgram &p, ScreenId id)
{
    showScreen(p, id);
    waitForPaint(clientsOnView(*p.program));
}

using FloorWindows = std::vector<std::unique_ptr<QMainWindow>>;

[[gnu::noinline]] FloorWindows openFloorOnce(const ScreenShape &shape)
{
    FloorWindows windows;
    std::vector<QWidget *> clients;
    for (const WindowShape &window : shape) {
        windows.push_back(buildFloor(window));
        showLikeTheScreen(windows.back().get(), window.maximized);
        clients.push_back(windows.back()->centralWidget());
    }
    waitForPaint(clients);
    return windows;
}

// One running program, as in use: every opening loads the screen afresh, and the screens it
// showed are unloaded between openings.
void BM_OpenScreen(benchmark::State &state, ScreenId id)
{
    BenchProgram p(id);
    p.beforeOpening();
    for (auto _ : state) {
        openScreenOnce(p, id);
        state.PauseTiming();
        for (auto forms = p.program->loadedForms(); !forms.empty();
             forms = p.program->loadedForms())
            p.program->unload(forms.back());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        p.beforeOpening();
        state.ResumeTiming();
    }
}

void BM_OpenFloor(benchmark::State &state, ScreenId id)
{
    ScreenShape shape;
    std::vector<QImage> screenPictures;
    {
        BenchProgram p(id);
        p.beforeOpening();
        openScreenOnce(p, id);
        for (QWidget *client : clientsOnView(*p.program)) {
            shape.push_back(shapeOf(static_cast<Form *>(client->window())));
            screenPictures.push_back(client->grab().toImage());
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    double controls = 0;
    for (const WindowShape &window : shape)
        controls += double(window.controls.size());
    state.counters["controls"] = controls;
    state.counters["windows"] = double(shape.size());
    {
        // How far the floor looks like the screen: the worst of its windows.
        const FloorWindows floor = openFloorOnce(shape);
        double worst = 0;
        // BENCH_PICTURES=<folder> keeps both pictures, to look at what differs.
        const QString keep = qEnvironmentVariable("BENCH_PICTURES");
        for (std::size_t i = 0; i < floor.size(); ++i) {
            const QImage floorPicture = floor[i]->centralWidget()->grab().toImage();
            worst = std::max(worst, differingShare(screenPictures[i], floorPicture));
            if (!keep.isEmpty()) {
                const QString stem = QStringLiteral("%1/%2-%3").arg(keep).arg(int(id)).arg(i);
                screenPictures[i].save(stem + QStringLiteral("-screen.png"));
                floorPicture.save(stem + QStringLiteral("-floor.png"));
            }
        }
        state.counters["differing"] = worst;
    }
    for (auto _ : state) {
        auto w = openFloorOnce(shape);
        state.PauseTiming();
        w.clear();
        state.ResumeTiming();
    }
}

void BM_Relayout(benchmark::State &state, ScreenId id)
{
    BenchProgram p(id);
    p.beforeOpening();
    QPointer<Form> f = showScreen(p, id);
    if (f)
        waitForPaint({f->client()});
    // A screen that closes itself at once (the register's, with no register to open) has
    // nothing to lay out.
    flushDeferredDeletes();
    if (!f || !f->isVisible()) {
        state.SkipWithError("the screen closed itself as it opened");
        return;
    }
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

// A class of 30 pupils with 200 practices each (twenty log lines a practice), every objective.
void fillFullClass(FakeRegister &reg)
{
    reg.pupils.clear();
    reg.records.clear();
    for (const QString &name : fortyPupils().mid(0, 30))
        reg.enrol(name);
    for (const Pupil &pupil : std::as_const(reg.pupils)) {
        for (int n = 0; n < 200; ++n)
            reg.records << classPractice(pupil.id, n, 1 + n % 6, std::min(20, 8 + n / 10),
                                         n % 5 != 4);
    }
}

// The register screen of a full class showing what the teacher asked for, until painted: the
// class at a glance, or one pupil's 200 practices with the chart. The register's own reading
// is the tests' register answering from memory (the store's is measured in bench_register): this
// is the screens' thread's share.
void BM_RegisterShows(benchmark::State &state, bool history)
{
    BenchProgram p(ScreenId::Registro);
    fillFullClass(p.classRegister);
    p.beforeOpening();
    auto *f = qobject_cast<FrmRegistro *>(showScreen(p, ScreenId::Registro));
    if (!f) {
        state.SkipWithError("no register screen");
        return;
    }
    waitForPaint({f->client()});
    if (!f->unlocked()) {
        state.SkipWithError("the register screen stayed locked");
        return;
    }
    f->cmdEsercitazioni_MouseDown();
    auto *classTable = f->findChild<QTableWidget *>(QStringLiteral("grdClasse"));
    auto *pupilTable = f->findChild<QTableWidget *>(QStringLiteral("grdStoria"));
    auto *chart = f->findChild<ProgressChart *>();
    waitForPaint({classTable->viewport()});
    for (auto _ : state) {
        if (history) {
            f->showHistoryOf(15);
            waitForPaint({pupilTable->viewport(), chart});
        } else {
            f->cmdEsercitazioni_MouseDown();
            waitForPaint({classTable->viewport()});
        }
        state.PauseTiming();
        if (history) {
            f->cmdIndietro_MouseDown();
            waitForPaint({classTable->viewport()});
        }
        state.ResumeTiming();
    }
    if (history && pupilTable->rowCount() != 200)
        state.SkipWithError("the history did not show 200 practices");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The offscreen platform answers every raise() with a warning, which a real display does
    // not; printing it would be timed as the screen's work.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Every screen the wiring builds, the start screen (measured from start-up) included for
    // the relayout.
    for (const ScreenId id : kEveryScreen) {
        QString name;
        {
            BenchProgram p(id);
            Form *f = p.program->load(id);
            if (!f)
                continue;
            name = f->objectName();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::string n = name.toStdString();
        if (id != ScreenId::Inizio) {
            auto *open = benchmark::RegisterBenchmark(("Open/" + n).c_str(), BM_OpenScreen, id)
                             ->Unit(benchmark::kMillisecond);
            auto *floor = benchmark::RegisterBenchmark(("OpenFloor/" + n).c_str(), BM_OpenFloor, id)
                              ->Unit(benchmark::kMillisecond);
            // BENCH_ITERATIONS=n: as many openings of each, for counting instructions alike.
            if (const int times = qEnvironmentVariableIntValue("BENCH_ITERATIONS"); times > 0) {
                open->Iterations(times);
                floor->Iterations(times);
            }
        }
        benchmark::RegisterBenchmark(("Relayout/" + n).c_str(), BM_Relayout, id)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("RegisterShows/classTable", BM_RegisterShows, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RegisterShows/history", BM_RegisterShows, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
