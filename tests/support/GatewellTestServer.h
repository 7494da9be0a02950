#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The scriptable HTTPS server of tools/gatewell-test-server, run for one test
// on 127.0.0.1 with a free port. It records every request it receives so a
// test can check the path, the headers and the body byte for byte.
class GatewellTestServer
{
public:
    struct Request
    {
        QString method;
        QString path;
        QList<QPair<QString, QString>> headers;
        QByteArray body;
        QString header(const QString& name) const;
        int headerCount(const QString& name) const;
    };

    GatewellTestServer();
    ~GatewellTestServer();

    // A self-signed certificate for 127.0.0.1 in `folder` (cert.pem, key.pem).
    static bool makeSelfSigned(const QString& folder, const QString& name = QStringLiteral("cert"));
    // A test certificate authority (ca.pem, made once per folder) and a
    // certificate it signed (name.pem, name-key.pem) for `subjectAltName`,
    // valid for `days` from now (a negative number: expired that long ago).
    static bool makeCaSigned(const QString& folder, const QString& name = QStringLiteral("signed"),
                             const QString& subjectAltName = QStringLiteral("IP:127.0.0.1"),
                             int days = 2);

    // Starts the server with that certificate and key; false when it did not start.
    bool start(const QString& certPath, const QString& keyPath);
    void stop();
    quint16 port() const { return m_port; }
    QString baseUrl() const;

    // How the following requests are answered: the status, the body in
    // pieces with a pause between them, a delay before the status line, a
    // filler of `fill` bytes ("x") after the pieces, and chunked transfer
    // without a Content-Length.
    struct Script
    {
        int status = 200;
        QList<QByteArray> chunks;
        double pauseSeconds = 0;
        double delaySeconds = 0;
        qint64 fill = 0;
        bool chunked = false;
    };
    bool answer(const Script& script);
    bool answer(int status, const QList<QByteArray>& chunks, double pauseSeconds = 0);
    bool answer(const QByteArray& body) { return answer(200, {body}); }
    bool beSilent();

    // The requests received so far (waits up to `waitMs` for at least `atLeast`).
    QList<Request> requests(int atLeast = 0, int waitMs = 5000);

private:
    bool script(const QByteArray& json);
    void readOutput();

    QProcess m_process;
    quint16 m_port = 0;
    QByteArray m_pending;
    QList<Request> m_requests;
    int m_ready = 0;
};
