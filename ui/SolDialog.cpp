#include "ui/SolDialog.h"

#include "app/AboutDialog.h"
#include "app/TelemetryDialog.h"
#include "desktop/DesktopSettings.h"
#include "model/OptionChoice.h"
#include "model/PrintQueues.h"
#include "model/PrinterOptionSet.h"
#include "model/QueueUserDefaults.h"
#include "model/QueueWatch.h"
#include "model/SettingsApplier.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "privileged/PasswordPrompt.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfileSaveDialog.h"
#include "tabs/BookletTab.h"
#include "tabs/FinishingTab.h"
#include "tabs/GWLTab.h"
#include "tabs/GeneralTab.h"
#include "tabs/ImagingTab.h"
#include "tabs/JobTab.h"
#include "tabs/PrinterTab.h"
#include "tabs/PublishingTab.h"
#include "tabs/TestPagePanel.h"
#include "tabs/WatermarkTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconCache.h"
#include "ui/KeyboardFocus.h"
#include "ui/SecretFileNotice.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolTabWidget.h"
#include "ui/SpokenName.h"
#include "ui/Tab.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

bool SolDialog::s_settingsValid = false;

SolDialog::SolDialog(QWidget* parent) : QDialog(parent)
{
    // 1-2. The per-user directory follows USER; root must not edit it.
    if (geteuid() == 0) {
        QMessageBox box(QMessageBox::Warning, tr("Optidesk"),
                        tr("Please do not run %1 as root.").arg(tr("Solvane Optidesk")),
                        QMessageBox::Ok);
        box.exec();
        std::exit(0);
    }

    // 3. First run: ask for the usage-data consent before the window appears.
    // Cancel stores nothing, so the question comes back at the next start;
    // a file or folder of someone else holds no answer of this user's.
    if (!TelemetryDialog::hasStoredAnswer()) {
        TelemetryDialog consentDialog;
        consentDialog.exec();
    }

    // A settings or profile file with a secret that only the user can read
    // is told about, once, over this window.
    new SecretFileNotice(this);

    // 5-6. A fixed window on the background picture.
    setFixedSize(800, 735);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QGridLayout(this);
    QPalette background = palette();
    background.setBrush(QPalette::Window, QBrush(QPixmap(QStringLiteral(":/icons/background"))));
    setPalette(background);
    // 12. The window's style sheet before its widgets: each is styled once,
    // as it is made.
    setStyleSheet(QStringLiteral("ComboBoxEx { padding-left: 4px } "));

    // 7. The tabs, in strip order. A new feature tab is one more line here.
    // Only the Printer tab is in the strip while no queue is selected: the
    // others make their widgets when they are first needed (buildTabs()).
    printerTab = addTab(new PrinterTab(this));
    connect(printerTab, &PrinterTab::printerRowChanged, this, &SolDialog::printerChanged);
    generalTab = addTab(new GeneralTab(this, Tab::BuildWhenNeeded));
    bookletTab = addTab(new BookletTab(this, Tab::BuildWhenNeeded));
    finishingTab = addTab(new FinishingTab(this, Tab::BuildWhenNeeded));
    imagingTab = addTab(new ImagingTab(this, Tab::BuildWhenNeeded));
    publishingTab = addTab(new PublishingTab(this, Tab::BuildWhenNeeded));
    jobTab = addTab(new JobTab(this, Tab::BuildWhenNeeded));
    watermarkTab = addTab(new WatermarkTab(this, Tab::BuildWhenNeeded));
    // The print-management tab stays last in the strip.
    gwlTab = addTab(new GWLTab(this, Tab::BuildWhenNeeded));
    connect(gwlTab, &GWLTab::colorchanged, this, &SolDialog::toggleColorMode, Qt::UniqueConnection);
    // The about window and the profile windows are made when first opened.

    // 8. Profile buttons: they come alive with the profile dialogs.
    saveAsButton = new QPushButton(tr("Save As..."), this);
    saveAsButton->setEnabled(false);
    saveAsButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    profilesButton = new QPushButton(tr("Profiles") + QStringLiteral("..."), this);
    profilesButton->setEnabled(false);
    // A test page is printed with the settings as they stand, as Apply
    // would store them.
    printerTab->testPage()->setSettingsSource([this] {
        buildTabs();
        return collectAllSettings(tabs);
    });
    connect(saveAsButton, &QPushButton::clicked, this, [this] { profileSaver()->show(); });
    connect(profilesButton, &QPushButton::clicked, this, [this] {
        ProfileDialog* list = profileList();
        list->fillProfileTable();
        list->show();
    });

    // 9. The strip.
    tabWidget = new SolTabWidget(this);
    tabWidget->setTabPosition(QTabWidget::West);
    tabWidget->setIconSize(QSize(30, 30));
    for (int i = 0; i < tabs.size(); ++i) {
        tabWidget->addTab(tabs.at(i), tabs.at(i)->tabIcon(), tabs.at(i)->tabName());
        applyAvailability(i);
    }

    // 10. OK / Apply / Cancel.
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    // The buttons are reached with the Tab key like every other control;
    // none of them is the default, so Enter in a field never applies (the
    // window's KeyboardFocus keeps it so).
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &SolDialog::accept);
    connect(buttonBox->button(QDialogButtonBox::Apply), &QAbstractButton::clicked, this,
            &SolDialog::slotButtonApply);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &SolDialog::reject);

    // 11. The logo opens the about window.
    logoButton = new QPushButton(QString(), this);
    logoButton->setIcon(IconCache::icon(QStringLiteral(":/icons/logo")));
    logoButton->setStyleSheet(QStringLiteral(
        "QPushButton{ padding-left: -150px; border: 2px solid transparent; "
        "outline: none; } QPushButton:focus{ border: 2px solid palette(highlight); }"));
    logoButton->setIconSize(QSize(170, 32));
    // The icon sits centred in a contents area that the padding widens by
    // 150 px to the left; this width keeps the whole logo inside the button.
    logoButton->setMinimumWidth(330);
    logoButton->setFocusPolicy(Qt::TabFocus);
    // A picture without text: screen readers get a name for it.
    logoButton->setAccessibleName(tr("About Solvane Optidesk"));
    connect(logoButton, &QPushButton::clicked, this, [this] {
        if (!aboutDialog)
            aboutDialog = new AboutDialog(this);
        aboutDialog->exec();
    });

    // 13. Layout.
    layout->addWidget(tabWidget, 1, 1, 1, 8);
    layout->addWidget(saveAsButton, 2, 6, 1, 2, Qt::AlignRight);
    layout->addWidget(profilesButton, 2, 8, 1, 1);
    layout->addItem(new QSpacerItem(1, 50, QSizePolicy::Expanding), 4, 1, 1, 3);
    layout->addWidget(logoButton, 4, 1, 1, 3, Qt::AlignBottom);
    layout->addWidget(buttonBox, 4, 4, 1, 5, Qt::AlignBottom | Qt::AlignRight);

    // 14-15.
    setWindowTitle(tr("Solvane Optidesk"));
    tabWidget->applyTabStripLook();
    buttonBox->button(QDialogButtonBox::Ok)->clearFocus();
    // The Tab key goes round: the strip, the tab's own controls, Save As,
    // Profiles, OK, Cancel, Apply and the logo. The window opens in the
    // queue list, the first of the Printer tab's controls.
    QWidget::setTabOrder(logoButton, tabWidget);
    constraintRepeats = 0;
    // No default button, and the focused control always in sight.
    keyboardFocus = new KeyboardFocus(this);

    // Queues added, removed, paused or printing while the window is open
    // show so at once, without a click.
    watch = new QueueWatch(this);
    connect(watch, &QueueWatch::queuesChanged, this, &SolDialog::queuesChangedOnScheduler);
    // Its thread starts with the event loop, not while the window is made:
    // on a machine with few cores its first look would compete with the
    // queue list for the scheduler.
    QTimer::singleShot(0, watch, [this] { watch->start(); });
}

