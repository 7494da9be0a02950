#pragma once

#include "ui/SolDialog.h"
#include "ui/Tab.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ModalWatcher;

// The set-up the main window's tests share. A test program derives its test
// object from it (it has no slots of its own, so QtTest runs only the
// program's) and uses it from its initTestCase(), init() and cleanup():
//
//   initTestCase()  QVERIFY(setUpEnvironment());   once: scheduler, folders
//   init()          QVERIFY(freshUserFolder());    consent answered, no defaults
//                   openWindow();                  watcher and main window
//   cleanup()       closeWindow();
//
// The window runs against the private scheduler (SchedulerEnvironment), with
// a per-user folder (SOLVANE_DATA_DIR) and a TMPDIR of its own; the watcher
// records and closes every message the window shows.
class WindowFixture : public QObject
{
public:
    // The message a successful Apply shows.
    static QString appliedText() { return QStringLiteral("Settings applied."); }

    // Empties the per-user folder (SOLVANE_DATA_DIR), answers the consent
    // question (no telemetry) and removes the user's lpoptions defaults.
    static bool freshUserFolder();

    // The queue list's row that shows `queue`, -1 when it is not listed.
    static int rowOf(const SolDialog& dialog, const QString& queue);
    // The user's defaults of `queue` as lpoptions prints them.
    static QString lpoptions(const QString& queue);
    // The same, parsed as CUPS parses option text.
    static QHash<QString, QString> queueDefaults(const QString& queue);
    // The lines of the settings file Apply wrote for `queue`, empty when
    // there is none.
    static QStringList settingsLines(const QString& queue);

protected:
    WindowFixture() = default;

    // Points the process at the private scheduler and at this fixture's data
    // folder and temporary folder. False when any of them is missing.
    bool setUpEnvironment();

    // A new watcher (when there is none) and a new main window, replacing
    // the previous window.
    SolDialog* openWindow();
    // Shows the window and waits until it is the active one.
    bool showWindowActive();
    // Deletes the window and the watcher and forgets the selected queue and
    // its settings file. Returns the texts of every message the watcher saw
    // until the window was gone.
    QStringList closeWindow();
    // A fresh watcher in place of the current one (a watcher handles each
    // window once).
    void renewWatcher();

    // The window's queue list row that shows `queue`, -1 when not listed.
    int rowOf(const QString& queue) const { return rowOf(*m_dialog, queue); }
    // Selects `queue` in the queue list: it must be listed and its option set
    // built. The messages seen so far are forgotten.
    void select(const QString& queue);
    // Apply, through the window's own slot, as the button does. True when
    // the only message shown is appliedText(); the messages stay in the
    // watcher.
    bool apply();
    // The same through a click on the Apply button, which does nothing while
    // the button is disabled.
    bool clickApply();

    // The first widget of the window named `objectName`.
    template <class T> T* widget(const QString& objectName) const;
    // The window's tab of class T, null when it has none.
    template <class T> T* tab() const;

    QTemporaryDir m_data;
    QTemporaryDir m_tmp;
    ModalWatcher* m_watcher = nullptr;
    SolDialog* m_dialog = nullptr;
};

template <class T> T* WindowFixture::widget(const QString& objectName) const
{
    for (T* candidate : m_dialog->findChildren<T*>()) {
        if (candidate->objectName() == objectName)
            return candidate;
    }
    return nullptr;
}

template <class T> T* WindowFixture::tab() const
{
    for (Tab* candidate : m_dialog->allTabs()) {
        if (auto* found = qobject_cast<T*>(candidate))
            return found;
    }
    return nullptr;
}
