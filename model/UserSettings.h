#pragma once

#include <QByteArray>
#include <QString>

// The per-user directory and the files the panel keeps in it.
class UserSettings
{
public:
    // "/usr/share/solvane/<USER>/"; SOLVANE_DATA_DIR replaces "/usr/share/solvane".
    static QString userDirectory();
    // The global settings file that holds the usage-data consent.
    static QString globalSettingsPath();
    // Replaces the file's content in one step: a failure or a crash leaves
    // either the old or the new content, never a mix.
    static bool writeFileAtomically(const QString& path, const QByteArray& content);
};
