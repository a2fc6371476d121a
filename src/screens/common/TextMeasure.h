#pragma once

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The measuring behind the fitting of captions (TextFit.h), shared by its parts.

// How a caption is measured against its box.
enum class Measure : char {
    // Word-wrapped, whole lines inside the box.
    Wrapped,
    // Broken only between words that can stand apart, whole lines inside the box.
    Broken,
    // On one line, its ink inside the box: for a label whose box is lower than a readable line,
    // where what the line leaves empty above and below its glyphs may be cut.
    Ink,
};

// Measures captions against their boxes and remembers the answers. Measuring text is the
// dearest part of laying a screen out, and a screen opened again (or the same caption in the
// same box) asks the same questions: the program keeps one of these for all its screens.
class TextMeasures
{
public:
    // The largest size from `floor` up to the design font's at which `text` fits in `box`,
    // measured as `measure` on at most `lines` lines (`align`: the vertical alignment, for
    // Measure::Ink); 0 when it does not fit even at `floor`.
    double pointSize(const QFont &designFont, const QString &text, QSizeF box, int lines,
                     double floor, Measure measure, int align = 0);
    // The same down to the smallest fitted size, which it answers when nothing fits.
    double fittedPointSize(const QFont &designFont, const QString &text, QSizeF box, int lines);
    // The height of a line of `font` drawn at `points`.
    double lineHeightAt(const QFont &font, double points);
    // How many lines `text` may take: the lines the design gives it (its line breaks, or, where
    // words wrap, the lines it wraps into in the design box when they all fit there).
    int designLines(const QFont &designFont, const QString &text, QSizeF designBox, bool wraps);
    // `text` broken into at most `lines` lines, each no wider than `width` in `font`, as evenly
    // as it can, and only between words that can stand apart: a sign stays with the word before
    // it, and a word of three characters or fewer with its neighbour. Empty when it cannot be
    // done.
    QStringList captionLines(const QFont &font, const QString &text, double width, int lines);

private:
    struct SizeQuestion
    {
        QFont font;
        QString text;
        QSizeF box;
        int lines;
        double floor;
        Measure measure;
        int align;
        bool operator==(const SizeQuestion &) const = default;
        friend size_t qHash(const SizeQuestion &q, size_t seed = 0)
        {
            return qHashMulti(seed, q.font, q.text, q.box.width(), q.box.height(), q.lines, q.floor,
                              int(q.measure), q.align);
        }
    };
    struct LineHeightQuestion
    {
        QFont font;
        double points;
        bool operator==(const LineHeightQuestion &) const = default;
        friend size_t qHash(const LineHeightQuestion &q, size_t seed = 0)
        {
            return qHashMulti(seed, q.font, q.points);
        }
    };
    struct DesignLinesQuestion
    {
        QFont font;
        QString text;
        QSizeF box;
        bool wraps;
        bool operator==(const DesignLinesQuestion &) const = default;
        friend size_t qHash(const DesignLinesQuestion &q, size_t seed = 0)
        {
            return qHashMulti(seed, q.font, q.text, q.box.width(), q.box.height(), q.wraps);
        }
    };
    struct BreakQuestion
    {
        QFont font;
        QString text;
        double width;
        int lines;
        bool operator==(const BreakQuestion &) const = default;
        friend size_t qHash(const BreakQuestion &q, size_t seed = 0)
        {
            return qHashMulti(seed, q.font, q.text, q.width, q.lines);
        }
    };

    // The answers to one kind of question. Resizing the window asks new ones without end, so
    // they are forgotten when they have grown many.
    template<class Question, class Answer>
    class Answers
    {
    public:
        template<class Measuring>
        Answer find(Question question, Measuring measure)
        {
            if (const auto found = kept_.constFind(question); found != kept_.constEnd())
                return *found;
            if (kept_.size() >= kKept)
                kept_.clear();
            Answer answer = measure();
            kept_.insert(std::move(question), answer);
            return answer;
        }
        void clear() { kept_.clear(); }

    private:
        static constexpr qsizetype kKept = 4096;
        QHash<Question, Answer> kept_;
    };

    // Text is measured at the primary screen's resolution, which a test may change: the answers
    // kept hold for the resolution they were measured at.
    void atCurrentResolution();
    double measuredPointSize(const QFont &designFont, const QString &text, QSizeF box, int lines,
                             double floor, Measure measure, int align);
    bool fitsBroken(const QFont &font, const QString &text, QSizeF box, int lines);

    double dpi_ = 0;
    Answers<SizeQuestion, double> sizes_;
    Answers<LineHeightQuestion, double> lineHeights_;
    Answers<DesignLinesQuestion, int> designLines_;
    Answers<BreakQuestion, QStringList> breaks_;
};

// TextMeasures::captionLines() measured afresh, without the remembered answers
// (CaptionLines.cpp).
QStringList measuredCaptionLines(const QFont &font, const QString &text, double width, int lines);
