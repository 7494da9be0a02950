#pragma once

#include "model/PrintQueues.h"
#include "ui/SolQueueTable.h"
#include "ui/Tab.h"

#include <QHash>
#include <QString>

class QGridLayout;
class QLabel;
class QMenu;
class QScrollArea;
class QTableWidget;
class TestPagePanel;

// The first tab of the strip and the only one that is always there: the list
// of the maker's queues, the selection that builds the current option set,
// and the queue's installed options (optional hardware). Changing an
// installed option shows that root access is needed; Apply then goes
// through the root password prompt.
class PrinterTab : public Tab
{
    Q_OBJECT

public:
    explicit PrinterTab(QWidget* parent);

    void setTabName() override;
    void createWidgets() override;
    void connectComboBox(QComboBox* box) override;
    // Installed options are pieces of hardware: "None" there means none is
    // fitted, not a feature switched off, so the printer's words stay.
    void addComboItems(QComboBox* box, kOption* option) override;
    void connectCheckBox(QCheckBox* box) override;
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool isAvailable() const override { return true; }
    void refresh() override;
    void retranslateUi() override;

    // The light refresh after a profile change: re-marks the installed options.
    virtual void remarkOptions();

    bool isInstalledOptionsChanged() const { return installedOptionsChanged; }
    // Takes the widgets' values as the unchanged state and hides the warning.
    void snapshotInstalledOptions();
    // Re-reads the queues, keeping the column widths and the selected row.
    void refreshPrinterList();
    // Shows the queues' states as the scheduler now reports them in the
    // Status column; rows of queues not in `queues` keep theirs.
    void showQueueStates(const QList<PrintQueues::QueueInfo>& queues);
    void clearPrinterSelection();

    // The test page button and its status line, under the queue list.
    TestPagePanel* testPage() const { return testPagePanel; }
    // Whether the window's settings may be printed on a test page: false
    // while a conflict is shown (the rule of OK and Apply).
    void setTestPageAllowed(bool allowed);
    // The queue row's context menu (null until it was first opened).
    QMenu* queueMenu() const { return rowMenu; }

    QTableWidget* table() const { return printerTable; }
    QLabel* rootWarning() const { return rootWarningLabel; }
    QLabel* installedCaption() const { return installedOptionsLabel; }

public slots:
    void changePrinter(int row, int collumn, int prev_row, int prev_collumn);
    void checkForChanges(int value);

signals:
    // The queue table's current cell moved (row, column, previous row,
    // previous column), after the tab selected that row's queue: the main
    // dialog reacts with its printerChanged().
    void printerRowChanged(int row, int column, int previousRow, int previousColumn);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the queue row's context menu at `position` (table viewport
    // coordinates) when a row is there.
    void showQueueMenu(const QPoint& position);
    void fillPrinterRows();
    void buildInstalledOptionWidgets();
    void removeInstalledOptionWidgets();
    // What a bound widget stands for: "True"/"False" or the item text.
    static QString installedWidgetValue(QWidget* widget);

    SolQueueTable* printerTable = nullptr;
    TestPagePanel* testPagePanel = nullptr;
    QMenu* rowMenu = nullptr;
    QLabel* installedOptionsLabel = nullptr;
    QLabel* rootWarningLabel = nullptr;
    QScrollArea* installedOptionsArea = nullptr;
    QGridLayout* installedOptionsGrid = nullptr;
    int installedRowCount = 0;
    QHash<QString, QString> loadedValues;
    bool installedOptionsChanged = false;
};
