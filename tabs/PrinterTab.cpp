#include "tabs/PrinterTab.h"

#include "model/FeatureModelBuilder.h"
#include "model/OptionChoice.h"
#include "model/PrintQueues.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/TestPagePanel.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconCache.h"
#include "ui/SolQueueTable.h"
#include "ui/SpokenName.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kEmptyColumnWidth = 186;
// The untranslated status word of a row, for new texts in another language.
constexpr int kStatusWordRole = Qt::UserRole + 1;

// Queue names, device URIs and lpstat output are shown exactly as they are.
QTableWidgetItem* plainItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

bool isTrueFalseOption(kOption* option)
{
    return option->hasChoice(QStringLiteral("False")) && option->hasChoice(QStringLiteral("True"));
}
} // namespace

PrinterTab::PrinterTab(QWidget* parent) : Tab(parent)
{
    createWidgets();
    connectOptionWidgets();
}

void PrinterTab::setTabName()
{
    name = tr("Printer");
    name = tabName();
}

QIcon PrinterTab::tabIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-printer"));
}

QIcon PrinterTab::tabConstraintIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-printer-constraint"));
}

void PrinterTab::createWidgets()
{
    setContentsMargins(3, 3, 3, 3);
    name = tr("Printer");

    auto* box = new QVBoxLayout(this);

    printerTable = new SolQueueTable(0, 3, this);
    // The object name is the look-up key; screen readers hear the list's title.
    printerTable->setObjectName(QStringLiteral("tblPrinters"));
    printerTable->setAccessibleName(tr("Printers"));
    printerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    printerTable->setSelectionMode(QAbstractItemView::SingleSelection);
    printerTable->verticalHeader()->setVisible(false);
    printerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    printerTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Printers")));
    printerTable->horizontalHeader()->setStretchLastSection(true);
    // Headers in one weight: Qt would set them in bold while a row is
    // selected, and the weight would change as the list is read again.
    printerTable->horizontalHeader()->setHighlightSections(false);
    printerTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    printerTable->setTabKeyNavigation(false);
    // The Tab key reaches the list; the arrow keys then pick a queue. Focus
    // that arrives without a click must not pick one by itself (see
    // eventFilter).
    printerTable->setFocusPolicy(Qt::StrongFocus);
    // A list without a current row shows no cursor: its frame shows the focus.
    printerTable->setStyleSheet(QStringLiteral(
        "QTableWidget{ border: 1px solid palette(mid); padding: 1px; }"
        " QTableWidget:focus{ border: 2px solid palette(highlight); padding: 0px; }"));
    printerTable->installEventFilter(this);
    printerTable->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Destination")));
    printerTable->setHorizontalHeaderItem(2, new QTableWidgetItem(tr("Status")));
    fillPrinterRows();
    box->addWidget(printerTable);
    if (printerTable->rowCount() == 0) {
        for (int column = 0; column < 3; ++column)
            printerTable->setColumnWidth(column, kEmptyColumnWidth);
    } else {
        printerTable->fitToContents();
    }

    // Below the list: a test page with the window's settings, also from the
    // queue row's context menu (right click, the Menu key or Shift+F10).
    testPagePanel = new TestPagePanel(this);
    box->addWidget(testPagePanel);
    QWidget::setTabOrder(printerTable, testPagePanel->button());
    printerTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(printerTable, &QWidget::customContextMenuRequested, this, &PrinterTab::showQueueMenu);

    installedOptionsLabel = new QLabel(tr("Installed options"), this);
    installedOptionsLabel->setEnabled(false);
    rootWarningLabel =
        new QLabel(tr("Root access is required to make changes to installable options"), this);
    rootWarningLabel->setObjectName(QStringLiteral("lblRootWarning"));
    // The frame keeps the text's place but is not to be seen: the tab shows
    // the window's background picture, which no single colour matches.
    rootWarningLabel->setStyleSheet(
        QStringLiteral("QLabel{color: red; font-family: Sans; font-size: 10px; border-width: 1px; "
                       "border-color: transparent; border-style: solid}"));
    rootWarningLabel->hide();

    auto* captionGrid = new QGridLayout;
    captionGrid->addWidget(installedOptionsLabel, 0, 0, 1, 3, Qt::AlignLeft);
    captionGrid->addWidget(rootWarningLabel, 0, 3, 1, 8, Qt::AlignLeft);
    box->addLayout(captionGrid);

    installedOptionsArea = new QScrollArea(this);
    installedOptionsArea->setWidgetResizable(true);
    // The Tab key goes straight to the options inside, and the area scrolls
    // to follow it.
    installedOptionsArea->setFocusPolicy(Qt::NoFocus);
    auto* holder = new QWidget;
    installedOptionsGrid = new QGridLayout(holder);
    installedOptionsGrid->setColumnStretch(2, 1);
    installedOptionsGrid->setRowStretch(999, 1);
    installedOptionsGrid->setSizeConstraint(QLayout::SetFixedSize);
    installedOptionsArea->setWidget(holder);
    box->addWidget(installedOptionsArea);
    SpokenName::link(installedOptionsLabel, installedOptionsArea);

    connect(printerTable, SIGNAL(currentCellChanged(int, int, int, int)), this,
            SLOT(changePrinter(int, int, int, int)));
    // A screen reader selects a row without making it current; the queue is
    // picked all the same. Clicks and keys make the row current first, so
    // for them this changes nothing.
    connect(printerTable, &QTableWidget::itemSelectionChanged, this, [this]() {
        const QList<QTableWidgetSelectionRange> ranges = printerTable->selectedRanges();
        if (ranges.size() == 1 && ranges.first().rowCount() == 1 &&
            ranges.first().topRow() != printerTable->currentRow())
            printerTable->setCurrentCell(ranges.first().topRow(), 0);
    });
    connect(printerTable, &QTableWidget::currentCellChanged, this, &PrinterTab::printerRowChanged);
}

