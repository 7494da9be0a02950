/*
 * Exercises the Printer tab inside the main window against a private scheduler that has the sample
 * queues. It covers the queue table's columns and literal names, the widgets built for a queue's
 * installed options, and the root warning that shows while those options differ from their loaded
 * values. It also covers how a list refresh keeps column widths, the selection and the current
 * option set. init opens a fresh window for each test, and cleanup closes it and fails if
 * closeWindow reports anything or the temporary folder is not empty. Selecting a row with
 * setCurrentCell is what loads a queue's PrinterOptionSet, so tests select a row before touching
 * option widgets.
 */
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/PrinterTab.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowFixture.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolDialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include <cups/cups.h>
#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the Printer tab inside the main window, against
// the private scheduler with the sample queues.
class tst_printertab : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsTheMakerQueuesLiterally();
    void installedOptionWidgets_data();
    void installedOptionWidgets();
    void rootWarningFollowsChanges();
    void refreshKeepsWidthsAndRow();
    void queueGoneBeforeSelection();
    void clearedSelectionEmptiesTheArea();
    void pausedQueueNamedLikeAnOption();
    void selectionRenewsTheTextsOnly();
    void refreshFollowsTheQueueByName();
    void rootWarningFrameIsInvisible();
    void headersKeepTheirWeightAfterARefresh();

private:
    template <class T> T* find(QWidget* root, const QString& objectName) const;
};

void tst_printertab::initTestCase()
{
    // This check comes before setUpEnvironment, so nothing is prepared for a run that is about to
    // be skipped.
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(setUpEnvironment());
    QVERIFY(freshUserFolder());
}

void tst_printertab::init()
{
    openWindow();
}

void tst_printertab::cleanup()
{
    const QStringList seen = closeWindow();
    // The entries are joined with '|' so that every reported item shows in the failure message.
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('|'))));
    // The window must leave nothing behind in m_tmp once it is closed.
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

template <class T> T* tst_printertab::find(QWidget* root, const QString& objectName) const
{
    // The search walks all descendants, not only direct children, and returns the first name
    // match. It returns nullptr when no widget has that name.
    for (T* widget : root->findChildren<T*>()) {
        if (widget->objectName() == objectName)
            return widget;
    }
    return nullptr;
}

void tst_printertab::listsTheMakerQueuesLiterally()
{
    PrinterTab* tab = m_dialog->printerPage();
    QTableWidget* table = tab->table();
    QCOMPARE(table->objectName(), QStringLiteral("tblPrinters"));
    QCOMPARE(table->accessibleName(), QStringLiteral("Printers"));
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Printers"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Destination"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Status"));

    QVERIFY(rowOf(QStringLiteral("Velora_C6020")) >= 0);
    QVERIFY(rowOf(QStringLiteral("Brio_C3")) >= 0);
    // rowOf returns -1 for a name that is not in the table, so this queue must not be listed.
    QCOMPARE(rowOf(QStringLiteral("Quillon_P400")), -1);
    // A name made of shell syntax is just a name.
    const int canary = rowOf(QStringLiteral("q$(touch${IFS}solcanary)"));
    QVERIFY(canary >= 0);
    // Any editable bit on the name cell fails the test, so the name cannot be typed over and run
    // elsewhere.
    QVERIFY(!(table->item(canary, 0)->flags() & Qt::ItemIsEditable));

    const int row = rowOf(QStringLiteral("Velora_C6020"));
    // The Destination column shows the device URI exactly as the scheduler holds it.
    QCOMPARE(table->item(row, 1)->text(), QStringLiteral("file:/dev/null"));
    QCOMPARE(table->item(row, 2)->text(), QStringLiteral("Idle"));
}

