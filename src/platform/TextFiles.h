#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Small text files in the working folder.
class TextFiles
{
public:
    virtual ~TextFiles() = default;
    // The first `maxBytes` bytes of a file, or nothing when it cannot be read.
    virtual std::optional<QByteArray> readHead(const QString &name, qint64 maxBytes) = 0;
    // Replaces the file whole; on failure the old file stays as it was.
    virtual bool replace(const QString &name, const QByteArray &content) = 0;
};

class FolderFiles final : public TextFiles
{
public:
    explicit FolderFiles(QString folder);
    std::optional<QByteArray> readHead(const QString &name, qint64 maxBytes) override;
    bool replace(const QString &name, const QByteArray &content) override;
    QString folder() const { return folder_; }

private:
    QString path(const QString &name) const;
    QString folder_;
};
