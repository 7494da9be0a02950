// decryptCredential on arbitrary stored text, and the way back: any byte
// string encrypts to a text that decrypts to its bytes up to the first zero.
#include "model/CredentialCipher.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    CredentialCipher::decryptCredential(QString::fromLatin1(bytes));
    const QByteArray fromUtf8 =
        CredentialCipher::decryptCredential(QString::fromUtf8(bytes.constData(), bytes.size()));
    // Upper-case digits decrypt like lower-case ones.
    if (CredentialCipher::decryptCredential(QString::fromLatin1(bytes).toUpper()) !=
            CredentialCipher::decryptCredential(QString::fromLatin1(bytes).toLower()) &&
        !QString::fromLatin1(bytes).contains(QRegularExpression(QStringLiteral("[^0-9A-Fa-f]"))))
        std::abort();
    Q_UNUSED(fromUtf8);

    const QString stored = CredentialCipher::encryptCredential(bytes);
    if (stored.isEmpty() || stored.size() % 32 != 0)
        std::abort();
    const int zero = bytes.indexOf('\0');
    const QByteArray expected = zero < 0 ? bytes : bytes.left(zero);
    if (CredentialCipher::decryptCredential(stored) != expected)
        std::abort();
    return 0;
}
