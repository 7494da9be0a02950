#include "GatewellReply.h"

#include <QJsonDocument>
#include <QJsonObject>

QString GatewellReply::bodyText(const QByteArray& body)
{
    const int zero = body.indexOf('\0');
    const QByteArray text = zero < 0 ? body : body.left(zero);
    return QString::fromUtf8(text.constData(), text.size());
}

bool GatewellReply::readPolicies(const QString& body, QHash<QString, QString>* policies)
{
    const QJsonObject top = QJsonDocument::fromJson(body.toUtf8()).object();
    const auto policies3 = {QStringLiteral("GWLColorMode"), QStringLiteral("GWLTonerlite"),
                            QStringLiteral("GWLDuplex")};
    if (!top.contains(QStringLiteral("Policies"))) {
        for (const QString& key : policies3)
            policies->insert(key, QStringLiteral("Off"));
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
        if (!object.contains(member))
            continue;
        const bool on = object.value(member).toString() == QLatin1String(rule.on);
        policies->insert(QLatin1String(rule.key),
                         on ? QStringLiteral("On") : QStringLiteral("Off"));
    }
    return true;
}
