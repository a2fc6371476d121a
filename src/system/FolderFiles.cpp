#include "system/FolderFiles.h"

#include "system/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

FolderFiles::FolderFiles(QString folder)
    : folder_(std::move(folder))
{ }

QString FolderFiles::path(const QString &name) const
{
    return QDir(folder_).filePath(name);
}

std::optional<QByteArray> FolderFiles::readHead(const QString &name, qint64 maxBytes)
{
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    static const QByteArray utf16LeMark("\xFF\xFE");
    static const QByteArray utf16BeMark("\xFE\xFF");
    const QString p = path(name);
    if (!QFileInfo(p).isFile())
        return std::nullopt;
    QFile file(p);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray start = file.peek(utf8Mark.size());
    if (start.startsWith(utf8Mark))
        file.skip(utf8Mark.size());
    // Windows editors save "Unicode" text as UTF-16 with a mark: read as the same text in UTF-8.
    const bool littleEndian = start.startsWith(utf16LeMark);
    if (littleEndian || start.startsWith(utf16BeMark)) {
        file.skip(utf16LeMark.size());
        // What was read is all there is: a byte cut from its pair shows as a replacement character.
        QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(file.read(2 * maxBytes));
        return text.toUtf8().left(maxBytes);
    }
    return file.read(maxBytes);
}

bool FolderFiles::replace(const QString &name, const QByteArray &content)
{
    return writeWholeFile(path(name), content);
}

int FolderFiles::removeStaleTemporaries()
{
    return ::removeStaleTemporaries(folder_);
}
