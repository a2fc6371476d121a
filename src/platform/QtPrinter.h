#pragma once

#include "interfaces/Printer.h"

#include <QFont>
#include <QStringList>

#include <chrono>
#include <memory>

class MessageBox;
class PageCanvas;
class PrintSender;
class QBuffer;
class QPdfWriter;
struct PrintDelivery;

// The system printer. Every page is composed as a PDF. It goes to the print service's default
// printer with no dialog, sent by a PrintSender from a worker thread so that a print service
// that does not answer never holds up the screens; after a time limit the page is taken as not
// printed.
// A page that does not reach a printer is saved as a PDF in the working folder and opened in
// the desktop's viewer, and a message says why it was not printed and where the PDF is, or
// that it could not be saved either. After the queue took the page its job is followed for a
// few seconds: a printer or a job that stops is told the same way, and the job is cancelled so
// that the page does not come out as well as the PDF.
// endDoc() returns true once the page is taken: what became of it is told by this printer,
// later, when the print service has answered; busy() until then.
class QtPrinter final : public Printer
{
public:
    // Every document is written to this PDF file, silently: no viewer, no message.
    struct PdfFile
    {
        QString path;
    };

    // Pages go to the print service through the print module at `printModule`.
    QtPrinter(MessageBox &messages, QString workingFolder,
              QString printModule = installedPrintModule());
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
    bool drawPicture(const PagePicture &picture, double xTw, double yTw) override;
    bool newPage() override;
    bool endDoc() override;
    void abortDoc() override;
    void setDocumentName(const QString &name) override;
    void setDocumentReaders(DocumentReaders readers) override;
    bool busy() const override;
    double textWidth(const QString &text) override;

    // How long the print service has to take a page.
    static constexpr std::chrono::milliseconds kPrintLimit{5000};

    // The print module of the installed program (or of the build tree).
    static QString installedPrintModule();

    // The system's font families, plus "Courier" and "Courier New" when either resolves to an
    // installed fixed-pitch font, as a printer's built-in Courier would.
    static QStringList printerFonts();
    // Called as the program ends: a page still on its way is printed (given at most the print
    // time limit) or saved as a PDF, and the user told, before this returns. Blocks.
    void finishPendingPage();
    // The file the last saved document went to (empty when it went to a printer or nowhere).
    QString lastPdfPath() const { return lastPdf_; }

private:
    bool begin();
    void finish();
    // Draws at the current position and moves past the text, or to the next line.
    bool draw(const QString &text, bool endLine);
    // Hands a finished page to the sender.
    void send(const QByteArray &pdf, DocumentReaders readers);
    // Saves a page that did not go to a printer and tells the user why and where.
    void savePdf(const QByteArray &pdf, const QString &name, const PrintDelivery &delivery,
                 DocumentReaders readers);

    MessageBox *messages_ = nullptr;
    QString folder_;
    QString printModule_;
    QString fixedPdf_;
    QString docName_;
    DocumentReaders readers_ = DocumentReaders::Usual;
    QString lastPdf_;
    QStringList fonts_;
    bool fontsRead_ = false;
    QFont font_;
    double xTw_ = 0;
    double yTw_ = 0;
    // The page being composed, as a PDF in memory.
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<PageCanvas> canvas_;
    // Sends the pages to the printer, one at a time.
    std::unique_ptr<PrintSender> sender_;
};
