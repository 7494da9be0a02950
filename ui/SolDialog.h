#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QSet>
#include <QString>

class AboutDialog;
class BookletTab;
class FinishingTab;
class GWLTab;
class GeneralTab;
class KeyboardFocus;
class ImagingTab;
class JobTab;
class PrinterTab;
class ProfileDialog;
class ProfileSaveDialog;
class PublishingTab;
class QDialogButtonBox;
class QPushButton;
class QueueWatch;
class SolTabWidget;
class Tab;
class WatermarkTab;

// The panel's main window: the vertical strip of feature tabs, the profile
// buttons, the logo and OK / Apply / Cancel. It creates every tab once, keeps
// the strip in step with the selected queue, runs the constraint pass after
// every change of an option widget, and applies the settings.
//
// The tabs live in `tabs` in strip order; each one joins the window with one
// line in the constructor (see addTab(), which connects the tab's signals to
// the window's slots) and is also held by its type, which is how the colour
// and cover-caption slots reach the tabs they keep in step.
class SolDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SolDialog(QWidget* parent = nullptr);
    ~SolDialog() override;

    // With an assistive technology listening, every tab makes its widgets
    // before the window first shows (see the definition).
    void setVisible(bool visible) override;

    // True when the last constraint pass found no tab in conflict; OK, Apply
    // and Save As follow it. Program-wide: the profile list reads it too.
    static bool settingsValid() { return s_settingsValid; }

    // The values of all tabs but the Printer tab: a later tab replaces an
    // earlier tab's value of the same keyword; the tabs' further settings are
    // added as extra values of their keys.
    static QMultiHash<QString, QString> collectAllSettings(const QList<Tab*>& tabs);
    // The option values of all tabs but the Printer tab, later tabs winning.
    static QHash<QString, QString> collectOptionValues(const QList<Tab*>& tabs);
    // `values` plus the tabs' further settings as extra values of their keys.
    static QMultiHash<QString, QString> withExtraSettings(const QHash<QString, QString>& values,
                                                          const QList<Tab*>& tabs);
    // True when the set of CUPS queues changed since the last listing; a
    // vanished selected queue is unselected with a message. Answered from
    // the queue watch's picture, never by a request to the scheduler: it
    // runs after every click.
    bool checkInstalledPrinters();
    // The watch that keeps the queue list and the queues' states current.
    QueueWatch* queueWatch() const { return watch; }
    // "Settings applied."
    void showApplied();

    // Puts one more tab at the end of the strip (with the dialog as its
    // parent); returns its strip index.
    int appendTab(Tab* tab);

    // The tabs in strip order, with their widgets made (a tab makes them
    // when first needed).
    const QList<Tab*>& allTabs() const;
    PrinterTab* printerPage() const { return printerTab; }
    PublishingTab* publishingPage() const;
    GWLTab* gwlPage() const;
    SolTabWidget* tabStrip() const { return tabWidget; }
    QDialogButtonBox* buttons() const { return buttonBox; }
    QPushButton* saveAs() const { return saveAsButton; }
    QPushButton* profiles() const { return profilesButton; }
    // The profile windows, made when first asked for.
    ProfileSaveDialog* profileSaver();
    ProfileDialog* profileList();
    bool lastApplySucceeded() const { return applyOk; }
    int repeatedPasses() const { return constraintRepeats; }
    // Constraint passes run for a change so far (a pass's own repeats, while
    // it still moves something, belong to it and are not counted).
    quint64 constraintPasses() const { return passesRun; }

public slots:
    // Stores the merged settings in the queue's settings file and as the
    // queue's user defaults; true when everything took, else the error
    // message was shown.
    bool writeTolpoptions();
    void setConstraints();
    void toggleColorMode();
    void togglePublishingFronAndBackLabel();

protected:
    // Enter and Return press no button of the window (see KeyboardFocus);
    // whatever a field does with them it has done before they get here.
    void keyPressEvent(QKeyEvent* event) override;
    // After the first frame the tabs still to be made are made, one per
    // turn of the event loop (buildNextTab()).
    void paintEvent(QPaintEvent* event) override;

