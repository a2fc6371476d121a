#include "platform/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Asked for the effective user, as the files will be opened.
bool allows(const QString &folder, int access)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), access, AT_EACCESS) == 0;
}

} // namespace

QString workingFolderFor(const QString &startFolder, const QString &homeFolder)
{
    const QFileInfo start(startFolder);
    if (start.isDir() && !start.isRoot() && allows(startFolder, R_OK | X_OK))
        return start.absoluteFilePath();
    return homeFolder;
}

QString folderForNewFiles(const QString &workingFolder, const QString &homeFolder)
{
    return allows(workingFolder, W_OK | X_OK) ? workingFolder : homeFolder;
}

QString settleWorkingFolder()
{
    // A home folder that cannot be entered leaves the process where it was.
    QDir::setCurrent(workingFolderFor(QDir::currentPath(), QDir::homePath()));
    return QDir::currentPath();
}
