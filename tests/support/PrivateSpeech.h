#pragma once

// A speech service of the test's own: speech-dispatcher with espeak-ng, its configuration,
// socket, logs and runtime in a temporary folder, speaking into the sound server at
// `pulseAddress` (a PrivatePulse). A program reaches it through SPEECHD_ADDRESS; SPEECHD_CMD
// names a command that fails, so that a client missing it never starts a service of its own.
// The service is stopped when the fixture goes, and killed with the test process if that dies
// first.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <signal.h>
#include <sys/prctl.h>

class PrivateSpeech
{
public:
    // Listing espeak-ng's voices takes seconds, and more on a busy machine.
    static constexpr int kStartLimitMs = 180000;

    explicit PrivateSpeech(QString pulseAddress)
        : pulseAddress_(std::move(pulseAddress))
    { }
    PrivateSpeech(const PrivateSpeech &) = delete;
    PrivateSpeech &operator=(const PrivateSpeech &) = delete;
    ~PrivateSpeech()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        // Its output module is a process of its own, which a service killed would leave behind.
        const QList<QByteArray> modules = children(server_.processId());
        server_.terminate();
        if (!server_.waitForFinished(10000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
        for (const QByteArray &id : modules) {
            const qint64 pid = id.trimmed().toLongLong();
            // Only a module still running as one: its number may have gone to another process.
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (pid > 1 && command.open(QIODevice::ReadOnly)
                && command.readAll().contains("speech-dispatcher-modules/"))
                ::kill(pid_t(pid), SIGKILL);
        }
    }

    // Where the espeak-ng output module is installed, if it is.
    static QString espeakModule()
    {
        const QString path = QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_espeak-ng");
        return QFile::exists(path) ? path : QString();
    }

    // Starts the service and waits until it takes clients; on failure `error()` says why.
    bool start()
    {
        const QString dispatcher
            = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        if (dispatcher.isEmpty())
            return fail(QStringLiteral("speech-dispatcher is not installed"));
        if (espeakModule().isEmpty())
            return fail(QStringLiteral("speech-dispatcher's espeak-ng module is not installed"));
        if (!dir_.isValid())
            return fail(QStringLiteral("no temporary folder"));
        const QDir dir(dir_.path());
        for (const char *sub : {"config/modules", "log", "runtime"})
            dir.mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile conf(path("config/speechd.conf"));
        if (!conf.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("cannot write the configuration"));
        conf.write(QStringLiteral("LogLevel 3\n"
                                  "LogDir \"%1\"\n"
                                  "AudioOutputMethod \"pulse\"\n"
                                  "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                                  "DefaultModule espeak-ng\n"
                                  "DefaultLanguage \"it\"\n")
                       .arg(path("log"))
                       .toUtf8());
        conf.close();
        QFile module(path("config/modules/espeak-ng.conf"));
        if (!module.open(QIODevice::WriteOnly))
            return fail(QStringLiteral("cannot write the module's configuration"));
        module.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir_.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("PULSE_SERVER"), pulseAddress_);
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // -s: one service in the foreground, no daemon; -t 0: it stays while clients come and
        // go.
        server_.start(dispatcher,
                      {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0"),
                       QStringLiteral("-C"), path("config"), QStringLiteral("-c"),
                       QStringLiteral("unix_socket"), QStringLiteral("-S"), socket(),
                       QStringLiteral("-P"), path("speechd.pid"), QStringLiteral("-L"),
                       path("log")});
        if (!server_.waitForStarted(5000))
            return fail(QStringLiteral("speech-dispatcher did not start: ")
                        + server_.errorString());
        // The socket appears once the output module has listed its voices.
        for (int waited = 0; waited < kStartLimitMs; waited += 100) {
            if (QFile::exists(socket()))
                return true;
            if (server_.waitForFinished(100))
                return fail(QStringLiteral("speech-dispatcher ended: ")
                            + QString::fromLocal8Bit(server_.readAll()) + log());
        }
        return fail(QStringLiteral("speech-dispatcher made no socket within %1 s")
                        .arg(kStartLimitMs / 1000));
    }

    QString error() const { return error_; }
    QString socket() const { return path("speechd.sock"); }
    // What a client sets SPEECHD_ADDRESS to.
    QString address() const { return QStringLiteral("unix_socket:") + socket(); }
    // The service's own log, for a failure's message.
    QString log() const
    {
        QFile f(path("log/speech-dispatcher.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(4000))
                                           : QString();
    }

private:
    static QList<QByteArray> children(qint64 pid)
    {
        QFile list(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        return list.open(QIODevice::ReadOnly) ? list.readAll().split(' ') : QList<QByteArray>();
    }
    QString path(const char *relative) const
    {
        return dir_.filePath(QString::fromLatin1(relative));
    }
    bool fail(const QString &why)
    {
        error_ = why;
        return false;
    }

    QString pulseAddress_;
    QTemporaryDir dir_;
    QProcess server_;
    QString error_;
};
