/*
 * Holds the settings being edited as an ordered list of (key, value) entries, loaded from the
 * stored user settings or from a given list. change() edits option lines in place, settings()
 * hands all entries out as a multi-hash, and markAndCheck() pushes the current choices into the
 * option set and reports the ones that are constrained. A null option set is tolerated: then no
 * option is editable, no choice is marked, and every key counts as another key.
 */
#include "model/SettingsEditor.h"

#include "model/ChoiceMeaning.h"
#include "model/ConstraintReason.h"
#include "model/OptionChoice.h"
#include "model/OwnFiles.h"
#include "model/PrinterOptionSet.h"
#include "model/SettingsLines.h"
#include "model/UserSettings.h"
#include "model/kOption.h"

#include <algorithm>

SettingsEditor::SettingsEditor(PrinterOptionSet* set) : m_set(set) {}

void SettingsEditor::loadStored()
{
    m_entries.clear();
    const QHash<QString, QString> defaults =
        m_set ? m_set->ppdDefaults() : QHash<QString, QString>();
    for (const QString& key : UserSettings::storedKeys()) {
        if (key.isEmpty())
            continue;
        // Keys that have a PPD default get a single line holding the stored value; every other key
        // keeps all of its stored values, in order.
        if (defaults.contains(key)) {
            // The value with its stored PPD default: one line per option.
            const QString value = UserSettings::storedValue(key);
            if (!value.isEmpty())
                m_entries.append({key, value});
            continue;
        }
        for (const QString& value : UserSettings::storedValues(key))
            m_entries.append({key, value});
    }
}

void SettingsEditor::loadEntries(const QList<Entry>& entries)
{
    m_entries.clear();
    const QHash<QString, QString> defaults =
        m_set ? m_set->ppdDefaults() : QHash<QString, QString>();
    for (const Entry& entry : entries) {
        if (entry.first.isEmpty())
            continue;
        // An option key already taken keeps its first line, and later lines of that key are
        // skipped. Keys that are not options keep every line.
        if (m_set && m_set->option(entry.first) && !storedValue(entry.first).isNull())
            continue;
        // Read as the tabs read a loaded profile: an option's choice before
        // any ";", other values with their backslashes undoubled.
        if (defaults.contains(entry.first)) {
            // Example: "A4;Letter" gives "A4". An empty choice adds no line.
            const QString choice = entry.second.section(QLatin1Char(';'), 0, 0);
            if (!choice.isEmpty())
                m_entries.append({entry.first, choice});
            continue;
        }
        m_entries.append({entry.first, SettingsLines::storedForm(entry.first, entry.second)});
    }
}

bool SettingsEditor::isEditable(const kOption* option) const
{
    // The const_cast only fits the argument type of contains(). Installed options are never
    // editable.
    return option && m_set && !m_set->installedOptions().contains(const_cast<kOption*>(option));
}

QList<kOption*> SettingsEditor::editableOptions() const
{
    QList<kOption*> options;
    if (!m_set)
        return options;
    const QList<kOption*> installed = m_set->installedOptions();
    for (kOption* option : m_set->allOptions()) {
        if (!installed.contains(option))
            options.append(option);
    }
    // Sorted by keyword so the order does not depend on the option set's.
    std::sort(options.begin(), options.end(),
              [](const kOption* a, const kOption* b) { return a->keyword() < b->keyword(); });
    return options;
}

QString SettingsEditor::storedValue(const QString& keyword) const
{
    for (const Entry& entry : m_entries) {
        if (entry.first == keyword)
            return entry.second.isNull() ? QStringLiteral("") : entry.second;
    }
    return QString();
}

QString SettingsEditor::currentChoice(const kOption* option) const
{
    if (!option)
        return QString();
    const QString stored = storedValue(option->keyword());
    // The stored value counts only if it names a choice of the option; otherwise the option's
    // default choice is used.
    if (!stored.isNull() && option->choiceByKeyword(stored))
        return stored;
    if (option->defaultChoice())
        return option->defaultChoice()->keyword();
    // A switch of the panel's own has no default: its check button stands
    // unchecked, at its off choice.
    const OptionChoice* off = option->isFromPpd() ? nullptr : ChoiceMeaning::offChoice(option);
    return off ? off->keyword() : QString();
}

SettingsEditor::Change SettingsEditor::change(const QString& keyword, const QString& choiceKeyword)
{
    kOption* option = m_set ? m_set->option(keyword) : nullptr;
    if (!option)
        return Change::UnknownOption;
    if (!isEditable(option))
        return Change::InstalledOption;
    if (!option->choiceByKeyword(choiceKeyword))
        return Change::UnknownChoice;
    // The option's line keeps its place; further lines of the key go.
    bool placed = false;
    // Example: entries (Duplex,None), (X,1), (Duplex,Long) changed to Duplex=Short give
    // (Duplex,Short), (X,1).
    for (int i = 0; i < m_entries.size();) {
        if (m_entries.at(i).first != keyword) {
            ++i;
        } else if (!placed) {
            m_entries[i].second = choiceKeyword;
            placed = true;
            ++i;
        } else {
            m_entries.removeAt(i);
        }
    }
    if (!placed)
        m_entries.append({keyword, choiceKeyword});
    return Change::Done;
}

QStringList SettingsEditor::otherKeys() const
{
    QStringList keys;
    for (const Entry& entry : m_entries) {
        // Keys that name no option of the set, in first-seen order and without duplicates.
        if ((!m_set || !m_set->option(entry.first)) && !keys.contains(entry.first))
            keys.append(entry.first);
    }
    return keys;
}

QStringList SettingsEditor::values(const QString& key) const
{
    QStringList found;
    for (const Entry& entry : m_entries) {
        if (entry.first == key)
            found.append(entry.second);
    }
    return found;
}

QMultiHash<QString, QString> SettingsEditor::settings() const
{
    QMultiHash<QString, QString> result;
    // QMultiHash::value() returns the value inserted last, so latestValues() picks the key's last
    // entry.
    for (const Entry& entry : m_entries)
        result.insert(entry.first, entry.second);
    return result;
}

QList<SettingsEditor::Conflict> SettingsEditor::markAndCheck()
{
    QList<Conflict> conflicts;
    if (!m_set)
        return conflicts;
    const QList<kOption*> options = m_set->allOptions();
    for (kOption* option : options) {
        // The first pass marks each option's current choice; constraints applied along the way can
        // see only the choices marked so far.
        if (OptionChoice* choice = option->choiceByKeyword(currentChoice(option)))
            option->markChoice(choice);
    }
    // Every choice is marked now: applied once more, each three-way group
    // sees all its conditions.
    m_set->withdrawAllConstraints();
    for (kOption* option : options) {
        if (option->markedChoice())
            option->markChoice(option->markedChoice());
    }
    for (kOption* option : editableOptions()) {
        const OptionChoice* marked = option->markedChoice();
        // A choice is reported only if it is still the current choice after marking and is
        // constrained.
        if (marked && marked->keyword() == currentChoice(option) && marked->isConstrained())
            conflicts.append({option->keyword(), marked->keyword(), ConstraintReason::of(marked)});
    }
    return conflicts;
}

bool SettingsEditor::isSecretKey(const QString& key)
{
    // Delegates to OwnFiles, so the editor and the file code agree on which keys hold secrets.
    return OwnFiles::isSecretKey(key);
}
