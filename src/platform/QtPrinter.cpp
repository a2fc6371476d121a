#include "platform/QtPrinter.h"

#include "interfaces/MessageBox.h"
#include "interfaces/TextFiles.h"
#include "platform/CupsDelivery.h"
#include "platform/Fonts.h"
#include "platform/PageCanvas.h"
#include "platform/WorkingFolder.h"
#include "system/AtomicFile.h"
#include "system/Modules.h"

#include <QBuffer>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPdfWriter>
#include <QUrl>

#include <algorithm>

namespace {

NewFileAccess accessFor(DocumentReaders readers)
{
    return readers == DocumentReaders::Owner ? NewFileAccess::Private : NewFileAccess::Usual;
}

// Pages saved as PDF get the margins of a common printer's printable area.
constexpr double kPdfMarginMm = 5.0;
constexpr int kPdfResolution = 1200;

std::unique_ptr<QPdfWriter> pdfWriter(QIODevice *out, const QString &title)
{
    auto writer = std::make_unique<QPdfWriter>(out);
    writer->setResolution(kPdfResolution);
    writer->setCreator(QStringLiteral("operazioni"));
    writer->setTitle(title);
    writer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                    QPageLayout::Millimeter));
    return writer;
}

// A free file name in `folder` for a document called `name`, stamped with the time.
QString pdfPathIn(const QString &folder, const QString &name)
{
    const QString stem = (name.isEmpty() ? QStringLiteral("stampa") : name) + QLatin1Char('-')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir dir(folder);
    QString path = dir.filePath(stem + QStringLiteral(".pdf"));
    // A name taken by anything, a dangling link included, is passed over.
    const auto taken = [](const QString &p) {
        const QFileInfo info(p);
        return info.exists() || info.isSymLink();
    };
    for (int n = 2; taken(path); ++n)
        path = dir.filePath(stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".pdf"));
    return path;
}

bool isCourier(const QString &family)
{
    return family == QLatin1String("Courier") || family == QLatin1String("Courier New");
}

// The installed family that prints a family name. Courier prefers Liberation Mono: it has
// Courier New's line height, with which a 30-line list ends above the time totals; other
// Courier clones have taller lines.
QString printingFamily(const QString &family)
{
    if (isCourier(family)) {
        for (const char *clone : {"Liberation Mono", "Nimbus Mono PS", "Cousine"}) {
            const QString name = QString::fromLatin1(clone);
            if (QFontDatabase::hasFamily(name))
                return name;
        }
    }
    return family;
}

bool resolvesToFixedPitch(const QString &family, const QStringList &installed)
{
    const QFontInfo info{QFont(printingFamily(family))};
    return info.fixedPitch() && installed.contains(info.family(), Qt::CaseInsensitive);
}

// Why a page did not reach a printer, as the message to the user starts.
QString whyNotPrinted(const PrintDelivery &delivery)
{
    using Result = PrintDelivery::Result;
    // The print service's own words, where it gave some.
    const QString because
        = delivery.reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(delivery.reason);
    switch (delivery.result) {
    case Result::Printed:
    case Result::NoPrinter:
        break;
    case Result::NoDefault:
        return QStringLiteral("Nessuna stampante è impostata come predefinita (stampanti "
                              "installate: %1)")
            .arg(delivery.printers.join(QStringLiteral(", ")));
    case Result::Refused:
        return QStringLiteral("La stampante %1 ha rifiutato la pagina").arg(delivery.printer)
            + because;
    case Result::NoAnswer:
        return QStringLiteral("Il servizio di stampa non risponde");
    case Result::PrinterStopped:
        return QStringLiteral("La stampante %1 è ferma").arg(delivery.printer) + because;
    case Result::JobStopped:
        return QStringLiteral("La stampa sulla stampante %1 si è interrotta").arg(delivery.printer)
            + because;
    }
    return QStringLiteral("Nessuna stampante disponibile");
}

} // namespace

QtPrinter::QtPrinter(MessageBox &messages, QString workingFolder, QString printModule)
    : messages_(&messages)
    , folder_(std::move(workingFolder))
    , printModule_(std::move(printModule))
    , sender_(std::make_unique<PrintSender>(printModule_, kPrintLimit))
{
    installFontSubstitutions();
}

QString QtPrinter::installedPrintModule()
{
    return installedModule(QStringLiteral(OPERAZIONI_CUPS_MODULE_NAME));
}

QtPrinter::QtPrinter(PdfFile file)
    : fixedPdf_(std::move(file.path))
{
    installFontSubstitutions();
}

QtPrinter::~QtPrinter()
{
    abortDoc();
    finishPendingPage();
}

void QtPrinter::finishPendingPage()
{
    if (sender_)
        sender_->finish();
}

bool QtPrinter::busy() const
{
    return sender_ && sender_->busy();
}

