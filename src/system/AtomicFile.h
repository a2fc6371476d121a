#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

#include <sys/types.h>

// The one way the program writes a file, with the same rules for every file it makes:
// - no link is ever followed, and nothing but a regular file is ever written: a name taken by a
//   link, a folder, a pipe or a device makes the write fail and stays as it was;
// - every open is non-blocking and checks, after opening, that it got a regular file, so a pipe
//   put in a file's place never hangs the program;
// - new content goes into a temporary file beside the target, flushed to the disk before it is
//   renamed over the target: a kill, a full disk or a refused write leaves the old file whole
//   (or no file), never a half file nor an empty one;
// - a replaced file keeps its owner, group and mode; a new one gets the access its kind asks for.

// Who may read a file that a write makes (a replaced file keeps its own owner and mode).
enum class NewFileAccess {
    // What the umask leaves of 0666, as for the user's own documents.
    Usual,
    // registerFileMode() of its folder, whatever the umask.
    Private,
};

// Files the register makes hold children's names and results: only the account that made them
// may read them, and the folder's group too when the folder is shared by a group (it is
// group-writable or passes its group on to new files).
mode_t registerFileMode(const QString &folder);

// Creates an empty file at `path` with registerFileMode() of its folder, whatever the umask, and
// flushes the folder. True when the name is taken afterwards (made now or before).
bool createRegisterFile(const QString &path, QString *error = nullptr);

// Writes `content` as the whole file at `path`. Every write is checked before the file
// replaces the old one, so a full disk leaves the old file (or no file) rather than a cut one.
// The replaced file keeps its owner, group and mode. When the folder takes no new files, or the
// owner cannot be given back (only root may), the file is rewritten in place if it is writable.
// A name taken by a symbolic link or by anything but a regular file is never written: the save
// fails. `error` gets the system's reason on failure.
bool writeWholeFile(const QString &path, const QByteArray &content, QString *error = nullptr,
                    NewFileAccess access = NewFileAccess::Usual);

// Writes `content` as a new file at `path`, with the same checks. Fails when the name is taken
// by anything at all (a dangling link included); nothing existing is ever replaced.
bool writeNewFile(const QString &path, const QByteArray &content, QString *error = nullptr,
                  NewFileAccess access = NewFileAccess::Usual);

// Removes the temporary files that saves into `folder` left behind when the program was killed
// during them; never a user's file, nor the temporary of a save still running in another copy.
// Returns how many went.
int removeStaleTemporaries(const QString &folder);

// Reads at most `maxBytes` of the regular file at `path` (a link to one is read through), never
// blocking: a pipe, a device or a folder in its place is no file to read, and nothing waits for
// a writer. Nothing when the file cannot be read; `error` gets why, and `missing` whether there
// was just no file.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes,
                                          QString *error = nullptr, bool *missing = nullptr);

// How long a lock on a shared file is waited for: another copy of the program holds it only for
// one append or one rewrite, so a lock still held after this is held by something stuck.
inline constexpr std::chrono::milliseconds kLockWait{10000};

// A regular file that copies of the program sharing a folder change in turn: it is held under a
// lock (shared to read it, exclusive to change it) from the open to the destruction.
class FileUnderLock
{
public:
    enum class Lock { Shared, Exclusive };
    enum class IfMissing { Fail, Create };

    // Opens `path` (never through a link, without blocking, a regular file only) and locks it;
    // IfMissing::Create first makes a missing file with createRegisterFile(). A file that another
    // copy replaced or removed while this one waited for the lock is opened again. Fails when
    // the lock is not had within `wait`.
    FileUnderLock(const QString &path, Lock lock, IfMissing ifMissing, QString *error = nullptr,
                  std::chrono::milliseconds wait = kLockWait);
    ~FileUnderLock();
    FileUnderLock(const FileUnderLock &) = delete;
    FileUnderLock &operator=(const FileUnderLock &) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Whether the open failed only because there is no file.
    bool missing() const { return missing_; }

    QByteArray readAll() const;
    // The file's last byte; none when it is empty.
    std::optional<char> lastByte() const;
    // Appends `bytes` and flushes them to the disk; on failure the file is cut back to what it
    // was, so a full disk leaves no half of them, and a file this open made for them goes.
    // Needs the exclusive lock.
    bool append(const QByteArray &bytes, QString *error = nullptr);
    // Replaces the whole content with a new file renamed over this one: a kill leaves the old
    // content or the new. The new file keeps the mode, and the owner and group where the system
    // lets this account give them (a file shared by a group's accounts may change hands). Needs
    // the exclusive lock.
    bool replace(const QByteArray &content, QString *error = nullptr);
    // Removes the file. Needs the exclusive lock.
    bool remove(QString *error = nullptr);

private:
    QString path_;
    int fd_ = -1;
    bool missing_ = false;
    bool made_ = false; // by this open
};
