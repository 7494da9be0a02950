#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Reading what the print-management server answers to a login: the body
// text, whether it verifies the login, and the user's policies under
// "GWLColorMode", "GWLTonerlite" and "GWLDuplex" ("On" or "Off").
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
    // Whether the server refused the user name or password.
    static bool refusesLogin(const QString& body);
    // Whether the body verifies the login: it holds the policies and does
    // not refuse the login. A body that does not verify sets all three
    // policies to "Off"; one that does reads them as readPolicies does.
    static bool verifies(const QString& body, QHash<QString, QString>* policies);

    // The origin tag "<https://server:port user>" at the start of a
    // message, as the login client writes it. The server is everything up
    // to the port's colon, so an IPv6 address in brackets stays whole.
    struct Origin
    {
        QString server;
        QString port;
        QString user;
        // The tag's length, both angle brackets included.
        int length = 0;
    };
    // False when the message does not start with such a tag.
    static bool readOrigin(const QString& message, Origin* origin);
};
