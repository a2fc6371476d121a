/*
 * Runs a cupsd of the test's own from a temporary folder, so tests can add printers and read back
 * the PDF pages they print. start() lays out the folder tree, writes both server configuration
 * files and the PPD, launches cupsd, and waits for its socket to appear. addPrinter and run talk
 * to that socket, so they only work after start() has returned true. pause() and resume() stop and
 * continue the server process. The destructor continues it before ending it, so a paused server
 * can still be stopped.
 */
#pragma once

// A print server of the test's own: cupsd with its configuration, spool, cache, state and logs
// in a temporary folder, listening on a Unix socket there only. Its printers write each page
// into a file of that folder. The server is stopped when the fixture goes, and killed with the
// test process if that dies first.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

class PrivateCups
{
public:
    PrivateCups() = default;
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;
    // Sends SIGCONT first: a server left stopped by pause() would not act on the terminate signal
    // until continued. If it has not ended after 5 seconds, it is killed.
    ~PrivateCups()
    {
        if (cupsd_.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(cupsd_.processId()), SIGCONT);
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(5000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }

    // Starts the server; on failure `error()` says why.
    bool start()
    {
        // lpadmin is checked here too, although start() never runs it, because addPrinter needs it
        // and a test should learn of its absence at once.
        const QString cupsd = executable(QStringLiteral("cupsd"));
        if (cupsd.isEmpty() || executable(QStringLiteral("lpadmin")).isEmpty())
            return fail(QStringLiteral("cupsd or lpadmin is not installed"));
        if (!dir_.isValid())
            return fail(QStringLiteral("no temporary folder"));
        // The server runs its filters as the user lp: they reach the folder and write the pages.
        QFile::setPermissions(dir_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                  | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                  | QFile::ExeOther);
        const QDir d(dir_.path());
        for (const char *sub :
             {"root", "spool", "spool/tmp", "cache", "state", "log", "out", "client"})
            d.mkpath(QString::fromLatin1(sub));
        // 0x7777 gives read, write and execute to every class of user, so filters running as lp
        // can create the page files.
        QFile::setPermissions(outFolder(), QFileDevice::Permissions(0x7777));
        // The server listens only on the socket inside the folder, with browsing and the web
        // interface switched off.
        write(path("root/cupsd.conf"),
              "Listen " + QFile::encodeName(socket())
                  + "\nLogLevel info\nBrowsing Off\nBrowseLocalProtocols none\nWebInterface No\n"
                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                    "</Policy>\n");
        const QByteArray root = QFile::encodeName(dir_.path());
        write(path("root/cups-files.conf"),
              "ServerRoot " + root + "/root\nRequestRoot " + root + "/spool\nTempDir " + root
                  + "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " + root
                  + "/state\nAccessLog " + root + "/log/access_log\nErrorLog " + root
                  + "/log/error_log\nPageLog " + root
                  + "/log/page_log\nFileDevice Yes\nSystemGroup root\n");
        write(path("pdf.ppd"), kPdfPpd);

        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        // Runs in the child before cupsd starts, so the kernel kills cupsd when the test process
        // dies.
        cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // -f keeps cupsd in the foreground, so QProcess follows the real server process; pause(),
        // resume() and the destructor rely on that. -c and -s name the two configuration files.
        cupsd_.start(cupsd,
                     {QStringLiteral("-f"), QStringLiteral("-c"), path("root/cupsd.conf"),
                      QStringLiteral("-s"), path("root/cups-files.conf")});
        if (!cupsd_.waitForStarted(5000))
            return fail(QStringLiteral("cupsd did not start: ") + cupsd_.errorString());
        // Polls up to 100 times, each wait lasting up to 100 ms, so about 10 seconds in all. If
        // cupsd exits meanwhile, its own output and the tail of its error log become error().
        for (int i = 0; i < 100 && !QFile::exists(socket()); ++i) {
            if (cupsd_.waitForFinished(100))
                return fail(QStringLiteral("cupsd ended: ")
                            + QString::fromLocal8Bit(cupsd_.readAll() + log()));
        }
        if (!QFile::exists(socket()))
            return fail(QStringLiteral("cupsd made no socket"));
        return true;
    }

    QString error() const { return error_; }
    QString socket() const { return path("cups.sock"); }
    QString outFolder() const { return path("out"); }
    // The client side's own configuration folder: no system client.conf or lpoptions.
    QString clientFolder() const { return path("client"); }
    // A printer whose pages become PDF files in outFolder(), named after it.
    bool addPrinter(const QString &name) const
    {
        return addPrinter(name,
                          QStringLiteral("file://") + outFolder() + QLatin1Char('/') + name
                              + QStringLiteral(".pdf"));
    }
    // A printer of the same model on another device; `options` as lpadmin's -o takes them.
    bool addPrinter(const QString &name, const QString &device,
                    const QStringList &options = {}) const
    {
        // -E enables the printer and lets it take jobs; -P gives it the PDF-keeping model written
        // by start().
        QStringList arguments{QStringLiteral("-p"), name,   QStringLiteral("-E"),
                              QStringLiteral("-v"), device, QStringLiteral("-P"),
                              path("pdf.ppd")};
        for (const QString &option : options)
            arguments << QStringLiteral("-o") << option;
        return run(QStringLiteral("lpadmin"), arguments);
    }
    // Gives the same path that the one-argument addPrinter uses as the device, so a test reads the
    // page where that printer wrote it.
    QString pageOf(const QString &printer) const
    {
        return outFolder() + QLatin1Char('/') + printer + QStringLiteral(".pdf");
    }
    // Runs a CUPS command against this server.
    bool run(const QString &command, const QStringList &arguments, QString *output = nullptr) const
    {
        QProcess p;
        // CUPS_SERVER aims the command at this server's socket. CUPS_SERVERROOT makes it read its
        // client settings from clientFolder() rather than the system's.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        env.insert(QStringLiteral("CUPS_SERVERROOT"), clientFolder());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(executable(command), arguments);
        // Counts as failure a timeout of 20 seconds, a crash or a nonzero exit code. The merged
        // output is still handed back through `output`, and also shown as a warning.
        const bool ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == 0;
        const QString text = QString::fromLocal8Bit(p.readAll());
        if (output)
            *output = text;
        if (!ok)
            qWarning("%s failed: %s", qPrintable(command), qPrintable(text));
        return ok;
    }
    void pause() { ::kill(pid_t(cupsd_.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(cupsd_.processId()), SIGCONT); }
    // Only the last 4000 bytes of the error log, or nothing if it cannot be opened.
    QByteArray log() const
    {
        QFile f(path("log/error_log"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().right(4000) : QByteArray();
    }

private:
    // The search falls back on the sbin folders for when they are not on PATH. An empty result
    // means the tool was not found.
    static QString executable(const QString &name)
    {
        QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty())
            found = QStandardPaths::findExecutable(
                name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
        return found;
    }
    QString path(const char *relative) const
    {
        return dir_.filePath(QString::fromLatin1(relative));
    }
    static void write(const QString &file, const QByteArray &content)
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qWarning("cannot write %s", qPrintable(file));
    }
    // Returns false so that start() can report and give up in one statement.
    bool fail(const QString &why)
    {
        error_ = why;
        return false;
    }

    // A PostScript-free printer that keeps the PDF it is given (after CUPS's pdftopdf).
    static constexpr const char *kPdfPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PDFFILE.PPD"
*Manufacturer: "Test"
*Product: "(PDF file)"
*ModelName: "PDF file"
*ShortNickName: "PDF file"
*NickName: "PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Page Region: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

    // Removed with its contents when the fixture goes, after the destructor body has already
    // stopped the server.
    QTemporaryDir dir_;
    QProcess cupsd_;
    QString error_;
};