SolDialog::~SolDialog() = default;

ProfileSaveDialog* SolDialog::profileSaver()
{
    if (!profileSaveDialog) {
        // The profile dialogs save what every tab of `tabs` stores, and only
        // while the last constraint pass found no conflict.
        profileSaveDialog =
            new ProfileSaveDialog([this] { return collectAllSettings(tabs); }, this);
    }
    return profileSaveDialog;
}

ProfileDialog* SolDialog::profileList()
{
    if (!profileDialog) {
        profileDialog = new ProfileDialog([this] { return collectAllSettings(tabs); },
                                          &SolDialog::settingsValid, this);
        connect(profileDialog, &ProfileDialog::profileLoaded, this, &SolDialog::profileChanged);
        connect(profileDialog, &ProfileDialog::profileLoaded, this, &SolDialog::setConstraints);
    }
    return profileDialog;
}

const QList<Tab*>& SolDialog::allTabs() const
{
    buildTabs();
    return tabs;
}

PublishingTab* SolDialog::publishingPage() const
{
    publishingTab->ensureBuilt();
    return publishingTab;
}

GWLTab* SolDialog::gwlPage() const
{
    gwlTab->ensureBuilt();
    return gwlTab;
}

void SolDialog::buildTabs() const
{
    bool built = false;
    for (Tab* tab : tabs) {
        if (!tab->isBuilt()) {
            tab->ensureBuilt();
            built = true;
        }
    }
    // Buttons of the new widgets are no default buttons either.
    if (built && keyboardFocus)
        keyboardFocus->dropDefaultButtons();
}

