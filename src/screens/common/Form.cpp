#include "screens/common/Form.h"

#include "platform/Fonts.h"
#include "screens/common/ControlTable.h"
#include "screens/common/KeyboardFocus.h"
#include "screens/common/Program.h"
#include "screens/common/TextFit.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

Form::Form(Program &runningProgram, const QString &name, QSizeF designClientTwips)
    : program(runningProgram)
    , stato(runningProgram.stato())
    , client_(new QWidget(this))
    , designTwips_(designClientTwips)
    , captions_(runningProgram.textMeasures())
{
    installFontSubstitutions();
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Sizable, with a close box but without minimize and maximize buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    client_->installEventFilter(this);
    setCentralWidget(client_);
    const double tpp = twipsPerPixel();
    resize(int(designClientTwips.width() / tpp), int(designClientTwips.height() / tpp));
}

Form::~Form() = default;

double Form::twipsPerPixel() const
{
    const QScreen *s = screen();
    const double dpi = s ? s->logicalDotsPerInch() : twips::kFallbackDpi;
    return twips::kPerInch / (dpi > 0 ? dpi : twips::kFallbackDpi);
}

void Form::showAsDesigned()
{
    // Without a window manager that maximizes, the window keeps the size it is given: the design
    // size is the client area's, so the menu bar (added by the screen after the constructor
    // sized the window) comes on top of it.
    if (!sizedForMenu_) {
        sizedForMenu_ = true;
        if (QWidget *bar = menuWidget(); bar && !bar->isHidden()) {
            const double tpp = twipsPerPixel();
            const int width = int(designTwips_.width() / tpp);
            const int barHeight = bar->hasHeightForWidth() ? bar->heightForWidth(width) : -1;
            resize(width,
                   int(designTwips_.height() / tpp)
                       + (barHeight > 0 ? barHeight : bar->sizeHint().height()));
        }
    }
    if (maximized_)
        showMaximized();
    else
        show();
}

void Form::buildControls(std::span<const ControlRow> rows)
{
    try {
        const auto widgets = buildControlTable(rows, client_, twipsPerPixel(), *this);
        // One widget per row, in the order of the rows.
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            const ControlRow &row = rows[i];
            Placement &p = placementFor(widgets[i]);
            p.design = QRectF(row.left, row.top, row.width, row.height);
            p.captionGroup = QByteArray(row.group);
        }
    } catch (const ControlTableError &error) {
        qFatal("%s: %s", qPrintable(objectName()), error.what());
    }
}

QWidget *Form::buildControl(const ControlRow &row, const QRectF &design)
{
    QWidget *w = createControl(row, client_, twipsPerPixel());
    Placement &p = placementFor(w);
    p.design = design;
    p.captionGroup = QByteArray(row.group);
    return w;
}

Form::Placement *Form::placementOf(const QWidget *w)
{
    const auto it = placements_.find(w);
    return it != placements_.end() && it->second.widget == w ? &it->second : nullptr;
}

const Form::Placement *Form::placementOf(const QWidget *w) const
{
    return const_cast<Form *>(this)->placementOf(w);
}

Form::Placement &Form::placementFor(QWidget *w)
{
    if (Placement *p = placementOf(w))
        return *p;
    Placement &p = placements_[w];
    p = Placement{};
    p.widget = w;
    return p;
}

void Form::setDesignTwips(QWidget *w, const QRectF &rect)
{
    placementFor(w).design = rect;
}

QRectF Form::designTwips(const QWidget *w) const
{
    const Placement *p = placementOf(w);
    return p ? p->design : QRectF();
}

void Form::setKeepsOwnGeometry(QWidget *w)
{
    placementFor(w).ownGeometry = true;
}

void Form::recordLayout()
{
    records_.clear();
    captions_.clear();
    const auto all = client_->findChildren<QWidget *>();
    for (QWidget *w : all) {
        Placement *placement = placementOf(w);
        if (!placement || placement->ownGeometry)
            continue;
        Record r;
        r.widget = w;
        r.fractions = twips::record(placement->design, designTwips_);
        if (hasFittedText(w)) {
            captions_.add(w, placement->captionGroup);
            w->installEventFilter(this);
        }
        records_.push_back(std::move(r));
    }
}

void Form::applyLayout()
{
    const QSizeF size = client_->size();
    for (Record &r : records_) {
        if (r.widget)
            r.widget->setGeometry(twips::apply(r.fractions, size));
    }
    if (!sizeBeingReplaced())
        captions_.fitAll();
}

bool Form::sizeBeingReplaced() const
{
    // A window shown maximized is laid out first at the size it was given and then at the size
    // the window system gives it. Where the window system already holds the second one, fitting
    // the captions to the first would be thrown away: the resize that follows fits them, and a
    // caption never fitted is fitted before it is drawn all the same.
    const QWindow *window = windowHandle();
    return window && !window->isExposed() && window->geometry().size() != size();
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // A caption set since the last layout is fitted before it is drawn.
    if (event->type() == QEvent::Paint)
        captions_.fitBeforePaint(watched);
    if (watched == client_) {
        if (event->type() == QEvent::Resize) {
            applyLayout();
            afterResize();
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            clientPressed(client_->childAt(press->position().toPoint()));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form::clientPressed(QWidget *control)
{
    // Presses that a control let through (a disabled button, a frame) are not presses on the
    // background.
    if (!control)
        backgroundPressed();
}

bool Form::focusNextPrevChild(bool next)
{
    QWidget *to = nextInReadingOrder(client_, focusWidget(), next);
    if (!to)
        return QMainWindow::focusNextPrevChild(next);
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Form::closeEvent(QCloseEvent *event)
{
    event->accept();
    program.unload(this);
}
