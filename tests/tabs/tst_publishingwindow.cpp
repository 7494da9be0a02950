/*
 * Qt Test cases that drive the Publishing tab of a freshly opened main window against queues of
 * the private scheduler. initTestCase adds the Lisbon queue from a test PPD. init gives each case
 * an empty user folder, a new window and its Publishing tab, and cleanup closes that window again.
 * Each case picks a queue with select and checks QTest::currentTestFailed right after, so a failed
 * selection ends the case. Source boxes are set through selectChoice, which matches entries by the
 * option's choice keyword rather than by the shown text, so one case body serves PPDs that word
 * their trays differently.
 */
#include "model/PrinterOptionSet.h"
#include "model/kOption.h"
#include "tabs/PublishingTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowFixture.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolDialog.h"
#include "ui/SolTabWidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the Publishing tab inside the main window, on
// queues of the private scheduler: the cover captions that follow the cover
// sources, and what Apply makes of the tab's settings.
class tst_publishingwindow : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void coverCaptionsFollowInserters_data();
    void coverCaptionsFollowInserters();
    void pageListHoldsApplyBack();
    void applyStoresAndReloads();
    void printerWithoutPublishingGetsNoneOfItsSettings();

private:
    // The source entry that stands for `choiceKeyword`.
    static void selectChoice(ComboBoxEx* box, const QString& keyword, const QString& choiceKeyword);
    // Looked up on every call from the dialog's button box, so it always follows the window
    // m_dialog holds at that moment.
    QPushButton* applyButton() const
    {
        return m_dialog->buttons()->button(QDialogButtonBox::Apply);
    }

    // Set in init from the window just opened and cleared in cleanup before that window closes, so
    // no case keeps a pointer into a closed window.
    PublishingTab* m_tab = nullptr;
};

namespace {
// The one queue this file adds in initTestCase and removes in cleanupTestCase; the Velora queues
// used below are not added here.
const QString lisbon = QStringLiteral("Publishing_Lisbon");
}

void tst_publishingwindow::initTestCase()
{
    // The same root check guards cleanupTestCase, so a queue is only removed when it could have
    // been added.
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(setUpEnvironment());
    QVERIFY(SchedulerEnvironment::addQueue(
        lisbon, TestPaths::testData(QStringLiteral("ppd/publishing-lisbon.ppd"))));
}

void tst_publishingwindow::cleanupTestCase()
{
    if (geteuid() != 0)
        SchedulerEnvironment::removeQueue(lisbon);
}

void tst_publishingwindow::init()
{
    // An empty user folder for every case, so settings one case applied cannot show up in the
    // next.
    QVERIFY(freshUserFolder());
    m_tab = openWindow()->publishingPage();
    QVERIFY(m_tab);
}

void tst_publishingwindow::cleanup()
{
    m_tab = nullptr;
    closeWindow();
}

void tst_publishingwindow::selectChoice(ComboBoxEx* box, const QString& keyword,
                                        const QString& choiceKeyword)
{
    // The option comes from the current option set, the one for the selected queue, and each
    // entry's text is turned back into its choice keyword; the first entry that matches is chosen.
    kOption* option = PrinterOptionSet::currentOptionSet()->option(keyword);
    QVERIFY(option);
    for (int i = 0; i < box->count(); ++i) {
        if (Tab::choiceKeywordForText(option, box->itemText(i)) == choiceKeyword) {
            box->setCurrentIndex(i);
            return;
        }
    }
    // QFAIL returns only from this helper: the calling case goes on running, already marked as
    // failed.
    QFAIL(qPrintable(keyword + QLatin1Char(' ') + choiceKeyword + QStringLiteral(" not shown")));
}

void tst_publishingwindow::coverCaptionsFollowInserters_data()
{
    // Each row gives a queue and a keyword of a plain tray on it, a source that is not an
    // inserter.
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("tray");
    // The maker's model words its inserters "Inserter 1" and "Inserter 2";
    // the other PPD words them differently. The keywords decide.
    QTest::newRow("maker model") << "Velora_C6020"
                                 << "Tray1";
    // The Lisbon PPD calls its plain tray "Cassette1" where the maker's model says "Tray1".
    QTest::newRow("other wording") << lisbon << "Cassette1";
}

