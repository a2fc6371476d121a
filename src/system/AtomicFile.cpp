#include "system/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A save writes its content into a hidden file beside the target, named
// ".<target>.salvataggio-<8 letters or digits>", then renames it over the target. Nobody else
// makes such names, so the start-up sweep can remove them without touching a user's files.
const QString kTemporaryMark = u".salvataggio-"_s;
constexpr int kTemporaryTagLength = 8;

const QRegularExpression &temporaryName()
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        uR"(\..+)"_s + QRegularExpression::escape(kTemporaryMark)
        + u"[a-z0-9]{%1}"_s.arg(kTemporaryTagLength)));
    return pattern;
}

bool failWith(int err, QString *error)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(err));
    errno = err;
    return false;
}

// What a name taken by anything but a regular file makes a write fail with.
int notARegularFile(mode_t mode)
{
    return S_ISLNK(mode) ? ELOOP : EISDIR;
}

class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd)
    { }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    // A network file system may report a refused write only here.
    bool close() { return ::close(release()) == 0; }

private:
    int fd_;
};

// Writes all of `content`; false (errno set) as soon as the disk refuses a byte.
bool writeAll(int fd, const QByteArray &content)
{
    const char *at = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

// Flushes the folder that holds `path`, so that a new or removed name survives a power cut.
void syncFolderOf(const QString &path)
{
    Descriptor folder(::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
}

// The temporary file of a save, removed again unless it was renamed into place.
class Temporary
{
public:
    // Creates a fresh temporary beside `target` (never opening anything that already exists).
    Temporary(const QString &target, mode_t mode)
    {
        const QFileInfo info(target);
        for (int attempt = 0; attempt < 16; ++attempt) {
            QString tag;
            for (int i = 0; i < kTemporaryTagLength; ++i)
                tag += QChar::fromLatin1(
                    "abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(
                        36)]);
            path_ = QFile::encodeName(
                QDir(info.path()).filePath(u'.' + info.fileName() + kTemporaryMark + tag));
            fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         mode);
            if (fd_ >= 0 || errno != EEXIST)
                break;
        }
        if (fd_ < 0) {
            path_.clear();
            return;
        }
        // Held while the file lives, so that another copy's start-up sweep leaves it alone.
        ::flock(fd_, LOCK_EX | LOCK_NB);
    }
    ~Temporary()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    int fd() const { return fd_; }
    // Writes the content, lets `prepare` give the file its owner and mode, flushes it to the
    // disk and closes it; false (errno set) at the first step that fails.
    template<class Prepare>
    bool write(const QByteArray &content, Prepare prepare)
    {
        if (!writeAll(fd_, content) || !prepare(fd_) || ::fsync(fd_) != 0)
            return false;
        return ::close(std::exchange(fd_, -1)) == 0;
    }
    // Renames the written file over `target`: whatever took that name meanwhile is replaced,
    // never written through.
    bool renameOver(const QByteArray &target)
    {
        if (::rename(path_.constData(), target.constData()) != 0)
            return false;
        path_.clear();
        return true;
    }
    // Renames the written file to `target` only while that name is free.
    bool renameToFree(const QByteArray &target)
    {
        if (::renameat2(AT_FDCWD, path_.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
            != 0) {
            if (errno != EINVAL && errno != ENOSYS)
                return false;
            // A file system that cannot refuse to replace: the name was free an instant ago,
            // and a rename writes through nothing that took it since.
            struct stat existing
            {
            };
            if (::lstat(target.constData(), &existing) == 0) {
                errno = EEXIST;
                return false;
            }
            if (::rename(path_.constData(), target.constData()) != 0)
                return false;
        }
        path_.clear();
        return true;
    }

private:
    QByteArray path_;
    int fd_ = -1;
};

// Gives a new file its access: the umask's for a usual one (set at its creation), the
// register's for a private one (the umask may have taken the group's bits away).
bool giveNewAccess(int fd, const QString &path, NewFileAccess access)
{
    if (access == NewFileAccess::Usual)
        return true;
    return ::fchmod(fd, registerFileMode(QFileInfo(path).absolutePath())) == 0;
}

mode_t creationMode(const QString &path, NewFileAccess access)
{
    return access == NewFileAccess::Usual ? 0666 : registerFileMode(QFileInfo(path).absolutePath());
}

