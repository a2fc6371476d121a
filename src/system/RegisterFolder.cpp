#include "system/RegisterFolder.h"

#include "system/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

RegisterLocation locateRegister(const QString &workingFolder)
{
    const QDir folder(workingFolder);
    const QString conf = folder.absoluteFilePath(QLatin1String(kRegisterConfFile));
    if (!QFileInfo::exists(conf))
        return fileRegister(folder.absoluteFilePath(QLatin1String(kRegisterDbFile)));
    QString why;
    // A connection string is one short line; anything much longer is not one.
    const std::optional<QByteArray> bytes = readRegularFile(conf, 64 * 1024, &why);
    if (!bytes)
        return unreadableServerRegister(why);
    return serverRegister(*bytes);
}
