#pragma once

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class LoginRequest;

// The login client of the print-management service: one HTTPS login
// request per call, its outcome handed back as text that starts with the
// request's origin tag "<baseUrl user>", together with the number that
// postLogin() gave the request. Every request ends with exactly one outcome.
//
// A server certificate the system trusts is accepted silently. One it does
// not trust is accepted only when its SHA-256 fingerprint is the one the
// user chose to trust for that server and port, or when the request may ask
// and `confirmCertificate` says yes (the choice is then remembered). Only a
// certificate that is self-signed or from an unknown issuer can be trusted
// that way; an expired one, one not valid yet, one for another host name or
// one with any other fault is refused (the user, when asked, is only told
// why). Nothing of the request, the password included, is sent before that.
//
// Each request has one deadline for all of it (connection, certificate,
// request and the whole reply), which does not run while the user is being
// asked about a certificate, and a limit on the size of the reply body.
class kcurl : public QObject
{
    Q_OBJECT

public:
    // What the user is asked (or told) about a certificate the system does
    // not trust.
    struct CertificateQuestion
    {
        QString server;
        int port = 0;
        // Hexadecimal, pairs separated by colons.
        QString fingerprint;
        // Another certificate was trusted for the server and port before.
        bool changed = false;
        // Why the system does not trust it.
        QList<QSslError::SslError> problems;
        // False when the certificate can never be trusted: the question only
        // tells the user why, and its answer is not used.
        bool mayTrust = false;
    };

    kcurl();
    ~kcurl() override;

    // The time a request may take as a whole before it ends with
    // errorReady (30 s unless set).
    void setTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }
    int timeLimit() const { return m_timeLimit; }
    // The largest reply body taken (1 MiB unless set); a longer one ends the
    // request with errorReady.
    void setBodyLimit(qint64 bytes) { m_bodyLimit = bytes; }
    qint64 bodyLimit() const { return m_bodyLimit; }

    // Sends one login request and returns its number (never 0; later
    // requests get larger numbers). With `mayAsk`, an untrusted certificate
    // that is not remembered for the server and port goes to
    // confirmCertificate.
    quint64 postLogin(const QString& baseUrl, const QString& user, const QString& password,
                      bool mayAsk = false);

    // Asked whether to trust a certificate (see CertificateQuestion).
    std::function<bool(const CertificateQuestion& question)> confirmCertificate;

    // Whether a certificate with these problems may be trusted by the user's
    // choice: only when every problem is one of being self-signed or coming
    // from an issuer the system does not know.
    static bool mayBeTrusted(const QList<QSslError>& errors);

    static QString loginPath();

signals:
    void messageReady(QString message, quint64 request);
    void errorReady(QString message, quint64 request);

private:
    friend class LoginRequest;
    void finish(LoginRequest* request);
    void decideCertificate(LoginRequest* request, const QList<QSslError>& errors);

    QNetworkAccessManager* accessManager;
    int m_timeLimit = 30000;
    qint64 m_bodyLimit = 1024 * 1024;
    quint64 m_lastRequest = 0;
};
