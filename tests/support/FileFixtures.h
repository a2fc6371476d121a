#pragma once

// Fixtures that make the file system refuse writes. Run as root, they act as the user nobody
// while they live, since root ignores permissions.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <csignal>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The user nobody, as whom root runs the checks that an ordinary user must pass.
inline constexpr uid_t kNobody = 65534;

// While this lives, a root process acts as the user nobody, to whom permissions apply; an
// ordinary user's process stays as it is.
class AsNobody
{
public:
    // Real and effective ids both, so that checks by either (access(), faccessat()) see nobody;
    // the saved ids stay root's, to come back.
    AsNobody()
    {
        if (geteuid() == 0)
            active_ = setresgid(kNobody, kNobody, 0) == 0 && setresuid(kNobody, kNobody, 0) == 0;
    }
    ~AsNobody()
    {
        if (active_) {
            (void)setresuid(0, 0, 0);
            (void)setresgid(0, 0, 0);
        }
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

private:
    bool active_ = false;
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
            asNobody_.emplace();
        }
        QFile::setPermissions(folder_,
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    static void chownOrWarn(const QByteArray &path)
    {
        if (chown(path.constData(), kNobody, kNobody) != 0)
            qWarning("cannot give %s to nobody", path.constData());
    }
    QString folder_;
    std::optional<AsNobody> asNobody_;
};

// While this lives, `file` is a mount point (bound onto itself): it can be opened and written
// like any file, but no rename may replace it, so a save fails at its very last step, when its
// temporary file is renamed over the old one. Only root may mount: elsewhere active() is false.
class PinnedFile
{
public:
    explicit PinnedFile(QString file)
        : path_(QFile::encodeName(file))
    {
        if (geteuid() == 0)
            active_ = mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~PinnedFile()
    {
        if (active_)
            (void)umount2(path_.constData(), MNT_DETACH);
    }
    PinnedFile(const PinnedFile &) = delete;
    PinnedFile &operator=(const PinnedFile &) = delete;

    bool active() const { return active_; }

private:
    QByteArray path_;
    bool active_ = false;
};