// Rewrites the regular file `old` describes without truncating it first: a content no longer than
// the old one needs no new space, and a longer one gets its room before a byte changes, so even
// a full disk leaves the old file whole. The file keeps its owner, group and mode.
bool rewriteInPlace(const QByteArray &path, const struct stat &old, const QByteArray &content,
                    QString *error)
{
    // Non-blocking: a pipe put in the file's place must not hang the program.
    Descriptor file(::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        return failWith(errno, error);
    struct stat now
    {
    };
    if (::fstat(file.get(), &now) != 0)
        return failWith(errno, error);
    if (!S_ISREG(now.st_mode) || now.st_dev != old.st_dev || now.st_ino != old.st_ino)
        return failWith(EBUSY, error); // another file took the name meanwhile
    if (content.size() > now.st_size) {
        const int err = ::posix_fallocate(file.get(), 0, content.size());
        if (err != 0) {
            (void)::ftruncate(file.get(), now.st_size);
            return failWith(err, error);
        }
    }
    if (!writeAll(file.get(), content) || ::ftruncate(file.get(), content.size()) != 0
        || ::fsync(file.get()) != 0 || !file.close())
        return failWith(errno, error);
    return true;
}

// Takes the lock `operation` (LOCK_SH or LOCK_EX) on `fd`, trying again until `giveUp`.
bool lockUntil(int fd, int operation, std::chrono::steady_clock::time_point giveUp)
{
    useconds_t pause = 1000;
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp)
            return false;
        ::usleep(pause);
        pause = std::min<useconds_t>(pause * 2, 20000);
    }
}

enum class Made { Now, Before, Failed };

// Creates an empty file at `path` with registerFileMode() of its folder, whatever the umask;
// a name already taken (by anything, a dangling link included) is left alone.
Made makeRegisterFile(const QString &path, QString *error)
{
    const mode_t mode = registerFileMode(QFileInfo(path).absolutePath());
    Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file.valid()) {
        if (errno == EEXIST)
            return Made::Before;
        failWith(errno, error);
        return Made::Failed;
    }
    // The umask may have taken the group's bits away.
    ::fchmod(file.get(), mode);
    ::fsync(file.get());
    file.close();
    syncFolderOf(path);
    return Made::Now;
}

} // namespace

mode_t registerFileMode(const QString &folder)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(folder).constData(), &st) == 0
        && (st.st_mode & (S_ISGID | S_IWGRP)) != 0)
        return 0660;
    return 0600;
}

bool createRegisterFile(const QString &path, QString *error)
{
    return makeRegisterFile(path, error) != Made::Failed;
}

bool writeWholeFile(const QString &path, const QByteArray &content, QString *error,
                    NewFileAccess access)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat old
    {
    };
    bool exists = true;
    if (::lstat(target.constData(), &old) != 0) {
        if (errno != ENOENT)
            return failWith(errno, error);
        exists = false;
    } else if (!S_ISREG(old.st_mode)) {
        // A link, a folder or a device: nothing is written through or over it.
        return failWith(notARegularFile(old.st_mode), error);
    } else if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
        return failWith(errno, error);
    }

    // Private until it has the old file's owner and mode.
    Temporary temporary(path, exists ? 0600 : creationMode(path, access));
    if (temporary.fd() < 0) {
        // A folder that takes no new file has no room for the temporary one beside it.
        const int err = errno;
        return exists ? rewriteInPlace(target, old, content, error) : failWith(err, error);
    }
    bool ownerRefused = false;
    const auto giveAccess = [&](int fd) {
        if (!exists)
            return giveNewAccess(fd, path, access);
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            ownerRefused = errno == EPERM;
            return false;
        }
        return ::fchmod(fd, old.st_mode & 07777) == 0;
    };
    if (!temporary.write(content, giveAccess)) {
        // Only root gives a file to another user: the file is rewritten where it stands.
        if (ownerRefused)
            return rewriteInPlace(target, old, content, error);
        return failWith(errno, error);
    }
    if (!temporary.renameOver(target))
        return failWith(errno, error);
    return true;
}

bool writeNewFile(const QString &path, const QByteArray &content, QString *error,
                  NewFileAccess access)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat existing
    {
    };
    if (::lstat(target.constData(), &existing) == 0)
        return failWith(EEXIST, error);
    if (errno != ENOENT)
        return failWith(errno, error);
    Temporary temporary(path, creationMode(path, access));
    if (temporary.fd() < 0)
        return failWith(errno, error);
    const auto giveAccess = [&](int fd) { return giveNewAccess(fd, path, access); };
    if (!temporary.write(content, giveAccess) || !temporary.renameToFree(target))
        return failWith(errno, error);
    return true;
}

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QString *error,
                                          bool *missing)
{
    if (missing)
        *missing = false;
    Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid()) {
        if (missing)
            *missing = errno == ENOENT;
        failWith(errno, error);
        return std::nullopt;
    }
    struct stat held
    {
    };
    if (::fstat(file.get(), &held) != 0) {
        failWith(errno, error);
        return std::nullopt;
    }
    if (!S_ISREG(held.st_mode)) {
        failWith(notARegularFile(held.st_mode), error);
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(std::clamp<qint64>(held.st_size, 0, maxBytes)), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failWith(errno, error);
            return std::nullopt;
        }
        if (n == 0)
            break; // cut meanwhile
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