void tst_printertab::installedOptionWidgets_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<QString>("text");
    // A True/False option is a single check box carrying its own caption. Choice options get a
    // combo box plus a label that ends in a colon.
    QTest::newRow("True/False") << "Option17" << true << "Print Management";
    QTest::newRow("choices") << "Option8" << false << "Paper Feeder:";
    QTest::newRow("memory") << "Option01" << false << "Memory:";
}

void tst_printertab::installedOptionWidgets()
{
    QFETCH(QString, keyword);
    QFETCH(bool, checkBox);
    QFETCH(QString, text);

    PrinterTab* tab = m_dialog->printerPage();
    // The caption stays disabled until a queue is selected, and selecting one enables it.
    QVERIFY(!tab->installedCaption()->isEnabled());
    tab->table()->setCurrentCell(rowOf(QStringLiteral("Velora_C6020")), 0);
    QVERIFY(PrinterOptionSet::currentOptionSet());
    QVERIFY(tab->installedCaption()->isEnabled());

    if (checkBox) {
        auto* box = find<QCheckBox>(tab, QStringLiteral("chkBx") + keyword);
        QVERIFY(box);
        QCOMPARE(box->text(), text);
        QCOMPARE(tab->optionWidget(keyword), box);
        // The check box is its own label, because its text is the caption.
        QCOMPARE(tab->optionLabel(keyword), box);
        QVERIFY(box->isChecked()); // the PPD default is True
    } else {
        auto* combo = find<ComboBoxEx>(tab, QStringLiteral("cmbBx") + keyword);
        auto* caption = find<QLabel>(tab, QStringLiteral("lbl") + keyword);
        QVERIFY(combo && caption);
        QCOMPARE(caption->text(), text);
        QCOMPARE(caption->textFormat(), Qt::PlainText);
        QCOMPARE(tab->optionWidget(keyword), combo);
        QCOMPARE(tab->optionLabel(keyword), caption);
        // Screen readers hear the caption, linked to the box.
        QCOMPARE(caption->buddy(), static_cast<QWidget*>(combo));
        // The accessible name drops the caption's colon, for example "Memory:" becomes "Memory".
        QCOMPARE(combo->accessibleName(), text.chopped(1));
        kOption* option = PrinterOptionSet::currentOptionSet()->option(keyword);
        // The combo box has one entry per choice and opens on the PPD default.
        QCOMPARE(combo->count(), option->choiceCount());
        QCOMPARE(combo->currentText(), option->defaultChoice()->text());
    }

    // The next queue brings its own installed options, nothing of the old ones.
    tab->table()->setCurrentCell(rowOf(QStringLiteral("Brio_C3")), 0);
    QVERIFY(!tab->optionWidget(keyword));
    // The old widget may linger only if it is hidden. find runs twice so that a null result never
    // gets dereferenced.
    QVERIFY(!find<QWidget>(tab, QStringLiteral("chkBx") + keyword) ||
            !find<QWidget>(tab, QStringLiteral("chkBx") + keyword)->isVisibleTo(tab));
}

