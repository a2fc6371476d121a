#pragma once

#include "interfaces/TextFiles.h"

#include <QByteArray>
#include <QString>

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
