#include "system/FolderFiles.h"

#include "system/AtomicFile.h"

#include <QDir>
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
    // Enough for the head in UTF-16 after its mark.
    const std::optional<QByteArray> read = readRegularFile(path(name), 2 * maxBytes + 3);
    if (!read)
        return std::nullopt;
    const QByteArray &bytes = *read;
    if (bytes.startsWith(utf8Mark))
        return bytes.mid(utf8Mark.size(), maxBytes);
    // Windows editors save "Unicode" text as UTF-16 with a mark: read as the same text in UTF-8.
    const bool littleEndian = bytes.startsWith(utf16LeMark);
    if (littleEndian || bytes.startsWith(utf16BeMark)) {
        // What was read is all there is: a byte cut from its pair shows as a replacement character.
        QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(bytes.mid(utf16LeMark.size(), 2 * maxBytes));
        return text.toUtf8().left(maxBytes);
    }
    return bytes.left(maxBytes);
}

bool FolderFiles::replace(const QString &name, const QByteArray &content)
{
    return writeWholeFile(path(name), content);
}

bool FolderFiles::replacePrivate(const QString &name, const QByteArray &content)
{
    return writeWholeFile(path(name), content, nullptr, NewFileAccess::Private);
}

int FolderFiles::removeStaleTemporaries()
{
    return ::removeStaleTemporaries(folder_);
}
