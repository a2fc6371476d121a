// The start screen with a settings file that cannot be written: every way on from the screen
// still works, nobody is bothered with a message, and the file on disk stays as it was.

#include "support/FileFixtures.h"
#include "support/ScreenFixture.h"

#include "screens/start/frmInizio.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// Each row puts one obstacle in the way of saving settings and leaves the start screen by one
// route. The member t is rebuilt by init for every row, so no folder, file or program state
// carries over from one row to the next.
class TestStartFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> t;

    QString settingsPath() const { return t->dir.filePath(u"operazioni.dat"_s); }

private slots:
    void init() { t = std::make_unique<TestProgram>(); }
    void cleanup()
    {
        t.reset();
        // The program is dropped first, then flushDeletes runs, so whatever it left queued is
        // handled before the next row's init.
        flushDeletes();
    }

    void unwritableSettingsKeepTheProgramGoing_data();
    void unwritableSettingsKeepTheProgramGoing();
};

// Builds 3 × 4 = 12 rows named like "full disk, Esci". The test compares these strings exactly, so
// each one must match one of its branches word for word.
void TestStartFiles::unwritableSettingsKeepTheProgramGoing_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("way");
    for (const char *obstacle : {"read-only folder", "folder of the file's name", "full disk"})
        for (const char *way : {"Avanti", "Esci", "Cambia gli obiettivi", "close box"})
            QTest::addRow("%s, %s", obstacle, way)
                << QString::fromUtf8(obstacle) << QString::fromUtf8(way);
}

void TestStartFiles::unwritableSettingsKeepTheProgramGoing()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, way);
    // The test compares these bytes byte for byte at the end, trailing blanks and CR LF included.
    const QByteArray before = " 3  2 \r\n";
    const bool isFolder = obstacle == u"folder of the file's name"_s;
    // A directory taking the file's name means no file of that name can be written. Otherwise the
    // file holds `before`, and QFile f closes when its scope ends, before the screen exists.
    if (isFolder) {
        QVERIFY(QDir(t->dir.path()).mkdir(u"operazioni.dat"_s));
    } else {
        QFile f(settingsPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    // The screen is shown before any obstacle is set, so its start reads the intact file. The spy
    // is made before any route, so finished counts only what the route causes.
    auto *f = t->program->showForm<frmInizio>();
    openCurtains(f);
    QSignalSpy finished(t->program.get(), &Program::finished);
    {
        // Both guards live only in this block. The folder's permissions and the size limit are
        // therefore lifted before the checks below reopen the file and list the folder.
        std::optional<ReadOnlyFolder> readOnly;
        std::optional<FileSizeLimit> fullDisk;
        if (obstacle == u"read-only folder"_s) {
            // A writable file in a read-only folder is still written in place: this one is not.
            QFile::setPermissions(settingsPath(),
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            readOnly.emplace(t->dir.path());
        } else if (obstacle == u"full disk"_s)
            fullDisk.emplace(4);
        if (way == u"Avanti"_s) {
            // The first option pressed depends on the group: group 1 presses Option1(0), any other
            // group presses Option1(3).
            const int first = f->gruppoObiettivi() == 1 ? 0 : 3;
            PRESS(button(f, u"Option1(%1)"_s.arg(first)));
            PRESS(button(f, u"Option2(0)"_s));
            PRESS(button(f, u"Option3(0)"_s));
            Form *practice = t->program->loaded(ScreenId::Operativo);
            QVERIFY(practice && practice->isVisible());
        } else if (way == u"Esci"_s) {
            PRESS(button(f, u"Option3(1)"_s));
            QCOMPARE(finished.count(), 1);
        } else if (way == u"close box"_s) {
            f->close();
            QCOMPARE(finished.count(), 1);
        } else {
            auto *cambia = label(f, u"lblCambiaOb"_s);
            QVERIFY(reachable(cambia));
            // Subtracting from 3 swaps 1 and 2 (3 − 1 = 2, 3 − 2 = 1), so the click must switch to
            // the other group while the screen stays up.
            const int other = 3 - f->gruppoObiettivi();
            clickOn(cambia);
            QCOMPARE(f->gruppoObiettivi(), other);
            QVERIFY(f->isVisible());
        }
        // Runs while the obstacles are still in place, so any save made during deferred deletion
        // also meets them.
        flushDeletes();
    }
    // On failure, every shown message is printed, joined with " | ".
    QVERIFY2(t->messages.shown.isEmpty(), qPrintable(t->messages.shown.join(u" | "_s)));
    if (isFolder) {
        QVERIFY(QFileInfo(settingsPath()).isDir());
    } else {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
    // No half-written temporary is left beside it.
    const QStringList left
        = QDir(t->dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Hidden is listed too, so a dot-named temporary would also fail this check. The settings name
    // is the only entry allowed, whether it is a file or a folder.
    QCOMPARE(left, QStringList{u"operazioni.dat"_s});
}

QTEST_MAIN(TestStartFiles)
#include "tst_startFiles.moc"
