#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>

// The rules for every file the panel reads or writes as its own: where the
// per-user folder is and when it can be trusted, how a file of the user's own
// is read without blocking or following a planted link, how a file is
// replaced in one step, and who may read a file that holds a secret.
// The settings store, the profile files and the other stores build on these.
class OwnFiles
{
public:
    // The folder that holds the panel's data: "/usr/share/solvane", or
    // SOLVANE_DATA_DIR; without a final slash.
    static QString dataDirectory();
    // The per-user folder: dataDirectory() + "/<USER>/".
    static QString userDirectory();
    // Creates every missing folder along userDirectory(), each with mode
    // 0775, as "mkdir -p" does; failures are silent.
    static void ensureUserDirectory();

    // False for a path inside the per-user directory when that directory is a
    // symbolic link or belongs to someone else; true for any other path.
    static bool isTrustedLocation(const QString& path);
    // True when `path` cannot be a file of the user's own: it lies in a
    // per-user folder that is not the user's own, or it exists and is not a
    // regular file belonging to the user.
    static bool isForeign(const QString& path);

    // The largest file the panel reads as its own settings (1 MiB); a
    // settings file of a few hundred lines is a few kilobytes.
    static constexpr qint64 maxFileSize = 1024 * 1024;

    // What tells one version of a file from the next without reading it.
    struct Identity
    {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        timespec modified{};
        timespec changed{};

        explicit Identity(const struct stat& info = {});
        bool operator==(const Identity& other) const;
        bool operator!=(const Identity& other) const { return !(*this == other); }
    };
    // The identity of what `path` names now (links followed); false when
    // there is nothing.
    static bool identityOf(const QString& path, Identity* identity);

    // The whole content of a regular file of the user's own in a trusted
    // location, of at most maxFileSize bytes. False, without blocking or
    // reading further, for anything else: a missing file, a FIFO, a device,
    // a directory, a larger file, or a file or folder of someone else. In
    // the per-user folder a symbolic link is not followed. `identity`, when
    // given, receives what the file looked like when it was read.
    static bool readOwnFile(const QString& path, QByteArray* content, Identity* identity = nullptr);

    // Whether a settings or profile text holds an encrypted secret: an
    // access code, a box password or a login name or password.
    static bool holdsSecret(const QByteArray& content);
    // The keys whose values are such secrets.
    static bool isSecretKey(const QString& key);
    // Replaces the file's content in one step: a failure or a crash leaves
    // either the old or the new content, never a mix. Refuses untrusted
    // locations (see isTrustedLocation).
    // The mode follows the new content (see SecretFileMode): a content that
    // holds an encrypted secret (see holdsSecret) is readable by the user and
    // the print system's filter user only, any other the ordinary way.
    static bool writeFileAtomically(const QString& path, const QByteArray& content);
    // Counts the writes writeFileAtomically() started in trusted locations:
    // whoever keeps what it read from an own file knows it may be stale
    // once the count moved on.
    static quint64 writeCount();

    // A file that only root or the user could have put in place, opened for
    // reading: the folder and the file belong to root or the user and no one
    // else may write them, the file is a regular file (no link, FIFO or
    // device) of at most `maxSize` bytes, and nothing waits while it is
    // opened. The descriptor (blocking, close-on-exec) is the caller's to
    // close; -1 when the file was refused or could not be opened.
    static int openInstalledFile(const QString& path, qint64 maxSize);
};
