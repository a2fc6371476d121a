#pragma once

#include "interfaces/Printer.h"

#include <QStringList>

#include <vector>

// Records every printer call with its arguments, as one readable line each:
//   "font Courier", "size 12", "bold 1", "x 1000", "y 2000", "line <text>",
//   "text <text>", "empty", "picture 100x200 @1000,100", "end", "abort".
// The document's name is kept apart, in documentName.
class PrinterRecorder final : public Printer
{
public:
    QStringList fonts{QStringLiteral("Arial"), QStringLiteral("Courier New"),
                      QStringLiteral("Courier")};
    QStringList calls;
    std::vector<PagePicture> pictures;
    // Calls whose text starts with this prefix fail (and are recorded with a leading "!").
    QString failOn;
    QString documentName;
    DocumentReaders readers = DocumentReaders::Usual;
    // While set, the last page is taken as still on its way to the printer.
    bool pageOnItsWay = false;
    // The last size set, for measuring text.
    double size = 0;

    int fontCount() override { return int(fonts.size()); }
    QString fontName(int i) override { return i >= 0 && i < fonts.size() ? fonts[i] : QString(); }
    bool setFontName(const QString &name) override
    {
        return record(QStringLiteral("font ") + name);
    }
    bool setFontSize(double points) override
    {
        size = points;
        return record(QStringLiteral("size ") + QString::number(points));
    }
    bool setFontBold(bool bold) override
    {
        return record(QStringLiteral("bold ") + QString::number(int(bold)));
    }
    bool setCurrentX(double tw) override
    {
        return record(QStringLiteral("x ") + QString::number(tw));
    }
    bool setCurrentY(double tw) override
    {
        return record(QStringLiteral("y ") + QString::number(tw));
    }
    bool printLine(const QString &text) override { return record(QStringLiteral("line ") + text); }
    bool printText(const QString &text) override { return record(QStringLiteral("text ") + text); }
    bool printEmptyLine() override { return record(QStringLiteral("empty")); }
    bool drawPicture(const PagePicture &picture, double xTw, double yTw) override
    {
        pictures.push_back(picture);
        return record(QStringLiteral("picture %1x%2 @%3,%4")
                          .arg(picture.width)
                          .arg(picture.height)
                          .arg(xTw)
                          .arg(yTw));
    }
    bool newPage() override { return record(QStringLiteral("newPage")); }
    bool endDoc() override { return record(QStringLiteral("end")); }
    void abortDoc() override { record(QStringLiteral("abort")); }
    void setDocumentName(const QString &name) override { documentName = name; }
    void setDocumentReaders(DocumentReaders r) override { readers = r; }
    bool busy() const override { return pageOnItsWay; }
    // Courier's advance: 0.6 of the size in points a character, 20 twips a point.
    double textWidth(const QString &text) override { return text.size() * size * 0.6 * 20; }

private:
    bool record(const QString &call)
    {
        if (!failOn.isEmpty() && call.startsWith(failOn)) {
            calls << QStringLiteral("!") + call;
            return false;
        }
        calls << call;
        return true;
    }
};