void tst_publishingwindow::coverCaptionsFollowInserters()
{
    QFETCH(QString, queue);
    QFETCH(QString, tray);
    select(queue);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_tab->isAvailable());
    // Covers on, then front and back covers, which is what enables the back cover's source box
    // checked below.
    m_tab->coverButton()->setChecked(true);
    m_tab->frontAndBackCovers()->setChecked(true);
    // The back cover's source is its first entry now, which is an inserter
    // on one of the printers: the caption tells at once.
    const auto fromInserter = [](const QString& keyword) {
        // Judged by keyword prefix only: "Inserter1" and "Inserter2" count, "Tray1" and
        // "Cassette1" do not.
        return keyword.startsWith(QLatin1String("Inserter"));
    };
    QVERIFY(m_tab->backCoverSource()->isEnabled());
    // Whatever source each box starts on, its caption is enabled exactly when that source is not
    // an inserter.
    QCOMPARE(m_tab->frontCoverCaption()->isEnabled(),
             !fromInserter(m_tab->frontCoverSourceKeyword()));
    QCOMPARE(m_tab->backCoverCaption()->isEnabled(),
             !fromInserter(m_tab->backCoverSourceKeyword()));
    selectChoice(m_tab->backCoverSource(), "BackCvrM", tray);
    QVERIFY(m_tab->backCoverCaption()->isEnabled());

    // Moving the front cover to an inserter disables only the front caption; the back caption
    // keeps its state.
    selectChoice(m_tab->frontCoverSource(), "CvrM", "Inserter1");
    QVERIFY(!m_tab->frontCoverCaption()->isEnabled());
    QVERIFY(m_tab->backCoverCaption()->isEnabled());
    selectChoice(m_tab->backCoverSource(), "BackCvrM", "Inserter2");
    QVERIFY(!m_tab->backCoverCaption()->isEnabled());

    // Back on plain trays both captions come back, so disabling a caption can be undone.
    selectChoice(m_tab->frontCoverSource(), "CvrM", tray);
    QVERIFY(m_tab->frontCoverCaption()->isEnabled());
    selectChoice(m_tab->backCoverSource(), "BackCvrM", tray);
    QVERIFY(m_tab->backCoverCaption()->isEnabled());
}

void tst_publishingwindow::pageListHoldsApplyBack()
{
    select(lisbon);
    if (QTest::currentTestFailed())
        return;
    // One constraint pass first, so the Apply state below reflects the untouched tab.
    m_dialog->setConstraints();
    QVERIFY(applyButton()->isEnabled());

    m_tab->pageInsertButton()->setChecked(true);
    // Page insertion on with an empty list is enough to block Apply.
    QVERIFY(!applyButton()->isEnabled()); // no list yet
    m_tab->pageList()->setFocus();
    // "3," ends in a separator, an unfinished list: Apply and Save As both stay disabled.
    QTest::keyClicks(m_tab->pageList(), "3,");
    QVERIFY(!applyButton()->isEnabled());
    QVERIFY(!m_dialog->saveAs()->isEnabled());
    // The list is now "3,5", complete and in range, so Apply is enabled again.
    QTest::keyClicks(m_tab->pageList(), "5");
    QVERIFY(applyButton()->isEnabled());
    // The typed digits join the last number: the list becomes "3,512", and 512 lies above the 511
    // the message gives, so Apply is blocked once more.
    QTest::keyClicks(m_tab->pageList(), "12");
    QCOMPARE(m_tab->pageListMessage(),
             QStringLiteral("You can only enter page numbers between 2 and 511"));
    QVERIFY(!applyButton()->isEnabled());
}

