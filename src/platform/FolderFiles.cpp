#include "platform/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

FolderFiles::FolderFiles(QString folder)
    : folder_(std::move(folder))
{
}

QString FolderFiles::path(const QString &name) const
{
    return QDir(folder_).filePath(name);
}

std::optional<QByteArray> FolderFiles::readHead(const QString &name, qint64 maxBytes)
{
    const QString p = path(name);
    if (!QFileInfo(p).isFile())
        return std::nullopt;
    QFile file(p);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(maxBytes);
}

bool FolderFiles::replace(const QString &name, const QByteArray &content)
{
    QSaveFile file(path(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