bool PrinterTab::eventFilter(QObject* watched, QEvent* event)
{
    // A list without a current row would make its first row current when the
    // focus arrives (the Tab key, the window becoming active), and so pick
    // that queue unseen. Setting "no current row" explicitly keeps it that
    // way until the user presses an arrow key or clicks.
    if (watched == printerTable && event->type() == QEvent::FocusIn &&
        !printerTable->currentIndex().isValid())
        printerTable->setCurrentIndex(QModelIndex());
    // The keys that open a context menu open the current row's.
    if (watched == printerTable && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Menu ||
            (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            const QModelIndex current = printerTable->currentIndex();
            if (current.isValid())
                showQueueMenu(printerTable->visualRect(current).center());
            return true;
        }
    }
    return Tab::eventFilter(watched, event);
}

void PrinterTab::showQueueMenu(const QPoint& position)
{
    if (!printerTable->indexAt(position).isValid())
        return;
    if (!rowMenu) {
        rowMenu = new QMenu(this);
        rowMenu->setObjectName(QStringLiteral("mnuQueue"));
        // A disabled entry tells why, as the button does.
        rowMenu->setToolTipsVisible(true);
        rowMenu->addAction(testPagePanel->action());
    }
    rowMenu->popup(printerTable->viewport()->mapToGlobal(position));
}

void PrinterTab::setTestPageAllowed(bool allowed)
{
    testPagePanel->setSettingsAllowed(allowed);
}

void PrinterTab::fillPrinterRows()
{
    // One request to the scheduler lists the queues with their device URIs
    // and states.
    const QStringList queues = PrintQueues::listMakerQueues();
    printerTable->setRowCount(queues.size());
    for (int row = 0; row < queues.size(); ++row) {
        const PrintQueues::QueueInfo queue = PrintQueues::listedQueue(queues.at(row));
        printerTable->setItem(row, 0, plainItem(queues.at(row)));
        printerTable->setItem(row, 1, plainItem(queue.deviceUri));
        const QString word = PrintQueues::statusWord(queue);
        QTableWidgetItem* status = plainItem(PrintQueues::translatedStatus(word));
        status->setData(kStatusWordRole, word);
        printerTable->setItem(row, 2, status);
    }
}

void PrinterTab::addComboItems(QComboBox* box, kOption* option)
{
    for (OptionChoice* choice : option->choices())
        ComboBoxEx::addChoiceItem(box, choice->text(), choice->keyword());
}

void PrinterTab::connectComboBox(QComboBox* box)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(markOption(int)),
            Qt::UniqueConnection);
    connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(checkForChanges(int)),
            Qt::UniqueConnection);
    connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(enableOptions()),
            Qt::UniqueConnection);
    requestPassOn(box, SIGNAL(currentIndexChanged(int)));
}

