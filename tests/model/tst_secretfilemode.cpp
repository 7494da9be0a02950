/*
 * Checks which permissions UserSettings::writeFileAtomically gives a file. Content that
 * UserSettings::holdsSecret flags is closed to group and others, and a POSIX ACL entry opens it to
 * the print filter user only. Other content gets SecretFileMode::ordinaryMode(). The filter user
 * is read from cups-files.conf under CUPS_SERVERROOT, which initTestCase points at the temporary
 * directory. The helpers aclEntries and modeOf read back what is on disk, and cleanup resets the
 * config file and the static switches SecretFileMode keeps between tests.
 */
#include "model/SecretFileMode.h"
#include "model/UserSettings.h"

#include <QTemporaryDir>
#include <QtTest>

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The entries of a file's access ACL as "tag:qualifier:perms" texts.
QStringList aclEntries(const QString& path)
{
    QStringList entries;
    // Only the access ACL is read; a file with no extended entries still yields its base entries
    // user_obj, group_obj and other, and a failed read gives an empty list.
    acl_t acl = acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return entries;
    acl_entry_t entry;
    // acl_get_entry returns 1 while an entry is found, 0 at the end and -1 on error, so both of
    // the last two end the loop; after the first call the cursor moves on with ACL_NEXT_ENTRY.
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_get_tag_type(entry, &tag);
        acl_permset_t permissions;
        acl_get_permset(entry, &permissions);
        // Only read and write are recorded, so an entry's permissions read as "rw", "r-", "-w" or
        // "--"; execute is left out.
        const QString perms = QString::fromLatin1(acl_get_perm(permissions, ACL_READ) ? "r" : "-") +
                              (acl_get_perm(permissions, ACL_WRITE) ? "w" : "-");
        QString qualifier;
        // Only named-user entries carry a qualifier, the uid, which acl_get_qualifier hands back
        // in allocated memory that goes back through acl_free.
        if (tag == ACL_USER) {
            auto* uid = static_cast<uid_t*>(acl_get_qualifier(entry));
            qualifier = QString::number(*uid);
            acl_free(uid);
        }
        QString name;
        switch (tag) {
        case ACL_USER_OBJ:
            name = QStringLiteral("user_obj");
            break;
        case ACL_USER:
            name = QStringLiteral("user");
            break;
        case ACL_GROUP_OBJ:
            name = QStringLiteral("group_obj");
            break;
        case ACL_GROUP:
            name = QStringLiteral("group");
            break;
        case ACL_MASK:
            name = QStringLiteral("mask");
            break;
        case ACL_OTHER:
            name = QStringLiteral("other");
            break;
        // An unknown tag still shows up, as its number, so a comparison against the expected list
        // fails visibly.
        default:
            name = QString::number(tag);
        }
        // Example: a named user with uid 7 and read access gives "user:7:r-"; entries without a
        // qualifier leave the middle field empty, as in "mask::r-".
        entries << name + QLatin1Char(':') + qualifier + QLatin1Char(':') + perms;
    }
    acl_free(acl);
    // Sorted so tests can compare against a sorted expectation whatever order libacl walks the
    // entries in.
    entries.sort();
    return entries;
}

// The permission bits including setuid, setgid and sticky; 0 when stat fails.
mode_t modeOf(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// The uid the ACL entry is expected to name; filterUserId writes into uid and its result is
// ignored here, so an unresolved name leaves 0.
uid_t lpUid()
{
    uid_t uid = 0;
    SecretFileMode::filterUserId(QStringLiteral("lp"), &uid);
    return uid;
}

} // namespace

class tst_secretfilemode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void filterUserFromConfig_data();
    void filterUserFromConfig();
    void secretFileIsClosedToOthers_data();
    void secretFileIsClosedToOthers();
    void readableFileReplacedByASecretOneIsClosed();
    void unknownFilterUserKeepsTheSecretTheUsers();
    void lastSecretRemovedOpensTheFileAgain_data();
    void lastSecretRemovedOpensTheFileAgain();
    void withoutAclsTheSecretStaysTheUsers();

private:
    // Serves as CUPS_SERVERROOT and holds every file the tests write; it goes away with the test
    // object.
    QTemporaryDir m_dir;
};

void tst_secretfilemode::initTestCase()
{
    // Under root the whole case is skipped; the skip message names the runner meant for it.
    if (geteuid() == 0)
        QSKIP("Checked as the ordinary user; run the suite through tools/test.");
    QVERIFY(m_dir.isValid());
    // Set before any file is written, so the filter user is looked up in this directory's
    // cups-files.conf, which is absent unless a test writes one.
    qputenv("CUPS_SERVERROOT", QFile::encodeName(m_dir.path()));
}

void tst_secretfilemode::cleanup()
{
    // Removing the config returns the filter user to the default, and the three static settings
    // are reset so a notice counter or simulated missing ACL support cannot leak into later tests.
    QFile::remove(m_dir.path() + QStringLiteral("/cups-files.conf"));
    SecretFileMode::simulateAclsUnsupported(false);
    SecretFileMode::setOwnerOnlyNotice(nullptr);
    SecretFileMode::resetOwnerOnlyReport();
}

