#include "kcurl.h"

#include "model/GatewellReply.h"
#include "model/ServerCertificateStore.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

// How much of the reply the network layer holds before we take it: the
// rest waits on the connection.
constexpr qint64 readBufferSize = 64 * 1024;

} // namespace

// One login request from postLogin() to its outcome. It owns the reply, and
// its deadline covers the whole request.
class LoginRequest : public QObject
{
public:
    explicit LoginRequest(QObject* parent) : QObject(parent) { deadline.setSingleShot(true); }

    QNetworkReply* reply = nullptr;
    quint64 number = 0;
    QString tag;
    bool mayAsk = false;
    QByteArray body;
    QTimer deadline;
    // Our own reason for ending the request (deadline, size, certificate).
    QString failure;
    // The user is being asked about the certificate: the request must stay.
    bool asking = false;
    // The client went away while the user was being asked.
    bool orphaned = false;
    bool ended = false;

    // Takes what the reply holds now; false when the body passed `limit`.
    bool take(qint64 limit)
    {
        if (!reply->isOpen())
            return true;
        body += reply->read(limit + 1 - body.size());
        return body.size() <= limit;
    }
};

kcurl::kcurl() : QObject(nullptr), accessManager(new QNetworkAccessManager(this)) {}

kcurl::~kcurl()
{
    // A request whose certificate question is still open is left to that
    // question, which ends it when it returns; the network layer it waits
    // in goes with it.
    const QObjectList owned = children();
    for (QObject* child : owned) {
        auto* request = dynamic_cast<LoginRequest*>(child);
        if (!request || !request->asking)
            continue;
        request->orphaned = true;
        request->setParent(nullptr);
        QObject::disconnect(request->reply, nullptr, request, nullptr);
        if (accessManager && accessManager->parent() == this)
            accessManager->setParent(request);
    }
}

QString kcurl::loginPath()
{
    return QStringLiteral("/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost");
}

bool kcurl::mayBeTrusted(const QList<QSslError>& errors)
{
    for (const QSslError& error : errors) {
        switch (error.error()) {
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
            break;
        default:
            return false;
        }
    }
    return !errors.isEmpty();
}

quint64 kcurl::postLogin(const QString& baseUrl, const QString& user, const QString& password,
                         bool mayAsk)
{
    QNetworkRequest request(QUrl(baseUrl + loginPath(), QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/*"));
    request.setRawHeader("charsets", "utf-8");
    request.setRawHeader("User-Agent", "VRP");
    // Asked for compressed, a small reply could unpack into far more than
    // the reply limit before a byte of it is read; a policy reply is small.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // The server's own form: the values stand as typed, without percent-encoding.
    const QByteArray body =
        (QStringLiteral("userID=") + user + QStringLiteral("&userPWD=") + password).toUtf8();

    auto* login = new LoginRequest(this);
    login->number = ++m_lastRequest;
    login->tag = QLatin1Char('<') + baseUrl + QLatin1Char(' ') + user + QLatin1Char('>');
    login->mayAsk = mayAsk;
    QNetworkReply* reply = accessManager->post(request, body);
    reply->setParent(login);
    reply->setObjectName(login->tag);
    reply->setReadBufferSize(readBufferSize);
    login->reply = reply;

    connect(&login->deadline, &QTimer::timeout, login, [this, login] {
        if (login->failure.isEmpty())
            login->failure = tr("The server did not answer in time.");
        login->reply->abort();
        finish(login);
    });
    connect(reply, &QNetworkReply::metaDataChanged, login, [this, login] {
        // A body announced longer than the limit is not waited for.
        const QVariant length = login->reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_bodyLimit) {
            login->failure = tr("The server's reply is too large.");
            login->reply->abort();
            finish(login);
        }
    });
    connect(reply, &QNetworkReply::readyRead, login, [this, login] {
        if (login->ended || login->take(m_bodyLimit))
            return;
        login->failure = tr("The server's reply is too large.");
        login->reply->abort();
        finish(login);
    });
    connect(reply, &QNetworkReply::finished, login, [this, login] { finish(login); });
    connect(reply, &QNetworkReply::sslErrors, login,
            [this, login](const QList<QSslError>& errors) { decideCertificate(login, errors); });
    login->deadline.start(m_timeLimit);
    return login->number;
}

void kcurl::decideCertificate(LoginRequest* login, const QList<QSslError>& errors)
{
    QNetworkReply* reply = login->reply;
    QSslCertificate certificate = reply->sslConfiguration().peerCertificate();
    if (certificate.isNull() && !errors.isEmpty())
        certificate = errors.first().certificate();
    if (certificate.isNull())
        return;
    const QString fingerprint =
        QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
    const QUrl url = reply->url();
    const QString server = url.host();
    const int port = url.port(443);
    const bool trustable = mayBeTrusted(errors);
    const QString remembered = ServerCertificateStore::remembered(server, port);
    if (trustable && !remembered.isEmpty() && remembered == fingerprint) {
        reply->ignoreSslErrors(errors);
        return;
    }
    const bool changed = !remembered.isEmpty() && remembered != fingerprint;
    if (login->mayAsk && confirmCertificate) {
        CertificateQuestion question;
        question.server = server;
        question.port = port;
        question.fingerprint = QString::fromLatin1(
            certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
        question.changed = changed;
        for (const QSslError& error : errors)
            question.problems.append(error.error());
        question.mayTrust = trustable;
        // Comparing fingerprints takes the user a while: the deadline waits.
        const int left = login->deadline.remainingTime();
        login->deadline.stop();
        login->asking = true;
        const bool yes = confirmCertificate(question);
        login->asking = false;
        if (login->orphaned) {
            // The client is gone: nothing of it may be used any more.
            login->reply->abort();
            login->deleteLater();
            return;
        }
        login->deadline.start(qMax(left, 0));
        if (yes && trustable) {
            ServerCertificateStore::remember(server, port, fingerprint);
            reply->ignoreSslErrors(errors);
            return;
        }
    }
    login->failure = !trustable ? tr("The server's certificate cannot be trusted.")
                     : changed  ? tr("The server's certificate has changed since it was trusted.")
                                : tr("The server's certificate is not trusted.");
}

void kcurl::finish(LoginRequest* login)
{
    if (login->ended)
        return;
    login->ended = true;
    login->deadline.stop();
    login->deleteLater();
    QNetworkReply* reply = login->reply;
    QString failure = login->failure;
    // The rest of the body, read when the reply has ended. A server that
    // answers with an error status and a body still said something.
    if (failure.isEmpty() && !login->take(m_bodyLimit))
        failure = tr("The server's reply is too large.");
    if (!failure.isEmpty()) {
        emit errorReady(login->tag + failure, login->number);
        return;
    }
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (reply->error() == QNetworkReply::NoError || (answered && !login->body.isEmpty()))
        emit messageReady(login->tag + GatewellReply::bodyText(login->body), login->number);
    else
        emit errorReady(login->tag + reply->errorString(), login->number);
}