void SolDialog::setVisible(bool visible)
{
    // Qt 5 may give a widget made inside a window on the screen the
    // accessible interface of a plain widget while it is being constructed,
    // and keep it: no role, no name. While accessibility is active the tabs
    // are therefore all made before the window shows, as they were made
    // with the window; otherwise they are made after the first frame.
    if (visible && !isVisible() && QAccessible::isActive())
        buildTabs();
    QDialog::setVisible(visible);
}

void SolDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The window is on the screen: the tabs that are still to be made are
    // made now, one at a time between the user's events, so that the first
    // choice of a queue finds them ready.
    if (!firstFramePainted) {
        firstFramePainted = true;
        QTimer::singleShot(0, this, &SolDialog::buildNextTab);
    }
}

void SolDialog::buildNextTab()
{
    for (Tab* tab : qAsConst(tabs)) {
        if (!tab->isBuilt()) {
            tab->ensureBuilt();
            keyboardFocus->dropDefaultButtons();
            QTimer::singleShot(0, this, &SolDialog::buildNextTab);
            return;
        }
    }
}

void SolDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would click a default button; there is none, and Enter is
    // never taken to mean OK.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

template <class T> T* SolDialog::addTab(T* tab)
{
    tabs.append(tab);
    connectTab(tab);
    return tab;
}

void SolDialog::connectTab(Tab* tab)
{
    connect(tab, &Tab::constraintPassRequested, this, &SolDialog::passRequestedBy,
            Qt::UniqueConnection);
    connect(tab, &Tab::colorModeToggled, this, &SolDialog::toggleColorMode, Qt::UniqueConnection);
    connect(tab, &Tab::coverSourcesChanged, this, &SolDialog::togglePublishingFronAndBackLabel,
            Qt::UniqueConnection);
}

int SolDialog::appendTab(Tab* tab)
{
    tabs.append(tab);
    connectTab(tab);
    const int index = tabWidget->addTab(tab, tab->tabIcon(), tab->tabName());
    applyAvailability(index);
    return index;
}

// ---------------------------------------------------------------------------
// Strip and buttons

void SolDialog::applyAvailability(int index)
{
    // Without a queue only the Printer tab is available; with one, a tab
    // tells from its bound widgets.
    if (PrinterOptionSet::currentOptionSet())
        tabs.at(index)->ensureBuilt();
    // A disabled entry is drawn with zero size: the tab leaves the strip.
    tabWidget->setTabEnabled(index, tabs.at(index)->isAvailable());
}

