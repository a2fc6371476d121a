#include "system/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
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
    // A network file system may report a refused write only here.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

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
        // Held while the file lives, so that another copy's start-up sweep leaves it alone.
        if (fd_ >= 0)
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
    const char *path() const { return path_.constData(); }
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    // The file now has its final name: nothing to remove.
    void keep() { path_.clear(); }

private:
    QByteArray path_;
    int fd_ = -1;
};

// Writes the content into a new temporary file beside `target` and closes it; `prepare` runs on
// the written file before it is synced (to give it its owner and mode).
template<class Prepare>
bool writeTemporary(Temporary &temporary, const QByteArray &content, Prepare prepare, int *err)
{
    const bool ok = writeAll(temporary.fd(), content) && prepare(temporary.fd())
        && ::fsync(temporary.fd()) == 0 && temporary.close();
    if (!ok)
        *err = errno;
    return ok;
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

} // namespace

bool writeWholeFile(const QString &path, const QByteArray &content, QString *error)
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
        return failWith(S_ISLNK(old.st_mode) ? ELOOP : EISDIR, error);
    } else if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
        return failWith(errno, error);
    }

    // Private until it has the old file's owner and mode; a new file gets the usual mode.
    Temporary temporary(path, exists ? 0600 : 0666);
    if (temporary.fd() < 0) {
        // A folder that takes no new file has no room for the temporary one beside it.
        const int err = errno;
        return exists ? rewriteInPlace(target, old, content, error) : failWith(err, error);
    }
    bool ownerRefused = false;
    const auto giveOldOwnerAndMode = [&](int fd) {
        if (!exists)
            return true;
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            ownerRefused = errno == EPERM;
            return false;
        }
        return ::fchmod(fd, old.st_mode & 07777) == 0;
    };
    int err = 0;
    if (!writeTemporary(temporary, content, giveOldOwnerAndMode, &err)) {
        // Only root gives a file to another user: the file is rewritten where it stands.
        if (ownerRefused)
            return rewriteInPlace(target, old, content, error);
        return failWith(err, error);
    }
    // A rename replaces the name itself: whatever took the name meanwhile is not written through.
    if (::rename(temporary.path(), target.constData()) != 0)
        return failWith(errno, error);
    temporary.keep();
    return true;
}

bool writeNewFile(const QString &path, const QByteArray &content, QString *error)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat existing
    {
    };
    if (::lstat(target.constData(), &existing) == 0)
        return failWith(EEXIST, error);
    if (errno != ENOENT)
        return failWith(errno, error);
    Temporary temporary(path, 0666);
    if (temporary.fd() < 0)
        return failWith(errno, error);
    int err = 0;
    if (!writeTemporary(
            temporary, content, [](int) { return true; }, &err))
        return failWith(err, error);
    if (::renameat2(AT_FDCWD, temporary.path(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            return failWith(errno, error);
        // A file system that cannot refuse to replace: the name was free an instant ago, and a
        // rename writes through nothing that took it since.
        if (::lstat(target.constData(), &existing) == 0)
            return failWith(EEXIST, error);
        if (::rename(temporary.path(), target.constData()) != 0)
            return failWith(errno, error);
    }
    temporary.keep();
    return true;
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

FolderFiles::FolderFiles(QString folder)
    : folder_(std::move(folder))
{ }

QString FolderFiles::path(const QString &name) const
{
    return QDir(folder_).filePath(name);
}

std::optional<QByteArray> FolderFiles::readHead(const QString &name, qint64 maxBytes)
{
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    static const QByteArray utf16LeMark("\xFF\xFE");
    static const QByteArray utf16BeMark("\xFE\xFF");
    const QString p = path(name);
    if (!QFileInfo(p).isFile())
        return std::nullopt;
    QFile file(p);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray start = file.peek(utf8Mark.size());
    if (start.startsWith(utf8Mark))
        file.skip(utf8Mark.size());
    // Windows editors save "Unicode" text as UTF-16 with a mark: read as the same text in UTF-8.
    const bool littleEndian = start.startsWith(utf16LeMark);
    if (littleEndian || start.startsWith(utf16BeMark)) {
        file.skip(utf16LeMark.size());
        // What was read is all there is: a byte cut from its pair shows as a replacement character.
        QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(file.read(2 * maxBytes));
        return text.toUtf8().left(maxBytes);
    }
    return file.read(maxBytes);
}

bool FolderFiles::replace(const QString &name, const QByteArray &content)
{
    return writeWholeFile(path(name), content);
}

int FolderFiles::removeStaleTemporaries()
{
    return ::removeStaleTemporaries(folder_);
}
