#pragma once

#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QString>

class PrinterOptionSet;

// The write path of Apply, shared by the window and the command line: the
// merged settings go into the queue's settings file, the PPD options among
// them become the user's default options of the queue (lpoptions), and the
// defaults are read back to see that they took. The desktop applications'
// page size is the caller's to bring in line once this succeeded (see
// DesktopSettings), with pageSize().
class SettingsApplier
{
public:
    enum class Result
    {
        Applied,
        SettingsNotSaved,   // the settings file could not be written
        DefaultsNotApplied, // lpoptions failed, or its defaults did not take
    };

    // Writes `settings` for the queue of `set` (its printer name). The
    // settings file is written first, with the PPD defaults of the current
    // option set after ";" (see UserSettings::writePrinterSettings).
    static Result apply(const PrinterOptionSet& set, const QMultiHash<QString, QString>& settings);

    // What Apply gives lpoptions of the merged settings, as (keyword, choice)
    // pairs: every option of the queue's PPD that has a value, by keyword.
    // A test page is sent with exactly these as its job options.
    static QList<QPair<QString, QString>>
    ppdOptionValues(const PrinterOptionSet& set, const QMultiHash<QString, QString>& settings);

    // Every key's latest value: what lpoptions gets of the merged settings.
    static QHash<QString, QString> latestValues(const QMultiHash<QString, QString>& settings);
    // The page size the desktop applications take from the settings.
    static QString pageSize(const QMultiHash<QString, QString>& settings);
};
