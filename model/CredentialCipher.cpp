/*
 * Encrypts and decrypts stored credentials with AES-256-CBC through OpenSSL's EVP interface. Each
 * direction derives the key and IV afresh with deriveKey() and holds them in a KeyMaterial, which
 * wipes them on every return path. The cipher context is owned by CipherContext, so it is freed
 * the same way. Encryption appends a zero byte and hex-encodes the result. Decryption decodes the
 * hex by hand with hexDigit(), decrypts, and cuts the result at the first zero byte.
 */
#include "model/CredentialCipher.h"

#include <QtEndian>

#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

constexpr int kKeyLength = 32;
constexpr int kIvLength = 16;
// CBC padding adds at most one block, so an output buffer of the input size plus one block always
// fits.
constexpr int kBlockLength = 16;

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Key and IV, wiped when they go out of scope.
struct KeyMaterial
{
    unsigned char key[kKeyLength];
    unsigned char iv[kIvLength];
    ~KeyMaterial()
    {
        OPENSSL_cleanse(key, sizeof key);
        OPENSSL_cleanse(iv, sizeof iv);
    }
};

// EVP_BytesToKey (SHA-1, five rounds, 8-byte salt) fills both the key and the IV. It returns the
// key length, so any result other than 32 counts as failure.
bool deriveKey(KeyMaterial* material)
{
    static const unsigned char passPhrase[] = {'Q', 'U', 'I', 'L', 'L', 'M', 'O', 'S', 'S'};
    unsigned char salt[8];
    // The salt is two 32-bit words written little-endian, so its bytes are the same on every host.
    qToLittleEndian<quint32>(60817, salt);
    qToLittleEndian<quint32>(29406, salt + 4);
    const int keyLength = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha1(), salt, passPhrase,
                                         sizeof passPhrase, 5, material->key, material->iv);
    return keyLength == kKeyLength;
}

// Returns -1 for any character that is not a hex digit, which makes decryptCredential() reject the
// whole text. Both letter cases are accepted.
int hexDigit(QChar character)
{
    const ushort c = character.unicode();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString CredentialCipher::encryptCredential(const QByteArray& plain)
{
    KeyMaterial material;
    if (!deriveKey(&material))
        return QString();
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, material.key,
                                       material.iv) != 1)
        return QString();

    // The message is the text plus its terminating zero byte.
    QByteArray message = plain;
    // The zero byte means even an empty credential fills one block: 0 bytes of text give a 1-byte
    // message, 16 cipher bytes and 32 hex characters.
    message.append('\0');
    QByteArray cipherText(message.size() + kBlockLength, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(cipherText.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_EncryptUpdate(context.get(), out, &written,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          message.size()) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + written, &finalWritten) != 1)
        return QString();
    // Drops the unused spare space. For example, a 20-byte message gives 16 bytes from update plus
    // 16 from final, so 32 bytes and 64 hex digits.
    cipherText.truncate(written + finalWritten);
    return QString::fromLatin1(cipherText.toHex());
}

QByteArray CredentialCipher::decryptCredential(const QString& stored)
{
    // Every byte takes two hex digits, so empty or odd-length text cannot be cipher text.
    if (stored.isEmpty() || stored.size() % 2 != 0)
        return QByteArray();
    QByteArray cipherText(stored.size() / 2, Qt::Uninitialized);
    for (int i = 0; i < cipherText.size(); ++i) {
        const int high = hexDigit(stored.at(2 * i));
        const int low = hexDigit(stored.at(2 * i + 1));
        if (high < 0 || low < 0)
            return QByteArray();
        cipherText[i] = char(high << 4 | low);
    }

    KeyMaterial material;
    if (!deriveKey(&material))
        return QByteArray();
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, material.key,
                                       material.iv) != 1)
        return QByteArray();

    QByteArray message(cipherText.size() + kBlockLength, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(message.data());
    int written = 0;
    int finalWritten = 0;
    const bool ok =
        EVP_DecryptUpdate(context.get(), out, &written,
                          reinterpret_cast<const unsigned char*>(cipherText.constData()),
                          cipherText.size()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten) == 1;
    // The final step fails on bad padding, for example when the text was made under another key.
    // The partial plaintext is wiped before the array is released.
    if (!ok) {
        OPENSSL_cleanse(message.data(), message.size());
        return QByteArray();
    }
    message.truncate(written + finalWritten);
    // Everything after the first zero byte is dropped, so a credential that itself holds a zero
    // byte is cut there.
    const int terminator = message.indexOf('\0');
    if (terminator >= 0)
        message.truncate(terminator);
    // An empty credential decrypts to an empty, not a null, array.
    return message.isNull() ? QByteArray("") : message;
}