void SolDialog::applyAvailabilityOfAllTabs()
{
    for (int i = 0; i < tabs.size(); ++i)
        applyAvailability(i);
    // An entry's size comes from the style sheet's :disabled rule, which the
    // bar only reads when it lays its tabs out again.
    QTabBar* bar = tabWidget->tabBar();
    bar->setIconSize(bar->iconSize());
}

void SolDialog::enableMainButtons(bool enabled)
{
    saveAsButton->setEnabled(enabled);
    profilesButton->setEnabled(enabled);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(enabled);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(enabled);
    printerTab->setTestPageAllowed(enabled);
}

void SolDialog::showMessage(int icon, const QString& title, const QString& text)
{
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), title, text, QMessageBox::Ok, this);
    box.exec();
}

// ---------------------------------------------------------------------------
// Printer and profile changes

void SolDialog::printerChanged(int row, int collumn, int previousRow, int previousColumn)
{
    Q_UNUSED(collumn);
    Q_UNUSED(previousColumn);
    if (row == previousRow)
        return;

    enableMainButtons(false);
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set) {
        printerTab->clearConstraintMarks();
        setWindowTitle(tr("Solvane Optidesk"));
        applyAvailabilityOfAllTabs();
        checkInstalledPrinters();
        return;
    }

    // The queue's options are loaded into every tab's widgets.
    buildTabs();
    for (Tab* tab : qAsConst(tabs))
        tab->retranslateUi();
    setWindowTitle(tr("Solvane Optidesk") + QStringLiteral(" - ") + set->printerName());
    applyAvailabilityOfAllTabs();

    printerSwitch = true;
    profileChanged();
    printerSwitch = false;

    if (!UserSettings::printerSettingsExists(set->printerName()))
        writeTolpoptions();
    // The write may have found the queue gone and unselected it.
    if (!PrinterOptionSet::currentOptionSet())
        return;

    setConstraints();
    // The pass ends with the installed-printers check, which unselects a
    // queue that vanished meanwhile: no buttons without a printer then.
    if (!PrinterOptionSet::currentOptionSet())
        return;
    enableMainButtons(true);
    // The queue's installed options bring widgets of their own.
    keyboardFocus->dropDefaultButtons();
}

void SolDialog::profileChanged()
{
    // Choices forced under another queue or profile are not the user's any
    // more.
    forcedChoices.clear();
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set)
        return;
    buildTabs();
    set->withdrawAllConstraints();
    for (int i = 0; i < tabs.size(); ++i) {
        Tab* tab = tabs.at(i);
        if (tab == printerTab) {
            if (printerSwitch)
                printerTab->refresh();
            else
                printerTab->remarkOptions();
        } else if (tabWidget->isTabEnabled(i)) {
            tab->refresh();
        } else {
            tab->resetUnavailable();
        }
    }
}

void SolDialog::unselectPrinters()
{
    forcedChoices.clear();
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
    printerTab->clearPrinterSelection();
    applyAvailabilityOfAllTabs();
    setWindowTitle(tr("Solvane Optidesk"));
    enableMainButtons(false);
}

// ---------------------------------------------------------------------------
// The constraint pass

void SolDialog::passRequestedBy(QObject* source)
{
    // A widget that changed while a pass runs is seen by that pass's repeat,
    // not by a pass of its own.
    if (passDepth > 0) {
        passAskedAgain = true;
        return;
    }
    QObject* const outer = passSource;
    passSource = source;
    setConstraints();
    passSource = outer;
}

void SolDialog::setConstraints()
{
    if (!PrinterOptionSet::currentOptionSet())
        return;
    buildTabs();

    // Around the outermost pass: which option the user changed, and what the
    // passes then moved on the other tabs.
    const bool outermost = passDepth == 0;
    QString cause;
    QString causeChoice;
    QHash<QString, QString> before;
    ++passesRun;
    if (outermost) {
        // The widget the user changed: told by its tab, or the sender of a
        // direct connection.
        if (tabOfWidget(passSource ? passSource : sender(), &cause))
            before = shownChoices();
        causeChoice = before.value(cause);
    }
    ++passDepth;
    runConstraintPass();
    --passDepth;
    if (!outermost || cause.isEmpty() || !PrinterOptionSet::currentOptionSet())
        return;
    // Undoing a change gives back what it forced; what comes back is no
    // news to tell.
    const QSet<QString> restored = restoreForcedChoices(cause, causeChoice);
    if (!restored.isEmpty()) {
        ++passDepth;
        runConstraintPass();
        --passDepth;
    }
    noteForcedChoices(cause, causeChoice, before, shownChoices(), restored);
}

