#include "model/OwnFiles.h"

#include "model/SecretFileMode.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

quint64 s_writeCount = 0;

// Whether a file inside the per-user folder belongs to the user; files
// elsewhere (profiles opened from a path of the user's choice, tests) may
// belong to anyone.
bool isOwnedAsRequired(const QString& path, const struct stat& info)
{
    return !path.startsWith(OwnFiles::userDirectory()) || info.st_uid == ::geteuid();
}

// Owned by root or the user, and writable by nobody else.
bool isInstalledByRootOrUser(const struct stat& info)
{
    return (info.st_uid == 0 || info.st_uid == ::geteuid()) &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

OwnFiles::Identity::Identity(const struct stat& info)
    : device(info.st_dev), inode(info.st_ino), size(info.st_size), modified(info.st_mtim),
      changed(info.st_ctim)
{
}

bool OwnFiles::Identity::operator==(const Identity& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

QString OwnFiles::dataDirectory()
{
    QString base = qEnvironmentVariable("SOLVANE_DATA_DIR");
    if (base.isEmpty())
        base = QStringLiteral("/usr/share/solvane");
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString OwnFiles::userDirectory()
{
    return dataDirectory() + QStringLiteral("/%1/").arg(qEnvironmentVariable("USER"));
}

void OwnFiles::ensureUserDirectory()
{
    QByteArray path = QFile::encodeName(userDirectory());
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    // Create each missing directory from the top down, as mkdir -p does.
    for (int end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path.at(end) != '/')
            continue;
        const QByteArray part = path.left(end);
        if (::mkdir(part.constData(), 0775) != 0 && errno != EEXIST)
            return;
    }
}

bool OwnFiles::isTrustedLocation(const QString& path)
{
    // The folder that holds every user's folder is writable by all (like
    // /tmp), so someone else could create a user's folder before that user
    // does, or put a symbolic link there. Files inside the user's folder are
    // only read and written when the folder is a real directory of our own.
    const QString directory = userDirectory();
    if (!path.startsWith(directory))
        return true;
    QByteArray folder = QFile::encodeName(directory);
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    struct stat info;
    if (::lstat(folder.constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

bool OwnFiles::isForeign(const QString& path)
{
    if (!isTrustedLocation(path))
        return true;
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return !S_ISREG(info.st_mode) || !isOwnedAsRequired(path, info);
}

bool OwnFiles::identityOf(const QString& path, Identity* identity)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    *identity = Identity(info);
    return true;
}

bool OwnFiles::readOwnFile(const QString& path, QByteArray* content, Identity* identity)
{
    if (path.isEmpty() || !isTrustedLocation(path))
        return false;
    // Non-blocking: opening a FIFO must not wait for a writer. Whatever is
    // not a regular file is closed again unread. In the per-user folder a
    // symbolic link is not followed: it could lead anywhere.
    const int noFollow = path.startsWith(userDirectory()) ? O_NOFOLLOW : 0;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !isOwnedAsRequired(path, info) ||
        info.st_size > maxFileSize) {
        ::close(fd);
        return false;
    }
    // The file may grow while it is read: never more than the limit.
    QByteArray bytes(int(maxFileSize) + 1, Qt::Uninitialized);
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        total += got;
    }
    ::close(fd);
    if (total > maxFileSize)
        return false;
    bytes.truncate(int(total));
    *content = bytes;
    if (identity)
        *identity = Identity(info);
    return true;
}

static const char* const kSecretKeys[] = {
    "AccessCode=", "CustomBoxPassword=", "UserLoginName=", "UserLoginPass=", "GWL_password="};

bool OwnFiles::isSecretKey(const QString& key)
{
    for (const char* entry : kSecretKeys) {
        if (key + QLatin1Char('=') == QLatin1String(entry))
            return true;
    }
    return false;
}

bool OwnFiles::holdsSecret(const QByteArray& content)
{
    const auto& keys = kSecretKeys;
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        for (const char* key : keys) {
            const int length = int(qstrlen(key));
            if (line.size() > length && line.startsWith(key))
                return true;
        }
    }
    return false;
}

bool OwnFiles::writeFileAtomically(const QString& path, const QByteArray& content)
{
    if (!isTrustedLocation(path))
        return false;
    ++s_writeCount;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The mode follows the new content, never the file it replaces: a file
    // with an encrypted secret is closed to everyone but the user and the
    // printer's filter before it replaces the old one; any other file is
    // readable as every settings file is.
    bool ownerOnly = false;
    if (holdsSecret(content))
        ownerOnly = !SecretFileMode::restrictToFilter(file.handle());
    else
        SecretFileMode::openToAll(file.handle());
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    if (ownerOnly)
        SecretFileMode::reportOwnerOnly();
    return true;
}

quint64 OwnFiles::writeCount()
{
    return s_writeCount;
}

int OwnFiles::openInstalledFile(const QString& path, qint64 maxSize)
{
    const QFileInfo info(path);
    const QByteArray folderPath = QFile::encodeName(info.path());
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty() || name.contains('/'))
        return -1;
    // The folder is held open, so that what is checked is what the file is
    // opened in, even if someone renames folders meanwhile.
    const int folder =
        ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return -1;
    struct stat folderInfo;
    struct stat entry;
    // The entry is looked at before it is opened: a FIFO or a device is
    // never opened at all.
    if (::fstat(folder, &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode) ||
        !isInstalledByRootOrUser(folderInfo) ||
        ::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(entry.st_mode) || !isInstalledByRootOrUser(entry) || entry.st_size > maxSize) {
        ::close(folder);
        return -1;
    }
    const int fd = ::openat(folder, name.constData(),
                            O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    ::close(folder);
    if (fd < 0)
        return -1;
    // The entry may have been replaced between the look and the opening.
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !isInstalledByRootOrUser(opened) ||
        opened.st_dev != entry.st_dev || opened.st_ino != entry.st_ino ||
        opened.st_size > maxSize) {
        ::close(fd);
        return -1;
    }
    // A regular file never blocks; the caller reads it as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}
