#include "model/ProfileTransfer.h"

#include "model/OwnFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString ProfileTransfer::importName(const QString& filePath)
{
    const QString fileName = QFileInfo(filePath).fileName();
    const QString name = ProfileFile::nameFromFileName(fileName);
    return name.isEmpty() ? fileName : name;
}

ProfileTransfer::Result ProfileTransfer::readFile(const QString& path, QByteArray* content)
{
    const QByteArray encoded = QFile::encodeName(path);
    // Non-blocking: a FIFO must not hold the command; refused below anyway.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Result::Unreadable;
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Result::Unreadable;
    }
    if (info.st_size > OwnFiles::maxFileSize) {
        ::close(fd);
        return Result::TooLarge;
    }
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return Result::Unreadable;
        }
        if (got == 0)
            break;
        data.append(buffer, int(got));
        // The file may grow while it is read.
        if (data.size() > OwnFiles::maxFileSize) {
            ::close(fd);
            return Result::TooLarge;
        }
    }
    ::close(fd);
    *content = data;
    return Result::Done;
}

ProfileTransfer::Result ProfileTransfer::check(const QByteArray& content,
                                               ProfileFile::Contents* contents)
{
    if (content.size() > OwnFiles::maxFileSize)
        return Result::TooLarge;
    const ProfileFile::Contents read = ProfileFile::parse(content);
    if (!read.isProfile || read.modelLine.isEmpty() || !ProfileFile::isModelLine(read.modelLine))
        return Result::NotAProfile;
    // A model name never holds a control character; written back it would
    // name another model.
    for (const QChar c : read.modelLine) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return Result::NotAProfile;
    }
    if (contents)
        *contents = read;
    return Result::Done;
}

QByteArray ProfileTransfer::importedText(const ProfileFile::Contents& contents)
{
    // The header in the panel's own form; the entries as they stood, in
    // their order and with their stored text (a value already carries the
    // doubled backslashes of its key).
    QByteArray content = ProfileFile::profileText(ProfileFile::modelNameOf(contents.modelLine), {},
                                                  contents.description);
    // A stored value never holds a control character (a line break, a
    // carriage return, a zero byte): a line that does is not the panel's.
    const auto plain = [](const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return false;
        }
        return true;
    };
    for (const auto& entry : contents.entries) {
        if (plain(entry.first) && plain(entry.second))
            content += (entry.first + QLatin1Char('=') + entry.second + QLatin1Char('\n')).toUtf8();
    }
    return content;
}

ProfileTransfer::Result ProfileTransfer::importProfile(const QString& filePath, bool replace,
                                                       QString* name)
{
    const QString profileName = importName(filePath);
    if (name)
        *name = profileName;
    if (!ProfileFile::isAcceptableName(profileName, ProfileFile::queueNames()))
        return Result::BadName;

    QByteArray content;
    const Result readResult = readFile(filePath, &content);
    if (readResult != Result::Done)
        return readResult;
    ProfileFile::Contents contents;
    const Result checked = check(content, &contents);
    if (checked != Result::Done)
        return checked;

    const QString target = ProfileFile::profilePath(profileName);
    switch (ProfileFile::occupant(target)) {
    case ProfileFile::Occupant::Other:
        return Result::Taken;
    case ProfileFile::Occupant::Profile:
        if (!replace)
            return Result::Exists;
        break;
    case ProfileFile::Occupant::Nothing:
        if (ProfileFile::profileCount() >= ProfileFile::maxProfiles)
            return Result::TooMany;
        break;
    }
    OwnFiles::ensureUserDirectory();
    // Checked again right before the write: nothing but a profile is replaced.
    if (ProfileFile::occupant(target) == ProfileFile::Occupant::Other)
        return Result::Taken;
    return OwnFiles::writeFileAtomically(target, importedText(contents)) ? Result::Done
                                                                         : Result::NotWritten;
}

ProfileTransfer::Result ProfileTransfer::exportProfile(const QString& name, const QString& filePath,
                                                       bool replace)
{
    if (!ProfileFile::isAcceptableName(name, {}))
        return Result::BadName;
    const QString source = ProfileFile::profilePath(name);
    if (ProfileFile::occupant(source) != ProfileFile::Occupant::Profile)
        return Result::NoSuchProfile;
    QByteArray content;
    if (!OwnFiles::readOwnFile(source, &content))
        return Result::Unreadable;
    if (!ProfileFile::parse(content).isProfile)
        return Result::NoSuchProfile;

    const QFileInfo target(filePath);
    if (target.exists() || target.isSymLink()) {
        if (!replace)
            return Result::Exists;
        // Only a regular file is replaced, never a folder or a device.
        if (target.isSymLink() || !target.isFile())
            return Result::Taken;
    }
    return OwnFiles::writeFileAtomically(filePath, content) ? Result::Done : Result::NotWritten;
}
