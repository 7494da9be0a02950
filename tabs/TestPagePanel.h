#pragma once

#include "model/TestPageJob.h"

#include <QMultiHash>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QPushButton;

// The Printer tab's "Print Test Page" button with the line under it that
// tells how the last test page fared. A test page is sent to the selected
// queue with the settings as they stand in the window, applied or not, as
// the job options Apply would give lpoptions; no default of the queue or
// the user changes. The button (and its action, which the queue list's
// context menu shows) is disabled, with the reason as its tool tip and
// accessible description, while no queue is selected, while the window
// shows a conflict (the rule of OK and Apply) and while a page is being sent.
class TestPagePanel : public QWidget
{
    Q_OBJECT

public:
    // The window's merged settings, as Apply collects them.
    using SettingsSource = std::function<QMultiHash<QString, QString>()>;

    explicit TestPagePanel(QWidget* parent);

    void setSettingsSource(SettingsSource source) { settingsSource = std::move(source); }
    // Whether the window's settings may be used now: false while a conflict
    // is shown, as for OK and Apply.
    void setSettingsAllowed(bool allowed);
    // Brings the button and its action in line with the selected queue.
    void updateAvailability();
    void retranslateUi();

    QPushButton* button() const { return printButton; }
    // The same command for menus.
    QAction* action() const { return printAction; }
    QLabel* statusLabel() const { return status; }
    TestPageJob* job() const { return testPageJob; }
    // Why the button is disabled now; empty while it is enabled.
    QString disabledReason() const;

public slots:
    // Draws the page and starts sending it; the answer comes later.
    void printTestPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void sendFinished(const TestPageJob::Result& result);
    void jobProgressed(const TestPageJob::Progress& progress);

private:
    enum class Phase
    {
        Idle,
        Sending,
        Sent,
        Failed
    };

    // The status line from the members below, in the current language.
    QString statusText() const;
    QString stateText() const;
    void showStatus();
    void fitStatusHeight();

    QPushButton* printButton = nullptr;
    QAction* printAction = nullptr;
    QLabel* status = nullptr;
    TestPageJob* testPageJob = nullptr;
    SettingsSource settingsSource;

    bool settingsAllowed = false;
    Phase phase = Phase::Idle;
    int request = 0;
    QString queueName;
    TestPageJob::Result result;
    TestPageJob::Progress progress;
};
