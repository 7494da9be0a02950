#include "ui/SolDialog.h"

#include "app/AboutDialog.h"
#include "app/TelemetryDialog.h"
#include "desktop/DesktopSettings.h"
#include "model/PrintQueues.h"
#include "model/PrinterOptionSet.h"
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
#include "tabs/WatermarkTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/KeyboardFocus.h"
#include "ui/SecretFileNotice.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolTabWidget.h"
#include "ui/SpokenName.h"
#include "ui/Tab.h"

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

    // 7. The tabs, in strip order. A new feature tab is one more line here.
    printerTab = addTab(new PrinterTab(this));
    generalTab = addTab(new GeneralTab(this));
    bookletTab = addTab(new BookletTab(this));
    finishingTab = addTab(new FinishingTab(this));
    imagingTab = addTab(new ImagingTab(this));
    publishingTab = addTab(new PublishingTab(this));
    jobTab = addTab(new JobTab(this));
    watermarkTab = addTab(new WatermarkTab(this));
    // The print-management tab stays last in the strip.
    gwlTab = addTab(new GWLTab(this));
    connect(gwlTab, &GWLTab::colorchanged, this, &SolDialog::toggleColorMode, Qt::UniqueConnection);
    aboutDialog = new AboutDialog(this);

    // 8. Profile buttons: they come alive with the profile dialogs.
    saveAsButton = new QPushButton(tr("Save As..."), this);
    saveAsButton->setEnabled(false);
    saveAsButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    profilesButton = new QPushButton(tr("Profiles") + QStringLiteral("..."), this);
    profilesButton->setEnabled(false);
    // The profile dialogs save and load what every tab of `tabs` stores.
    profileSaveDialog = new ProfileSaveDialog(tabs, this);
    profileDialog = new ProfileDialog(tabs, this);
    connect(saveAsButton, &QPushButton::clicked, profileSaveDialog, &ProfileSaveDialog::show);
    connect(profilesButton, &QPushButton::clicked, profileDialog, &ProfileDialog::fillProfileTable);
    connect(profilesButton, &QPushButton::clicked, profileDialog, &ProfileDialog::show);
    connect(profileDialog, &ProfileDialog::profileLoaded, this, &SolDialog::profileChanged);
    connect(profileDialog, &ProfileDialog::profileLoaded, this, &SolDialog::setConstraints);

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
    logoButton->setIcon(QIcon(QStringLiteral(":/icons/logo")));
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
    connect(logoButton, &QPushButton::clicked, aboutDialog, &QDialog::exec);

    // 12-13. Style and layout.
    setStyleSheet(QStringLiteral("ComboBoxEx { padding-left: 4px } "));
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
}

SolDialog::~SolDialog() = default;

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
    return tab;
}

int SolDialog::appendTab(Tab* tab)
{
    tabs.append(tab);
    const int index = tabWidget->addTab(tab, tab->tabIcon(), tab->tabName());
    applyAvailability(index);
    return index;
}

// ---------------------------------------------------------------------------
// Strip and buttons

void SolDialog::applyAvailability(int index)
{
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
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set)
        return;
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
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
    printerTab->clearPrinterSelection();
    applyAvailabilityOfAllTabs();
    setWindowTitle(tr("Solvane Optidesk"));
    enableMainButtons(false);
}

// ---------------------------------------------------------------------------
// The constraint pass

void SolDialog::setConstraints()
{
    if (!PrinterOptionSet::currentOptionSet())
        return;

    for (Tab* tab : qAsConst(tabs))
        tab->constraintShown = false;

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
    s_settingsValid = valid;

    if (changed && constraintRepeats <= 9) {
        ++constraintRepeats;
        setConstraints();
        checkInstalledPrinters();
        return;
    }
    constraintRepeats = 0;
    checkInstalledPrinters();
    // The last pass has settled the captions: controls are named after them.
    SpokenName::refresh(this);
}

// ---------------------------------------------------------------------------
// Keeping tabs in step

void SolDialog::toggleColorMode()
{
    SolButtonGroup* basicGroup = generalTab ? generalTab->colorModeGroup() : nullptr;
    SolButtonGroup* imagingGroup = imagingTab ? imagingTab->colorModeGroup() : nullptr;
    QObject* source = sender();

    if (basicGroup && source == basicGroup) {
        if (imagingGroup) {
            imagingGroup->setButton(basicGroup->checkedIndex());
            imagingTab->clearDialogSettings();
        }
    } else if (imagingGroup && source == imagingGroup) {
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

bool SolDialog::checkInstalledPrinters()
{
    const QSet<QString> names = PrintQueues::allQueueNames();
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