void tst_printertab::rootWarningFollowsChanges()
{
    PrinterTab* tab = m_dialog->printerPage();
    tab->table()->setCurrentCell(rowOf(QStringLiteral("Velora_C6020")), 0);
    QLabel* warning = tab->rootWarning();
    QCOMPARE(warning->objectName(), QStringLiteral("lblRootWarning"));
    QVERIFY(!warning->isVisibleTo(tab));
    // Right after a selection the loaded values are the baseline, so nothing counts as changed
    // yet.
    QVERIFY(!tab->isInstalledOptionsChanged());

    auto* box = qobject_cast<QCheckBox*>(tab->optionWidget(QStringLiteral("Option19")));
    QVERIFY(box);
    box->setChecked(false);
    QVERIFY(warning->isVisibleTo(tab));
    QVERIFY(tab->isInstalledOptionsChanged());
    QCOMPARE(PrinterOptionSet::currentOptionSet()
                 ->option(QStringLiteral("Option19"))
                 ->markedChoice()
                 ->keyword(),
             QStringLiteral("False"));
    box->setChecked(true);
    // Going back to the loaded value hides the warning again. The tab compares against the loaded
    // values rather than remembering that something was touched.
    QVERIFY(!warning->isVisibleTo(tab));
    QVERIFY(!tab->isInstalledOptionsChanged());

    auto* combo = qobject_cast<ComboBoxEx*>(tab->optionWidget(QStringLiteral("Option8")));
    QVERIFY(combo && combo->count() > 1);
    const int loaded = combo->currentIndex();
    // This picks an index other than the loaded one: loaded 0 gives 1, and loaded 2 gives 0.
    combo->setCurrentIndex(loaded == 0 ? 1 : 0);
    QVERIFY(warning->isVisibleTo(tab));
    combo->setCurrentIndex(loaded);
    QVERIFY(!warning->isVisibleTo(tab));

    // A snapshot (after the root tool ran) takes the new values as loaded.
    box->setChecked(false);
    QVERIFY(warning->isVisibleTo(tab));
    tab->snapshotInstalledOptions();
    QVERIFY(!warning->isVisibleTo(tab));
    QVERIFY(!tab->isInstalledOptionsChanged());
}

void tst_printertab::refreshKeepsWidthsAndRow()
{
    PrinterTab* tab = m_dialog->printerPage();
    QTableWidget* table = tab->table();
    const int row = rowOf(QStringLiteral("Velora_M2010"));
    table->setCurrentCell(row, 0);
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    QVERIFY(set);
    // Three distinct widths let each column prove on its own that the refresh kept it.
    table->setColumnWidth(0, 123);
    table->setColumnWidth(1, 77);
    table->setColumnWidth(2, 201);
    const int rows = table->rowCount();

    tab->refreshPrinterList();
    QCOMPARE(table->rowCount(), rows);
    QCOMPARE(table->columnWidth(0), 123);
    QCOMPARE(table->columnWidth(1), 77);
    QCOMPARE(table->columnWidth(2), 201);
    QCOMPARE(table->currentRow(), row);
    // Three selected items means the whole row is selected across all three columns.
    QCOMPARE(table->selectedItems().size(), 3);
    // No new selection: the model stays.
    QCOMPARE(PrinterOptionSet::currentOptionSet(), set);
}

void tst_printertab::queueGoneBeforeSelection()
{
    const QString queue = QStringLiteral("Printertab_Gone");
    // The queue is listed by the refresh and then removed from the scheduler, so the table still
    // shows a row that no longer exists.
    QVERIFY(SchedulerEnvironment::addQueue(
        queue, TestPaths::testData(QStringLiteral("ppd/solvane-velora-c6020.ppd"))));
    PrinterTab* tab = m_dialog->printerPage();
    tab->table()->setCurrentCell(rowOf(QStringLiteral("Velora_C6020")), 0);
    tab->refreshPrinterList();
    const int row = rowOf(queue);
    QVERIFY(row >= 0);
    QVERIFY(SchedulerEnvironment::removeQueue(queue));

    // This reproduces the selection moving from Velora_C6020 to the vanished queue. The tab must
    // then clear the model, the settings path and the options area instead of keeping the old
    // queue.
    tab->changePrinter(row, 0, rowOf(QStringLiteral("Velora_C6020")), 0);
    QVERIFY(!PrinterOptionSet::currentOptionSet());
    QVERIFY(UserSettings::printerSettingsPath().isEmpty());
    QVERIFY(!tab->rootWarning()->isVisibleTo(tab));
    QVERIFY(!tab->optionWidget(QStringLiteral("Option17")));
    QVERIFY(!tab->installedCaption()->isEnabled());
    // The last refresh brings the table back in line with the scheduler after the removal.
    tab->refreshPrinterList();
}

