/*
 * Looks for a module file in the executable's own folder first, otherwise builds its path under
 * OPERAZIONI_MODULE_DIR beside that folder.
 */
#include "system/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString installedModule(const QString &fileName)
{
    const QDir exeDir(QCoreApplication::applicationDirPath());
    if (QFileInfo::exists(exeDir.filePath(fileName)))
        return exeDir.filePath(fileName);
    // Returned whether or not the file exists there; cleanPath folds the "..".
    return QDir::cleanPath(
        exeDir.filePath(QStringLiteral("../" OPERAZIONI_MODULE_DIR "/") + fileName));
}
