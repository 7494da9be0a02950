#pragma once

#include <QString>

// The print settings that desktop applications keep for themselves in the
// user's home directory (gedit, evince, eog, LibreOffice), brought in line
// with the queue defaults after an Apply.
class DesktopSettings
{
public:
    // Deletes the gedit, evince and eog print settings, writes gedit's page
    // setup for `pageSize` (a PPD page size; empty when none was applied) and
    // switches LibreOffice's collate setting off. Only files below the home
    // directory are touched, and only the applications' own: a file name
    // (and for evince and LibreOffice its folder's name) must be the
    // application's exactly. Symbolic links are never followed. Waits at most
    // kTimeLimitMs. Reports nothing.
    static void syncDesktopSettings(const QString& pageSize);
    // The same, waiting at most `limitMs`; false when the work was stopped
    // at the limit (what was done by then stays done).
    static bool syncDesktopSettings(const QString& pageSize, int limitMs);
    static constexpr int kTimeLimitMs = 30000;

    // gedit's page setup text for a PPD page size; empty for an unknown size.
    static QString pageSetupText(const QString& pageSize);

    // $HOME, else the home directory of the user database; empty when there
    // is none.
    static QString homeDirectory();
};
