#pragma once

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>

#include <functional>

class QNetworkAccessManager;

// The login client of the print-management service: one HTTPS login
// request per call, its outcome handed back as text that starts with the
// request's origin tag "<baseUrl user>".
//
// A server certificate the system trusts is accepted silently. One it does
// not trust is accepted only when its SHA-256 fingerprint is the one the
// user chose to trust for that server and port, or when the request may ask
// and `confirmCertificate` says yes (the choice is then remembered). Nothing
// of the request, the password included, is sent before that.
class kcurl : public QObject
{
    Q_OBJECT

public:
    kcurl();

    // The time a request may wait for the server before it ends with
    // errorReady (30 s unless set).
    void setTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }
    int timeLimit() const { return m_timeLimit; }

    // Sends one login request. With `mayAsk`, an untrusted certificate that
    // is not remembered for the server and port goes to confirmCertificate.
    void postLogin(const QString& baseUrl, const QString& user, const QString& password,
                   bool mayAsk = false);

    // Asked whether to trust a certificate: server, port, fingerprint
    // (hexadecimal, pairs separated by colons) and whether another
    // certificate was trusted for them before.
    std::function<bool(const QString& server, int port, const QString& fingerprint, bool changed)>
        confirmCertificate;

    static QString loginPath();

signals:
    void messageReady(QString message);
    void errorReady(QString message);

private slots:
    void slotFinished();
    void slotSslErrors(const QList<QSslError>& errors);

private:
    QNetworkAccessManager* accessManager;
    int m_timeLimit = 30000;
};