void PrinterTab::connectCheckBox(QCheckBox* box)
{
    connect(box, SIGNAL(stateChanged(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
    connect(box, SIGNAL(stateChanged(int)), this, SLOT(checkForChanges(int)), Qt::UniqueConnection);
    connect(box, SIGNAL(stateChanged(int)), this, SLOT(enableOptions()), Qt::UniqueConnection);
    requestPassOn(box, SIGNAL(stateChanged(int)));
}

void PrinterTab::changePrinter(int row, int collumn, int prev_row, int prev_collumn)
{
    Q_UNUSED(collumn);
    Q_UNUSED(prev_collumn);
    if (row == prev_row)
        return;

    const QTableWidgetItem* item = row >= 0 ? printerTable->item(row, 0) : nullptr;
    const QString queueName = item ? item->text() : QString();

    // One path for the whole selection: destination lookup, PPD fetch into a
    // temporary copy (always deleted), build. Null when the queue vanished or
    // its PPD cannot be read.
    PrinterOptionSet* set =
        queueName.isEmpty() ? nullptr : FeatureModelBuilder::buildForQueue(queueName);
    if (set)
        set->setPrinterName(queueName);
    // Drops the widgets bound to the previous queue's options first, then the set.
    if (!set)
        removeInstalledOptionWidgets();
    PrinterOptionSet::setCurrentOptionSet(set);

    if (set) {
        UserSettings::setPrinterSettingsPath(UserSettings::userDirectory() + queueName +
                                             QStringLiteral(".cfg"));
    } else {
        rootWarningLabel->hide();
        installedOptionsChanged = false;
        installedOptionsLabel->setEnabled(false);
        UserSettings::setPrinterSettingsPath(QString());
    }
    testPagePanel->updateAvailability();
}

void PrinterTab::refresh()
{
    blockOptionSignals(true);
    buildInstalledOptionWidgets();
    setTabName();
    customConstraints.clear();
    clearConstraintMarks();
    updateOptionLabels();
    installedOptionsLabel->setEnabled(true);
    installedOptionsLabel->setText(tr("Installed options"));
    loadOptions();
    markAllOptions();
    connectOptionWidgets();
    snapshotInstalledOptions();
    enableOptions();
    blockOptionSignals(false);
    SpokenName::refresh(this);
}

void PrinterTab::removeInstalledOptionWidgets()
{
    QList<QWidget*> widgets = optionWidgets.values();
    for (QWidget* label : qAsConst(optionLabels)) {
        if (!widgets.contains(label))
            widgets.append(label);
    }
    for (QWidget* widget : qAsConst(widgets)) {
        widget->hide();
        installedOptionsGrid->removeWidget(widget);
        widget->deleteLater();
    }
    optionWidgets.clear();
    optionLabels.clear();
    loadedValues.clear();
    installedRowCount = 0;
}

void PrinterTab::buildInstalledOptionWidgets()
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set)
        return;
    removeInstalledOptionWidgets();

    QWidget* holder = installedOptionsArea->widget();
    const QList<kOption*> installed = set->installedOptions();
    // Widgets made now would come last in the window's Tab order, after the
    // strip; they are put right after the queue list and the test page
    // button, in their rows' order.
    QWidget* previous = testPagePanel->button();
    auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (kOption* option : installed) {
        const QString keyword = option->keyword();
        if (isTrueFalseOption(option)) {
            auto* box = new QCheckBox(holder);
            box->setObjectName(QStringLiteral("chkBx") + keyword);
            box->setStyleSheet(QStringLiteral("margin-bottom: 8px"));
            optionWidgets.insert(keyword, box);
            optionLabels.insert(keyword, box);
            installedOptionsGrid->addWidget(box, installedRowCount++, 0, 1, 1, Qt::AlignLeft);
            chain(box);
        } else {
            auto* combo = new ComboBoxEx;
            combo->setParent(holder);
            combo->setStyleSheet(QStringLiteral("margin-bottom: 8px"));
            combo->setObjectName(QStringLiteral("cmbBx") + keyword);
            auto* caption = new QLabel(holder);
            caption->setTextFormat(Qt::PlainText);
            caption->setObjectName(QStringLiteral("lbl") + keyword);
            // Named after the caption once the caption has its text.
            caption->setBuddy(combo);
            optionWidgets.insert(keyword, combo);
            optionLabels.insert(keyword, caption);
            installedOptionsGrid->addWidget(caption, installedRowCount++, 0, 1, 1,
                                            Qt::AlignLeft | Qt::AlignBottom);
            installedOptionsGrid->addWidget(combo, installedRowCount++, 0, 1, 1,
                                            Qt::AlignLeft | Qt::AlignTop);
            chain(combo);
        }
    }
}

QString PrinterTab::installedWidgetValue(QWidget* widget)
{
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return box->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    return QString();
}

void PrinterTab::snapshotInstalledOptions()
{
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it)
        loadedValues.insert(it.key(), installedWidgetValue(it.value()));
    installedOptionsChanged = false;
    rootWarningLabel->hide();
}

