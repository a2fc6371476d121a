#pragma once

#include <QRectF>
#include <QString>
#include <Qt>

class QWidget;

// One control of a screen as its design table gives it. Positions in twips,
// relative to the parent (the client area, or the frame named in `parent`).
struct ControlRow
{
    enum Kind { Label, Frame, Option, Command, TextBox, Picture };

    const char *name; // object name, with the index of an array: "Option1(3)"
    Kind kind = Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char *caption = ""; // UTF-8
    double points = 8.25;
    bool bold = false;
    int fore = -1; // RGB, -1 for the toolkit's default
    int back = -1; // RGB, -1 for the parent's colour
    const char *parent = ""; // object name of the frame holding it; "" for the client area
    const char *font = "Arial";
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool visible = true;
    bool enabled = true;
    const char *tooltip = "";
    int maxLength = 0; // text boxes only; 0 for no limit
};

// Object name of member i of a control array: "Option1(3)".
QString indexedName(const char *name, int i);

// Creates the widget of a row on `parent`; its size in pixels comes from `twipsPerPixel`.
QWidget *createControl(const ControlRow &row, QWidget *parent, double twipsPerPixel);

// The design rectangle (twips) a control is recorded with by the proportional layout.
void setDesignTwips(QWidget *w, const QRectF &rect);
QRectF designTwips(const QWidget *w);
bool hasDesignTwips(const QWidget *w);

// Marks a control the proportional layout leaves alone (lines, combo boxes).
void setKeepsOwnGeometry(QWidget *w);
bool keepsOwnGeometry(const QWidget *w);

// Colour helpers: text and background of a plain widget (labels, frames, pictures).
void setForeColor(QWidget *w, int rgb);
void setBackColor(QWidget *w, int rgb);

// Font families the screens and printouts ask for, mapped to installed metric-compatible ones.
void installFontSubstitutions();