QStringList QtPrinter::printerFonts()
{
    installFontSubstitutions();
    QStringList fonts = QFontDatabase::families();
    for (const char *name : {"Courier", "Courier New"}) {
        const QString courier = QString::fromLatin1(name);
        if (!fonts.contains(courier) && resolvesToFixedPitch(courier, fonts))
            fonts << courier;
    }
    std::sort(fonts.begin(), fonts.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return fonts;
}

int QtPrinter::fontCount()
{
    if (!fontsRead_) {
        fonts_ = printerFonts();
        fontsRead_ = true;
    }
    return int(fonts_.size());
}

QString QtPrinter::fontName(int i)
{
    return i >= 0 && i < fontCount() ? fonts_[i] : QString();
}

bool QtPrinter::setFontName(const QString &name)
{
    font_.setFamily(printingFamily(name));
    return true;
}

bool QtPrinter::setFontSize(double points)
{
    if (points <= 0)
        return false;
    font_.setPointSizeF(points);
    return true;
}

bool QtPrinter::setFontBold(bool bold)
{
    font_.setBold(bold);
    return true;
}

bool QtPrinter::setCurrentX(double tw)
{
    xTw_ = tw;
    return true;
}

bool QtPrinter::setCurrentY(double tw)
{
    yTw_ = tw;
    return true;
}

void QtPrinter::setDocumentName(const QString &name)
{
    docName_ = name;
}

void QtPrinter::setDocumentReaders(DocumentReaders readers)
{
    readers_ = readers;
}

bool QtPrinter::begin()
{
    if (canvas_)
        return true;
    // One page at a time: a new one waits until the last one has reached the printer.
    if (busy())
        return false;
    // The page is composed in memory: QPainter::end() does not tell whether the PDF writer's
    // file took every byte, a checked write of the whole document does.
    buffer_ = std::make_unique<QBuffer>();
    buffer_->open(QIODevice::WriteOnly);
    writer_ = pdfWriter(buffer_.get(), docName_);
    canvas_ = std::make_unique<PageCanvas>(*writer_);
    if (!canvas_->isActive()) {
        finish();
        return false;
    }
    return true;
}

double QtPrinter::textWidth(const QString &text)
{
    // Measured on the page itself, so hinting at the page's resolution is taken into account.
    if (!begin())
        return 0;
    return canvas_->textWidthTw(text, font_);
}

bool QtPrinter::draw(const QString &text, bool endLine)
{
    if (!begin())
        return false;
    canvas_->drawText(text, font_, xTw_, yTw_);
    if (endLine) {
        xTw_ = 0;
        yTw_ += canvas_->lineHeightTw(font_);
    } else {
        xTw_ += canvas_->textWidthTw(text, font_);
    }
    return true;
}

bool QtPrinter::printLine(const QString &text)
{
    return draw(text, true);
}

bool QtPrinter::printText(const QString &text)
{
    return draw(text, false);
}

bool QtPrinter::printEmptyLine()
{
    if (!begin())
        return false;
    xTw_ = 0;
    yTw_ += canvas_->lineHeightTw(font_);
    return true;
}

bool QtPrinter::drawPicture(const PagePicture &picture, double xTw, double yTw)
{
    if (picture.isNull() || !begin())
        return false;
    canvas_->drawPicture(picture, xTw, yTw);
    return true;
}

bool QtPrinter::newPage()
{
    if (!begin() || !writer_->newPage())
        return false;
    xTw_ = 0;
    yTw_ = 0;
    return true;
}

void QtPrinter::finish()
{
    canvas_.reset();
    writer_.reset();
    buffer_.reset();
    // The next document starts from the printer's own font and corner, as the first one did.
    font_ = QFont();
    xTw_ = 0;
    yTw_ = 0;
}

bool QtPrinter::endDoc()
{
    if (!canvas_) {
        finish();
        return true;
    }
    const bool ended = canvas_->end();
    const QByteArray pdf = buffer_->data();
    const DocumentReaders readers = std::exchange(readers_, DocumentReaders::Usual);
    finish();
    if (!ended)
        return false;
    if (!fixedPdf_.isEmpty()) {
        if (!writeWholeFile(fixedPdf_, pdf, nullptr, accessFor(readers)))
            return false;
        lastPdf_ = fixedPdf_;
        return true;
    }
    send(pdf, readers);
    return true;
}

void QtPrinter::send(const QByteArray &pdf, DocumentReaders readers)
{
    lastPdf_.clear();
    const QString title = docName_.isEmpty() ? QStringLiteral("stampa") : docName_;
    // The printer takes pages again before the message, which waits for its OK.
    sender_->send(pdf, title, [this, pdf, title, readers](const PrintDelivery &delivery) {
        if (delivery.result != PrintDelivery::Result::Printed)
            savePdf(pdf, title, delivery, readers);
    });
}

void QtPrinter::savePdf(const QByteArray &pdf, const QString &name, const PrintDelivery &delivery,
                        DocumentReaders readers)
{
    lastPdf_.clear();
    const QString why = whyNotPrinted(delivery);
    // Said when the queue may print the page as well as the PDF.
    const QString mayStillPrint = delivery.mayStillPrint
        ? QStringLiteral("\nLa stampante potrebbe stampare la pagina lo stesso: controllare "
                         "prima di stamparla di nuovo.")
        : QString();
    const QString cancelled = delivery.jobCancelled
        ? QStringLiteral(": la stampa in coda è stata annullata e ")
        : QStringLiteral(": ");
    // A class folder that takes no new file sends the page to the home folder, named below.
    const QString folder = folderForNewFiles(folder_, QDir::homePath());
    const QString path = pdfPathIn(folder, name);
    if (!writeNewFile(path, pdf, nullptr, accessFor(readers))) {
        messages_->show(why + cancelled
                        + QStringLiteral("non è stato possibile salvare la pagina in PDF nella "
                                         "cartella\n")
                        + QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath())
                        + mayStillPrint);
        return;
    }
    lastPdf_ = path;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    messages_->show(why + cancelled + QStringLiteral("la pagina è stata salvata nel file\n")
                    + QDir::toNativeSeparators(path) + mayStillPrint);
}

void QtPrinter::abortDoc()
{
    if (canvas_)
        canvas_->end();
    readers_ = DocumentReaders::Usual;
    finish();
}
