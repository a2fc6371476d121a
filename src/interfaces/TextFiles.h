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

class FolderFiles final : public TextFiles
{
public:
    explicit FolderFiles(QString folder);
    std::optional<QByteArray> readHead(const QString &name, qint64 maxBytes) override;
    bool replace(const QString &name, const QByteArray &content) override;
    QString folder() const { return folder_; }

    // Removes the temporary files that a replace of `name` left behind when the program was
    // killed between writing and renaming them ("name.XXXXXX"). Returns how many went.
    int removeStaleTemporaries(const QString &name);

private:
    QString path(const QString &name) const;
    QString folder_;
};

// Writes `content` as the whole file at `path`. Every write is checked before the file
// replaces the old one, so a full disk leaves the old file (or no file) rather than a cut one.
// When the folder takes no new files but the file itself is writable, the file is rewritten
// in place. `error` gets the system's reason on failure.
bool writeWholeFile(const QString &path, const QByteArray &content, QString *error = nullptr);
