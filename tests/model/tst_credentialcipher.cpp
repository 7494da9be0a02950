/*
 * Checks CredentialCipher against cipher text made outside it. derivedKey repeats the key
 * derivation with QCryptographicHash, and opensslEncrypt runs the openssl command-line tool under
 * that key and IV. The hex of that output must equal what encryptCredential stores. Other rows
 * hand openssl output without a trailing zero, or with zeros inside, to decryptCredential.
 * Malformed or foreign stored texts must decrypt to a null QByteArray. initTestCase halts the run
 * first when openssl is not on the path.
 */
#include "model/CredentialCipher.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// The stored credentials are checked against an independent computation:
// key and IV derived here with a plain SHA-1 (the EVP_BytesToKey scheme),
// the cipher text produced by the openssl command-line tool.
class tst_credentialcipher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matchesIndependentCipher_data();
    void matchesIndependentCipher();
    void readsTextsOfOtherWriters_data();
    void readsTextsOfOtherWriters();
    void invalidStoredText_data();
    void invalidStoredText();

private:
    // Holds a 32-byte AES-256 key and a 16-byte CBC IV, both cut from the derived material.
    struct KeyAndIv
    {
        QByteArray key;
        QByteArray iv;
    };
    // It is static because it uses no test state, and the _data functions call it too.
    static KeyAndIv derivedKey(const QByteArray& passPhrase);
    // openssl enc -aes-256-cbc under the given key; empty on failure.
    static QByteArray opensslEncrypt(const KeyAndIv& keyAndIv, const QByteArray& message,
                                     bool padding = true);
};

void tst_credentialcipher::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable("openssl").isEmpty(), "the openssl tool is needed");
}

// EVP_BytesToKey with SHA-1 and 5 rounds: D1 = H^5(pass | salt),
// Di = H^5(Di-1 | pass | salt); key and IV are the first 48 bytes.
tst_credentialcipher::KeyAndIv tst_credentialcipher::derivedKey(const QByteArray& passPhrase)
{
    // 60817 and 29406 as little-endian 32-bit integers.
    const QByteArray salt = QByteArray::fromHex("91ed0000de720000");
    // material collects digests until it holds at least 48 bytes. Each SHA-1 digest is 20 bytes,
    // so three passes give 60 bytes and the last 12 are dropped.
    QByteArray material;
    // previous is empty on the first pass, so D1 hashes only the pass phrase and the salt.
    QByteArray previous;
    while (material.size() < 48) {
        QByteArray digest = previous + passPhrase + salt;
        // Five hashes per pass in all; the first is taken over previous + pass phrase + salt, and
        // each later one over the digest before it.
        for (int round = 0; round < 5; ++round)
            digest = QCryptographicHash::hash(digest, QCryptographicHash::Sha1);
        material += digest;
        previous = digest;
    }
    // Bytes 0 to 31 form the key and bytes 32 to 47 the IV.
    return {material.left(32), material.mid(32, 16)};
}

QByteArray tst_credentialcipher::opensslEncrypt(const KeyAndIv& keyAndIv, const QByteArray& message,
                                                bool padding)
{
    // -K and -iv pass the raw key and IV in hex, so openssl derives nothing itself and writes no
    // salt header. The output is bare cipher text.
    QStringList arguments{"enc", "-aes-256-cbc",
                          "-K",  QString::fromLatin1(keyAndIv.key.toHex()),
                          "-iv", QString::fromLatin1(keyAndIv.iv.toHex())};
    // With -nopad, openssl encrypts the message as it is. The message must then be a whole number
    // of 16-byte blocks, otherwise openssl exits with an error and an empty array is returned.
    if (!padding)
        arguments << "-nopad";
    QProcess openssl;
    openssl.start("openssl", arguments);
    // Start and finish each get thirty seconds. A timeout or a non-zero exit gives an empty array,
    // which every caller rejects with QVERIFY.
    if (!openssl.waitForStarted(30000))
        return QByteArray();
    openssl.write(message);
    // Closing stdin tells openssl the message is complete; without it the tool would wait for more
    // input until the timeout.
    openssl.closeWriteChannel();
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        return QByteArray();
    return openssl.readAllStandardOutput();
}

