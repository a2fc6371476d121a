// Records practices into the register of a folder as the program does, through RegisterClient,
// for the load and kill tests:
//   register_writer <folder> <module> <pupil id> <count> <id prefix>
// Prints one line per record answered; at the end sends what waits until nothing does.

#include "system/RegisterClient.h"

#include "RegisterFixtures.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        std::fputs("usage: register_writer <folder> <module> <pupil id> <count> <prefix>\n",
                   stderr);
        return 2;
    }
    const QString folder = args.at(1);
    RegisterClient client(folder, {args.at(2), folder + QStringLiteral("/utente")});
    const qint64 pupil = args.at(3).toLongLong();
    const int count = args.at(4).toInt();
    QTextStream out(stdout);
    QObject context;
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        QEventLoop loop;
        client.record(samplePractice(pupil, QStringLiteral("%1-%2").arg(args.at(5)).arg(i)),
                      &context, [&](RegisterOutcome outcome) {
                          refused += outcome.ok ? 0 : 1;
                          loop.quit();
                      });
        loop.exec();
        out << "recorded " << i << Qt::endl;
    }
    // What could not be written at once goes now; the register may be busy a while longer.
    for (int tries = 0; tries < 60 && client.pendingCount() > 0; ++tries) {
        QEventLoop loop;
        client.sendPending(&context, [&](RegisterOutcome) { loop.quit(); });
        loop.exec();
    }
    const int left = client.pendingCount() + client.unsentAtClose();
    out << "refused at first " << refused << ", left " << left << Qt::endl;
    return left == 0 ? 0 : 1;
}
