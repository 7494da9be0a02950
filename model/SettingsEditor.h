#pragma once

#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QString>
#include <QStringList>

class PrinterOptionSet;
class kOption;

// The settings of one queue as Apply writes them, edited without the window:
// loaded from the queue's settings file (or a profile), changed option by
// option, checked against the constraint network of the queue's option set
// and handed to SettingsApplier. An option without a stored value stands at
// its printer default, as a tab loads it; the installed options belong to
// the root tool and are never edited here.
class SettingsEditor
{
public:
    using Entry = QPair<QString, QString>;

    // `set` is not owned and must outlive the editor; it should be the
    // current option set (the stored values are read against its PPD
    // defaults).
    explicit SettingsEditor(PrinterOptionSet* set);

    // Starts from the selected settings file (UserSettings::printerSettingsPath):
    // an option's value as a tab reads it (a PPD default that changed since
    // it was stored wins), every other key with all its values.
    void loadStored();
    // Starts from key/value lines as a profile file stores them, read as the
    // tabs read a loaded profile; an option keeps its first value.
    void loadEntries(const QList<Entry>& entries);

    // The options the settings hold: every option of the set but the
    // installed ones, in keyword order.
    QList<kOption*> editableOptions() const;
    bool isEditable(const kOption* option) const;

    // The value stored for `keyword`, null when there is none.
    QString storedValue(const QString& keyword) const;
    // The keyword of the choice the option stands at: its stored value when
    // that names a choice, else its printer default, else (for the panel's
    // own switches) its off choice; empty when none of these.
    QString currentChoice(const kOption* option) const;

    enum class Change
    {
        Done,
        UnknownOption,   // no such option in the queue's set
        InstalledOption, // an installed option: the root tool's
        UnknownChoice,   // the option has no choice of that keyword
    };
    // Sets the option to the choice named by its keyword.
    Change change(const QString& keyword, const QString& choiceKeyword);

    // The keys that hold something other than an option's value.
    QStringList otherKeys() const;
    QStringList values(const QString& key) const;

    // Everything to write, in the order the lines were read or changed.
    QMultiHash<QString, QString> settings() const;

    struct Conflict
    {
        QString keyword;
        QString choice;
        QString reason; // ConstraintReason::of() of the choice
    };
    // Marks every option's current choice in the set, so that the set's
    // constraint bookkeeping is that of the edited settings, and returns
    // every current choice that the others forbid.
    QList<Conflict> markAndCheck();

    // True for keys whose value is a secret (never shown).
    static bool isSecretKey(const QString& key);

private:
    PrinterOptionSet* m_set;
    QList<Entry> m_entries;
};
