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
    // byte-order mark at its start, as some editors write, is not part of the text.
    virtual std::optional<QByteArray> readHead(const QString &name, qint64 maxBytes) = 0;
    // Replaces the file whole; on failure the old file stays as it was.
    virtual bool replace(const QString &name, const QByteArray &content) = 0;
};
