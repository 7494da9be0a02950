#pragma once

#include "model/ProfileFile.h"

#include <QByteArray>
#include <QString>

// Copies profiles out of the per-user folder and in, so that one profile can
// be handed to many users. A file handed in is read as text from anyone
// (an administrator's file belongs to root), but only a regular file of at
// most OwnFiles::maxFileSize bytes, and only a profile file of one of the
// maker's models; it is written back in the panel's own form.
class ProfileTransfer
{
public:
    enum class Result
    {
        Done,
        BadName,       // the name may not name a profile (see ProfileFile::isAcceptableName)
        NoSuchProfile, // no profile of that name in the per-user folder
        Unreadable,    // the file cannot be read, or is no regular file
        TooLarge,      // larger than OwnFiles::maxFileSize
        NotAProfile,   // no "[Profile]" line or no model line of the maker's
        Exists,        // the target exists and replacing was not asked for
        Taken,         // the name is taken by something that is no profile
        TooMany,       // ProfileFile::maxProfiles profiles exist already
        NotWritten,    // the write failed (nothing was changed)
    };

    // The name a file is imported under: its file name without a final ".cfg".
    static QString importName(const QString& filePath);

    // Reads a file to import: a regular file (no FIFO, device or folder;
    // links are followed) of at most OwnFiles::maxFileSize bytes, read
    // without blocking and without reading further than the limit.
    static Result readFile(const QString& path, QByteArray* content);
    // Checks the text of a file to import: "[Profile]" and a model line of
    // the maker's models without control characters; `contents` receives
    // what it holds. Any text reads
    // without harm.
    static Result check(const QByteArray& content, ProfileFile::Contents* contents);
    // The text written for imported contents: the panel's own header, then
    // the entries in their order, each as it was stored; entries with a
    // control character are left out.
    static QByteArray importedText(const ProfileFile::Contents& contents);

    // Imports `filePath` as the profile importName(filePath); an existing
    // profile of that name is replaced only when `replace` is set, and a file
    // of the folder that is no profile never.
    static Result importProfile(const QString& filePath, bool replace, QString* name);
    // Copies the profile `name` to `filePath`, which is replaced only when
    // `replace` is set. The copy's mode follows its content (a secret keeps
    // it closed to others).
    static Result exportProfile(const QString& name, const QString& filePath, bool replace);
};
