#include "platform/WorkingFolder.h"

#include <QDir>
#include <QFileInfo>

QString workingFolderFor(const QString &startFolder, const QString &homeFolder)
{
    const QFileInfo start(startFolder);
    if (start.isDir() && !start.isRoot() && start.isWritable())
        return start.absoluteFilePath();
    return homeFolder;
}

QString settleWorkingFolder()
{
    // A home folder that cannot be entered leaves the process where it was.
    QDir::setCurrent(workingFolderFor(QDir::currentPath(), QDir::homePath()));
    return QDir::currentPath();
}
