#include "screens/common/ControlTable.h"

#include "screens/common/ClickableLabel.h"
#include "screens/common/Palette.h"
#include "screens/common/PushOptionButton.h"

#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include <cmath>
#include <map>
#include <set>

namespace {

QColor colourOf(int value)
{
    return QColor(rgb::opaque(value));
}

void setForeColours(QPalette &p, int value)
{
    p.setColor(QPalette::WindowText, colourOf(value));
    p.setColor(QPalette::Text, colourOf(value));
    p.setColor(QPalette::ButtonText, colourOf(value));
}

void setBackColours(QPalette &p, int value)
{
    p.setColor(QPalette::Window, colourOf(value));
    p.setColor(QPalette::Base, colourOf(value));
    p.setColor(QPalette::Button, colourOf(value));
}

// A few of a palette's colours, the ones the program sets, reduced to one number: palettes with
// the same colours get the same number, so that a palette is compared only with the few that
// share its number.
size_t coloursHash(const QPalette &p)
{
    size_t h = 0;
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                            QPalette::Button, QPalette::ButtonText})
        h = qHashMulti(h, p.color(QPalette::Active, role).rgba());
    return h;
}

} // namespace

// One palette object for each set of colours in use. The style keeps what it has drawn (a
// button's face) under the palette's identity: controls sharing one palette, on this screen and
// on every later opening of any screen, are drawn from that store instead of afresh. Every
// colour is set in it, so that a control given it keeps this very palette.
QPalette sharedPalette(const QPalette &colours)
{
    static QMultiHash<size_t, QPalette> palettes;
    const size_t key = coloursHash(colours);
    for (auto it = palettes.constFind(key); it != palettes.cend() && it.key() == key; ++it) {
        if (*it == colours)
            return *it;
    }
    return *palettes.insert(key, ownPalette(colours));
}

namespace {

// The shared palette of a control built from a row: the colours it takes from its parent, with
// the row's own text and background colours (-1 for none). Controls of a table mostly repeat a
// few of these, so each answer is kept and found again without building the palette anew.
QPalette rowPalette(const QPalette &inherited, int fore, int back)
{
    struct Answer
    {
        QPalette inherited;
        int fore;
        int back;
        QPalette shared;
    };
    static QMultiHash<size_t, Answer> answers;
    const size_t key = qHashMulti(coloursHash(inherited), fore, back);
    for (auto it = answers.constFind(key); it != answers.cend() && it.key() == key; ++it) {
        if (it->fore == fore && it->back == back && it->inherited == inherited)
            return it->shared;
    }
    QPalette palette = inherited;
    if (fore >= 0)
        setForeColours(palette, fore);
    if (back >= 0)
        setBackColours(palette, back);
    const QPalette shared = sharedPalette(palette);
    answers.insert(key, Answer{inherited, fore, back, shared});
    return shared;
}

QRect pixelRect(const QRectF &tw, double tpp)
{
    return QRect(int(std::lround(tw.left() / tpp)), int(std::lround(tw.top() / tpp)),
                 int(std::lround(tw.width() / tpp)), int(std::lround(tw.height() / tpp)));
}

} // namespace

QPalette ownPalette(const QPalette &colours)
{
    QPalette p;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            p.setBrush(group, role, colours.brush(group, role));
        }
    }
    return p;
}

QString indexedName(const char *name, int i)
{
    return QString::fromUtf8(name) + u'(' + QString::number(i) + u')';
}

QString objectNameOf(const ControlRow &row)
{
    return row.index >= 0 ? indexedName(row.name, row.index) : QString::fromUtf8(row.name);
}

