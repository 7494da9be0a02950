#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The server certificates the user chose to trust for the print-management
// login although the system does not: one SHA-256 fingerprint (hexadecimal)
// per server and port, kept in the per-user folder.
class ServerCertificateStore
{
public:
    static QString path();
    // The fingerprint remembered for "server:port"; empty when there is none.
    static QString remembered(const QString& server, int port);
    // Remembers `fingerprint` for the server and port, replacing an earlier
    // one; the file is replaced in one step. False when it could not be written.
    static bool remember(const QString& server, int port, const QString& fingerprint);
    // The entries of a stored file: lines "server:port fingerprint". Lines of
    // another form are skipped.
    static QHash<QString, QString> parse(const QByteArray& content);
    static QString key(const QString& server, int port);
};