void tst_secretfilemode::filterUserFromConfig_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("user");
    // Rows with no usable User directive expect "lp": an empty file, a commented line, a bare
    // "User" and a longer keyword that only starts with User.
    QTest::newRow("nothing") << QByteArray() << "lp";
    QTest::newRow("comment only") << QByteArray("# User daemon\n") << "lp";
    QTest::newRow("named") << QByteArray("LogLevel warn\nUser daemon\nGroup lp\n") << "daemon";
    // The directive is matched regardless of case, and the value is trimmed of spaces, tabs and a
    // trailing CR.
    QTest::newRow("other case, blanks, CR") << QByteArray("  user\tcupsys \r\n") << "cupsys";
    // With two User lines the first one decides.
    QTest::newRow("first wins") << QByteArray("User daemon\nUser lp\n") << "daemon";
    QTest::newRow("no value") << QByteArray("User\n") << "lp";
    QTest::newRow("longer directive") << QByteArray("UserAgent x\n") << "lp";
}

void tst_secretfilemode::filterUserFromConfig()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, user);
    QCOMPARE(SecretFileMode::userFromCupsFilesConf(config), user);
}

void tst_secretfilemode::secretFileIsClosedToOthers_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("secret");
    // Each secret row carries a non-empty value under a key the test treats as secret; an empty
    // CustomBoxPassword, or UserLogin=False alone, is expected not to count.
    QTest::newRow("access code") << QByteArray("SVCollate1=JobStorage\nAccessCode=ab12\n") << true;
    QTest::newRow("login") << QByteArray("UserLogin=True\nUserLoginName=00ff\nUserLoginPass=11\n")
                           << true;
    QTest::newRow("print-management password")
        << QByteArray("GWL_enabled=On\nGWL_password=9a0e\n") << true;
    QTest::newRow("box password, CRLF") << QByteArray("CustomBoxPassword=1f\r\n") << true;
    QTest::newRow("empty box password")
        << QByteArray("CustomBoxPassword=\nCustomBox=0007\n") << false;
    QTest::newRow("no secret") << QByteArray("PageSize=A4;Letter\nUserLogin=False\n") << false;
}

void tst_secretfilemode::secretFileIsClosedToOthers()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, secret);
    const QString path = m_dir.path() + QStringLiteral("/Queue.cfg");
    // Removed first so each row starts with a new file rather than the one the previous row left
    // with its ACL.
    QFile::remove(path);
    QVERIFY(UserSettings::writeFileAtomically(path, content));
    QCOMPARE(UserSettings::holdsSecret(content), secret);
    if (!secret) {
        QCOMPARE(modeOf(path), SecretFileMode::ordinaryMode());
        return;
    }
    // Owner read and write; the group bits show the ACL mask (read), which
    // only the named filter user's entry uses.
    QCOMPARE(modeOf(path), mode_t(0640));
    const QStringList expected = {
        QStringLiteral("group_obj::--"), QStringLiteral("mask::r-"), QStringLiteral("other::--"),
        QStringLiteral("user:%1:r-").arg(lpUid()), QStringLiteral("user_obj::rw")};
    // Sorted copy because aclEntries returns its list sorted.
    QStringList wanted = expected;
    wanted.sort();
    QCOMPARE(aclEntries(path), wanted);
}

