#include "system/RegisterFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

RegisterLocation locateRegister(const QString &workingFolder)
{
    const QDir folder(workingFolder);
    const QString conf = folder.absoluteFilePath(QLatin1String(kRegisterConfFile));
    if (!QFileInfo::exists(conf))
        return fileRegister(folder.absoluteFilePath(QLatin1String(kRegisterDbFile)));
    QFile file(conf);
    if (!file.open(QIODevice::ReadOnly))
        return unreadableServerRegister(file.errorString());
    // A connection string is one short line; anything much longer is not one.
    return serverRegister(file.read(64 * 1024));
}
