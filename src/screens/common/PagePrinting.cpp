/*
 * Finds a Courier font among the printer's fonts, and handles a page that fails half-way through
 * the program's shared services.
 */
#include "screens/common/PagePrinting.h"

#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "screens/common/Program.h"

QString findCourier(Printer &printer)
{
    const int count = printer.fontCount();
    for (int i = 0; i < count; ++i) {
        const QString name = printer.fontName(i);
        if (name == QLatin1String("Courier") || name == QLatin1String("Courier New"))
            return name;
    }
    return QString();
}

void abandonPage(Program &program)
{
    // The print job is aborted first, so the page is dropped before the user sees the message.
    program.services().printer.abortDoc();
    program.services().messages.show(QString::fromUtf8(kPrinterFailed));
}
