/*
 * Runs a private PostgreSQL server for tests and benchmarks in a temporary folder, with no TCP
 * listening. The constructor finds the server programs, creates a cluster with initdb and starts
 * it with pg_ctl, stopping at the first failure and keeping its reason for unavailable(). Every
 * server program goes through runAsServer, which runs it directly or through runuser as postgres
 * and gathers its output. newDatabase then creates a numbered database and returns a libpq
 * connection string for the folder's socket. REQUIRE_POSTGRES turns an unavailable server into a
 * skipped test, or a failed one under CI.
 */
#pragma once

// A PostgreSQL server of the test's own: initdb and pg_ctl in a temporary folder, listening on
// a Unix socket in that folder only. initdb refuses to run as root, so a root test runs the
// server as the `postgres` user that Debian's package makes, and gives it the folder.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

class PrivatePostgres
{
public:
    // Tests run the server without flushing to the disk (it is never crashed); benchmarks as a
    // school's server runs.
    enum class Durability { Fast, Durable };

    // Each failing step stores its reason in why_ and returns, so the later steps never run and
    // unavailable() is non-empty; the server runs only when why_ stays empty.
    explicit PrivatePostgres(Durability durability = Durability::Fast)
        : durability_(durability)
    {
        bin_ = serverPrograms();
        if (bin_.isEmpty()) {
            why_ = QStringLiteral("PostgreSQL's server programs are not installed "
                                  "(tools/install-deps installs them)");
            return;
        }
        if (!dir_.isValid()) {
            why_ = QStringLiteral("no temporary folder");
            return;
        }
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        if (::geteuid() == 0) {
            const passwd *pw = ::getpwnam("postgres");
            if (!pw) {
                why_ = QStringLiteral("no user postgres to run the server as");
                return;
            }
            uid_ = pw->pw_uid;
            gid_ = pw->pw_gid;
            if (::chown(QFile::encodeName(dir_.path()).constData(), uid_, gid_) != 0) {
                why_ = QStringLiteral("cannot give the temporary folder to postgres");
                return;
            }
        }
        QString out;
        // Trust authentication with the postgres superuser means connection strings carry no
        // password; --no-sync skips flushing the new cluster to disk.
        if (!runAsServer(QStringLiteral("initdb"),
                         {QStringLiteral("-D"), dataDir(), QStringLiteral("-A"),
                          QStringLiteral("trust"), QStringLiteral("-U"), QStringLiteral("postgres"),
                          QStringLiteral("-E"), QStringLiteral("UTF8"),
                          QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")},
                         &out)) {
            why_ = QStringLiteral("initdb failed: ") + out;
            return;
        }
        if (!start()) {
            why_ = QStringLiteral("the server did not start: ") + lastOutput_;
            return;
        }
    }
    // The server is stopped before dir_ is destroyed and its folder removed.
    ~PrivatePostgres()
    {
        if (running_)
            stop();
    }
    PrivatePostgres(const PrivatePostgres &) = delete;
    PrivatePostgres &operator=(const PrivatePostgres &) = delete;

    // Why the server is not there; empty when it runs.
    QString unavailable() const { return why_; }

    bool start()
    {
        // -w with -t 30 makes pg_ctl wait up to 30 s for the server to take connections; -k puts
        // the socket in the folder, and an empty listen_addresses opens no TCP port. Fast adds
        // fsync=off.
        running_ = runAsServer(
            QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), dataDir(), QStringLiteral("-l"),
             dir_.filePath(QStringLiteral("log")), QStringLiteral("-w"), QStringLiteral("-t"),
             QStringLiteral("30"), QStringLiteral("-o"),
             QStringLiteral("-k %1 -c listen_addresses='' -p %2 -c max_connections=60%3")
                 .arg(dir_.path())
                 .arg(kPort)
                 .arg(durability_ == Durability::Fast ? QStringLiteral(" -c fsync=off")
                                                      : QString()),
             QStringLiteral("start")},
            &lastOutput_);
        return running_;
    }
    bool stop()
    {
        // Cleared before stopping, so the destructor does not stop the server a second time even
        // if this stop fails.
        running_ = false;
        return runAsServer(QStringLiteral("pg_ctl"),
                           {QStringLiteral("-D"), dataDir(), QStringLiteral("-m"),
                            QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")},
                           &lastOutput_);
    }

    // A new empty database, and the libpq connection string that reaches it.
    QString newDatabase()
    {
        // The counter makes each call's name new: registro1, then registro2.
        const QString name = QStringLiteral("registro%1").arg(++databases_);
        QString out;
        if (!runAsServer(QStringLiteral("createdb"),
                         {QStringLiteral("-h"), dir_.path(), QStringLiteral("-p"),
                          QString::number(kPort), QStringLiteral("-U"), QStringLiteral("postgres"),
                          name},
                         &out))
            qWarning("createdb failed: %s", qPrintable(out));
        // A failed createdb only warns; the connection string is returned either way.
        return connectionTo(name);
    }
    QString connectionTo(const QString &database) const
    {
        return QStringLiteral("host=%1 port=%2 user=postgres dbname=%3")
            .arg(dir_.path())
            .arg(kPort)
            .arg(database);
    }

private:
    // The socket sits in the private folder, so this port only names the socket file and does not
    // clash with a system server on the same number.
    static constexpr int kPort = 5432;

    QString dataDir() const { return dir_.filePath(QStringLiteral("data")); }

    // pg_config is tried first; otherwise the newest numbered folder under /usr/lib/postgresql
    // that holds initdb wins. For example, with 15 and 16 present, the sort puts 16 first.
    static QString serverPrograms()
    {
        QProcess config;
        config.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
        if (config.waitForFinished(10000) && config.exitCode() == 0) {
            const QString bin = QString::fromLocal8Bit(config.readAllStandardOutput()).trimmed();
            if (QFile::exists(bin + QStringLiteral("/initdb")))
                return bin;
        }
        QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql"))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(versions.begin(), versions.end(),
                  [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
        for (const QString &v : versions) {
            const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(v);
            if (QFile::exists(bin + QStringLiteral("/initdb")))
                return bin;
        }
        return {};
    }

    // Returns true only for a normal exit with code 0 within 60 s; output holds the merged stdout
    // and stderr.
    bool runAsServer(const QString &program, const QStringList &args, QString *output)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(dir_.path());
        const QString path = bin_ + u'/' + program;
        // uid_ is non-zero only when the test runs as root, and then every program runs as
        // postgres through runuser.
        if (uid_ != 0)
            p.start(QStringLiteral("runuser"),
                    QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                QStringLiteral("--"), path}
                        + args);
        else
            p.start(path, args);
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == 0;
        *output = QString::fromLocal8Bit(p.readAll());
        QFile log(dir_.filePath(QStringLiteral("log")));
        // On failure, the last 2000 bytes of the server log are appended, since pg_ctl reports
        // startup errors there rather than on its own output.
        if (!ok && log.open(QIODevice::ReadOnly))
            *output += QString::fromLocal8Bit(log.readAll().right(2000));
        return ok;
    }

    Durability durability_;
    QString bin_;
    QTemporaryDir dir_;
    // Stays 0 unless the constructor ran as root and found the postgres user.
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    bool running_ = false;
    int databases_ = 0;
    QString why_;
    QString lastOutput_;
};

// Skips the test when the server could not start, and fails it under CI, which must have one.
#define REQUIRE_POSTGRES(server)                                                                   \
    do {                                                                                           \
        if (!(server).unavailable().isEmpty()) {                                                   \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                               \
                QFAIL(qPrintable(QStringLiteral("no PostgreSQL server under CI: ")                 \
                                 + (server).unavailable()));                                       \
            QSKIP(qPrintable((server).unavailable()));                                             \
        }                                                                                          \
    } while (false)