void tst_publishingwindow::applyStoresAndReloads()
{
    select(lisbon);
    if (QTest::currentTestFailed())
        return;
    m_tab->coverButton()->setChecked(true);
    qobject_cast<QCheckBox*>(m_tab->optionWidget("cCovPOFO"))->setChecked(true);
    selectChoice(m_tab->frontCoverSource(), "CvrM", "Cassette1");
    m_tab->pageInsertButton()->setChecked(true);
    qobject_cast<QCheckBox*>(m_tab->optionWidget("cInsPrnF"))->setChecked(true);
    selectChoice(m_tab->pageInsertSource(), "Pmed", "Bypass");
    m_tab->pageList()->setFocus();
    // A reversed range and an unsorted list; the expected stored value "4,6,7" shows the range is
    // expanded and the result sorted.
    QTest::keyClicks(m_tab->pageList(), "7-6,4");
    QVERIFY(applyButton()->isEnabled());

    // The slot is called by name through the meta-object; the watcher has to have recorded exactly
    // the one confirmation.
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Settings applied.")});

    // Each expected line has to appear verbatim in the queue's settings file.
    const QStringList lines = settingsLines(lisbon);
    for (const char* line :
         {"Pins=On;Off", "VrPageInsertEnabled=True", "VrPageinsertNums=4,6,7",
          "VrPageinsertValue=1", "VRPageinsertMedia=Bypass tray", "VrCoverModeEnabled=True",
          "VrCoverModeValue=1", "VrCovermodeRadioButtonState=1", "VRCoverMedia=Cassette 1",
          "VrIntLvEnabled=False", "VrIntLvValue=0", "cInsBut=True", "Pmed=Bypass;Cassette1",
          "CvrM=Cassette1;Cassette2"})
        QVERIFY2(lines.contains(QLatin1String(line)), line);

    // The PPD's options among them become the queue's defaults; the tab's
    // own keys and the panel's switches do not.
    const QString defaults = lpoptions(lisbon);
    QVERIFY2(defaults.contains(QStringLiteral("Pins=On")), qPrintable(defaults));
    QVERIFY2(defaults.contains(QStringLiteral("Pmed=Bypass")), qPrintable(defaults));
    // The tab's own page list key and the panel's switch stay out of the lpoptions defaults.
    QVERIFY(!defaults.contains(QStringLiteral("VrPageinsertNums")));
    QVERIFY(!defaults.contains(QStringLiteral("cInsBut")));

    // Another queue, then this one again: the tab shows what was applied.
    select(QStringLiteral("Velora_C6020"));
    QVERIFY(!m_tab->pageInsertButton()->isChecked());
    select(lisbon);
    QVERIFY(m_tab->pageInsertButton()->isChecked());
    // The list comes back in its normalised form, the same as pages() returns.
    QCOMPARE(m_tab->pageList()->text(), QStringLiteral("4,6,7"));
    QCOMPARE(m_tab->pages(), QStringLiteral("4,6,7"));
    QVERIFY(m_tab->coverButton()->isChecked());
    QVERIFY(m_tab->frontCoverOnly()->isChecked());
    QVERIFY(qobject_cast<QCheckBox*>(m_tab->optionWidget("cCovPOFO"))->isChecked());
    QCOMPARE(m_tab->pageInsertSource()->currentText(), QStringLiteral("Bypass tray"));
    // A reloaded list is complete, so Apply is enabled without any typing.
    QVERIFY(applyButton()->isEnabled());
}

// Covers and inserts on for one queue, then a queue without publishing
// features: nothing of the first queue's tab reaches the other's settings.
void tst_publishingwindow::printerWithoutPublishingGetsNoneOfItsSettings()
{
    // A queue without publishing features, as isAvailable confirms below.
    const QString plain = QStringLiteral("Velora_M2010");
    select(lisbon);
    if (QTest::currentTestFailed())
        return;
    m_tab->coverButton()->setChecked(true);
    m_tab->pageInsertButton()->setChecked(true);
    m_tab->pageList()->setFocus();
    QTest::keyClicks(m_tab->pageList(), "4,9");
    // pages() already holds the typed list before the switch.
    QCOMPARE(m_tab->pages(), QStringLiteral("4,9"));

    select(plain);
    // On the plain queue the tab is unavailable, adds no values, resets its controls and raises no
    // constraint that could block Apply.
    QVERIFY(!m_tab->isAvailable());
    QVERIFY(m_tab->extraSettings().isEmpty());
    QVERIFY(m_tab->collectValues().isEmpty());
    QVERIFY(!m_tab->pageInsertButton()->isChecked());
    QVERIFY(!m_tab->coverButton()->isChecked());
    QVERIFY(m_tab->pageList()->text().isEmpty());
    QVERIFY(!m_tab->hasConstraint());

    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Settings applied.")});
    const QStringList lines = settingsLines(plain);
    // The settings file must have lines, or the loop below would check nothing.
    QVERIFY(!lines.isEmpty());
    for (const QString& line : lines) {
        // Case-insensitive, because the tab writes both "Vr" and "VR" keys, as the expected lines
        // above show.
        QVERIFY2(!line.startsWith(QLatin1String("Vr"), Qt::CaseInsensitive), qPrintable(line));
        QVERIFY2(!line.startsWith(QLatin1String("Pins=")), qPrintable(line));
    }
    QVERIFY(!lpoptions(plain).contains(QStringLiteral("Pins")));

    // Back on the first queue, nothing of it was lost or stored.
    select(lisbon);
    // The unchecked button shows the settings typed before the switch were neither kept nor
    // stored.
    QVERIFY(m_tab->isAvailable());
    QVERIFY(!m_tab->pageInsertButton()->isChecked());
}

QTEST_MAIN(tst_publishingwindow)
#include "tst_publishingwindow.moc"
