#pragma once

#include "core/Twips.h"

#include <QByteArray>
#include <QString>

// A picture for a page: 32-bit pixels (0xffRRGGBB), row after row from the top with no padding,
// and the size it has on paper.
struct PagePicture
{
    int width = 0;
    int height = 0;
    QByteArray pixels;
    double widthTw = 0;
    double heightTw = 0;

    bool isNull() const
    {
        return width <= 0 || height <= 0 || pixels.size() != qsizetype(width) * height * 4;
    }
    bool operator==(const PagePicture &) const = default;
};

// Who may read a page that the printer keeps as a file rather than printing it.
enum class DocumentReaders {
    // What the user's settings (umask) leave, as for the user's own documents.
    Usual,
    // The account that printed it alone (and the folder's group, where a group shares the
    // folder): pages with a class's names and results.
    Owner,
};

// The system printer as the printing screens use it: one page at a time,
// text placed at positions in twips from the top-left of the printable area.
// Every operation reports failure by returning false.
class Printer
{
public:
    virtual ~Printer() = default;
    virtual int fontCount() = 0;
    virtual QString fontName(int i) = 0;
    virtual bool setFontName(const QString &name) = 0;
    virtual bool setFontSize(double points) = 0;
    virtual bool setFontBold(bool bold) = 0;
    virtual bool setCurrentX(double tw) = 0;
    virtual bool setCurrentY(double tw) = 0;
    // Prints at the current position and moves to the start of the next line.
    virtual bool printLine(const QString &text) = 0;
    // Prints at the current position and stays at the end of the text.
    virtual bool printText(const QString &text) = 0;
    virtual bool printEmptyLine() = 0;
    // Draws a picture at its size on paper, its top-left corner at the position given.
    virtual bool drawPicture(const PagePicture &picture, double xTw, double yTw) = 0;
    // Sends the page; later prints start a new document. A printer that tells the user itself
    // what became of the page (printed, saved elsewhere, lost) returns true once it took it;
    // false means the page is lost and the caller is to say so.
    virtual bool endDoc() = 0;
    // Ends the page being composed and goes on in the same document on a new one, its position
    // at the top-left corner; false when the printer cannot (the document is then abandoned).
    virtual bool newPage() { return false; }
    // Drops the page being composed without sending it; later prints start a new document.
    virtual void abortDoc() { }
    // Names the next document (the printer queue's job, or the file it is saved to).
    virtual void setDocumentName(const QString &name) { (void)name; }
    // Who may read the next document where it is kept as a file; a document after it is read
    // as usual again.
    virtual void setDocumentReaders(DocumentReaders readers) { (void)readers; }
    // True while the last page is still on its way to the printer: a new page is not taken
    // (its calls fail), so a print button ignores a press meanwhile.
    virtual bool busy() const { return false; }

    // Width of the printable area, in twips from the left edge positions start at: an A4
    // sheet less a common printer's margins (the page sent to any printer has that layout).
    virtual double printableWidth() const { return kA4PrintableWidth; }
    // Width in twips of `text` in the current font.
    virtual double textWidth(const QString &text) = 0;

    static constexpr double kA4PrintableWidth = (210.0 - 2 * 5.0) / 25.4 * twips::kPerInch;
};

// The largest font size, in half points from `maxPoints` down to `minPoints`, at which `text`
// set at `xTw` ends inside the printable width; `minPoints` when even that does not fit.
// Leaves the printer's font at the size found.
double fitFontSize(Printer &printer, const QString &text, double xTw, double maxPoints,
                   double minPoints = 6);

// What every printed page shares: the font check and the message of a page not printed.
inline constexpr char kNoCourier[] = "Devi installare il font Courier o il font Courier New";
inline constexpr char kPrinterFailed[] = "Errore della stampante: la pagina non è stata stampata.";

class MessageBox;

// The first of the printer's fonts named exactly "Courier" or "Courier New", or an empty text.
QString findCourier(Printer &printer);

// The printer failed half-way: drop the page and say so.
void abandonPage(Printer &printer, MessageBox &messages);
