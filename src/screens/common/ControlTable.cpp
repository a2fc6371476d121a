#include "screens/common/ControlTable.h"

#include "screens/common/ClickableLabel.h"
#include "screens/common/Palette.h"
#include "screens/common/PushOptionButton.h"

#include <QFont>
#include <QGroupBox>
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

// One palette object for each set of colours in use. The style keeps what it has drawn (a
// button's face) under the palette's identity: controls sharing one palette, on this screen and
// on every later opening of any screen, are drawn from that store instead of afresh. Every
// colour is set in it, so that a control given it keeps this very palette.
QPalette sharedPalette(const QPalette &colours)
{
    static std::vector<QPalette> palettes;
    for (const QPalette &p : palettes) {
        if (p == colours)
            return p;
    }
    palettes.push_back(ownPalette(colours));
    return palettes.back();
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
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(i);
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
        QWidget *w = createControl(row, parent, twipsPerPixel);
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

namespace {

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

} // namespace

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
    w->setObjectName(objectNameOf(row));
    QFont font(QString::fromUtf8(row.font));
    font.setPointSizeF(row.points);
    font.setBold(row.bold);
    w->setFont(font);
    // Taken from the parent now, with the row's own colours, in one step: a control does not
    // follow a later change of its parent's colours (none of the screens makes one), only
    // changes of its own.
    QPalette palette = w->palette();
    if (row.kind != ControlRow::Option) {
        if (row.fore >= 0)
            setForeColours(palette, row.fore);
        if (row.back >= 0) {
            setBackColours(palette, row.back);
            w->setAutoFillBackground(true);
        }
    }
    w->setPalette(sharedPalette(palette));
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
