#include "platform/QtPrinter.h"

#include "platform/Fonts.h"
#include "platform/MessageBox.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

#include <algorithm>

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kMetresPerInch = 0.0254;
// Pages saved as PDF get the margins of a common printer's printable area.
constexpr double kPdfMarginMm = 5.0;
constexpr int kPdfResolution = 1200;

std::unique_ptr<QPdfWriter> pdfWriter(const QString &path, const QString &title)
{
    auto writer = std::make_unique<QPdfWriter>(path);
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
    if (painter_)
        return true;
    toPrinter_ = false;
    pdfPath_.clear();
    if (!fixedPdf_.isEmpty()) {
        device_ = pdfWriter(fixedPdf_, docName_);
    } else if (const QPrinterInfo info = QPrinterInfo::defaultPrinter(); !info.isNull()) {
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setDocName(docName_);
        device_ = std::move(printer);
        toPrinter_ = true;
    } else {
        pdfPath_ = pdfPathIn(folder_, docName_);
        device_ = pdfWriter(pdfPath_, docName_);
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device_.get())) {
        device_.reset();
        if (!pdfPath_.isEmpty())
            QFile::remove(pdfPath_);
        return false;
    }
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter_ = std::move(painter);
    return true;
}

double QtPrinter::toDevice(double tw) const
{
    return tw * device_->logicalDpiY() / kTwipsPerInch;
}

double QtPrinter::lineHeight() const
{
    return QFontMetricsF(font_, device_.get()).lineSpacing();
}

bool QtPrinter::draw(const QString &text, bool endLine)
{
    if (!begin())
        return false;
    painter_->setFont(font_);
    const QFontMetricsF metrics(font_, device_.get());
    const double x = toDevice(xTw_);
    // The current position is the top of the line; text is drawn on its baseline.
    painter_->drawText(QPointF(x, toDevice(yTw_) + metrics.ascent()), text);
    const double perDevice = kTwipsPerInch / device_->logicalDpiY();
    if (endLine) {
        xTw_ = 0;
        yTw_ += metrics.lineSpacing() * perDevice;
    } else {
        xTw_ += metrics.horizontalAdvance(text) * perDevice;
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
    yTw_ += lineHeight() * kTwipsPerInch / device_->logicalDpiY();
    return true;
}

bool QtPrinter::drawPicture(const QImage &image, double xTw, double yTw)
{
    if (image.isNull() || !begin())
        return false;
    // The picture keeps its physical size: its own dots per inch (96 when it has none),
    // counted in logical pixels as it was painted.
    const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * kMetresPerInch : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * kMetresPerInch : 96.0;
    const QRectF target(toDevice(xTw), toDevice(yTw),
                        image.width() / ratio / dpiX * device_->logicalDpiX(),
                        image.height() / ratio / dpiY * device_->logicalDpiY());
    painter_->save();
    painter_->setRenderHint(QPainter::LosslessImageRendering);
    painter_->drawImage(target, image);
    painter_->restore();
    return true;
}

void QtPrinter::finish()
{
    painter_.reset();
    device_.reset();
    // The next document starts from the printer's own font and corner, as the first one did.
    font_ = QFont();
    xTw_ = 0;
    yTw_ = 0;
}

bool QtPrinter::endDoc()
{
    if (!painter_) {
        finish();
        return true;
    }
    const bool ok = painter_->end();
    const QString saved = pdfPath_;
    finish();
    if (!ok)
        return false;
    lastPdf_ = fixedPdf_.isEmpty() ? saved : fixedPdf_;
    if (!saved.isEmpty() && messages_) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(saved));
        messages_->show(QStringLiteral("Nessuna stampante disponibile: la pagina è stata salvata "
                                       "nel file\n")
                        + QDir::toNativeSeparators(saved));
    }
    return true;
}

void QtPrinter::abortDoc()
{
    if (!painter_) {
        finish();
        return;
    }
    if (toPrinter_)
        static_cast<QPrinter *>(device_.get())->abort();
    painter_->end();
    const QString unfinished = pdfPath_.isEmpty() ? fixedPdf_ : pdfPath_;
    finish();
    if (!toPrinter_ && !unfinished.isEmpty())
        QFile::remove(unfinished);
}