void tst_credentialcipher::matchesIndependentCipher_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("storedLength");

    // storedLength is the hex length. The plain text plus one zero byte is padded to whole 16-byte
    // blocks of 32 hex digits each. For example, 14 + 1 = 15 bytes fits one block (32), 15 + 1 =
    // 16 needs an extra padding block (64), and 31 + 1 = 32 gives three blocks (96).
    QTest::newRow("empty") << QByteArray() << 32;
    QTest::newRow("14 bytes") << QByteArray("fourteen bytes") << 32;
    QTest::newRow("15 bytes") << QByteArray("fifteen bytes!!") << 64;
    QTest::newRow("16 bytes") << QByteArray("sixteen bytes!!!") << 64;
    QTest::newRow("17 bytes") << QByteArray("seventeen bytes!!") << 64;
    QTest::newRow("31 bytes") << QByteArray(31, 'p') << 96;
    // Bytes count here, not characters. The text is 17 UTF-8 bytes, 18 with the zero, so it takes
    // two blocks.
    QTest::newRow("UTF-8") << QString::fromUtf8("Pässwört ✓ ñ").toUtf8() << 64;
    // The C++ literal holds two real backslashes, making nine bytes in all. With the zero that is
    // ten bytes, which fits one block.
    QTest::newRow("doubled backslash") << QByteArray("dom\\\\user") << 32;
}

void tst_credentialcipher::matchesIndependentCipher()
{
    QFETCH(QByteArray, plain);
    QFETCH(int, storedLength);

    // The plain text is encrypted with one zero byte appended, so the stored form carries a
    // terminator before the padding.
    const QByteArray expected =
        opensslEncrypt(derivedKey("QUILLMOSS"), plain + QByteArray(1, '\0')).toHex();
    QVERIFY(!expected.isEmpty());

    const QString stored = CredentialCipher::encryptCredential(plain);
    QCOMPARE(stored.size(), storedLength);
    QCOMPARE(stored, QString::fromLatin1(expected));
    // Encrypting the same text twice must give the same stored text.
    QCOMPARE(CredentialCipher::encryptCredential(plain), stored);

    const QByteArray decrypted = CredentialCipher::decryptCredential(stored);
    QCOMPARE(decrypted, plain);
    // The empty row must come back empty but non-null, because null is what signals failure.
    QVERIFY(!decrypted.isNull());
    // Upper-case hex digits must decrypt as well.
    QCOMPARE(CredentialCipher::decryptCredential(stored.toUpper()), plain);
}

void tst_credentialcipher::readsTextsOfOtherWriters_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");
    // These messages are encrypted without the appended zero, or with zeros inside. Decryption
    // keeps the bytes before the first zero, or all of them when there is none.
    QTest::newRow("no terminator") << QByteArray("secret") << QByteArray("secret");
    QTest::newRow("stops at the first zero") << QByteArray("ab\0cd\0", 6) << QByteArray("ab");
    QTest::newRow("only a terminator") << QByteArray(1, '\0') << QByteArray("");
}

void tst_credentialcipher::readsTextsOfOtherWriters()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);
    const QByteArray cipherText = opensslEncrypt(derivedKey("QUILLMOSS"), message);
    QVERIFY(!cipherText.isEmpty());
    const QByteArray decrypted =
        CredentialCipher::decryptCredential(QString::fromLatin1(cipherText.toHex()));
    QCOMPARE(decrypted, expected);
    QVERIFY(!decrypted.isNull());
}

void tst_credentialcipher::invalidStoredText_data()
{
    QTest::addColumn<QString>("stored");

    const KeyAndIv key = derivedKey("QUILLMOSS");
    const QString valid = CredentialCipher::encryptCredential("secret");
    QTest::newRow("empty") << QString();
    // 31 hex digits cannot form whole bytes.
    QTest::newRow("odd length") << valid.left(31);
    QTest::newRow("not hexadecimal") << QString(valid).replace(0, 2, "zz");
    // 30 hex digits are 15 bytes, one short of a 16-byte block.
    QTest::newRow("not a whole block") << valid.left(30);
    // Last plain byte 0x00 and 0x11 are no PKCS#7 padding.
    QTest::newRow("padding byte zero") << QString::fromLatin1(
        opensslEncrypt(key, QByteArray("fifteen bytes!!") + '\0', false).toHex());
    QTest::newRow("padding byte too large") << QString::fromLatin1(
        opensslEncrypt(key, QByteArray("fifteen bytes!!") + '\x11', false).toHex());
    QTest::newRow("another key") << QString::fromLatin1(
        opensslEncrypt(derivedKey("OTHERPASS"), "secret").toHex());
}

void tst_credentialcipher::invalidStoredText()
{
    QFETCH(QString, stored);
    // Every kind of bad input must yield a null array, never an empty one, so failure stays
    // distinct from an empty credential.
    QVERIFY(CredentialCipher::decryptCredential(stored).isNull());
}

QTEST_GUILESS_MAIN(tst_credentialcipher)
#include "tst_credentialcipher.moc"