void SolDialog::runConstraintPass()
{

    for (Tab* tab : qAsConst(tabs))
        tab->constraintShown = false;

    passAskedAgain = false;
    bool changed = false;
    for (Tab* tab : qAsConst(tabs))
        changed = tab->enableOptions() || changed;

    for (int i = 0; i < tabs.size(); ++i) {
        Tab* tab = tabs.at(i);
        if (!tab->isAvailable())
            continue;
        tab->updateCustomConstraints();
        tab->clearConstraintMarks();
        tabWidget->setTabIcon(i, tab->tabIcon());
        tab->markCustomConstraints();
        if (tab->hasConstraint())
            tabWidget->setTabIcon(i, tab->tabConstraintIcon());
    }

    bool valid = true;
    for (Tab* tab : qAsConst(tabs))
        valid = valid && !tab->hasConstraint();
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(valid);
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(valid);
    saveAsButton->setEnabled(valid);
    printerTab->setTestPageAllowed(valid);
    s_settingsValid = valid;

    changed = changed || passAskedAgain;
    passAskedAgain = false;
    if (changed && constraintRepeats <= 9) {
        ++constraintRepeats;
        runConstraintPass();
        checkInstalledPrinters();
        return;
    }
    constraintRepeats = 0;
    checkInstalledPrinters();
    // The last pass has settled the captions: controls are named after them.
    SpokenName::refresh(this);
}

// ---------------------------------------------------------------------------
// Choices that a pass moved on other tabs

Tab* SolDialog::tabOfWidget(QObject* object, QString* keyword) const
{
    auto* widget = qobject_cast<QWidget*>(object);
    for (QWidget* candidate = widget; candidate; candidate = candidate->parentWidget()) {
        for (Tab* tab : tabs) {
            if (tab == printerTab || !tab->isAncestorOf(candidate))
                continue;
            const QString found = tab->keywordOfWidget(candidate);
            if (!found.isEmpty()) {
                *keyword = found;
                return tab;
            }
        }
    }
    return nullptr;
}

QHash<QString, QString> SolDialog::shownChoices() const
{
    QHash<QString, QString> shown;
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set)
        return shown;
    for (const kOption* option : set->allOptions()) {
        for (Tab* tab : tabs) {
            if (tab == printerTab)
                continue;
            if (QWidget* widget = tab->optionWidget(option->keyword())) {
                shown.insert(option->keyword(),
                             Tab::widgetValue(widget, const_cast<kOption*>(option)));
                break;
            }
        }
    }
    return shown;
}

bool SolDialog::showChoice(const QString& keyword, const QString& choiceKeyword)
{
    kOption* option = Tab::currentOption(keyword);
    if (!option || !option->choiceByKeyword(choiceKeyword))
        return false;
    for (Tab* tab : qAsConst(tabs)) {
        QWidget* widget = tab == printerTab ? nullptr : tab->optionWidget(keyword);
        if (!widget)
            continue;
        if (!widget->isEnabled())
            return false;
        const bool wasBlocked = widget->blockSignals(true);
        int value = 0;
        bool shown = true;
        if (auto* button = qobject_cast<SolCheckBoxButton*>(widget)) {
            button->setChecked(choiceKeyword == QLatin1String("True"));
            value = button->isChecked() ? 1 : 0;
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            box->setChecked(choiceKeyword == QLatin1String("True"));
            value = box->isChecked() ? 1 : 0;
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            shown = Tab::selectComboKeyword(combo, choiceKeyword);
            value = combo->currentIndex();
        } else if (auto* group = qobject_cast<SolButtonGroup*>(widget)) {
            shown = group->selectChoiceKeyword(choiceKeyword);
        } else {
            shown = false;
        }
        if (shown) {
            tab->markOptionFromWidget(value, widget);
            if (auto* button = qobject_cast<SolCheckBoxButton*>(widget)) {
                if (tab->checkButtons().contains(button))
                    tab->CheckBoxMarkConstraintsWithSender(button);
            }
            // What the tab does when one of its widgets changes by itself.
            tab->forcedChange(widget);
        }
        widget->blockSignals(wasBlocked);
        return shown;
    }
    return false;
}

