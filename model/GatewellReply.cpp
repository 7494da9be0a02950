#include "GatewellReply.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString policyKeys[] = {QStringLiteral("GWLColorMode"), QStringLiteral("GWLTonerlite"),
                              QStringLiteral("GWLDuplex")};

void resetPolicies(QHash<QString, QString>* policies)
{
    for (const QString& key : policyKeys)
        policies->insert(key, QStringLiteral("Off"));
}

} // namespace

QString GatewellReply::bodyText(const QByteArray& body)
{
    // Everything after the first zero byte is dropped, such as padding zeros after a C-string
    // reply.
    const int zero = body.indexOf('\0');
    const QByteArray text = zero < 0 ? body : body.left(zero);
    return QString::fromUtf8(text.constData(), text.size());
}

bool GatewellReply::readPolicies(const QString& body, QHash<QString, QString>* policies)
{
    // Invalid JSON, or a top level that is not an object, gives an empty object and falls into the
    // branch for a missing "Policies".
    const QJsonObject top = QJsonDocument::fromJson(body.toUtf8()).object();
    if (!top.contains(QStringLiteral("Policies"))) {
        resetPolicies(policies);
        return false;
    }
    const QJsonObject object = top.value(QStringLiteral("Policies")).toObject();
    struct Rule
    {
        const char* member;
        const char* key;
        const char* on;
    };
    static const Rule rules[] = {{"JE.FullColorPrint", "GWLColorMode", "ON"},
                                 {"DR.TonerLiteRestriction", "GWLTonerlite", "PV.On"},
                                 {"DR.DuplexRestriction", "GWLDuplex", "PV.On"}};
    for (const Rule& rule : rules) {
        const QString member = QLatin1String(rule.member);
        // A member missing from "Policies" keeps that key's earlier value rather than setting it
        // to Off.
        if (!object.contains(member))
            continue;
        // Only the exact string counts as on, so "on" or a value that is not a string reads as
        // Off.
        const bool on = object.value(member).toString() == QLatin1String(rule.on);
        policies->insert(QLatin1String(rule.key),
                         on ? QStringLiteral("On") : QStringLiteral("Off"));
    }
    return true;
}

bool GatewellReply::refusesLogin(const QString& body)
{
    return body.contains(QLatin1String("INVALID_USER_NAME_OR_PASSWORD"));
}

bool GatewellReply::verifies(const QString& body, QHash<QString, QString>* policies)
{
    if (refusesLogin(body)) {
        resetPolicies(policies);
        return false;
    }
    return readPolicies(body, policies);
}

bool GatewellReply::readOrigin(const QString& message, Origin* origin)
{
    static const QString start = QStringLiteral("<https://");
    if (!message.startsWith(start))
        return false;
    // The server has no blanks; the user name ends at the first ">".
    const int blank = message.indexOf(QLatin1Char(' '), start.size());
    if (blank < 0)
        return false;
    const int end = message.indexOf(QLatin1Char('>'), blank + 1);
    if (end < 0)
        return false;
    const QString hostPort = message.mid(start.size(), blank - start.size());
    // The last colon splits host from port, so a host with colons keeps all but the final one.
    // Text without any colon fails.
    const int colon = hostPort.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    origin->server = hostPort.left(colon);
    origin->port = hostPort.mid(colon + 1);
    origin->user = message.mid(blank + 1, end - blank - 1);
    origin->length = end + 1;
    return true;
}
