#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/GWLTab.h"
#include "tabs/PrinterTab.h"
#include "tabs/PublishingTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SchedulerEnvironment.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolDialog.h"
#include "ui/Tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: a choice on one tab that a constraint forces on
// another tab to change is told to the user once, naming the option; undoing
// the choice brings the former one back where nothing else forbids it.
class tst_forcedchoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gatewellOnAndOffKeepsTheCovers();
    void toldOnce();
    void forbiddenMeanwhileStaysOff();

private:
    void select(const QString& queue);
    // Switches the print management on or off as a click does.
    void clickGatewell(bool on);
    QString frontSource() const;
    // The widget of any tab bound to `keyword`.
    QWidget* boundWidget(const QString& keyword) const;

    QTemporaryDir m_data;
    ModalWatcher* m_watcher = nullptr;
    SolDialog* m_dialog = nullptr;
};

void tst_forcedchoices::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(SchedulerEnvironment::apply());
    QVERIFY(m_data.isValid());
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_data.path()));
}

void tst_forcedchoices::init()
{
    QDir(UserSettings::userDirectory()).removeRecursively();
    UserSettings::ensureUserDirectory();
    QVERIFY(
        UserSettings::writeFileAtomically(UserSettings::globalSettingsPath(), "Telemetry=False\n"));
    m_watcher = new ModalWatcher(this);
    m_dialog = new SolDialog;
    select(QStringLiteral("Velora_C6020"));
}

void tst_forcedchoices::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    delete m_watcher;
    m_watcher = nullptr;
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
}

void tst_forcedchoices::select(const QString& queue)
{
    QTableWidget* table = m_dialog->printerPage()->table();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == queue) {
            table->setCurrentCell(row, 0);
            QVERIFY(PrinterOptionSet::currentOptionSet());
            m_watcher->clear();
            return;
        }
    }
    QFAIL(qPrintable(queue + QStringLiteral(" is not listed")));
}

void tst_forcedchoices::clickGatewell(bool on)
{
    auto* group = qobject_cast<SolButtonGroup*>(
        m_dialog->gwlPage()->optionWidget(QStringLiteral("GWLToggle")));
    QVERIFY(group);
    group->button(on ? 1 : 0)->click();
    QCOMPARE(group->checkedIndex(), on ? 1 : 0);
}

QString tst_forcedchoices::frontSource() const
{
    ComboBoxEx* source = m_dialog->publishingPage()->frontCoverSource();
    return source->currentData(ComboBoxEx::KeywordRole).toString();
}

QWidget* tst_forcedchoices::boundWidget(const QString& keyword) const
{
    for (Tab* tab : m_dialog->findChildren<Tab*>()) {
        if (QWidget* widget = tab->optionWidget(keyword))
            return widget;
    }
    return nullptr;
}

// Cover sheets from the MP tray; Gatewell on forbids covers: the user is
// told once, naming the cover option. Gatewell off again: covers are back,
// from the MP tray, and the model agrees.
void tst_forcedchoices::gatewellOnAndOffKeepsTheCovers()
{
    PublishingTab* publishing = m_dialog->publishingPage();
    SolCheckBoxButton* cover = publishing->coverButton();
    cover->checkBoxWidget()->click();
    QVERIFY(cover->isChecked());
    ComboBoxEx* source = publishing->frontCoverSource();
    const int mpTray = ComboBoxEx::findKeyword(source, QStringLiteral("MPTray"));
    QVERIFY(mpTray >= 0);
    source->setCurrentIndex(mpTray);
    QCOMPARE(frontSource(), QStringLiteral("MPTray"));
    m_watcher->clear();

    clickGatewell(true);
    QVERIFY(!cover->isChecked());
    const QString coverMode =
        PrinterOptionSet::currentOptionSet()->option(QStringLiteral("cCovBut"))->text();
    QCOMPARE(m_watcher->texts().size(), 1);
    QVERIFY2(m_watcher->texts().constFirst().contains(coverMode),
             qPrintable(m_watcher->texts().constFirst()));
    m_watcher->clear();

    clickGatewell(false);
    QVERIFY(cover->isChecked());
    QCOMPARE(frontSource(), QStringLiteral("MPTray"));
    QCOMPARE(PrinterOptionSet::currentOptionSet()
                 ->option(QStringLiteral("cCovBut"))
                 ->markedChoice()
                 ->keyword(),
             QStringLiteral("True"));
    QCOMPARE(PrinterOptionSet::currentOptionSet()
                 ->option(QStringLiteral("CvrM"))
                 ->markedChoice()
                 ->keyword(),
             QStringLiteral("MPTray"));
    QVERIFY(m_watcher->texts().isEmpty());
    QCOMPARE(Tab::widgetValue(
                 cover, PrinterOptionSet::currentOptionSet()->option(QStringLiteral("cCovBut"))),
             QStringLiteral("True"));
}

// Gatewell on a second time forces nothing new: nothing is said again and
// nothing comes back.
void tst_forcedchoices::toldOnce()
{
    PublishingTab* publishing = m_dialog->publishingPage();
    SolCheckBoxButton* cover = publishing->coverButton();
    cover->checkBoxWidget()->click();
    QVERIFY(cover->isChecked());
    m_watcher->clear();
    clickGatewell(true);
    QVERIFY(!cover->isChecked());
    QCOMPARE(m_watcher->texts().size(), 1);
    m_watcher->clear();
    clickGatewell(true);
    QVERIFY(!cover->isChecked());
    QVERIFY(m_watcher->texts().isEmpty());
}

// Interleaving needs transparencies. Gatewell on switches it off; the user
// then picks plain paper, which forbids interleaving on its own: Gatewell
// off leaves it off, and says nothing.
void tst_forcedchoices::forbiddenMeanwhileStaysOff()
{
    auto* media = qobject_cast<QComboBox*>(boundWidget(QStringLiteral("MediaType")));
    QVERIFY(media);
    const int transparency = ComboBoxEx::findKeyword(media, QStringLiteral("Transparency"));
    const int plain = ComboBoxEx::findKeyword(media, QStringLiteral("Plain"));
    QVERIFY(transparency >= 0 && plain >= 0);
    media->setCurrentIndex(transparency);
    SolCheckBoxButton* interleave = m_dialog->publishingPage()->interleaveButton();
    QVERIFY(interleave->isEnabled());
    interleave->checkBoxWidget()->click();
    QVERIFY(interleave->isChecked());
    m_watcher->clear();

    clickGatewell(true);
    QVERIFY(!interleave->isChecked());
    QCOMPARE(m_watcher->texts().size(), 1);
    const QString interleaving =
        PrinterOptionSet::currentOptionSet()->option(QStringLiteral("cIntBut"))->text();
    QVERIFY2(m_watcher->texts().constFirst().contains(interleaving),
             qPrintable(m_watcher->texts().constFirst()));
    m_watcher->clear();

    media->setCurrentIndex(plain);
    clickGatewell(false);
    QVERIFY(!interleave->isChecked());
    QCOMPARE(PrinterOptionSet::currentOptionSet()
                 ->option(QStringLiteral("cIntBut"))
                 ->markedChoice()
                 ->keyword(),
             QStringLiteral("False"));
    QVERIFY(m_watcher->texts().isEmpty());
}

QTEST_MAIN(tst_forcedchoices)
#include "tst_forcedchoices.moc"
