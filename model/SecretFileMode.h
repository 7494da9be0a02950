#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>

// Who may read a settings or profile file that holds an encrypted secret
// (access codes, box and login passwords). The cipher's key is fixed, so
// whoever reads the file can recover the secret; the printer's filter reads
// these files at print time, so they cannot simply be closed either.
//
// Such a file gets mode 0600 plus a POSIX ACL entry that lets the print
// system's filter user read it: the user that `User` names in CUPS's
// cups-files.conf (in CUPS_SERVERROOT, default "/etc/cups"), "lp" when the
// file says nothing. The ACL goes on the new file before it replaces the old
// one. Where the file system refuses ACLs (or the filter user is unknown),
// the file stays readable by the user only: the secret is kept, and printing
// that needs it may fail; the user is told once (reportOwnerOnly).
//
// A file without a secret gets the mode every settings file has, and no
// ACL: the mode always follows the content being written, never the file
// it replaces.
class SecretFileMode
{
public:
    // The value of the first `User` directive of a cups-files.conf text;
    // "lp" when there is none.
    static QString userFromCupsFilesConf(const QByteArray& content);
    // The filter user of this machine's CUPS.
    static QString filterUser();
    // The user id `name` stands for (a name or "#" and a number, as CUPS
    // accepts); false when there is no such user.
    static bool filterUserId(const QString& name, uid_t* uid);

    // Restricts the open file `fd` as described above. True when the ACL
    // took; false when the file is readable by its owner only instead.
    static bool restrictToFilter(int fd);
    // Gives the open file `fd` the ordinary mode and no extended ACL
    // entries. False when the mode could not be set.
    static bool openToAll(int fd);
    // The mode of a settings file that holds no secret: 0666 less the umask.
    static mode_t ordinaryMode();

    // Called once per run, the first time a secret-holding file had to be
    // kept readable by the user only (see reportOwnerOnly); the window sets
    // it to tell the user. Null: nobody is told.
    static void setOwnerOnlyNotice(std::function<void()> notice);
    // A secret-holding file was written readable by the user only: calls the
    // notice, the first time in this run only.
    static void reportOwnerOnly();
    // Makes the next reportOwnerOnly() call the notice again (tests).
    static void resetOwnerOnlyReport();
    // Lets every ACL change fail as on a file system without ACLs
    // (EOPNOTSUPP), for tests: such a file system cannot be mounted by an
    // ordinary user.
    static void simulateAclsUnsupported(bool unsupported);
};
