#include "kcurl.h"

#include "model/GatewellReply.h"
#include "model/ServerCertificateStore.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

namespace {

const char* const mayAskProperty = "gwlMayAsk";
const char* const refusalProperty = "gwlRefusal";

} // namespace

kcurl::kcurl() : QObject(nullptr), accessManager(new QNetworkAccessManager(this)) {}

QString kcurl::loginPath()
{
    return QStringLiteral("/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost");
}

void kcurl::postLogin(const QString& baseUrl, const QString& user, const QString& password,
                      bool mayAsk)
{
    QNetworkRequest request(QUrl(baseUrl + loginPath(), QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/*"));
    request.setRawHeader("charsets", "utf-8");
    request.setRawHeader("User-Agent", "VRP");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(m_timeLimit);
    // The server's own form: the values stand as typed, without percent-encoding.
    const QByteArray body =
        (QStringLiteral("userID=") + user + QStringLiteral("&userPWD=") + password).toUtf8();
    QNetworkReply* reply = accessManager->post(request, body);
    reply->setObjectName(QLatin1Char('<') + baseUrl + QLatin1Char(' ') + user + QLatin1Char('>'));
    reply->setProperty(mayAskProperty, mayAsk);
    connect(reply, &QNetworkReply::finished, this, &kcurl::slotFinished);
    connect(reply, &QNetworkReply::sslErrors, this, &kcurl::slotSslErrors);
}

void kcurl::slotSslErrors(const QList<QSslError>& errors)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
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
    const QString remembered = ServerCertificateStore::remembered(server, port);
    if (!remembered.isEmpty() && remembered == fingerprint) {
        reply->ignoreSslErrors(errors);
        return;
    }
    const bool changed = !remembered.isEmpty();
    if (reply->property(mayAskProperty).toBool() && confirmCertificate) {
        const QString shown = QString::fromLatin1(
            certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
        if (confirmCertificate(server, port, shown, changed)) {
            ServerCertificateStore::remember(server, port, fingerprint);
            reply->ignoreSslErrors(errors);
            return;
        }
    }
    reply->setProperty(refusalProperty,
                       changed ? tr("The server's certificate has changed since it was trusted.")
                               : tr("The server's certificate is not trusted."));
}

void kcurl::slotFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    const QString tag = reply->objectName();
    const QString refusal = reply->property(refusalProperty).toString();
    if (!refusal.isEmpty()) {
        emit errorReady(tag + refusal);
        return;
    }
    // The body is read once, whole, when the reply has ended. A server that
    // answers with an error status and a body still said something.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (reply->error() == QNetworkReply::NoError || (answered && !body.isEmpty()))
        emit messageReady(tag + GatewellReply::bodyText(body));
    else
        emit errorReady(tag + reply->errorString());
}
