#pragma once

// A sound server of the test's own: PulseAudio with one null output and nothing else, its
// socket, runtime and configuration in a temporary folder. What is played on the null output
// can be recorded from its monitor. The server is stopped when the fixture goes, and killed
// with the test process if that dies first.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <sys/prctl.h>
#include <vector>

class PrivatePulse
{
public:
    static constexpr int kRate = 44100;

    PrivatePulse() = default;
    PrivatePulse(const PrivatePulse &) = delete;
    PrivatePulse &operator=(const PrivatePulse &) = delete;
    ~PrivatePulse()
    {
        for (QProcess *p : {&recorder_, &server_}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    // Starts the server; on failure `error()` says why.
    bool start()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            return fail(QStringLiteral("pulseaudio, pactl or parec is not installed"));
        if (!dir_.isValid())
            return fail(QStringLiteral("no temporary folder"));
        QDir(dir_.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir_.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.remove(QStringLiteral("PULSE_SERVER"));
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // -n: none of the system's default modules, so no real device is touched.
        server_.start(pulseaudio,
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                       QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                       QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                       QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=error"),
                       QStringLiteral("--load=module-null-sink sink_name=%1 rate=%2 channels=1")
                           .arg(sinkName())
                           .arg(kRate),
                       QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=")
                           + socket()});
        if (!server_.waitForStarted(5000))
            return fail(QStringLiteral("pulseaudio did not start: ") + server_.errorString());
        for (int i = 0; i < 100; ++i) {
            if (QFile::exists(socket()) && pactl({QStringLiteral("info")}))
                return true;
            if (server_.waitForFinished(100))
                return fail(QStringLiteral("pulseaudio ended: ")
                            + QString::fromLocal8Bit(server_.readAll()));
        }
        return fail(QStringLiteral("pulseaudio made no socket within 10 s"));
    }

    // Kills the server and its recording and, `downFor` later, starts a new server on the same
    // socket: an audio server restarted under a running program. Recording starts again with
    // startRecording().
    bool restart(int downForMs = 0)
    {
        for (QProcess *p : {&recorder_, &server_}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->kill();
            p->waitForFinished(5000);
        }
        recording_.clear();
        QFile::remove(socket());
        QTest::qWait(downForMs);
        return start();
    }

    QString error() const { return error_; }
    QString socket() const { return path("native"); }
    // What a client sets PULSE_SERVER to.
    QString address() const { return QStringLiteral("unix:") + socket(); }
    static QString sinkName() { return QStringLiteral("operazioni_null"); }

    // Starts recording the null output, mono 16-bit at kRate; returns once the recording runs.
    bool startRecording()
    {
        recorder_.start(QStandardPaths::findExecutable(QStringLiteral("parec")),
                        {QStringLiteral("--server=") + address(),
                         QStringLiteral("--device=") + sinkName() + QStringLiteral(".monitor"),
                         QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                         QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                         QStringLiteral("--latency-msec=20")});
        if (!recorder_.waitForStarted(5000))
            return fail(QStringLiteral("parec did not start"));
        for (int i = 0; i < 100; ++i) {
            QString out;
            if (pactl({QStringLiteral("list"), QStringLiteral("short"),
                       QStringLiteral("source-outputs")},
                      &out)
                && !out.trimmed().isEmpty())
                return true;
            if (recorder_.waitForFinished(100))
                return fail(QStringLiteral("parec ended: ")
                            + QString::fromLocal8Bit(recorder_.readAllStandardError()));
        }
        return fail(QStringLiteral("parec did not connect within 10 s"));
    }
    // Every sample recorded so far. The null output renders well ahead of time, so what was
    // played shows up here up to a couple of seconds later.
    std::vector<int16_t> recorded()
    {
        recording_ += recorder_.readAllStandardOutput();
        std::vector<int16_t> samples(size_t(recording_.size()) / 2);
        if (!samples.empty())
            std::memcpy(samples.data(), recording_.constData(), samples.size() * 2);
        return samples;
    }

    bool pactl(const QStringList &arguments, QString *output = nullptr) const
    {
        QProcess p;
        p.start(QStandardPaths::findExecutable(QStringLiteral("pactl")),
                QStringList{QStringLiteral("--server=") + address()} + arguments);
        const bool ok = p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == 0;
        if (output)
            *output = QString::fromLocal8Bit(p.readAllStandardOutput());
        return ok;
    }

private:
    QString path(const char *relative) const
    {
        return dir_.filePath(QString::fromLatin1(relative));
    }
    bool fail(const QString &why)
    {
        error_ = why;
        return false;
    }

    QTemporaryDir dir_;
    QProcess server_;
    QProcess recorder_;
    QByteArray recording_;
    QString error_;
};