QSet<QString> SolDialog::restoreForcedChoices(const QString& cause, const QString& causeChoice)
{
    QList<ForcedChoice> undone;
    for (int i = forcedChoices.size() - 1; i >= 0; --i) {
        const ForcedChoice& forced = forcedChoices.at(i);
        if (forced.cause == cause && forced.causeChoice != causeChoice) {
            undone.prepend(forced);
            forcedChoices.removeAt(i);
        }
    }
    if (undone.isEmpty())
        return {};
    const QHash<QString, QString> shown = shownChoices();
    // Switches first: the inputs that depend on one are free only once it
    // is on again.
    std::stable_sort(undone.begin(), undone.end(),
                     [this](const ForcedChoice& a, const ForcedChoice& b) {
                         const auto isSwitch = [this](const QString& keyword) {
                             for (Tab* tab : tabs) {
                                 QWidget* widget = tab->optionWidget(keyword);
                                 if (qobject_cast<SolCheckBoxButton*>(widget) ||
                                     qobject_cast<QCheckBox*>(widget))
                                     return true;
                             }
                             return false;
                         };
                         return isSwitch(a.keyword) && !isSwitch(b.keyword);
                     });
    QSet<QString> restored;
    for (const ForcedChoice& forced : qAsConst(undone)) {
        kOption* option = Tab::currentOption(forced.keyword);
        OptionChoice* choice = option ? option->choiceByKeyword(forced.before) : nullptr;
        // A choice the user changed since, or that something else forbids
        // now, stays as it is.
        if (!choice || choice->isConstrained() || shown.value(forced.keyword) != forced.after)
            continue;
        if (showChoice(forced.keyword, forced.before))
            restored.insert(forced.keyword);
    }
    return restored;
}

void SolDialog::noteForcedChoices(const QString& cause, const QString& causeChoice,
                                  const QHash<QString, QString>& before,
                                  const QHash<QString, QString>& after,
                                  const QSet<QString>& restored)
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    Tab* causeTab = nullptr;
    for (Tab* tab : qAsConst(tabs)) {
        if (tab != printerTab && tab->optionWidget(cause))
            causeTab = tab;
    }
    QStringList names;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const QString old = before.value(it.key());
        if (it.key() == cause || old.isEmpty() || it.value().isEmpty() || old == it.value() ||
            restored.contains(it.key()))
            continue;
        // A change on the same tab is the tab's own business, in sight.
        Tab* owner = nullptr;
        for (Tab* tab : qAsConst(tabs)) {
            if (tab != printerTab && tab->optionWidget(it.key()))
                owner = tab;
        }
        if (owner == causeTab)
            continue;
        forcedChoices.append({it.key(), old, it.value(), cause, causeChoice});
        const kOption* option = set->option(it.key());
        const QString name =
            option ? option->text() + QStringLiteral(" (") + owner->tabName() + QLatin1Char(')')
                   : it.key();
        if (!names.contains(name))
            names.append(name);
    }
    if (names.isEmpty())
        return;
    names.sort();
    const kOption* causeOption = set->option(cause);
    const OptionChoice* choice = causeOption ? causeOption->choiceByKeyword(causeChoice) : nullptr;
    const QString what = causeOption && choice
                             ? causeOption->text() + QStringLiteral(": ") + Tab::reasonText(choice)
                             : cause;
    // Once, right after the change that did it; changing the cause again
    // sets the former choices back (restoreForcedChoices).
    showMessage(QMessageBox::Information, tr("Settings changed"),
                tr("%1 does not go with: %2. These settings were changed; they are set back "
                   "when you change %3 again, unless something else forbids them.")
                    .arg(what, names.join(QStringLiteral(", ")),
                         causeOption ? causeOption->text() : cause));
}