void tst_secretfilemode::readableFileReplacedByASecretOneIsClosed()
{
    // The old file was readable by all; the new one takes its name already
    // closed, and the old one's mode does not carry over.
    const QString path = m_dir.path() + QStringLiteral("/Profile");
    QFile::remove(path);
    // First written without a secret and then widened to 0644, so the later secret write is seen
    // not to inherit those bits.
    QVERIFY(UserSettings::writeFileAtomically(path, "PageSize=A4\n"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
    QVERIFY(UserSettings::writeFileAtomically(path, "UserLoginPass=0a0b\n"));
    // Only the bits for others are checked here, since the group bits show the ACL mask.
    QCOMPARE(modeOf(path) & 07, mode_t(0));
    QVERIFY(aclEntries(path).contains(QStringLiteral("user:%1:r-").arg(lpUid())));
    QVERIFY(aclEntries(path).contains(QStringLiteral("group_obj::--")));

    // A rewrite that keeps the secret keeps the closed file closed.
    QVERIFY(UserSettings::writeFileAtomically(path, "UserLoginPass=0a0c\n"));
    // After a second secret write the new file carries the closed ACL again.
    QVERIFY(aclEntries(path).contains(QStringLiteral("other::--")));
    QVERIFY(aclEntries(path).contains(QStringLiteral("group_obj::--")));
}

void tst_secretfilemode::unknownFilterUserKeepsTheSecretTheUsers()
{
    QFile config(m_dir.path() + QStringLiteral("/cups-files.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("User no-such-user-optidesk\n");
    config.close();
    // filterUser takes the name from the config as written, even though no account of that name
    // exists.
    QCOMPARE(SecretFileMode::filterUser(), QStringLiteral("no-such-user-optidesk"));
    int told = 0;
    // The notice counts how often the user is told that a file stays owner-only.
    SecretFileMode::setOwnerOnlyNotice([&told] { ++told; });
    const QString path = m_dir.path() + QStringLiteral("/Other.cfg");
    QVERIFY(UserSettings::writeFileAtomically(path, "AccessCode=ab\n"));
    // With no one to open it to, the secret stays the user's own.
    QCOMPARE(modeOf(path), mode_t(0600));
    // Exactly one notice for the one file that could not be opened to the filter user.
    QCOMPARE(told, 1);
}

void tst_secretfilemode::lastSecretRemovedOpensTheFileAgain_data()
{
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<QByteArray>("none");
    // Each row pairs content with a secret and content for the same keys without one.
    QTest::newRow("access code") << QByteArray("JobStorage=True\nAccessCode=ab12\n")
                                 << QByteArray("JobStorage=False\nAccessCode=\n");
    QTest::newRow("print-management password") << QByteArray("GWL_enabled=ON\nGWL_password=9a0e\n")
                                               << QByteArray("GWL_enabled=OFF\nGWL_password=\n");
    QTest::newRow("login") << QByteArray("UserLoginName=00ff\nUserLoginPass=11\n")
                           << QByteArray("UserLogin=False\n");
}

void tst_secretfilemode::lastSecretRemovedOpensTheFileAgain()
{
    // A file that held a secret is written without one: the print filter
    // must still read it, so the mode follows the new content.
    QFETCH(QByteArray, secret);
    QFETCH(QByteArray, none);
    const QString path = m_dir.path() + QStringLiteral("/Was.cfg");
    QFile::remove(path);
    QVERIFY(UserSettings::writeFileAtomically(path, secret));
    QVERIFY(aclEntries(path).contains(QStringLiteral("user:%1:r-").arg(lpUid())));
    QVERIFY(UserSettings::writeFileAtomically(path, none));
    // Once the secret is gone, the mode is back to ordinaryMode and readable by others.
    QCOMPARE(modeOf(path), SecretFileMode::ordinaryMode());
    QVERIFY(modeOf(path) & S_IROTH);
    // Neither a named user entry nor a mask may remain, so the ACL is back to its base entries
    // rather than just having its mask widened.
    for (const QString& entry : aclEntries(path))
        QVERIFY2(!entry.startsWith(QLatin1String("user:")) &&
                     !entry.startsWith(QLatin1String("mask:")),
                 qPrintable(entry));

    // And closed again when a secret comes back.
    QVERIFY(UserSettings::writeFileAtomically(path, secret));
    QCOMPARE(modeOf(path) & 07, mode_t(0));
    QVERIFY(aclEntries(path).contains(QStringLiteral("user:%1:r-").arg(lpUid())));
}

void tst_secretfilemode::withoutAclsTheSecretStaysTheUsers()
{
    // A file system without ACLs: the secret is not given away to everyone;
    // the user is told once that printing may then fail.
    SecretFileMode::simulateAclsUnsupported(true);
    int told = 0;
    SecretFileMode::setOwnerOnlyNotice([&told] { ++told; });
    const QString settings = m_dir.path() + QStringLiteral("/NoAcl.cfg");
    const QString profile = m_dir.path() + QStringLiteral("/NoAclProfile");
    QFile::remove(settings);
    QFile::remove(profile);
    QVERIFY(UserSettings::writeFileAtomically(settings, "PageSize=A4\n"));
    QCOMPARE(modeOf(settings), SecretFileMode::ordinaryMode());
    // A write with no secret never triggers the notice.
    QCOMPARE(told, 0);

    QVERIFY(UserSettings::writeFileAtomically(settings, "GWL_password=9a0e\n"));
    // 0600: with no ACL available, the secret stays owner-only instead of being opened to others.
    QCOMPARE(modeOf(settings), mode_t(0600));
    QCOMPARE(told, 1);
    QVERIFY(UserSettings::writeFileAtomically(profile, "[Profile]\nAccessCode=ab12\n"));
    QCOMPARE(modeOf(profile), mode_t(0600));
    // Still 1 after a second file: the notice is given once until resetOwnerOnlyReport.
    QCOMPARE(told, 1);

    // Without the secret the file is readable again.
    QVERIFY(UserSettings::writeFileAtomically(settings, "GWL_password=\n"));
    QCOMPARE(modeOf(settings), SecretFileMode::ordinaryMode());
    // Dropping the secret restores the ordinary mode without another notice.
    QCOMPARE(told, 1);
}

QTEST_GUILESS_MAIN(tst_secretfilemode)
#include "tst_secretfilemode.moc"
