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
    bool replacePrivate(const QString &name, const QByteArray &content) override;
    QString folder() const { return folder_; }

    // The files of the folder are written by writeWholeFile() (system/AtomicFile.h), which leaves
    // a temporary file behind when the program is killed between writing and renaming it: this
    // removes those. Returns how many went.
    int removeStaleTemporaries();

private:
    QString path(const QString &name) const;
    QString folder_;
};