// ---------------------------------------------------------------------------
// Keeping tabs in step

void SolDialog::toggleColorMode()
{
    // The Basic and Imaging tabs ask when their colour group was clicked;
    // anyone else is the print-management policy.
    buildTabs();
    SolButtonGroup* basicGroup = generalTab ? generalTab->colorModeGroup() : nullptr;
    SolButtonGroup* imagingGroup = imagingTab ? imagingTab->colorModeGroup() : nullptr;
    QObject* source = sender();

    if (basicGroup && source == generalTab) {
        if (imagingGroup) {
            imagingGroup->setButton(basicGroup->checkedIndex());
            imagingTab->clearDialogSettings();
        }
    } else if (imagingGroup && source == imagingTab) {
        if (basicGroup)
            basicGroup->setButton(imagingGroup->checkedIndex());
    } else if (imagingTab) {
        // The print-management policy forces black & white.
        imagingTab->clearDialogSettings(1);
    }
}

void SolDialog::togglePublishingFronAndBackLabel()
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set || !set->option(QStringLiteral("BackCvrM")) || !publishingTab ||
        !publishingTab->coverButton()->isChecked())
        return;

    // Sheets fed from an inserter are not printed onto: that side's caption
    // goes grey while its source is an inserter.
    const auto fromInserter = [](const QString& choiceKeyword) {
        return choiceKeyword == QLatin1String("Inserter1") ||
               choiceKeyword == QLatin1String("Inserter2");
    };
    if (publishingTab->frontCoverSource()->isEnabled())
        publishingTab->frontCoverCaption()->setEnabled(
            !fromInserter(publishingTab->frontCoverSourceKeyword()));
    if (publishingTab->backCoverSource()->isEnabled())
        publishingTab->backCoverCaption()->setEnabled(
            !fromInserter(publishingTab->backCoverSourceKeyword()));
}

// ---------------------------------------------------------------------------
// Apply, OK, Cancel

QHash<QString, QString> SolDialog::collectOptionValues(const QList<Tab*>& tabs)
{
    QHash<QString, QString> values;
    for (Tab* tab : tabs) {
        if (qobject_cast<PrinterTab*>(tab))
            continue;
        tab->ensureBuilt();
        const QHash<QString, QString> collected = tab->collectValues();
        for (auto it = collected.cbegin(); it != collected.cend(); ++it)
            values.insert(it.key(), it.value());
    }
    return values;
}

QMultiHash<QString, QString> SolDialog::collectAllSettings(const QList<Tab*>& tabs)
{
    return withExtraSettings(collectOptionValues(tabs), tabs);
}

QMultiHash<QString, QString> SolDialog::withExtraSettings(const QHash<QString, QString>& values,
                                                          const QList<Tab*>& tabs)
{
    QMultiHash<QString, QString> settings;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.insert(it.key(), it.value());
    for (Tab* tab : tabs) {
        if (qobject_cast<PrinterTab*>(tab))
            continue;
        tab->ensureBuilt();
        // A key's values come out of the hash newest first; they go in
        // oldest first, so the merged settings keep the tab's order.
        const QMultiHash<QString, QString> extra = tab->extraSettings();
        for (const QString& key : extra.uniqueKeys()) {
            const QStringList keyValues = extra.values(key);
            for (auto it = keyValues.crbegin(); it != keyValues.crend(); ++it)
                settings.insert(key, *it);
        }
    }
    return settings;
}

void SolDialog::slotButtonApply()
{
    applyOk = true;
    // The list is read again only when the set of queues changed.
    if (PrintQueues::allQueueNames() != PrintQueues::knownQueueNames())
        printerTab->refreshPrinterList();

    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set) {
        applyOk = false;
        showMessage(QMessageBox::NoIcon, QString(), tr("Select a printer."));
        return;
    }

    if (printerTab->isInstalledOptionsChanged()) {
        const QHash<QString, QString> installed = printerTab->collectValues();
        QString arguments;
        for (auto it = installed.cbegin(); it != installed.cend(); ++it)
            arguments += it.key() + QLatin1Char('=') + it.value() + QLatin1Char(' ');
        if (!arguments.isEmpty()) {
            // The prompt runs the root tool; on success privilegedUpdateDone()
            // writes the rest. Cancel or a refused password leave applyOk false.
            applyOk = false;
            PasswordPrompt prompt(this, set->printerName(), arguments);
            connect(&prompt, &PasswordPrompt::authorized, this, &SolDialog::privilegedUpdateDone);
            prompt.exec();
            return;
        }
    }

    if (writeTolpoptions())
        showApplied();
}

