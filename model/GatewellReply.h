#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Reading what the print-management server answers to a login: the body
// text, and the user's policies under "GWLColorMode", "GWLTonerlite" and
// "GWLDuplex" ("On" or "Off").
class GatewellReply
{
public:
    // The body as text: the bytes up to the first zero byte (all of them
    // when there is none), decoded as UTF-8.
    static QString bodyText(const QByteArray& body);
    // Reads the "Policies" object of a JSON body into `policies`. Without it
    // all three policies become "Off" and the result is false; a missing
    // member leaves its policy as it was.
    static bool readPolicies(const QString& body, QHash<QString, QString>* policies);
};
