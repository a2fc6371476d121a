#pragma once

// Fixtures that make the file system refuse writes. Run as root, they act as the user nobody
// while they live, since root ignores permissions.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

inline constexpr uid_t kNobodyId = 65534;

// Files written by this process while it lives cannot grow past `bytes`, as on a full disk:
// a write past the limit fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// `folder` takes no new files while this lives; the files already in it stay writable.
// Root ignores permissions, so a root process acts as the user nobody meanwhile, and the folder
// and its files are given to nobody.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(QString folder)
        : folder_(std::move(folder))
    {
        if (geteuid() == 0) {
            const QByteArray path = QFile::encodeName(folder_);
            chownOrWarn(path);
            QDirIterator it(folder_, QDir::Files | QDir::Hidden);
            while (it.hasNext())
                chownOrWarn(QFile::encodeName(it.next()));
            asNobody_ = setegid(kNobodyId) == 0 && seteuid(kNobodyId) == 0;
        }
        QFile::setPermissions(folder_,
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (asNobody_) {
            (void)seteuid(0);
            (void)setegid(0);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    static void chownOrWarn(const QByteArray &path)
    {
        if (chown(path.constData(), kNobodyId, kNobodyId) != 0)
            qWarning("cannot give %s to nobody", path.constData());
    }
    QString folder_;
    bool asNobody_ = false;
};

// `folder` becomes a shared folder like /tmp, whose files are another user's: anyone may add a
// file or write to those there, but only a file's owner may replace it. A save file then opens
// and takes every byte, and fails only at its commit, when it renames itself over the file.
// Root ignores that rule, and only root can make the files another user's: elsewhere active()
// is false and nothing changes.
class SharedFolderOfOthers
{
public:
    explicit SharedFolderOfOthers(QString folder)
        : folder_(std::move(folder))
    {
        if (geteuid() != 0)
            return;
        chmod(QFile::encodeName(folder_).constData(), S_IRWXU | S_IRWXG | S_IRWXO | S_ISVTX);
        QDirIterator it(folder_, QDir::Files | QDir::Hidden);
        while (it.hasNext())
            chmod(QFile::encodeName(it.next()).constData(),
                  S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
        asNobody_ = setegid(kNobodyId) == 0 && seteuid(kNobodyId) == 0;
    }
    ~SharedFolderOfOthers()
    {
        if (asNobody_) {
            (void)seteuid(0);
            (void)setegid(0);
        }
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    SharedFolderOfOthers(const SharedFolderOfOthers &) = delete;
    SharedFolderOfOthers &operator=(const SharedFolderOfOthers &) = delete;

    bool active() const { return asNobody_; }

private:
    QString folder_;
    bool asNobody_ = false;
};
