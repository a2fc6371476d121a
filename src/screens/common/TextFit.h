#pragma once

#include "screens/common/TextMeasure.h"

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;

// Captions that stay readable at every window size. The design font is the largest a caption
// gets; where it does not fit, in this order:
// - a label uses the free space beside it on its row;
// - the caption is drawn smaller, down to kReadablePoints;
// - an option button takes a second line, broken only between words that can stand apart;
// - a group of commands takes a narrower face;
// - only then is it drawn smaller still: it is never cut.
// The captions of one group (the objectives, the levels, a frame's commands, the lines of an
// array of labels: as the control table declares them), of one parent, one kind and one design
// font, share one size, the largest that fits all of them. A text is fitted to the part of its box
// that no sibling stacked above it covers, and an empty label does not hide what lies under it. A
// label of one line in a box lower than a line at kReadablePoints is fitted by its glyphs: its
// empty line may be cut there.

// Below this a caption is hard to read: it is drawn smaller only where nothing else helps.
inline constexpr double kReadablePoints = 8.0;
// The last resort, for windows smaller than any the program is meant for: a caption is drawn
// down to this size rather than cut, and no smaller.
inline constexpr double kSmallestFittedPoints = 4.0;

// Whether the fitting looks after this widget: labels and buttons.
bool hasFittedText(const QWidget *w);
// The caption the widget shows (labels and buttons; empty for anything else).
QString shownText(const QWidget *w);
// The rectangle, in the widget's coordinates, that its caption is laid out in.
QRect textBox(const QWidget *w);

// Whether the control may wrap its caption at blanks (a label the screen set to one line may not).
bool wrapsWords(const QWidget *w);

// The captions of one screen and their design fonts.
class CaptionFitter
{
public:
    // A fitter that keeps its own measures.
    CaptionFitter();
    // A fitter that measures with `measures`, shared with others (the program's screens).
    explicit CaptionFitter(TextMeasures &measures);
    ~CaptionFitter();
    CaptionFitter(const CaptionFitter &) = delete;
    CaptionFitter &operator=(const CaptionFitter &) = delete;

    // Looks after `w` from now on, in the captions of `group` (none: it is fitted alone); the
    // font it has the first time it is added is its design font.
    void add(QWidget *w, const QByteArray &group = {});
    // Takes `w` for a cover that passes over its siblings only for a moment (the start screen's
    // curtains as they draw back): the captions under it are fitted to their whole room, once,
    // and not again at every step it moves.
    void addPassingCover(const QWidget *w);
    // Forgets the widgets (not their design fonts nor the passing covers), before they are
    // added again.
    void clear();
    // Fits every caption shown, after the controls were laid out.
    void fitAll();
    // Fits `w`'s caption again, with its group, where its text or its room changed since; false
    // when `w` is not looked after.
    bool fitBeforePaint(const QObject *w);

private:
    struct Caption
    {
        QPointer<QWidget> widget;
        QFont designFont;
        QSizeF designBox;
        // The geometry the screen gave the control, and the one the fitting gave it in its
        // place (wider, into free space), if any.
        QRect placed;
        // Its group, as a number given by the fitter; -1 for none.
        int group = -1;
        QRect widened;
        bool opaque = false;
        // What the caption was last fitted to, once it was (an empty label's text may be null).
        bool fitted = false;
        QString fittedText;
        QRect fittedRoom;
        int designLines = 1;
        double points = 0;
    };
    struct Fit
    {
        double points;
        QRect geometry;
        QString drawn;
    };

    bool fitsByInk(const QWidget *w, const QFont &designFont, const QString &text, int designLines,
                   QSize room);
    void refresh(Caption &c);
    QRect roomOf(const Caption &c) const;
    Fit fitOne(const Caption &c, const QRect &room, const QFont &designFont);
    void fitGroup(std::size_t index);
    void apply(Caption &c, const Fit &fit, const QFont &designFont, double points);
    std::vector<std::size_t> groupOf(std::size_t index) const;

    std::unique_ptr<TextMeasures> ownMeasures_;
    TextMeasures &measures_;
    std::vector<Caption> captions_;
    QHash<QByteArray, int> groupNumbers_;
    QHash<const QObject *, std::size_t> indexOf_;
    QHash<const QObject *, QFont> designFonts_;
    QSet<const QObject *> passingCovers_;
};
