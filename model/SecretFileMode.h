#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Who may read a settings or profile file that holds an encrypted secret
// (access codes, box and login passwords). The cipher's key is fixed, so
// whoever reads the file can recover the secret; the printer's filter reads
// these files at print time, so they cannot simply be closed either.
//
// Such a file gets mode 0600 plus a POSIX ACL entry that lets the print
// system's filter user read it: the user that `User` names in CUPS's
// cups-files.conf (in CUPS_SERVERROOT, default "/etc/cups"), "lp" when the
// file says nothing. The ACL goes on the new file before it replaces the old
// one. Where the file system refuses ACLs (or the user is unknown), the file
// keeps the mode every settings file has, so printing keeps working.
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
    // took; false when the file kept the ordinary mode instead.
    static bool restrictToFilter(int fd);
    // The mode of a settings file that holds no secret: 0666 less the umask.
    static mode_t ordinaryMode();
};
