#pragma once

#include <QPalette>
#include <QRectF>
#include <QString>
#include <Qt>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class QObject;
class QWidget;

// Where a built control goes: one member of the screen, or one slot of a member array.
// Written in a table as `bindTo<&frmInizio::Label1>` or `bindTo<&frmInizio::Option1>` (with the
// row's index); the member's pointer type is the kind of widget it must be.
struct ControlBinding
{
    // Stores the widget into its member of `owner`; false when the owner is not the member's
    // class, the widget is not of the member's type, or the index does not fit the member.
    bool (*assign)(QObject &owner, QWidget *widget, int index) = nullptr;
    // The first slot at or after `from` still empty after building (0 for a plain member), or -1.
    int (*firstEmpty)(QObject &owner, int from) = nullptr;
};

namespace controlbinding {

template<class>
struct Member;
template<class F, class W>
struct Member<W * F::*>
{
    using Owner = F;
    using Widget = W;
    static W **slot(F &f, W *F::*m, int index) { return index < 0 ? &(f.*m) : nullptr; }
    static int size() { return 1; }
};
template<class F, class W, std::size_t N>
struct Member<std::array<W *, N> F::*>
{
    using Owner = F;
    using Widget = W;
    static W **slot(F &f, std::array<W *, N> F::*m, int index)
    {
        return index >= 0 && std::size_t(index) < N ? &(f.*m)[std::size_t(index)] : nullptr;
    }
    static int size() { return int(N); }
};

template<auto M>
bool assign(QObject &owner, QWidget *widget, int index)
{
    using T = Member<decltype(M)>;
    auto *f = dynamic_cast<typename T::Owner *>(&owner);
    auto *w = dynamic_cast<typename T::Widget *>(widget);
    auto **slot = f ? T::slot(*f, M, index) : nullptr;
    if (!w || !slot)
        return false;
    *slot = w;
    return true;
}

template<auto M>
int firstEmpty(QObject &owner, int from)
{
    using T = Member<decltype(M)>;
    auto &f = dynamic_cast<typename T::Owner &>(owner);
    if (T::size() == 1 && from < 0)
        return *T::slot(f, M, -1) ? -1 : 0;
    for (int i = std::max(from, 0); i < T::size(); ++i)
        if (!*T::slot(f, M, i))
            return i;
    return -1;
}

} // namespace controlbinding

template<auto Member>
inline constexpr ControlBinding bindTo{&controlbinding::assign<Member>,
                                       &controlbinding::firstEmpty<Member>};

// One control of a screen as its design table gives it, written with designated initialisers
// (`{.name = "Label1", .bind = bindTo<&frmInizio::Label1>, .kind = ControlRow::Label, ...}`;
// fields in this order, the others left at their defaults). Positions in twips, relative to the
// parent: the client area, or the frame named in `parent`, which an earlier row must build.
struct ControlRow
{
    enum Kind {
        Label,
        ClickLabel, // a ClickableLabel
        Frame,
        ClickFrame, // a ClickableFrame
        Option, // a PushOptionButton
        Command,
        TextBox,
        Picture,
    };

    const char *name; // object name; members of a control array also give their index
    int index = -1; // index within a control array: object name "Option1(3)"; -1 for none
    ControlBinding bind{}; // the member that keeps the widget; none for controls never touched
    Kind kind = Label;
    const char *parent = ""; // object name of the frame holding it; "" for the client area
    // The captions whose rows name one group (on one parent, of one kind and design font) are
    // drawn in one size: the objectives, a frame's commands, an array's lines. "" for none.
    const char *group = "";
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char *caption = ""; // UTF-8
    const char *font = "Arial";
    double points = 8.25;
    bool bold = false;
    int fore = -1; // RGB, -1 for the toolkit's default
    int back = -1; // RGB, -1 for the parent's colour
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool visible = true;
    bool enabled = true;
    const char *tooltip = "";
    int maxLength = 0; // text boxes only; 0 for no limit
};

// A table that cannot be built as written: a parent not built before its children, a name
// given twice, a binding that does not fit its widget or is left empty.
class ControlTableError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// Builds every row onto `client` (sizes in pixels from `twipsPerPixel`) and stores each widget
// into the member its row binds, on `owner`. Throws ControlTableError for a bad table.
std::vector<QWidget *> buildControlTable(std::span<const ControlRow> rows, QWidget *client,
                                         double twipsPerPixel, QObject &owner);

// Object name of member i of a control array: "Option1(3)".
QString indexedName(const char *name, int i);
// Object name of a row: its name, with its index for a member of a control array.
QString objectNameOf(const ControlRow &row);

// Creates the widget of a row on `parent`; its size in pixels comes from `twipsPerPixel`.
QWidget *createControl(const ControlRow &row, QWidget *parent, double twipsPerPixel);
// The same with the row's object name already made.
QWidget *createControl(const ControlRow &row, const QString &name, QWidget *parent,
                       double twipsPerPixel);

// Colour helpers: text and background of a plain widget (labels, frames, pictures). A control
// built from a table row has its colours fixed at creation: the parent's, unless the row or
// these helpers give it its own.
void setForeColor(QWidget *w, int rgb);
void setBackColor(QWidget *w, int rgb);
// The same colours with every one of them set: a widget given it keeps this very palette
// (and its identity, under which the style caches what it draws), not one resolved anew.
QPalette ownPalette(const QPalette &colours);
// The one palette object of these colours, every one of them set: controls given it share what
// the style has drawn for it (a button's face), on this screen and on every later opening.
QPalette sharedPalette(const QPalette &colours);
