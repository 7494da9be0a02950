#include "model/JobStoredValues.h"

#include "model/CredentialCipher.h"
#include "model/UserSettings.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
bool isDigitsOnly(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}
} // namespace

QString JobStoredValues::encryptSecret(const QString& plain)
{
    QString doubled = plain;
    doubled.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    // UTF-8 both ways: a non-ASCII secret comes back as typed.
    return CredentialCipher::encryptCredential(doubled.toUtf8());
}

QString JobStoredValues::decryptSecret(const QString& stored, bool undoubleBackslashes)
{
    const QByteArray plain = CredentialCipher::decryptCredential(stored);
    if (plain.isNull())
        return QString();
    QString text = QString::fromUtf8(plain);
    if (undoubleBackslashes)
        text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return text;
}

QString JobStoredValues::accessCodeFromStored(const QString& stored)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (stored.isEmpty())
        return QString();
    if (fourDigits.match(stored).hasMatch())
        return stored;
    return decryptSecret(stored, false);
}

QPair<QString, QString> JobStoredValues::accountIdEntry(const QString& stored)
{
    const int equals = stored.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {stored, QString()};
    return {stored.left(equals), stored.mid(equals + 1)};
}

bool JobStoredValues::accountIdLess(const QString& left, const QString& right)
{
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
    return keyword.startsWith(QLatin1String("_Custom.")) ? keyword.mid(1) : keyword;
}
} // namespace

QString JobStoredValues::jobNameFromDefault(const QString& keyword)
{
    return withoutCupsPrefix(keyword).mid(7);
}

QString JobStoredValues::accountIdFromDefault(const QString& keyword)
{
    QString id = withoutCupsPrefix(keyword);
    id.remove(QStringLiteral("MG"));
    id.remove(QStringLiteral("Custom."));
    return id;
}

QString JobStoredValues::paddedBoxNumber(const QString& number)
{
    QString padded = number;
    while (padded.size() < 4)
        padded.prepend(QLatin1Char('0'));
    return padded;
}

int JobStoredValues::boxNumberValue(const QString& number)
{
    bool ok = false;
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
    loaded.jobStorage = !UserSettings::storedValue(QStringLiteral("JobStorage")).isEmpty();
    loaded.privatePrint = !UserSettings::storedValue(QStringLiteral("PrivatePrint")).isEmpty();
    loaded.accessCode =
        accessCodeFromStored(UserSettings::storedValue(QStringLiteral("AccessCode")));
    loaded.customBox = UserSettings::storedValue(QStringLiteral("CustomBox"));
    const QString boxPassword = UserSettings::storedValue(QStringLiteral("CustomBoxPassword"));
    if (!boxPassword.isEmpty())
        loaded.boxPassword = decryptSecret(boxPassword, true);
    loaded.accounting = UserSettings::storedValue(QStringLiteral("VrManagment"));
    loaded.customAccountId = UserSettings::storedValue(QStringLiteral("CustomAccountID"));
    for (const QString& value : UserSettings::storedValues(QStringLiteral("CustomAccountIDStore")))
        loaded.accountIds.append(accountIdEntry(value));
    const QString name = UserSettings::storedValue(QStringLiteral("UserLoginName"));
    loaded.hasUserName = !name.isEmpty();
    if (loaded.hasUserName)
        loaded.userName = decryptSecret(name, true);
    const QString password = UserSettings::storedValue(QStringLiteral("UserLoginPass"));
    loaded.hasUserPassword = !password.isEmpty();
    if (loaded.hasUserPassword)
        loaded.userPassword = decryptSecret(password, true);
    return loaded;
}
