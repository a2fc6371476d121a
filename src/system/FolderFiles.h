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

    // Removes the temporary files that saves into the folder left behind when the program was
    // killed between writing and renaming them. Returns how many went.
    int removeStaleTemporaries();

private:
    QString path(const QString &name) const;
    QString folder_;
};

// Writes `content` as the whole file at `path`. Every write is checked before the file
// replaces the old one, so a full disk leaves the old file (or no file) rather than a cut one.
// The replaced file keeps its owner, group and mode. When the folder takes no new files, or the
// owner cannot be given back (only root may), the file is rewritten in place if it is writable.
// A name taken by a symbolic link or by anything but a regular file is never written: the save
// fails. `error` gets the system's reason on failure.
bool writeWholeFile(const QString &path, const QByteArray &content, QString *error = nullptr);

// Writes `content` as a new file at `path`, with the same checks. Fails when the name is taken
// by anything at all (a dangling link included); nothing existing is ever replaced.
bool writeNewFile(const QString &path, const QByteArray &content, QString *error = nullptr);

// Removes the temporary files that saves into `folder` left behind when the program was killed
// during them; never a user's file, nor the temporary of a save still running in another copy.
// Returns how many went.
int removeStaleTemporaries(const QString &folder);