void PrinterTab::checkForChanges(int value)
{
    Q_UNUSED(value);
    bool changed = false;
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend() && !changed; ++it)
        changed = installedWidgetValue(it.value()) != loadedValues.value(it.key());
    installedOptionsChanged = changed;
    rootWarningLabel->setVisible(changed);
}

void PrinterTab::remarkOptions()
{
    blockOptionSignals(true);
    customConstraints.clear();
    clearConstraintMarks();
    markAllOptions();
    blockOptionSignals(false);
}

void PrinterTab::retranslateUi()
{
    printerTable->horizontalHeaderItem(0)->setText(tr("Printers"));
    printerTable->horizontalHeaderItem(1)->setText(tr("Destination"));
    printerTable->horizontalHeaderItem(2)->setText(tr("Status"));
    printerTable->setAccessibleName(tr("Printers"));
    name = tr("Printer");
    // New texts only: the states are those of the last listing.
    for (int row = 0; row < printerTable->rowCount(); ++row) {
        if (QTableWidgetItem* status = printerTable->item(row, 2))
            status->setText(
                PrintQueues::translatedStatus(status->data(kStatusWordRole).toString()));
    }
    installedOptionsLabel->setText(tr("Installed options"));
    rootWarningLabel->setText(tr("Root access is required to make changes to installable options"));
    testPagePanel->retranslateUi();
    SpokenName::refresh(this);
}

void PrinterTab::showQueueStates(const QList<PrintQueues::QueueInfo>& queues)
{
    QHash<QString, QString> words;
    for (const PrintQueues::QueueInfo& queue : queues)
        words.insert(queue.name, PrintQueues::statusWord(queue));
    for (int row = 0; row < printerTable->rowCount(); ++row) {
        const QTableWidgetItem* queueItem = printerTable->item(row, 0);
        QTableWidgetItem* status = printerTable->item(row, 2);
        if (!queueItem || !status || !words.contains(queueItem->text()))
            continue;
        const QString word = words.value(queueItem->text());
        if (status->data(kStatusWordRole).toString() == word)
            continue;
        status->setData(kStatusWordRole, word);
        status->setText(PrintQueues::translatedStatus(word));
    }
}

void PrinterTab::refreshPrinterList()
{
    const bool tableWasBlocked = printerTable->blockSignals(true);
    // The queue being edited keeps its highlight wherever it now sorts.
    QString selected;
    if (const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet())
        selected = set->printerName();
    else if (const QTableWidgetItem* item = printerTable->item(printerTable->currentRow(), 0))
        selected = item->text();
    int widths[3];
    for (int column = 0; column < 3; ++column)
        widths[column] = printerTable->columnWidth(column);
    blockOptionSignals(true);

    printerTable->clearContents();
    printerTable->setRowCount(0);
    printerTable->horizontalHeaderItem(0)->setText(tr("Printers"));
    printerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    printerTable->setSelectionMode(QAbstractItemView::SingleSelection);
    fillPrinterRows();

    if (printerTable->rowCount() > 0) {
        printerTable->fitToContents();
        for (int column = 0; column < 3; ++column)
            printerTable->setColumnWidth(column, widths[column]);
        const QList<QTableWidgetItem*> found =
            selected.isEmpty() ? QList<QTableWidgetItem*>()
                               : printerTable->findItems(selected, Qt::MatchExactly);
        for (QTableWidgetItem* item : found) {
            if (item->column() == 0) {
                printerTable->selectRow(item->row());
                break;
            }
        }
    }

    blockOptionSignals(false);
    printerTable->blockSignals(tableWasBlocked);
}

void PrinterTab::clearPrinterSelection()
{
    const bool wasBlocked = printerTable->blockSignals(true);
    printerTable->clearSelection();
    printerTable->setCurrentCell(-1, -1);
    printerTable->blockSignals(wasBlocked);
    removeInstalledOptionWidgets();
    printerTable->scrollToTop();
    installedOptionsLabel->setEnabled(false);
    rootWarningLabel->hide();
    installedOptionsChanged = false;
    testPagePanel->updateAvailability();
}
