#include "model/ModelPpd.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owned by root or the user, and writable by nobody else.
bool isTrusted(const struct stat& info)
{
    return (info.st_uid == 0 || info.st_uid == ::geteuid()) &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

ModelPpd::ModelPpd(const QString& path)
{
    const QFileInfo info(path);
    const QByteArray folderPath = QFile::encodeName(info.path());
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty() || name.contains('/'))
        return;
    // The folder is held open, so that what is checked is what the file is
    // opened in, even if someone renames folders meanwhile.
    const int folder =
        ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    struct stat folderInfo;
    struct stat entry;
    // The entry is looked at before it is opened: a FIFO or a device is
    // never opened at all.
    if (::fstat(folder, &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode) ||
        !isTrusted(folderInfo) ||
        ::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(entry.st_mode) || !isTrusted(entry) || entry.st_size > maxFileSize) {
        ::close(folder);
        return;
    }
    const int fd = ::openat(folder, name.constData(),
                            O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    ::close(folder);
    if (fd < 0)
        return;
    // The entry may have been replaced between the look and the opening.
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !isTrusted(opened) ||
        opened.st_dev != entry.st_dev || opened.st_ino != entry.st_ino ||
        opened.st_size > maxFileSize) {
        ::close(fd);
        return;
    }
    // A regular file never blocks; libcups reads it as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // ppdOpenFd() closes the descriptor in every case.
    m_ppd = ppdOpenFd(fd);
}

ModelPpd::~ModelPpd()
{
    if (m_ppd)
        ppdClose(m_ppd);
}
