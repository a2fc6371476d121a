#include "platform/QtPrinter.h"

#include "platform/MessageBox.h"
#include "platform/PageCanvas.h"
#include "platform/TextFiles.h"
#include "screens/common/ControlTable.h"

#include <QBuffer>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

#include <algorithm>

namespace {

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
    for (int n = 2; QFileInfo::exists(path); ++n)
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

} // namespace

QtPrinter::QtPrinter(MessageBox &messages, QString workingFolder)
    : messages_(&messages)
    , folder_(std::move(workingFolder))
{
    installFontSubstitutions();
}

QtPrinter::QtPrinter(PdfFile file)
    : fixedPdf_(std::move(file.path))
{
    installFontSubstitutions();
}

QtPrinter::~QtPrinter()
{
    abortDoc();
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

bool QtPrinter::begin()
{
    if (canvas_)
        return true;
    toPrinter_ = false;
    if (const QPrinterInfo info
        = fixedPdf_.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
        !info.isNull()) {
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setDocName(docName_);
        device_ = std::move(printer);
        toPrinter_ = true;
    } else {
        // The page is composed in memory: QPainter::end() does not tell whether the PDF
        // writer's file took every byte, a checked write of the whole document does.
        buffer_ = std::make_unique<QBuffer>();
        buffer_->open(QIODevice::WriteOnly);
        device_ = pdfWriter(buffer_.get(), docName_);
    }
    canvas_ = std::make_unique<PageCanvas>(*device_);
    if (!canvas_->isActive()) {
        finish();
        return false;
    }
    return true;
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

bool QtPrinter::drawPicture(const QImage &image, double xTw, double yTw)
{
    if (image.isNull() || !begin())
        return false;
    canvas_->drawImage(image, xTw, yTw);
    return true;
}

void QtPrinter::finish()
{
    canvas_.reset();
    device_.reset();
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
    const bool toPrinter = toPrinter_;
    const QByteArray pdf = buffer_ ? buffer_->data() : QByteArray();
    finish();
    if (!ended)
        return false;
    if (toPrinter) {
        lastPdf_.clear();
        return true;
    }
    if (!fixedPdf_.isEmpty()) {
        if (!writeWholeFile(fixedPdf_, pdf))
            return false;
        lastPdf_ = fixedPdf_;
        return true;
    }
    savePdf(pdf, QStringLiteral("Nessuna stampante disponibile"));
    return true;
}

void QtPrinter::savePdf(const QByteArray &pdf, const QString &why)
{
    lastPdf_.clear();
    const QString path = pdfPathIn(folder_, docName_);
    if (!writeWholeFile(path, pdf)) {
        messages_->show(why
                        + QStringLiteral(": non è stato possibile salvare la pagina in PDF nella "
                                         "cartella\n")
                        + QDir::toNativeSeparators(QFileInfo(folder_).absoluteFilePath()));
        return;
    }
    lastPdf_ = path;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    messages_->show(why + QStringLiteral(": la pagina è stata salvata nel file\n")
                    + QDir::toNativeSeparators(path));
}

void QtPrinter::abortDoc()
{
    if (canvas_ && toPrinter_)
        static_cast<QPrinter *>(device_.get())->abort();
    if (canvas_)
        canvas_->end();
    finish();
}
