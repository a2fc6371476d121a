/*
 * Keeps the pending file on disk with POSIX calls: records that could not reach their register,
 * one JSON line each. Every change takes an exclusive flock through openLocked(), which also
 * checks that the locked file is still the one at the path. append() adds a whole line and flushes
 * it. remove() writes the kept lines to a temporary file and renames it over the old one, or
 * deletes the file when nothing is left. read() and readFor() take a shared lock, then parse only
 * the lines that have a line end.
 */
#include "register/PendingFile.h"

#include "register/PracticeJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError()
{
    // Reads errno as it is when called, so it has to be called straight after the call that
    // failed.
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// Flushes the folder so that creating, renaming or removing the file itself survives a crash. If
// the folder can't be opened, this step is skipped.
void syncFolderOf(const QString &path)
{
    const int dir = ::open(nativePath(QFileInfo(path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Keeps writing after short writes and retries after a signal. It returns false on the first real
// error.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Opens `path` and locks it exclusively. Another copy may have replaced or removed the file
// while this one waited for the lock: then the lock is on a file nobody reads, so try again.
int openLocked(const QString &path, bool create, QString *error)
{
    const QByteArray name = nativePath(path);
    for (;;) {
        if (create && !createRegisterFile(path, error))
            return -1;
        // O_NOFOLLOW makes the open fail when the path is a symbolic link.
        const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            // The file was removed between being created and being opened, so the loop creates it
            // again.
            if (errno == ENOENT && create)
                continue;
            if (error)
                *error = systemError();
            return -1;
        }
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) { }
        struct stat held
        {
        }, named{};
        // The lock is kept only when the open file and the path still name the same device and
        // inode. Otherwise the file was replaced or unlinked while this copy waited.
        if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
}

// Starts from offset 0 whatever the descriptor's position, reading 64 KiB at a time. A read error
// ends the loop and returns the bytes read so far.
QByteArray readWhole(int fd)
{
    QByteArray bytes;
    char buffer[65536];
    ::lseek(fd, 0, SEEK_SET);
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

// The lines that end with a line end; what follows the last one was cut by a kill.
QList<QByteArray> wholeLines(const QByteArray &bytes)
{
    // Example: "a\nb\n" splits into "a", "b" and "", and the empty last piece is dropped. "a\nb"
    // loses the cut "b", and an empty file gives no lines.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    return lines;
}

// A line counts only when it is a JSON object with a string "register" and a "practice" object
// that practiceFromJson() accepts.
std::optional<PendingRecord> parseLine(const QByteArray &line)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonValue id = o.value(QLatin1String("register"));
    if (!id.isString() || !o.value(QLatin1String("practice")).isObject())
        return std::nullopt;
    auto practice = practiceFromJson(o.value(QLatin1String("practice")).toObject());
    if (!practice)
        return std::nullopt;
    return PendingRecord{id.toString(), *practice};
}

} // namespace

// The folder is treated as shared when it is setgid or group-writable. If stat fails, the file
// gets the private 0600.
mode_t registerFileMode(const QString &folder)
{
    struct stat st
    {
    };
    if (::stat(nativePath(folder).constData(), &st) == 0 && (st.st_mode & (S_ISGID | S_IWGRP)) != 0)
        return 0660;
    return 0600;
}

// O_EXCL leaves an existing file as it is, with its own mode, and counts it as success.
bool createRegisterFile(const QString &path, QString *error)
{
    const mode_t mode = registerFileMode(QFileInfo(path).absolutePath());
    const int fd
        = ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        if (errno == EEXIST)
            return true;
        if (error)
            *error = systemError();
        return false;
    }
    // The umask may have taken the group's bits away.
    ::fchmod(fd, mode);
    ::fsync(fd);
    ::close(fd);
    // A new folder entry is flushed only when the file was made now.
    syncFolderOf(path);
    return true;
}

PendingFile::PendingFile(QString path)
    : path_(std::move(path))
{ }

// The line is built before the lock is taken, so the lock is held only for the disk work.
bool PendingFile::append(const QString &registerId, const PracticeRecord &practice, QString *error)
{
    const QJsonObject line{{QStringLiteral("register"), registerId},
                           {QStringLiteral("practice"), practiceToJson(practice)}};
    QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    const int fd = openLocked(path_, true, error);
    if (fd < 0)
        return false;
    struct stat st
    {
    };
    ::fstat(fd, &st);
    // The size is taken under the lock. It tells where the last byte is and where to truncate back
    // to if the write fails.
    const off_t size = st.st_size;
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n')
        bytes.prepend('\n'); // after a line cut by a kill
    ::lseek(fd, 0, SEEK_END);
    // The line counts as added only once its data has reached the disk.
    const bool ok = writeAll(fd, bytes) && ::fdatasync(fd) == 0;
    if (!ok) {
        if (error)
            *error = systemError();
        // No half line left behind by a full disk.
        if (::ftruncate(fd, size) == 0)
            ::fdatasync(fd);
    }
    ::close(fd);
    return ok;
}

QList<PendingRecord> PendingFile::read() const
{
    QList<PendingRecord> records;
    // A file that can't be opened, including one that doesn't exist, reads as no records.
    const int fd = ::open(nativePath(path_).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return records;
    // The shared lock waits for an append or a remove that holds the exclusive lock.
    while (::flock(fd, LOCK_SH) != 0 && errno == EINTR) { }
    const QByteArray bytes = readWhole(fd);
    ::close(fd);
    for (const QByteArray &line : wholeLines(bytes)) {
        if (auto record = parseLine(line))
            records << *record;
    }
    return records;
}

// When a record id appears more than once, only its first line is kept. Records of other registers
// are skipped.
QList<PracticeRecord> PendingFile::readFor(const QString &registerId) const
{
    QList<PracticeRecord> practices;
    QSet<QString> seen;
    for (const PendingRecord &r : read()) {
        if (r.registerId == registerId && !seen.contains(r.practice.id)) {
            seen.insert(r.practice.id);
            practices << r.practice;
        }
    }
    return practices;
}

bool PendingFile::remove(const QString &registerId, const QSet<QString> &sent, QString *error)
{
    // create is false here: removing from a file that doesn't exist must not make one.
    const int fd = openLocked(path_, false, error);
    // A missing file counts as success, since there is nothing to take out.
    if (fd < 0)
        return errno == ENOENT;
    QByteArray kept;
    for (const QByteArray &line : wholeLines(readWhole(fd))) {
        const auto record = parseLine(line);
        // Lines that don't parse are dropped too, because they could never be sent.
        if (record && !(record->registerId == registerId && sent.contains(record->practice.id)))
            kept += line + '\n';
    }
    bool ok = true;
    const QByteArray name = nativePath(path_);
    if (kept.isEmpty()) {
        ok = ::unlink(name.constData()) == 0;
    } else {
        // A new file renamed over the old one: a kill leaves either the old lines or the new.
        QByteArray temp = name + ".XXXXXX";
        const int out = ::mkostemp(temp.data(), O_CLOEXEC);
        struct stat st
        {
        };
        // The new file takes the old file's permission bits, so a group-shared file stays shared.
        ok = out >= 0 && ::fstat(fd, &st) == 0 && ::fchmod(out, st.st_mode & 07777) == 0
            && writeAll(out, kept) && ::fdatasync(out) == 0;
        if (out >= 0)
            ::close(out);
        if (ok)
            ok = ::rename(temp.constData(), name.constData()) == 0;
        // After any failure the temporary file is removed and the old file stays untouched.
        if (!ok && out >= 0)
            ::unlink(temp.constData());
    }
    if (!ok && error)
        *error = systemError();
    if (ok)
        syncFolderOf(path_);
    ::close(fd);
    return ok;
}

QString userPendingFolder()
{
    // The folder of the program's own under the user's data location, as Qt's AppDataLocation
    // gives it.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