private slots:
    void accept() override;
    void unselectPrinters();
    void slotButtonApply();
    void printerChanged(int row, int collumn, int, int);
    void profileChanged();
    void reject() override;
    // The root tool updated the queue's PPD: write the rest as a normal Apply.
    void privilegedUpdateDone();
    // The watch saw queues added, removed or changing state.
    void queuesChangedOnScheduler();
    // A tab asks for a pass after the user changed `source`.
    void passRequestedBy(QObject* source);
    // Makes the widgets of the first tab that has not made them yet, and
    // comes again for the next one.
    void buildNextTab();

private:
    template <class T> T* addTab(T* tab);
    // The tab's requests (constraint pass, colour mode, cover captions)
    // reach this window's slots.
    void connectTab(Tab* tab);
    // Makes the widgets of every tab that has not made them yet: before a
    // queue's options reach the tabs, and for whoever asks for the tabs.
    void buildTabs() const;
    // What every bound widget of every tab shows: keyword -> choice keyword.
    QHash<QString, QString> shownChoices() const;
    // The tab and keyword a widget is bound to (null and empty when none).
    Tab* tabOfWidget(QObject* widget, QString* keyword) const;
    // Shows and marks the choice `choiceKeyword` on the widget bound to
    // `keyword`, as the tab does for a forced change; false when it cannot.
    bool showChoice(const QString& keyword, const QString& choiceKeyword);
    // After the user's change of `cause` (to `causeChoice`): tells once which
    // options of other tabs the passes moved, and remembers their choices.
    void noteForcedChoices(const QString& cause, const QString& causeChoice,
                           const QHash<QString, QString>& before,
                           const QHash<QString, QString>& after, const QSet<QString>& restored);
    // The user's change of `cause` undid the change that moved other options:
    // those the user left alone take their former choices again, where
    // nothing else forbids them. Returns the keywords set back.
    QSet<QString> restoreForcedChoices(const QString& cause, const QString& causeChoice);
    // One constraint pass over all tabs, repeated while widgets moved.
    void runConstraintPass();
    void applyAvailability(int index);
    void applyAvailabilityOfAllTabs();
    void enableMainButtons(bool enabled);
    void showApplyError();
    void showMessage(int icon, const QString& title, const QString& text);

    static bool s_settingsValid;

    QList<Tab*> tabs;
    PrinterTab* printerTab = nullptr;
    GeneralTab* generalTab = nullptr;
    BookletTab* bookletTab = nullptr;
    FinishingTab* finishingTab = nullptr;
    ImagingTab* imagingTab = nullptr;
    PublishingTab* publishingTab = nullptr;
    JobTab* jobTab = nullptr;
    WatermarkTab* watermarkTab = nullptr;
    GWLTab* gwlTab = nullptr;

    SolTabWidget* tabWidget = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QPushButton* saveAsButton = nullptr;
    QPushButton* profilesButton = nullptr;
    QPushButton* logoButton = nullptr;
    AboutDialog* aboutDialog = nullptr;
    KeyboardFocus* keyboardFocus = nullptr;
    QueueWatch* watch = nullptr;
    ProfileSaveDialog* profileSaveDialog = nullptr;
    ProfileDialog* profileDialog = nullptr;

    int constraintRepeats = 0;
    // The widget whose change asked for the running pass, while its tab's
    // request is served.
    QObject* passSource = nullptr;
    // Passes in progress: the user's change is looked at around the outermost.
    int passDepth = 0;
    quint64 passesRun = 0;
    // A tab asked for a pass while one ran: that pass repeats.
    bool passAskedAgain = false;
    // A choice a pass moved after the user changed another tab's option.
    struct ForcedChoice
    {
        QString keyword;
        QString before;
        QString after;
        QString cause;
        QString causeChoice;
    };
    QList<ForcedChoice> forcedChoices;
    bool applyOk = true;
    bool printerSwitch = false;
    bool firstFramePainted = false;
};
