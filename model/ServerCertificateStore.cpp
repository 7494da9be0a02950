/*
 * Keeps trusted fingerprints as sorted "server:port fingerprint" lines in one per-user file.
 * remembered parses the whole file on each call, and remember reads it, inserts or replaces one
 * key and writes all of it back atomically. key lowercases the server, so "Host" and "host" share
 * an entry.
 */
#include "ServerCertificateStore.h"

#include "model/OwnFiles.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

QString ServerCertificateStore::path()
{
    return OwnFiles::userDirectory() + QStringLiteral("gatewell-certificates");
}

QString ServerCertificateStore::key(const QString& server, int port)
{
    // Example: ("Print.Example", 443) gives "print.example:443".
    return server.toLower() + QLatin1Char(':') + QString::number(port);
}

QHash<QString, QString> ServerCertificateStore::parse(const QByteArray& content)
{
    // The port must be 1 to 5 digits and the fingerprint exactly 64 lowercase hex digits. If a key
    // appears twice, the later line wins.
    static const QRegularExpression line(QStringLiteral("^(\\S+:[0-9]{1,5}) ([0-9a-f]{64})$"));
    QHash<QString, QString> entries;
    for (const QByteArray& bytes : content.split('\n')) {
        const auto match = line.match(QString::fromUtf8(bytes));
        if (match.hasMatch())
            entries.insert(match.captured(1), match.captured(2));
    }
    return entries;
}

QString ServerCertificateStore::remembered(const QString& server, int port)
{
    QByteArray content;
    if (!OwnFiles::readOwnFile(path(), &content))
        return QString();
    return parse(content).value(key(server, port));
}

bool ServerCertificateStore::remember(const QString& server, int port, const QString& fingerprint)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    static const QRegularExpression noBlank(QStringLiteral("^\\S+$"));
    // Uppercase hex is rejected, and so is a server containing blanks, which would break the line
    // form parse expects.
    if (!hex.match(fingerprint).hasMatch() || !noBlank.match(server).hasMatch())
        return false;
    QByteArray content;
    QHash<QString, QString> entries;
    if (OwnFiles::readOwnFile(path(), &content))
        entries = parse(content);
    entries.insert(key(server, port), fingerprint);
    QStringList keys = entries.keys();
    // The keys are sorted so the file's order does not depend on QHash's.
    std::sort(keys.begin(), keys.end());
    QByteArray text;
    for (const QString& entry : keys)
        text += (entry + QLatin1Char(' ') + entries.value(entry) + QLatin1Char('\n')).toUtf8();
    OwnFiles::ensureUserDirectory();
    return OwnFiles::writeFileAtomically(path(), text);
}
