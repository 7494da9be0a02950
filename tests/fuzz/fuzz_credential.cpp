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

    // As Latin-1 and as UTF-8 text (characters beyond Latin-1 are no digits).
    const QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    CredentialCipher::decryptCredential(QString::fromUtf8(bytes.constData(), bytes.size()));
    const QByteArray plain = CredentialCipher::decryptCredential(text);
    // Upper-case digits decrypt like lower-case ones.
    static const QRegularExpression notHex(QStringLiteral("[^0-9A-Fa-f]"));
    if (!text.contains(notHex) && (CredentialCipher::decryptCredential(text.toUpper()) != plain ||
                                   CredentialCipher::decryptCredential(text.toLower()) != plain))
        std::abort();

    const QString stored = CredentialCipher::encryptCredential(bytes);
    if (stored.isEmpty() || stored.size() % 32 != 0)
        std::abort();
    const int zero = bytes.indexOf('\0');
    const QByteArray expected = zero < 0 ? bytes : bytes.left(zero);
    if (CredentialCipher::decryptCredential(stored) != expected)
        std::abort();
    return 0;
}
