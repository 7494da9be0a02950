// The print-management server's reply as the panel reads it: any body,
// cut at a zero byte and decoded, then searched for the user's policies.
// The policies always end up "On" or "Off", and a body without "Policies"
// resets all three; a body that does not verify the login (no policies, or
// a refused login) leaves all three "Off". The origin tag is read from the
// same text and always lies within it. The remembered-certificate file goes
// through the same input: its entries always have the stored form.
#include "model/GatewellReply.h"
#include "model/ServerCertificateStore.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    const QString body = GatewellReply::bodyText(bytes);
    if (body.contains(QChar(0)))
        std::abort();

    QHash<QString, QString> policies{{QStringLiteral("GWLColorMode"), QStringLiteral("On")},
                                     {QStringLiteral("GWLTonerlite"), QStringLiteral("On")},
                                     {QStringLiteral("GWLDuplex"), QStringLiteral("On")}};
    const bool read = GatewellReply::readPolicies(body, &policies);
    if (policies.size() != 3)
        std::abort();
    for (auto it = policies.cbegin(); it != policies.cend(); ++it) {
        if (it.value() != QLatin1String("On") && it.value() != QLatin1String("Off"))
            std::abort();
        if (!read && it.value() != QLatin1String("Off"))
            std::abort();
    }

    QHash<QString, QString> verified = policies;
    const bool verifies = GatewellReply::verifies(body, &verified);
    if (verifies && GatewellReply::refusesLogin(body))
        std::abort();
    for (auto it = verified.cbegin(); it != verified.cend(); ++it)
        if (!verifies && it.value() != QLatin1String("Off"))
            std::abort();

    GatewellReply::Origin origin;
    if (GatewellReply::readOrigin(body, &origin)) {
        if (origin.length < 12 || origin.length > body.size() ||
            body.at(origin.length - 1) != QLatin1Char('>') ||
            origin.server.contains(QLatin1Char(' ')) ||
            body.left(origin.length) != QStringLiteral("<https://") + origin.server +
                                            QLatin1Char(':') + origin.port + QLatin1Char(' ') +
                                            origin.user + QLatin1Char('>'))
            std::abort();
    }

    static const QRegularExpression key(QStringLiteral("^\\S+:[0-9]{1,5}$"));
    static const QRegularExpression fingerprint(QStringLiteral("^[0-9a-f]{64}$"));
    const auto entries = ServerCertificateStore::parse(bytes);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (!key.match(it.key()).hasMatch() || !fingerprint.match(it.value()).hasMatch())
            std::abort();
    return 0;
}