void tst_printertab::clearedSelectionEmptiesTheArea()
{
    PrinterTab* tab = m_dialog->printerPage();
    tab->table()->setCurrentCell(rowOf(QStringLiteral("Velora_C6020")), 0);
    qobject_cast<QCheckBox*>(tab->optionWidget(QStringLiteral("Option19")))->setChecked(false);
    QVERIFY(tab->rootWarning()->isVisibleTo(tab));

    // Clearing the selection must also drop the warning raised by the unsaved change above,
    // together with every option widget.
    tab->clearPrinterSelection();
    QVERIFY(tab->table()->selectedItems().isEmpty());
    QVERIFY(!tab->optionWidget(QStringLiteral("Option17")));
    QVERIFY(!tab->optionLabel(QStringLiteral("Option8")));
    QVERIFY(!tab->installedCaption()->isEnabled());
    QVERIFY(!tab->rootWarning()->isVisibleTo(tab));
}

void tst_printertab::pausedQueueNamedLikeAnOption()
{
    // The queue name looks like a command-line switch, and it must still be listed under its own
    // name.
    const QString queue = QStringLiteral("-r");
    QVERIFY(SchedulerEnvironment::addQueue(
        queue, TestPaths::testData(QStringLiteral("ppd/solvane-velora-m2010.ppd"))));
    QVERIFY(SchedulerEnvironment::queueOperation(queue, IPP_OP_PAUSE_PRINTER));
    PrinterTab* tab = m_dialog->printerPage();
    tab->refreshPrinterList();
    const int row = rowOf(queue);
    // The status is read before the queue is removed, so removal happens even when a check would
    // fail. The row >= 0 guard avoids reading a missing item.
    const QString status = row >= 0 ? tab->table()->item(row, 2)->text() : QString();
    QVERIFY(SchedulerEnvironment::removeQueue(queue));
    tab->refreshPrinterList();
    QVERIFY(row >= 0);
    QCOMPARE(status, QStringLiteral("Paused"));
}

void tst_printertab::selectionRenewsTheTextsOnly()
{
    // A selection puts the window's texts into the language anew; the states
    // stay those of the last listing (no question to the scheduler).
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(":/strings/french")));
    QCoreApplication::installTranslator(&french);
    const QString paused = QStringLiteral("Velora_M2010");
    QVERIFY(SchedulerEnvironment::queueOperation(paused, IPP_OP_PAUSE_PRINTER));

    PrinterTab* tab = m_dialog->printerPage();
    tab->table()->setCurrentCell(rowOf(QStringLiteral("Velora_C6020")), 0);
    const QString idle = tab->table()->item(rowOf(QStringLiteral("Brio_C3")), 2)->text();
    // The queue was paused after the window's last listing, and selecting a row does not query the
    // scheduler. Its status therefore still shows the idle text.
    const QString unasked = tab->table()->item(rowOf(paused), 2)->text();
    const QString header = tab->table()->horizontalHeaderItem(2)->text();

    // The queue is resumed and the translator removed before the comparisons, so a failed check
    // leaves neither behind.
    QVERIFY(SchedulerEnvironment::queueOperation(paused, IPP_OP_RESUME_PRINTER));
    QCoreApplication::removeTranslator(&french);
    // An idle queue is ready to print.
    QCOMPARE(idle, QString::fromUtf8("Prête"));
    QCOMPARE(unasked, idle);
    QCOMPARE(header, QString::fromUtf8("État"));
}