void SolDialog::privilegedUpdateDone()
{
    applyOk = true;
    printerTab->snapshotInstalledOptions();
    if (writeTolpoptions())
        showApplied();
}

void SolDialog::showApplyError()
{
    applyOk = false;
    showMessage(QMessageBox::Critical, tr("Error"),
                tr("Error: Printer does not exist or lpoptions failed."));
    tabWidget->setCurrentIndex(0);
    checkInstalledPrinters();
}

bool SolDialog::writeTolpoptions()
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set)
        return false;
    const QString name = set->printerName();
    if (!PrintQueues::allQueueNames().contains(name)) {
        showApplyError();
        // Apply re-read the list first, so the check above cannot see the
        // queue go: a selection that no longer exists is dropped here.
        if (PrinterOptionSet::currentOptionSet() && !PrintQueues::allQueueNames().contains(name))
            unselectPrinters();
        return false;
    }

    const QMultiHash<QString, QString> settings = collectAllSettings(tabs);
    switch (SettingsApplier::apply(*set, settings)) {
    case SettingsApplier::Result::SettingsNotSaved:
        applyOk = false;
        showMessage(QMessageBox::Critical, tr("Error"),
                    tr("Error: The settings could not be saved."));
        return false;
    case SettingsApplier::Result::DefaultsNotApplied:
        showApplyError();
        return false;
    case SettingsApplier::Result::Applied:
        break;
    }

    DesktopSettings::syncDesktopSettings(SettingsApplier::pageSize(settings));
    return true;
}

void SolDialog::showApplied()
{
    QMessageBox box(QMessageBox::NoIcon, tr("Success"), tr("Settings applied."), QMessageBox::Ok,
                    this);
    // A message box sizes itself from its layout and ignores a minimum size
    // set on it: an item spanning the whole layout holds it at 100 x 100.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(100, 100, QSizePolicy::Minimum, QSizePolicy::Minimum), 0, 0,
                      grid->rowCount(), grid->columnCount());
    }
    box.setMinimumWidth(100);
    box.setMinimumHeight(100);
    box.exec();
}

void SolDialog::queuesChangedOnScheduler()
{
    printerTab->showQueueStates(watch->queues());
    // A message about a vanished queue waits for the next click while
    // another window of the panel (a profile list, a password prompt) is
    // in front.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == this)
        checkInstalledPrinters();
}

bool SolDialog::checkInstalledPrinters()
{
    // Before the watch's first answer the list is as fresh as its own.
    if (!watch->hasSnapshot())
        return false;
    const QSet<QString> names = watch->queueNames();
    const QSet<QString> known = PrintQueues::knownQueueNames();
    if (names == known)
        return false;

    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    const bool vanished =
        !set || (known.contains(set->printerName()) && !names.contains(set->printerName()));
    printerTab->refreshPrinterList();
    if (vanished) {
        unselectPrinters();
        showMessage(QMessageBox::Critical, tr("Error"),
                    tr("It looks like your installed printers have changed.\nReloading list now."));
    }
    return true;
}

void SolDialog::accept()
{
    slotButtonApply();
    if (applyOk)
        QDialog::accept();
}

void SolDialog::reject()
{
    // Only the queue's own settings file has its stale defaults refreshed:
    // the stored-value reader may point at a loaded profile, which Cancel
    // never rewrites.
    const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (set && !UserSettings::printerSettingsPath().isEmpty())
        UserSettings::refreshStoredDefaults(UserSettings::userDirectory() + set->printerName() +
                                            QStringLiteral(".cfg"));
    QDialog::reject();
}
