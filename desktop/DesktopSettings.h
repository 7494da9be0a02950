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
    // directory are touched; symbolic links are never followed. Reports
    // nothing.
    static void syncDesktopSettings(const QString& pageSize);

    // gedit's page setup text for a PPD page size; empty for an unknown size.
    static QString pageSetupText(const QString& pageSize);

    // $HOME, else the home directory of the user database; empty when there
    // is none.
    static QString homeDirectory();
};
