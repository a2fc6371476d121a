#include "platform/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// Rewrites an existing file without truncating it first: a content no longer than the old one
// needs no new space, so even a full disk takes it whole.
bool rewriteInPlace(const QString &path, const QByteArray &content, QString *error)
{
    QFile file(path);
    const bool ok = file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)
        && file.write(content) == content.size() && file.resize(content.size());
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

} // namespace

bool writeWholeFile(const QString &path, const QByteArray &content, QString *error)
{
    // Unbuffered, so that a write the disk refuses fails here; a buffered save file would only
    // fail at its flush, and Qt 6.4 commits it all the same, empty.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A folder that takes no new file has no room for the temporary one beside it.
        if (QFileInfo(path).isFile())
            return rewriteInPlace(path, content, error);
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(content) != content.size() || !file.flush()
        || file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

FolderFiles::FolderFiles(QString folder)
    : folder_(std::move(folder))
{ }

QString FolderFiles::path(const QString &name) const
{
    return QDir(folder_).filePath(name);
}

std::optional<QByteArray> FolderFiles::readHead(const QString &name, qint64 maxBytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    const QString p = path(name);
    if (!QFileInfo(p).isFile())
        return std::nullopt;
    QFile file(p);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.peek(bom.size()) == bom)
        file.skip(bom.size());
    return file.read(maxBytes);
}

bool FolderFiles::replace(const QString &name, const QByteArray &content)
{
    return writeWholeFile(path(name), content);
}

int FolderFiles::removeStaleTemporaries(const QString &name)
{
    // A save file's temporary name is the file's name, a dot and six letters or digits.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(name) + uR"(\.[A-Za-z0-9]{6})"_s));
    QDir dir(folder_);
    int removed = 0;
    const QStringList candidates
        = dir.entryList({name + u".??????"_s}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &candidate : candidates) {
        if (pattern.match(candidate).hasMatch() && dir.remove(candidate))
            ++removed;
    }
    return removed;
}
