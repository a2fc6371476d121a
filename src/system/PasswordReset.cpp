/*
 * Asks on the terminal whether to clear the register's password, then clears it through
 * RegisterClient. It returns 0 only when the password was cleared, and 1 for a missing register,
 * an answer that does not confirm, or a failed clearing.
 */
#include "system/PasswordReset.h"

#include "system/PendingFile.h"
#include "system/RegisterClient.h"

#include <QTextStream>

int resetPasswordFromTerminal(const QString &workingFolder, const QString &modulePath,
                              QTextStream &in, QTextStream &out)
{
    RegisterClient::Options options{modulePath, userPendingFolder()};
    RegisterClient client(workingFolder, options);
    if (!client.exists()) {
        out << QStringLiteral("Nella cartella %1 non c'è un registro della classe "
                              "(registro.db o registro.conf).\n")
                   .arg(workingFolder);
        return 1;
    }
    out << QStringLiteral("Cancellare la password del registro della classe (%1)?\n"
                          "Scrivere \"sì\" per confermare: ")
               .arg(client.location());
    // Flushed so the question shows before readLine waits for the answer.
    out.flush();
    // Trimmed and lowered, so " Sì " counts; only s, sì and si confirm, and an empty line refuses.
    const QString answer = in.readLine().trimmed().toLower();
    if (answer != QLatin1String("s") && answer != QStringLiteral("sì")
        && answer != QLatin1String("si")) {
        out << QStringLiteral("La password non è stata cancellata.\n");
        return 1;
    }
    // A static call on the folder and options; `client` served to check the register and name its
    // location.
    const RegisterOutcome cleared = RegisterClient::clearPassword(workingFolder, options);
    if (!cleared.ok) {
        out << QStringLiteral("La password non è stata cancellata: %1\n").arg(cleared.reason);
        return 1;
    }
    out << QStringLiteral("La password è stata cancellata: alla prossima apertura del registro "
                          "se ne sceglierà una nuova.\n");
    return 0;
}