void tst_printertab::refreshFollowsTheQueueByName()
{
    PrinterTab* tab = m_dialog->printerPage();
    QTableWidget* table = tab->table();
    const QString edited = QStringLiteral("Velora_M2010");
    table->setCurrentCell(rowOf(edited), 0);
    QVERIFY(PrinterOptionSet::currentOptionSet());

    // A queue that sorts first moves every row down by one.
    const QString first = QStringLiteral("AAA_Printertab_First");
    QVERIFY(SchedulerEnvironment::addQueue(
        first, TestPaths::testData(QStringLiteral("ppd/solvane-velora-m2010.ppd"))));
    tab->refreshPrinterList();
    // The current row is read before the extra queue goes away. The selection must have followed
    // the edited queue down by one row.
    const int withFirst = table->currentRow();
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    QVERIFY(SchedulerEnvironment::removeQueue(first));
    // The table has not been refreshed since the removal, so the added queue still holds row 0.
    QCOMPARE(rowOf(first), 0);
    QCOMPARE(withFirst, rowOf(edited));
    QCOMPARE(selected.size(), 3);
    for (QTableWidgetItem* item : selected)
        QCOMPARE(item->row(), withFirst);

    // This refresh moves the rows back up, and the selection again follows the edited queue by its
    // name.
    tab->refreshPrinterList();
    QCOMPARE(table->item(table->currentRow(), 0)->text(), edited);
    // The option set in use is still the edited queue's.
    QCOMPARE(PrinterOptionSet::currentOptionSet()->printerName(), edited);
}

void tst_printertab::rootWarningFrameIsInvisible()
{
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    PrinterTab* tab = m_dialog->printerPage();
    tab->table()->setCurrentCell(rowOf(QStringLiteral("Velora_C6020")), 0);
    auto* box = qobject_cast<QCheckBox*>(tab->optionWidget(QStringLiteral("Option19")));
    QVERIFY(box);

    // The dialog is grabbed once without the warning and once with it. The box is then toggled
    // back, so the loaded value is restored.
    const QImage without = m_dialog->grab().toImage();
    box->setChecked(!box->isChecked());
    QLabel* warning = tab->rootWarning();
    QVERIFY(warning->isVisible());
    const QImage with = m_dialog->grab().toImage();
    box->setChecked(!box->isChecked());

    // The frame's lines show what lies behind them.
    const QRect frame(warning->mapTo(m_dialog, QPoint(0, 0)), warning->size());
    // Each side must be more than two pixels long, so the top, bottom, left and right edges are
    // distinct lines.
    QVERIFY(frame.width() > 2 && frame.height() > 2);
    // Logical coordinates are scaled to image pixels, for example x = 10 at ratio 2 reads pixel
    // 20.
    const qreal ratio = with.devicePixelRatio();
    const auto same = [&](int x, int y) {
        const QPoint p(qRound(x * ratio), qRound(y * ratio));
        return with.pixel(p) == without.pixel(p);
    };
    // Every pixel on the frame's border must match the grab without the warning.
    for (int x = frame.left(); x <= frame.right(); ++x) {
        QVERIFY2(same(x, frame.top()), qPrintable(QString::number(x)));
        QVERIFY2(same(x, frame.bottom()), qPrintable(QString::number(x)));
    }
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        QVERIFY2(same(frame.left(), y), qPrintable(QString::number(y)));
        QVERIFY2(same(frame.right(), y), qPrintable(QString::number(y)));
    }
}

void tst_printertab::headersKeepTheirWeightAfterARefresh()
{
    // The headers look the same with or without a selected queue, so a
    // refresh, which drops and restores the selection, never changes them.
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    PrinterTab* tab = m_dialog->printerPage();
    QTableWidget* table = tab->table();
    QHeaderView* header = table->horizontalHeader();
    const QImage unselected = header->grab().toImage();
    table->setCurrentCell(rowOf(QStringLiteral("Velora_C6020")), 0);
    // Pending events are processed so the header repaints for the new selection before it is
    // grabbed.
    QCoreApplication::processEvents();
    const QImage selected = header->grab().toImage();
    tab->refreshPrinterList();
    QCoreApplication::processEvents();
    const QImage refreshed = header->grab().toImage();
    // The images are compared only after all three grabs, so each grab sees the state that its own
    // step produced.
    QVERIFY(selected == unselected);
    QVERIFY(refreshed == unselected);
}

QTEST_MAIN(tst_printertab)
#include "tst_printertab.moc"
