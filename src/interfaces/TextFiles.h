#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Small text files in the working folder.
class TextFiles
{
public:
    virtual ~TextFiles() = default;
    // The first `maxBytes` bytes of a file, or nothing when it cannot be read. A UTF-8
    // byte-order mark at its start, as some editors write, is not part of the text; a file in
    // UTF-16 with its byte-order mark is read as the same text in UTF-8.
    virtual std::optional<QByteArray> readHead(const QString &name, qint64 maxBytes) = 0;
    // Replaces the file whole; on failure the old file stays as it was. A name taken by a link
    // or by anything but a regular file is not written.
    virtual bool replace(const QString &name, const QByteArray &content) = 0;
    // The same, for a file of a class's names and results: a new file is readable by its owner
    // alone (and the folder's group, where a group shares the folder), whatever the umask.
    virtual bool replacePrivate(const QString &name, const QByteArray &content) = 0;
};
