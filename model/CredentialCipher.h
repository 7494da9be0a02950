#pragma once

#include <QByteArray>
#include <QString>

// Encrypts the user names, passwords and access codes kept in the settings
// files: AES-256-CBC under a key and IV derived from a fixed pass phrase and
// salt, stored as lower-case hexadecimal text.
class CredentialCipher
{
public:
    // The stored text of `plain` plus a terminating zero byte; empty when the
    // encryption fails.
    static QString encryptCredential(const QByteArray& plain);
    // The bytes before the terminating zero byte. A null byte array when the
    // text is empty, not hexadecimal, of odd length, or does not decrypt
    // (wrong padding, other key); an empty credential gives an empty but
    // non-null array.
    static QByteArray decryptCredential(const QString& stored);
};
