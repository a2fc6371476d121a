#include "system/ClassCopyFile.h"

#include "register/ClassCopy.h"
#include "register/RegisterLocation.h"
#include "system/AtomicFile.h"

#include <QDir>

namespace {

// A copy is a few kilobytes; a file much larger is no copy.
constexpr qint64 kLargestCopy = 1024 * 1024;

QString copyPath(const QString &folder)
{
    return QDir(folder).filePath(QLatin1String(kClassCopyFile));
}

} // namespace

void writeClassCopy(const QString &folder, const QString &registerId, const QList<Pupil> &pupils)
{
    // Private from its first byte; a folder that takes no file gets no copy.
    writeWholeFile(copyPath(folder), classCopyBytes(registerId, pupils), nullptr,
                   NewFileAccess::Private);
}

ClassList readClassCopy(const QString &folder, const QString &registerId, const QString &why)
{
    ClassList list;
    const std::optional<QByteArray> bytes = readRegularFile(copyPath(folder), kLargestCopy);
    const std::optional<QList<Pupil>> pupils
        = bytes ? classCopyPupils(*bytes, registerId) : std::nullopt;
    if (!pupils) {
        list.unreadable = why;
        return list;
    }
    list.pupils = *pupils;
    list.fromCopy = true;
    return list;
}
