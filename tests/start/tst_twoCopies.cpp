// Two copies of the program on one settings file, each a process of its own, and a teacher who
// edits the file while a copy runs: no copy's save undoes a change it did not make.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A running copy of the start screen (settings_copy, built beside this test).
class Copy
{
public:
    explicit Copy(const QString &folder)
    {
        process_.setProgram(QStringLiteral(SETTINGS_COPY_PATH));
        process_.setArguments({folder});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
    }
    ~Copy()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // Waits for the copy's answer to its start or to the last command.
    bool answered(const QByteArray &answer)
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(30000))
                return false;
        }
        return process_.readLine().trimmed() == answer;
    }
    bool command(const QByteArray &line)
    {
        process_.write(line + '\n');
        return process_.waitForBytesWritten(30000) && answered("fatto");
    }
    bool ended()
    {
        return process_.waitForFinished(30000) && process_.exitStatus() == QProcess::NormalExit
            && process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

} // namespace

class TestTwoCopies : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    QString settingsPath() const { return dir->filePath(u"operazioni.dat"_s); }
    QByteArray settings() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void setSettings(const QByteArray &line)
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(line), line.size());
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    // Copy B starts, copy A starts, changes the objective group and ends; B ends after it.
    void aCopyEndingLaterKeepsTheOthersChange()
    {
        setSettings(" 6  1 \r\n");
        Copy b(dir->path());
        QVERIFY(b.answered("pronto"));
        Copy a(dir->path());
        QVERIFY(a.answered("pronto"));
        QVERIFY(a.command("cambia"));
        QCOMPARE(settings(), QByteArray(" 6  2 \r\n"));
        QVERIFY(a.command("esci"));
        QVERIFY(a.ended());
        QVERIFY(b.command("esci"));
        QVERIFY(b.ended());
        QCOMPARE(settings(), QByteArray(" 6  2 \r\n"));
    }

    // The teacher sets the operation set while a copy runs: the copy's end keeps it, and a
    // change of the copy's own later keeps it too.
    void aTeachersEditSurvivesTheRunningCopy()
    {
        setSettings(" 6  1 \r\n");
        Copy copy(dir->path());
        QVERIFY(copy.answered("pronto"));
        setSettings(" 3  1 \r\n");
        QVERIFY(copy.command("cambia"));
        QCOMPARE(settings(), QByteArray(" 3  2 \r\n"));
        setSettings(" 4  2 \r\n");
        QVERIFY(copy.command("esci"));
        QVERIFY(copy.ended());
        QCOMPARE(settings(), QByteArray(" 4  2 \r\n"));
    }
};

QTEST_GUILESS_MAIN(TestTwoCopies)
#include "tst_twoCopies.moc"
