/*
 * Converts the Job tab's values between the form kept in the settings and the form the tab shows.
 * load() reads each key through UserSettings and decrypts the stored secrets, while settings()
 * turns an Entered snapshot into a multi-hash of keys to store. Secrets pass through
 * encryptSecret, which doubles backslashes before encrypting, and decryptSecret, whose flag undoes
 * that doubling. The remaining helpers split account ID list entries, order IDs numerically when
 * both are digits, and strip the libcups "_" prefix from PPD default keywords.
 */
#include "model/JobStoredValues.h"

#include "model/CredentialCipher.h"
#include "model/UserSettings.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
bool isDigitsOnly(const QString& text)
{
    // The anchors and "+" reject partial matches such as "12a" and also the empty string.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}
} // namespace

QString JobStoredValues::encryptSecret(const QString& plain)
{
    // Doubling happens before encryption, so "a\b" is stored encrypted as "a\\b"; decryptSecret
    // with undoubleBackslashes set gives back "a\b".
    QString doubled = plain;
    doubled.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    // UTF-8 both ways: a non-ASCII secret comes back as typed.
    return CredentialCipher::encryptCredential(doubled.toUtf8());
}

QString JobStoredValues::decryptSecret(const QString& stored, bool undoubleBackslashes)
{
    const QByteArray plain = CredentialCipher::decryptCredential(stored);
    // A null array from the cipher gives an empty QString rather than garbled text.
    if (plain.isNull())
        return QString();
    QString text = QString::fromUtf8(plain);
    // The replacement scans left to right, so four backslashes in a row become two.
    if (undoubleBackslashes)
        text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return text;
}

QString JobStoredValues::accessCodeFromStored(const QString& stored)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    // An empty value never reaches the cipher. Exactly four digits count as a plain code, so
    // "0042" comes back as it is, while "123" goes to decryption without backslash undoubling.
    if (stored.isEmpty())
        return QString();
    if (fourDigits.match(stored).hasMatch())
        return stored;
    return decryptSecret(stored, false);
}

QPair<QString, QString> JobStoredValues::accountIdEntry(const QString& stored)
{
    // The split is at the first "=", so "42=Sales=EU" gives ("42", "Sales=EU") and a bare "42"
    // gives ("42", "").
    const int equals = stored.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {stored, QString()};
    return {stored.left(equals), stored.mid(equals + 1)};
}

bool JobStoredValues::accountIdLess(const QString& left, const QString& right)
{
    // For two digit strings, the shorter one is smaller, so "9" sorts before "10" and "10" sorts
    // before "007". At equal length, string order matches numeric order.
    if (isDigitsOnly(left) && isDigitsOnly(right)) {
        if (left.size() != right.size())
            return left.size() < right.size();
        return left < right;
    }
    return left < right;
}

QList<QString> JobStoredValues::sortedAccountIds(QList<QString> ids)
{
    std::stable_sort(ids.begin(), ids.end(), accountIdLess);
    return ids;
}

namespace {
// libcups keeps "Custom." choice keywords apart from its own custom values by
// putting "_" in front of them.
QString withoutCupsPrefix(const QString& keyword)
{
    // For example, "_Custom.Report" becomes "Custom.Report"; any other keyword passes through
    // unchanged.
    return keyword.startsWith(QLatin1String("_Custom.")) ? keyword.mid(1) : keyword;
}
} // namespace

QString JobStoredValues::jobNameFromDefault(const QString& keyword)
{
    // Seven characters is the length of "Custom.", so "_Custom.Report" gives "Report".
    return withoutCupsPrefix(keyword).mid(7);
}

QString JobStoredValues::accountIdFromDefault(const QString& keyword)
{
    QString id = withoutCupsPrefix(keyword);
    // Each occurrence is removed wherever it stands, not only at the start: "MG123" gives "123".
    id.remove(QStringLiteral("MG"));
    id.remove(QStringLiteral("Custom."));
    return id;
}

QString JobStoredValues::paddedBoxNumber(const QString& number)
{
    QString padded = number;
    // Only short numbers grow: "7" becomes "0007", while "12345" stays as it is.
    while (padded.size() < 4)
        padded.prepend(QLatin1Char('0'));
    return padded;
}

int JobStoredValues::boxNumberValue(const QString& number)
{
    bool ok = false;
    // "0012" gives 12, while "12a" or "" gives 0, so 0 also stands for an unreadable number.
    const int value = number.toInt(&ok, 10);
    return ok ? value : 0;
}

