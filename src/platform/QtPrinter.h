#pragma once

#include "platform/Printer.h"

#include <QFont>
#include <QStringList>

#include <memory>

class MessageBox;
class PageCanvas;
class QBuffer;
class QPagedPaintDevice;

// The system printer through Qt. A page goes to the default printer without a dialog.
// Without a printer, the page is saved as a PDF in the working folder, opened in the
// desktop's viewer, and a message says where it is, or that it could not be saved.
// endDoc() returns true once the page is taken: what became of it is told by this printer.
class QtPrinter final : public Printer
{
public:
    // Every document is written to this PDF file, silently: no viewer, no message.
    struct PdfFile
    {
        QString path;
    };

    QtPrinter(MessageBox &messages, QString workingFolder);
    explicit QtPrinter(PdfFile file);
    ~QtPrinter() override;

    int fontCount() override;
    QString fontName(int i) override;
    bool setFontName(const QString &name) override;
    bool setFontSize(double points) override;
    bool setFontBold(bool bold) override;
    bool setCurrentX(double tw) override;
    bool setCurrentY(double tw) override;
    bool printLine(const QString &text) override;
    bool printText(const QString &text) override;
    bool printEmptyLine() override;
    bool drawPicture(const QImage &image, double xTw, double yTw) override;
    bool endDoc() override;
    void abortDoc() override;
    void setDocumentName(const QString &name) override;

    // The system's font families, plus "Courier" and "Courier New" when either resolves to an
    // installed fixed-pitch font, as a printer's built-in Courier would.
    static QStringList printerFonts();
    // The file the last saved document went to (empty when it went to a printer).
    QString lastPdfPath() const { return lastPdf_; }

private:
    bool begin();
    void finish();
    // Draws at the current position and moves past the text, or to the next line.
    bool draw(const QString &text, bool endLine);
    // Saves a page that did not go to a printer and tells the user why and where.
    void savePdf(const QByteArray &pdf, const QString &why);

    MessageBox *messages_ = nullptr;
    QString folder_;
    QString fixedPdf_;
    QString docName_;
    QString lastPdf_;
    QStringList fonts_;
    bool fontsRead_ = false;
    QFont font_;
    double xTw_ = 0;
    double yTw_ = 0;
    // The page being composed: a PDF in memory, or a printer.
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPagedPaintDevice> device_;
    std::unique_ptr<PageCanvas> canvas_;
    bool toPrinter_ = false;
};
