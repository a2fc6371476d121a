#pragma once

#include "core/Twips.h"
#include "screens/common/ControlTable.h"
#include "screens/common/PushOptionButton.h"
#include "screens/common/ScreenId.h"
#include "screens/common/TextFit.h"

#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

class Program;
struct Stato;

// A screen: a top-level window whose controls are laid out in twips on a client area
// of a design size and kept in proportion on every resize.
class Form : public QMainWindow
{
    Q_OBJECT
public:
    Form(Program &runningProgram, const QString &name, QSizeF designClientTwips);
    ~Form() override;

    // The unload step; the program object runs it before freeing the form.
    virtual void Form_Unload() { }

    // Shows the window as the screen was designed: maximized unless it says otherwise.
    void showAsDesigned();

    QWidget *client() const { return client_; }
    QSizeF designClientTwips() const { return designTwips_; }
    // Twips in one pixel on this screen.
    double twipsPerPixel() const;
    // The design rectangle (twips) a control is laid out from: its table row's, or the one the
    // screen gave it; an empty rectangle for a control the form does not place.
    QRectF designTwips(const QWidget *w) const;
    double toPixels(double tw) const { return tw / twipsPerPixel(); }
    double toTwips(double px) const { return px * twipsPerPixel(); }

protected:
    Program &program;

    // Runs handler(i) when button i of a control array is pressed with the mouse.
    template<std::size_t N, class Handler>
    void onPress(const std::array<PushOptionButton *, N> &buttons, Handler handler)
    {
        for (std::size_t i = 0; i < N; ++i)
            connect(buttons[i], &PushOptionButton::pressedByMouse, this,
                    [handler, i] { handler(int(i)); });
    }
    Stato &stato;

    // Builds controls from table rows onto the client area and binds each to its member.
    // A bad table (see ControlTableError) stops the program at once: every test that opens
    // the screen finds it.
    void buildControls(std::span<const ControlRow> rows);
    // Builds one row onto the client area, at `design` (twips) rather than the row's place.
    QWidget *buildControl(const ControlRow &row, const QRectF &design);
    // Records the proportions of every control built so far.
    void recordLayout();
    // Moves every recorded control to its proportional place in the current client area, and
    // fits every label's and button's caption to its room (see TextFit.h). A caption changed
    // later is fitted when it is next drawn.
    void applyLayout();
    // Runs after every re-layout; screens place what follows the layout here.
    virtual void afterResize() { }
    // A mouse press on the client area itself, not on a control.
    virtual void backgroundPressed() { }
    // Every mouse press that reaches the client area: on the bare background (control is
    // nullptr) or let through by the control under it.
    virtual void clientPressed(QWidget *control);
    void setOpensMaximized(bool maximized) { maximized_ = maximized; }
    // Gives a control the design rectangle the proportional layout records it with.
    void setDesignTwips(QWidget *w, const QRectF &rect);
    // The proportional layout leaves this control alone: the screen places it itself.
    void setKeepsOwnGeometry(QWidget *w);
    // The captions under `w` are fitted as if it were not there (see
    // CaptionFitter::addPassingCover).
    void setPassingCover(QWidget *w) { captions_.addPassingCover(w); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Tab and Shift+Tab go through the controls a user can see and use, in reading order.
    bool focusNextPrevChild(bool next) override;

private:
    struct Record
    {
        QPointer<QWidget> widget;
        twips::Fractions fractions;
    };

    // What the form knows of a control's place, kept here rather than on the widget.
    struct Placement
    {
        QPointer<QWidget> widget; // null once the control is gone: its address may be reused
        QRectF design;
        // The group its caption is fitted with (see ControlRow::group).
        QByteArray captionGroup;
        bool ownGeometry = false;
    };
    // The placement of `w`, or nullptr when the form has none for it.
    Placement *placementOf(const QWidget *w);
    const Placement *placementOf(const QWidget *w) const;
    Placement &placementFor(QWidget *w);
    // Whether the window is being shown at a size the window system has already replaced.
    bool sizeBeingReplaced() const;

    QWidget *client_;
    QSizeF designTwips_;
    std::vector<Record> records_;
    std::unordered_map<const QWidget *, Placement> placements_;
    // The captions of the recorded controls, fitted after every layout and before being drawn.
    CaptionFitter captions_;
    bool maximized_ = true;
    bool sizedForMenu_ = false;
};