JobStoredValues::Loaded JobStoredValues::load()
{
    Loaded loaded;
    loaded.email = UserSettings::storedValue(QStringLiteral("EMailNotification"));
    loaded.emailSwitch = UserSettings::storedValue(QStringLiteral("cEmail"));
    loaded.customJobName = UserSettings::storedValue(QStringLiteral("CustomJobName"));
    loaded.jobDate = UserSettings::storedValue(QStringLiteral("JobDate"));
    loaded.storageMode = UserSettings::storedValue(QStringLiteral("SVCollate1"));
    // Both switches count as on for any non-empty stored value, whatever its text.
    loaded.jobStorage = !UserSettings::storedValue(QStringLiteral("JobStorage")).isEmpty();
    loaded.privatePrint = !UserSettings::storedValue(QStringLiteral("PrivatePrint")).isEmpty();
    loaded.accessCode =
        accessCodeFromStored(UserSettings::storedValue(QStringLiteral("AccessCode")));
    loaded.customBox = UserSettings::storedValue(QStringLiteral("CustomBox"));
    const QString boxPassword = UserSettings::storedValue(QStringLiteral("CustomBoxPassword"));
    // An empty stored value skips decryption and leaves the field empty.
    if (!boxPassword.isEmpty())
        loaded.boxPassword = decryptSecret(boxPassword, true);
    loaded.accounting = UserSettings::storedValue(QStringLiteral("VrManagment"));
    loaded.customAccountId = UserSettings::storedValue(QStringLiteral("CustomAccountID"));
    // Each stored list value becomes one (ID, description) pair, in the order storedValues returns
    // them.
    for (const QString& value : UserSettings::storedValues(QStringLiteral("CustomAccountIDStore")))
        loaded.accountIds.append(accountIdEntry(value));
    const QString name = UserSettings::storedValue(QStringLiteral("UserLoginName"));
    // The has-flags record that a value was stored even when decryption yields nothing, so an
    // unreadable secret stays distinct from none.
    loaded.hasUserName = !name.isEmpty();
    if (loaded.hasUserName)
        loaded.userName = decryptSecret(name, true);
    const QString password = UserSettings::storedValue(QStringLiteral("UserLoginPass"));
    loaded.hasUserPassword = !password.isEmpty();
    if (loaded.hasUserPassword)
        loaded.userPassword = decryptSecret(password, true);
    return loaded;
}

QMultiHash<QString, QString> JobStoredValues::settings(const Entered& entered)
{
    const QString storageKeyword = QStringLiteral("SVCollate1");
    const QString accountingKeyword = QStringLiteral("VrManagment");
    // A multi-hash is needed because CustomAccountIDStore is inserted once per account ID; every
    // other key is inserted at most once per call.
    QMultiHash<QString, QString> extra;
    // With notification off, the literal "off" is stored in place of the address.
    extra.insert(QStringLiteral("EMailNotification"),
                 entered.emailOn ? entered.email : QStringLiteral("off"));
    if (entered.customJobName)
        extra.insert(QStringLiteral("CustomJobName"), entered.jobName);
    // Without replaceJob, neither ReplaceJob nor JobDate is written.
    if (entered.replaceJob) {
        extra.insert(QStringLiteral("ReplaceJob"), QStringLiteral("true"));
        extra.insert(QStringLiteral("JobDate"), QStringLiteral("false"));
    }

    if (entered.storageOn) {
        const QString& t = entered.storageChoice;
        const QString& code = entered.accessCode;
        if (t == QLatin1String("JobStorage")) {
            extra.insert(QStringLiteral("JobStorage"), QStringLiteral("True"));
            extra.insert(storageKeyword, QStringLiteral("JobStorage"));
            // Only the length is checked here, not whether the four characters are digits.
            if (code.size() == 4)
                extra.insert(QStringLiteral("AccessCode"), encryptSecret(code));
        } else if (t == QLatin1String("Custom1")) {
            extra.insert(QStringLiteral("PrivatePrint"), QStringLiteral("True"));
            extra.insert(storageKeyword, QStringLiteral("Custom1"));
            // An empty code is no code: nothing is stored for it.
            if (code.size() == 4 || (!entered.enhancedPrivatePrint && !code.isEmpty()))
                extra.insert(QStringLiteral("AccessCode"), encryptSecret(code));
        } else if (t == QLatin1String("Custom2")) {
            extra.insert(QStringLiteral("CustomBox"), entered.boxNumber);
            extra.insert(storageKeyword, QStringLiteral("Custom2"));
            const QString& password = entered.boxPassword;
            // In Custom2 mode this key is always written, with an empty value when no password was
            // entered.
            extra.insert(QStringLiteral("CustomBoxPassword"),
                         password.isEmpty() ? QString() : encryptSecret(password));
        }
    }

    if (entered.hasAccounting) {
        // Accounting off stores "Default". Accounting on with an empty ID writes no accounting
        // key, and a printer without VrManagment writes none either.
        if (!entered.accountingOn) {
            extra.insert(accountingKeyword, QStringLiteral("Default"));
        } else if (!entered.accountId.isEmpty()) {
            extra.insert(QStringLiteral("CustomAccountID"), entered.accountId);
            extra.insert(accountingKeyword, entered.accountId);
        }
    }
    // Each ID is written as "ID=description", the form accountIdEntry splits. The order comes from
    // accountIdLess, so {"10":"B", "9":"A"} gives "9=A" before "10=B".
    for (const QString& id : sortedAccountIds(entered.accountIds.keys()))
        extra.insert(QStringLiteral("CustomAccountIDStore"),
                     id + QLatin1Char('=') + entered.accountIds.value(id));

    // With login off, only UserLogin "False" goes into the result; the name and password keys are
    // left out.
    if (entered.loginOn) {
        extra.insert(QStringLiteral("UserLogin"), QStringLiteral("True"));
        extra.insert(QStringLiteral("UserLoginName"), encryptSecret(entered.userName));
        extra.insert(QStringLiteral("UserLoginPass"), encryptSecret(entered.userPassword));
    } else {
        extra.insert(QStringLiteral("UserLogin"), QStringLiteral("False"));
    }
    return extra;
}