int removeStaleTemporaries(const QString &folder)
{
    const QDir dir(folder);
    int removed = 0;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!temporaryName().match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        Descriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st
        {
        };
        if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // A copy of the program that is saving right now holds its temporary locked.
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            continue;
        if (::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

FileUnderLock::FileUnderLock(const QString &path, Lock lock, IfMissing ifMissing, QString *error,
                             std::chrono::milliseconds wait)
    : path_(path)
{
    const QByteArray name = QFile::encodeName(path);
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    const int access = lock == Lock::Exclusive ? O_RDWR : O_RDONLY;
    for (;;) {
        if (ifMissing == IfMissing::Create) {
            const Made made = makeRegisterFile(path, error);
            if (made == Made::Failed)
                return;
            made_ = made == Made::Now;
        }
        Descriptor file(::open(name.constData(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!file.valid()) {
            const int err = errno;
            // Removed by another copy since it was made here: made again.
            if (err == ENOENT && ifMissing == IfMissing::Create
                && std::chrono::steady_clock::now() < giveUp)
                continue;
            missing_ = err == ENOENT;
            failWith(err, error);
            return;
        }
        struct stat held
        {
        };
        if (::fstat(file.get(), &held) != 0) {
            failWith(errno, error);
            return;
        }
        if (!S_ISREG(held.st_mode)) {
            failWith(notARegularFile(held.st_mode), error);
            return;
        }
        if (!lockUntil(file.get(), lock == Lock::Exclusive ? LOCK_EX : LOCK_SH, giveUp)) {
            failWith(errno, error);
            return;
        }
        // Another copy may have replaced or removed the file while this one waited for the
        // lock: then the lock is on a file nobody reads any more.
        struct stat named
        {
        };
        if (::lstat(name.constData(), &named) == 0 && named.st_dev == held.st_dev
            && named.st_ino == held.st_ino) {
            fd_ = file.release();
            return;
        }
    }
}

FileUnderLock::~FileUnderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QByteArray FileUnderLock::readAll() const
{
    QByteArray bytes;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd_, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return bytes;
        bytes.append(buffer, n);
        at += n;
    }
}

std::optional<char> FileUnderLock::lastByte() const
{
    struct stat st
    {
    };
    char last = 0;
    if (::fstat(fd_, &st) != 0 || st.st_size == 0 || ::pread(fd_, &last, 1, st.st_size - 1) != 1)
        return std::nullopt;
    return last;
}

bool FileUnderLock::append(const QByteArray &bytes, QString *error)
{
    struct stat st
    {
    };
    if (::fstat(fd_, &st) != 0 || ::lseek(fd_, st.st_size, SEEK_SET) < 0)
        return failWith(errno, error);
    if (writeAll(fd_, bytes) && ::fdatasync(fd_) == 0)
        return true;
    const int err = errno;
    // No half of them left behind by a full disk, nor a file made for them alone.
    if (made_ && st.st_size == 0)
        remove();
    else if (::ftruncate(fd_, st.st_size) == 0)
        ::fdatasync(fd_);
    return failWith(err, error);
}

bool FileUnderLock::replace(const QByteArray &content, QString *error)
{
    struct stat held
    {
    };
    if (::fstat(fd_, &held) != 0)
        return failWith(errno, error);
    Temporary temporary(path_, 0600);
    if (temporary.fd() < 0)
        return failWith(errno, error);
    const auto giveAccess = [&held](int fd) {
        // Only root gives a file to another account, and only a member to its group: a file
        // that a group's accounts share may change hands, and keeps its mode all the same.
        if (::fchown(fd, held.st_uid, held.st_gid) != 0)
            (void)::fchown(fd, uid_t(-1), held.st_gid);
        return ::fchmod(fd, held.st_mode & 07777) == 0;
    };
    if (!temporary.write(content, giveAccess) || !temporary.renameOver(QFile::encodeName(path_)))
        return failWith(errno, error);
    syncFolderOf(path_);
    return true;
}

bool FileUnderLock::remove(QString *error)
{
    if (::unlink(QFile::encodeName(path_).constData()) != 0)
        return failWith(errno, error);
    syncFolderOf(path_);
    return true;
}
