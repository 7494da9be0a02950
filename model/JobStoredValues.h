#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QString>

// The Job tab's settings as the settings file (or a profile) keeps them:
// secrets through the credential cipher, the account ID list entries, the
// job name and the storage mode. Reading never fails: a value that cannot be
// understood (bad hex, a foreign key, an entry without "=") gives an empty
// field, never an error.
class JobStoredValues
{
public:
    // The stored text of a secret: every backslash doubled, UTF-8, encrypted.
    static QString encryptSecret(const QString& plain);
    // The secret as typed; `undoubleBackslashes` undoes the doubling (box
    // password, login name and password). Empty when `stored` does not decrypt.
    static QString decryptSecret(const QString& stored, bool undoubleBackslashes);
    // A stored access code: four digits are shown as they are, anything else
    // is decrypted.
    static QString accessCodeFromStored(const QString& stored);
    // One CustomAccountIDStore value: the ID before the first "=", the
    // description after it (the description may hold "=" itself).
    static QPair<QString, QString> accountIdEntry(const QString& stored);
    // Two IDs of digits only by length, then character by character; any
    // other pair as plain strings.
    static bool accountIdLess(const QString& left, const QString& right);
    static QList<QString> sortedAccountIds(QList<QString> ids);
    // The account ID a PPD default choice keyword stands for ("MG" and
    // "Custom." removed). libcups reads a choice "Custom.x" as "_Custom.x":
    // that underscore goes too.
    static QString accountIdFromDefault(const QString& keyword);
    // The job name of a JobName choice keyword "Custom." + name (or
    // "_Custom." + name, as libcups reads it).
    static QString jobNameFromDefault(const QString& keyword);
    // A box number left-padded with "0" to at least four characters.
    static QString paddedBoxNumber(const QString& number);
    // The box number as a number; 0 when it is not one.
    static int boxNumberValue(const QString& number);

    // Everything the tab loads from the selected settings file.
    struct Loaded
    {
        QString email;
        QString emailSwitch;
        QString customJobName;
        QString jobDate;
        QString storageMode;
        bool jobStorage = false;
        bool privatePrint = false;
        QString accessCode;
        QString customBox;
        QString boxPassword;
        QString accounting;
        QString customAccountId;
        QList<QPair<QString, QString>> accountIds;
        QString userName;
        QString userPassword;
        bool hasUserName = false;
        bool hasUserPassword = false;
    };
    static Loaded load();

    // What the Job tab holds, to be stored.
    struct Entered
    {
        bool emailOn = false;
        QString email;
        bool customJobName = false; // the job name box shows "Custom"
        QString jobName;
        bool replaceJob = false; // the overwrite box shows "Replace existing file"
        bool storageOn = false;
        QString storageChoice; // the storage item's keyword (JobStorage, Custom1...)
        QString accessCode;
        bool enhancedPrivatePrint = false; // the printer has ePrivatePrint
        QString boxNumber;                 // already padded
        QString boxPassword;
        bool hasAccounting = false;         // the printer has VrManagment
        bool accountingOn = false;          // its switch is enabled and on
        QString accountId;                  // the ID typed in or chosen from the list
        QHash<QString, QString> accountIds; // the account ID list: ID -> description
        bool loginOn = false;
        QString userName;
        QString userPassword;
    };
    // The settings the tab stores beside its options (secrets encrypted,
    // the account ID list sorted): the counterpart of load().
    static QMultiHash<QString, QString> settings(const Entered& entered);
};
