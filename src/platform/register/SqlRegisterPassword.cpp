/*
 * Keeps the teacher's password as a PBKDF2-SHA256 hash in the one settings row (id 1), with its
 * random salt and iteration count beside it, hash and salt as Base64 text. setPassword checks that
 * the register takes changes and that shortPasswordRefusal has no objection, derives the hash,
 * then writes all three fields in one transaction. checkPassword reads them back and derives again
 * with the stored salt and count. clearPassword sets all three to NULL, which hasPassword reads as
 * no password.
 */
#include "platform/register/SqlRegisterStore.h"

#include "register/PasswordRules.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>

// The teacher's password, kept in the register so that every computer of a class asks the same
// one: a salted PBKDF2-SHA256 hash, never the password.

namespace {

// The salt is filled in 32-bit words, so this must be a multiple of 4: 16 bytes are 4 words.
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// The same password, salt and count always give the same key, which is what checkPassword
// compares; UTF-8 gives the password the same bytes on every computer.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, kHashBytes);
}

// Takes as long whatever the first difference, so the time tells nothing of the hash.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // The OR of every byte's XOR stays 0 only if all bytes match: 0x3A against 0x3B leaves 0x01,
    // and that bit is never cleared again.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

std::optional<bool> SqlRegisterStore::hasPassword()
{
    if (sql_.refusal())
        return std::nullopt;
    QSqlQuery query(sql_.db());
    if (!query.exec(QStringLiteral("SELECT password_hash FROM settings WHERE id = 1")))
        return std::nullopt;
    // A missing row, a NULL hash or an empty one all count as no password; nullopt is kept for a
    // register that cannot be asked at all.
    return query.next() && !query.value(0).isNull() && !query.value(0).toString().isEmpty();
}

RegisterOutcome SqlRegisterStore::setPassword(const QString &password)
{
    if (auto why = sql_.writeRefusal())
        return RegisterOutcome::failed(*why);
    if (QString why = shortPasswordRefusal(password); !why.isEmpty())
        return RegisterOutcome::failed(why);
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          kSaltBytes / int(sizeof(quint32)));
    // The slow part, before the transaction, which it would hold up.
    const QByteArray hash = derive(password, salt, kPasswordIterations);
    return sql_.inWriteTransaction([&]() -> RegisterOutcome {
        QSqlQuery query(sql_.db());
        query.prepare(QStringLiteral("UPDATE settings SET password_hash = ?, password_salt = ?, "
                                     "password_iterations = ? WHERE id = 1"));
        query.addBindValue(QString::fromLatin1(hash.toBase64()));
        query.addBindValue(QString::fromLatin1(salt.toBase64()));
        // The count is stored with the hash, so a hash made with an older kPasswordIterations
        // still checks against its own count.
        query.addBindValue(kPasswordIterations);
        if (!query.exec())
            return sql_.failure(query, QStringLiteral("La password non si può salvare"));
        return {};
    });
}

bool SqlRegisterStore::checkPassword(const QString &password)
{
    if (sql_.refusal())
        return false;
    QSqlQuery query(sql_.db());
    if (!query.exec(QStringLiteral("SELECT password_hash, password_salt, password_iterations "
                                   "FROM settings WHERE id = 1"))
        || !query.next() || query.value(0).isNull())
        return false;
    const QByteArray hash = QByteArray::fromBase64(query.value(0).toString().toLatin1());
    const QByteArray salt = QByteArray::fromBase64(query.value(1).toString().toLatin1());
    const int iterations = query.value(2).toInt();
    // Frees the query's result before the slow derivation.
    query.finish();
    // Cleared or damaged fields can match no password.
    if (hash.isEmpty() || salt.isEmpty() || iterations <= 0)
        return false;
    return sameBytes(derive(password, salt, iterations), hash);
}

RegisterOutcome SqlRegisterStore::clearPassword()
{
    return sql_.write([&]() -> RegisterOutcome {
        QSqlQuery query(sql_.db());
        if (!query.exec(QStringLiteral("UPDATE settings SET password_hash = NULL, "
                                       "password_salt = NULL, password_iterations = NULL "
                                       "WHERE id = 1")))
            return sql_.failure(query, QStringLiteral("La password non si può cancellare"));
        return {};
    });
}
