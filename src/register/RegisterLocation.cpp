/*
 * Turns the text of a class folder's registro.conf into a register location. serverRegister drops
 * the '#' note lines, joins the rest into one line with blanks collapsed, and hands it to
 * parseConnectionString, which splits it into key/value pairs or stops at the first problem with
 * an Italian reason. connectionString writes pairs back as one quoted string. fileRegister and
 * unreadableServerRegister build the other two kinds of location, and every refusal goes through
 * confError so that all messages share one opening.
 */
#include "register/RegisterLocation.h"

#include <QDir>

namespace {

// libpq's own keywords; anything else makes it refuse the whole string.
const QStringList &knownKeywords()
{
    static const QStringList keywords{
        QStringLiteral("host"),
        QStringLiteral("hostaddr"),
        QStringLiteral("port"),
        QStringLiteral("dbname"),
        QStringLiteral("user"),
        QStringLiteral("passfile"),
        QStringLiteral("channel_binding"),
        QStringLiteral("connect_timeout"),
        QStringLiteral("client_encoding"),
        QStringLiteral("options"),
        QStringLiteral("application_name"),
        QStringLiteral("fallback_application_name"),
        QStringLiteral("keepalives"),
        QStringLiteral("keepalives_idle"),
        QStringLiteral("keepalives_interval"),
        QStringLiteral("keepalives_count"),
        QStringLiteral("tcp_user_timeout"),
        QStringLiteral("sslmode"),
        QStringLiteral("requiressl"),
        QStringLiteral("sslcompression"),
        QStringLiteral("sslcert"),
        QStringLiteral("sslkey"),
        QStringLiteral("sslrootcert"),
        QStringLiteral("sslcrl"),
        QStringLiteral("sslcrldir"),
        QStringLiteral("sslsni"),
        QStringLiteral("requirepeer"),
        QStringLiteral("ssl_min_protocol_version"),
        QStringLiteral("ssl_max_protocol_version"),
        QStringLiteral("gssencmode"),
        QStringLiteral("krbsrvname"),
        QStringLiteral("gsslib"),
        QStringLiteral("service"),
        QStringLiteral("target_session_attrs"),
    };
    return keywords;
}

QString confError(const QString &what)
{
    return QStringLiteral("Il file registro.conf non si può usare: %1").arg(what);
}

} // namespace

ParsedConnection parseConnectionString(const QString &text)
{
    ParsedConnection parsed;
    // On any refusal the pairs gathered so far are cleared, so a caller never gets both options
    // and an error.
    const auto fail = [&parsed](const QString &what) {
        parsed.options.clear();
        parsed.error = confError(what);
        return parsed;
    };
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipBlanks = [&] {
        while (i < n && text.at(i).isSpace())
            ++i;
    };
    // Each pass reads one key=value pair; blanks around '=' are allowed, so "host = a" reads like
    // "host=a".
    while (true) {
        skipBlanks();
        if (i >= n)
            break;
        QString key;
        // The key ends at a blank or at '=', so in "host=a" it is "host"; text starting with '='
        // gives an empty key.
        while (i < n && !text.at(i).isSpace() && text.at(i) != u'=')
            key += text.at(i++);
        skipBlanks();
        // A key with no '=' after it fails here, as in "host" alone or "host a".
        if (i >= n || text.at(i) != u'=')
            return fail(QStringLiteral("dopo \"%1\" manca \"=\".").arg(key));
        ++i;
        skipBlanks();
        QString value;
        // Quoted value: a backslash takes the next character as it is, so 'a\'b' gives a'b; the
        // value ends at the first unescaped apostrophe.
        if (i < n && text.at(i) == u'\'') {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text.at(i++);
                if (c == u'\\' && i < n) {
                    value += text.at(i++);
                } else if (c == u'\'') {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed)
                return fail(QStringLiteral("il valore di \"%1\" non chiude l'apice.").arg(key));
        } else {
            while (i < n && !text.at(i).isSpace()) {
                const QChar c = text.at(i++);
                if (c == u'\\' && i < n)
                    value += text.at(i++);
                else
                    value += c;
            }
        }
        // The key is judged only after its value is read; "=x" reads the value x and then fails
        // for the empty key.
        if (key.isEmpty())
            return fail(QStringLiteral("manca il nome prima di \"=\"."));
        // The password keywords are tested before the known-keyword list, so they get their own
        // message rather than "not a parameter".
        if (key == QLatin1String("password") || key == QLatin1String("sslpassword"))
            return fail(QStringLiteral("non deve contenere la password (va nel file .pgpass "
                                       "dell'utente o nel file dei servizi di PostgreSQL)."));
        // The lookup is case-sensitive, so "Host" is refused.
        if (!knownKeywords().contains(key))
            return fail(
                QStringLiteral("\"%1\" non è un parametro di connessione di PostgreSQL.").arg(key));
        // A ';' is refused even inside a quoted value.
        if (value.contains(u';'))
            return fail(QStringLiteral("il valore di \"%1\" contiene \";\".").arg(key));
        // A repeated key is appended again, so both pairs are kept in order.
        parsed.options.append({key, value});
    }
    // Empty or all-blank text reaches here with no pairs and is refused.
    if (parsed.options.isEmpty())
        return fail(QStringLiteral("non indica nessun server."));
    return parsed;
}

QString connectionString(const QList<QPair<QString, QString>> &options)
{
    QStringList parts;
    for (const auto &[key, value] : options) {
        QString quoted = value;
        // Backslashes are doubled before apostrophes are escaped; the other order would double the
        // backslash just added. Example: a'b\c becomes 'a\'b\\c', which parseConnectionString
        // reads back as a'b\c.
        quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        parts << key + QStringLiteral("='") + quoted + u'\'';
    }
    return parts.join(u' ');
}

QString RegisterLocation::shown() const
{
    // A file path is shown with the platform's separators; a server shows the connection string as
    // the file gave it.
    if (kind == Kind::SQLite)
        return QDir::toNativeSeparators(path);
    return QStringLiteral("server PostgreSQL: ") + connection;
}

RegisterLocation fileRegister(const QString &path)
{
    // The kind stays SQLite by default, and the path is not checked.
    RegisterLocation location;
    location.path = path;
    return location;
}

RegisterLocation serverRegister(const QByteArray &conf)
{
    RegisterLocation location;
    location.kind = RegisterLocation::Kind::PostgreSQL;
    QStringList lines;
    // Splitting on '\n' leaves a CR at each line's end, which simplified() later removes; joining
    // with spaces lets one pair continue on the next line.
    for (const QString &line : QString::fromUtf8(conf).split(u'\n')) {
        // Lines starting with '#' are the technician's notes.
        if (!line.trimmed().startsWith(u'#'))
            lines << line;
    }
    // simplified() also collapses blanks inside quoted values, so 'a  b' becomes 'a b'.
    const QString text = lines.join(u' ').simplified();
    // The text is kept even when it cannot be used, so id() and shown() still have something to
    // give.
    location.connection = text;
    const ParsedConnection parsed = parseConnectionString(text);
    location.options = parsed.options;
    location.unusable = parsed.error;
    return location;
}

RegisterLocation unreadableServerRegister(const QString &why)
{
    // The connection and options stay empty, so id() gives an empty string.
    RegisterLocation location;
    location.kind = RegisterLocation::Kind::PostgreSQL;
    location.unusable = confError(QStringLiteral("non si riesce a leggerlo (%1).").arg(why));
    return location;
}