std::vector<QWidget *> buildControlTable(std::span<const ControlRow> rows, QWidget *client,
                                         double twipsPerPixel, QObject &owner)
{
    const auto fail = [](const QString &name, const char *why) {
        throw ControlTableError(
            (QStringLiteral("control table: ") + name + QString::fromUtf8(why)).toStdString());
    };
    std::map<QString, QWidget *> built;
    // The lowest index each bound member got, to find slots no row filled.
    std::map<int (*)(QObject &, int), std::pair<int, QString>> lowest;
    std::vector<QWidget *> widgets;
    widgets.reserve(rows.size());
    for (const ControlRow &row : rows) {
        const QString name = objectNameOf(row);
        if (built.count(name))
            fail(name, " is given twice");
        QWidget *parent = client;
        if (*row.parent) {
            const auto it = built.find(QString::fromUtf8(row.parent));
            if (it == built.end())
                fail(name, " names a parent frame no earlier row builds");
            parent = it->second;
        }
        QWidget *w = createControl(row, name, parent, twipsPerPixel);
        built.emplace(name, w);
        widgets.push_back(w);
        if (!row.bind.assign)
            continue;
        if (!row.bind.assign(owner, w, row.index))
            fail(name, " does not fit the member it binds (kind of widget, index or screen)");
        auto [entry, added] = lowest.emplace(row.bind.firstEmpty, std::pair{row.index, name});
        if (!added)
            entry->second.first = std::min(entry->second.first, row.index);
    }
    for (const auto &[firstEmpty, from] : lowest) {
        if (firstEmpty(owner, from.first) >= 0)
            fail(from.second, "'s member has a slot that no row fills");
    }
    return widgets;
}

void setForeColor(QWidget *w, int value)
{
    QPalette p = w->palette();
    setForeColours(p, value);
    w->setPalette(sharedPalette(p));
}

void setBackColor(QWidget *w, int value)
{
    QPalette p = w->palette();
    setBackColours(p, value);
    w->setPalette(sharedPalette(p));
    w->setAutoFillBackground(true);
}

QWidget *createControl(const ControlRow &row, QWidget *parent, double tpp)
{
    return createControl(row, objectNameOf(row), parent, tpp);
}

QWidget *createControl(const ControlRow &row, const QString &name, QWidget *parent, double tpp)
{
    // Font, colours and size come before the caption: a caption set first would be measured
    // and laid out once more for every later change.
    QWidget *w = nullptr;
    switch (row.kind) {
    case ControlRow::Label:
        w = new QLabel(parent);
        break;
    case ControlRow::ClickLabel:
        w = new ClickableLabel(parent);
        break;
    case ControlRow::Frame:
        w = new QGroupBox(parent);
        break;
    case ControlRow::ClickFrame:
        w = new ClickableFrame(parent);
        break;
    case ControlRow::Option: {
        auto *button = new PushOptionButton(QString(), parent);
        if (row.fore >= 0)
            button->setTextColor(colourOf(row.fore));
        if (row.back >= 0)
            button->setColors(colourOf(row.back), colourOf(row.back));
        w = button;
        break;
    }
    case ControlRow::Command:
        w = new QPushButton(parent);
        break;
    case ControlRow::TextBox:
        w = new QLineEdit(parent);
        break;
    case ControlRow::Picture:
        w = new QWidget(parent);
        break;
    }
    w->setObjectName(name);
    QFont font(QString::fromUtf8(row.font));
    font.setPointSizeF(row.points);
    font.setBold(row.bold);
    w->setFont(font);
    // Taken from the parent now, with the row's own colours, in one step: a control does not
    // follow a later change of its parent's colours (none of the screens makes one), only
    // changes of its own.
    const bool option = row.kind == ControlRow::Option;
    w->setPalette(rowPalette(w->palette(), option ? -1 : row.fore, option ? -1 : row.back));
    if (!option && row.back >= 0)
        w->setAutoFillBackground(true);
    w->setGeometry(pixelRect(QRectF(row.left, row.top, row.width, row.height), tpp));

    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case ControlRow::Label:
    case ControlRow::ClickLabel: {
        auto *label = static_cast<QLabel *>(w);
        label->setAlignment(row.align);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        break;
    }
    case ControlRow::Frame:
    case ControlRow::ClickFrame:
        static_cast<QGroupBox *>(w)->setTitle(caption);
        break;
    case ControlRow::Option:
    case ControlRow::Command:
        static_cast<QAbstractButton *>(w)->setText(caption);
        break;
    case ControlRow::TextBox: {
        auto *edit = static_cast<QLineEdit *>(w);
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        edit->setText(caption);
        break;
    }
    case ControlRow::Picture:
        break;
    }
    if (*row.tooltip)
        w->setToolTip(QString::fromUtf8(row.tooltip));
    w->setEnabled(row.enabled);
    if (!row.visible)
        w->setVisible(false);
    return w;
}
