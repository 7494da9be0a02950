#include "model/SecretFileMode.h"

#include <QFile>

#include <acl/libacl.h>
#include <cerrno>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool s_aclsUnsupported = false;
bool s_ownerOnlyReported = false;

std::function<void()>& ownerOnlyNotice()
{
    static std::function<void()> notice;
    return notice;
}

// acl_set_fd, or the failure of a file system without ACLs when that is
// being simulated.
int setAcl(int fd, acl_t acl)
{
    if (s_aclsUnsupported) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return acl_set_fd(fd, acl);
}

// A settings file of a few kilobytes; cups-files.conf is about as small.
constexpr qint64 maxConfigSize = 256 * 1024;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

struct AclDeleter
{
    acl_t acl;
    ~AclDeleter()
    {
        if (acl)
            acl_free(acl);
    }
};

bool addEntry(acl_t* acl, acl_tag_t tag, const uid_t* qualifier, bool read, bool write)
{
    acl_entry_t entry;
    acl_permset_t permissions;
    if (acl_create_entry(acl, &entry) != 0 || acl_set_tag_type(entry, tag) != 0)
        return false;
    if (qualifier && acl_set_qualifier(entry, qualifier) != 0)
        return false;
    if (acl_get_permset(entry, &permissions) != 0 || acl_clear_perms(permissions) != 0)
        return false;
    if (read && acl_add_perm(permissions, ACL_READ) != 0)
        return false;
    if (write && acl_add_perm(permissions, ACL_WRITE) != 0)
        return false;
    return acl_set_permset(entry, permissions) == 0;
}
} // namespace

QString SecretFileMode::userFromCupsFilesConf(const QByteArray& content)
{
    for (const QByteArray& rawLine : content.split('\n')) {
        int i = 0;
        while (i < rawLine.size() && isBlank(rawLine.at(i)))
            ++i;
        const QByteArray line = rawLine.mid(i);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        int end = 0;
        while (end < line.size() && !isBlank(line.at(end)))
            ++end;
        // Directive names are not case-sensitive to CUPS.
        if (line.left(end).toLower() != "user")
            continue;
        const QByteArray value = line.mid(end).trimmed();
        if (!value.isEmpty() && !value.contains('\0'))
            return QString::fromUtf8(value);
    }
    return QStringLiteral("lp");
}

QString SecretFileMode::filterUser()
{
    QString root = qEnvironmentVariable("CUPS_SERVERROOT");
    if (root.isEmpty())
        root = QStringLiteral("/etc/cups");
    QFile file(root + QStringLiteral("/cups-files.conf"));
    // Usually readable by root and the lp group only: then CUPS's default.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("lp");
    return userFromCupsFilesConf(file.read(maxConfigSize));
}

bool SecretFileMode::filterUserId(const QString& name, uid_t* uid)
{
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint number = name.mid(1).toUInt(&ok, 10);
        if (!ok)
            return false;
        *uid = uid_t(number);
        return true;
    }
    const QByteArray bytes = name.toUtf8();
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwnam_r(bytes.constData(), &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return false;
    *uid = found->pw_uid;
    return true;
}

mode_t SecretFileMode::ordinaryMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool SecretFileMode::restrictToFilter(int fd)
{
    if (fd < 0)
        return false;
    uid_t uid = 0;
    if (filterUserId(filterUser(), &uid)) {
        AclDeleter holder{acl_init(5)};
        bool built = holder.acl != nullptr;
        built = built && addEntry(&holder.acl, ACL_USER_OBJ, nullptr, true, true);
        built = built && addEntry(&holder.acl, ACL_USER, &uid, true, false);
        built = built && addEntry(&holder.acl, ACL_GROUP_OBJ, nullptr, false, false);
        built = built && addEntry(&holder.acl, ACL_MASK, nullptr, true, false);
        built = built && addEntry(&holder.acl, ACL_OTHER, nullptr, false, false);
        if (built && acl_valid(holder.acl) == 0 && setAcl(fd, holder.acl) == 0)
            return true;
    }
    // No ACL here (EOPNOTSUPP on a file system without them) or no filter
    // user: the secret stays the user's own. The cipher's key is fixed, so a
    // file others can read gives the secret away.
    ::fchmod(fd, 0600);
    return false;
}

bool SecretFileMode::openToAll(int fd)
{
    if (fd < 0)
        return false;
    const mode_t mode = ordinaryMode();
    // Setting the minimal ACL drops named entries a former content needed
    // (or the folder's default ACL handed down); without ACL support the
    // mode alone is all there is.
    AclDeleter holder{acl_from_mode(mode)};
    if (holder.acl && setAcl(fd, holder.acl) == 0)
        return true;
    return ::fchmod(fd, mode) == 0;
}

void SecretFileMode::setOwnerOnlyNotice(std::function<void()> notice)
{
    ownerOnlyNotice() = std::move(notice);
}

void SecretFileMode::reportOwnerOnly()
{
    if (s_ownerOnlyReported)
        return;
    s_ownerOnlyReported = true;
    // A copy: the notice may replace itself while it runs.
    const std::function<void()> notice = ownerOnlyNotice();
    if (notice)
        notice();
}

void SecretFileMode::resetOwnerOnlyReport()
{
    s_ownerOnlyReported = false;
}

void SecretFileMode::simulateAclsUnsupported(bool unsupported)
{
    s_aclsUnsupported = unsupported;
}
