/*
 * Tests the Job tab on its own, outside the main window. Each test builds a PrinterOptionSet from
 * a test PPD, makes it the current set, can seed the queue's settings file, then refreshes the tab
 * and runs a constraint pass through DialogStub. The test then drives widgets by object name,
 * reruns the pass, and checks caption tooltips and marks, the stub's valid flag, and the key/value
 * pairs from extraSettings and collectValues. reloadFromWhatApplyWrites writes the collected
 * settings the way Apply does and loads them again, which turns a check into a round trip. init
 * and cleanup create and remove the stub, tab, watcher and current set for every test, so only the
 * temporary data directory is shared between tests.
 */
#include "model/FeatureModelBuilder.h"
#include "model/JobStoredValues.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/JobTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/TestPaths.h"
#include "ui/CaptionMark.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/ppd.h>

namespace {

// Stands in for the main dialog: one constraint pass over the Job tab, as
// the main dialog runs it over every tab.
class DialogStub : public QWidget
{
    Q_OBJECT

public:
    // The tab the pass runs over. setConstraints does nothing while it is null, so it is assigned
    // right after the tab is built.
    JobTab* tab = nullptr;
    // Result of the last pass: true when the round that ended the loop found no constraint on the
    // tab. Tests read it as "Apply would be allowed".
    bool valid = true;

public slots:
    // Repeats enable, update, clear and mark rounds until enableOptions reports no change, and
    // stops after ten rounds at most, so options that keep switching each other cannot hang a
    // test.
    void setConstraints()
    {
        // Without a tab or a current option set there is nothing to check. This covers signals
        // that fire before a test has called select.
        if (!tab || !PrinterOptionSet::currentOptionSet())
            return;
        for (int i = 0; i < 10; ++i) {
            tab->constraintShown = false;
            // changed says whether this round altered any widget state. Marks are cleared and then
            // set again in every round, so marks from an earlier round do not stay on the
            // captions.
            const bool changed = tab->enableOptions();
            tab->updateCustomConstraints();
            tab->clearConstraintMarks();
            tab->markCustomConstraints();
            // Overwritten in every round, so only the verdict of the final, settled round is kept.
            valid = !tab->hasConstraint();
            if (!changed)
                break;
        }
    }
};

// Opens a PPD under the test data directory with libcups, marks its defaults, copies it into a new
// PrinterOptionSet and closes the PPD. Returns nullptr when the file cannot be opened. The printer
// name is the file's base name: "ppd/variants/job-enhanced.ppd" gives "job-enhanced", which select
// also uses to name the settings file.
PrinterOptionSet* setFromPpd(const QString& relative)
{
    const QByteArray path = QFile::encodeName(TestPaths::testData(relative));
    ppd_file_t* ppd = ppdOpenFile(path.constData());
    if (!ppd)
        return nullptr;
    // Marking first makes the set's marked choices start as the PPD's defaults.
    // accountingDefaultAndStoredIds depends on this when it expects account 4711 and the custom
    // job name.
    ppdMarkDefaults(ppd);
    auto* set = new PrinterOptionSet;
    FeatureModelBuilder::buildOptionSet(ppd, set);
    set->setPrinterName(QFileInfo(relative).baseName());
    ppdClose(ppd);
    return set;
}

// Paths are relative to the test data directory. The two PPDs word the same storage choice
// differently: "Job storage" on velora, "Keep on printer" on enhanced.
const QString velora = QStringLiteral("ppd/solvane-velora-c6020.ppd");
const QString enhanced = QStringLiteral("ppd/variants/job-enhanced.ppd");

// Item texts in display order, so a test can compare a whole combo box against an expected list.
QStringList itemTexts(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

// Every private slot is a separate test. The helpers share m_tab, m_stub and m_settingsPath, which
// init and select set before a test body touches the tab.
class tst_jobtab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void jobNameAndOverwriteFollowTheirItems();
    void eachRuleShowsItsMessage_data();
    void eachRuleShowsItsMessage();
    void queueWithNothingStoredLeavesSecretsEmpty();
    void longNonAsciiSecretsRoundTrip();
    void noFieldTakesALineBreak();
    void boxNumberForms_data();
    void boxNumberForms();
    void privatePrintWithEmptyCode_data();
    void privatePrintWithEmptyCode();
    void accessCodeKeepsDigitsAndIsStoredEncrypted();
    void accountingDefaultAndStoredIds();
    void descriptionWithEqualsSignRoundTrips();
    void accountIdsListedInAccountOrder();
    void deleteThenCancelKeepsTheList();
    void accountIdDialogChecks_data();
    void accountIdDialogChecks();
    void confirmedListKeepsSelectedId();
    void printManagementForcesFeaturesOff();
    void storageItemsFollowTheDevice_data();
    void storageItemsFollowTheDevice();
    void defaultKeywordsAsLibcupsReadsThem_data();
    void defaultKeywordsAsLibcupsReadsThem();

private:
    // stored defaults to a null array, which writes no file. An empty but non-null array writes an
    // empty file.
    void select(const QString& ppd, const QByteArray& stored = QByteArray());
    void pass() { m_stub->setConstraints(); }
    void reloadFromWhatApplyWrites();
    QTableWidget* openAccountIdList();
    // Looks the name up among all descendants of the tab, since findChild searches recursively. A
    // missing name logs a warning with the name and returns null.
    template <class T> T* widget(const QString& name) const
    {
        T* found = m_tab->findChild<T*>(name);
        if (!found)
            qWarning("no widget %s", qPrintable(name));
        return found;
    }
    // Typed shorthands for the widget kinds the tests use most.
    QLabel* label(const QString& name) const { return widget<QLabel>(name); }
    QLineEdit* edit(const QString& name) const { return widget<QLineEdit>(name); }
    SolCheckBoxButton* button(const QString& name) const { return widget<SolCheckBoxButton>(name); }
    ComboBoxEx* combo(const QString& name) const { return widget<ComboBoxEx>(name); }

    // Its path becomes SOLVANE_DATA_DIR for the whole run. QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir m_data;
    // Recreated in init. Its setConstraints slot also runs whenever the tab asks for a pass.
    DialogStub* m_stub = nullptr;
    JobTab* m_tab = nullptr;
    // Records the modal messages the tab shows. accountIdDialogChecks clears it before the click
    // it inspects.
    ModalWatcher* m_watcher = nullptr;
    // Settings file of the queue chosen last. Set by select and reused by
    // reloadFromWhatApplyWrites and by tests that read the file directly.
    QString m_settingsPath;
};

// Runs once, before any test. All tests share the same temporary data directory.
void tst_jobtab::initTestCase()
{
    QVERIFY(m_data.isValid());
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_data.path()));
}

// Gives every test a fresh stub and tab. The tab is built with the stub as its constructor
// argument, and cleanup deletes only the stub.
void tst_jobtab::init()
{
    m_stub = new DialogStub;
    m_tab = new JobTab(m_stub);
    // Passes the tab requests itself run through the same loop the tests call, so valid reflects
    // them too.
    QObject::connect(m_tab, &Tab::constraintPassRequested, m_stub, &DialogStub::setConstraints);
    m_stub->tab = m_tab;
    m_watcher = new ModalWatcher(this);
    // Makes the user directory exist, so select can remove and write settings files in it.
    UserSettings::ensureUserDirectory();
}

// The watcher is deleted here even though it has this object as its parent, so each test starts
// with an empty record.
void tst_jobtab::cleanup()
{
    delete m_watcher;
    delete m_stub;
    m_tab = nullptr;
    // Clears the current set and the settings path, so the next test cannot read this test's queue
    // or file.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
}

// Makes ppd the current printer, as choosing a queue would.
void tst_jobtab::select(const QString& ppd, const QByteArray& stored)
{
    PrinterOptionSet* set = setFromPpd(ppd);
    QVERIFY(set);
    PrinterOptionSet::setCurrentOptionSet(set);
    // For example velora gives the user directory plus "solvane-velora-c6020.cfg".
    m_settingsPath = UserSettings::userDirectory() + set->printerName() + QStringLiteral(".cfg");
    // Deletes whatever an earlier test or an earlier select in the same test left behind. As a
    // result, selecting without stored always means "nothing stored".
    QFile::remove(m_settingsPath);
    // Only a non-null stored is written, atomically, before UserSettings is pointed at the path.
    if (!stored.isNull())
        QVERIFY(UserSettings::writeFileAtomically(m_settingsPath, stored));
    UserSettings::setPrinterSettingsPath(m_settingsPath);
    // Texts first, then refresh reads the set and file, then a pass, so constraints are judged on
    // the freshly loaded state.
    m_tab->retranslateUi();
    m_tab->refresh();
    pass();
}

// Writes the tab's settings as Apply does and loads them again.
void tst_jobtab::reloadFromWhatApplyWrites()
{
    // Uses the same collection and writer Apply uses. A failed write fails the test here.
    QVERIFY(
        UserSettings::writePrinterSettings(m_settingsPath, SolDialog::collectAllSettings({m_tab})));
    // Points UserSettings at the same path again before the refresh, as select does, so the tab
    // loads the file that was just written.
    UserSettings::setPrinterSettingsPath(m_settingsPath);
    m_tab->retranslateUi();
    m_tab->refresh();
    pass();
}

// Switches accounting to the list, as the user does, and opens the list.
QTableWidget* tst_jobtab::openAccountIdList()
{
    // Accounting must be on before its mode combo and list button mean anything. Index 1 is list
    // mode; eachRuleShowsItsMessage uses 0 for a specific ID.
    button(QStringLiteral("chkButVrManagment"))->setChecked(true);
    combo(QStringLiteral("cmbBxVrManagment"))->setCurrentIndex(1);
    auto* open = widget<QPushButton>(QStringLiteral("butAccountID"));
    // A disabled button only logs a warning. The test goes on, and the later checks on the list
    // show the failure.
    if (!open->isEnabled())
        qWarning("the account ID list button is disabled");
    open->click();
    // The table inside the account ID list dialog. The tab owns the dialog, so the pointer stays
    // valid across repeated openings.
    return m_tab->accountIdListDialog()->findChild<QTableWidget*>(
        QStringLiteral("tblCustomAccountID"));
}

// Each row sets one input to value and expects caption's tooltip to equal message. An empty
// message means the input is accepted: the mark is cleared and valid is true.
void tst_jobtab::eachRuleShowsItsMessage_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");

    // Shared by every e-mail value that breaks the address's structure, rather than one message
    // per fault.
    const QString format = QStringLiteral(
        "Enter the e-mail address in a valid format.\nFor example: name@example.com");
    // The same message for e-mail, user name and password.
    const QString quote = QStringLiteral("Value cannot contain the double quote (\") character.");
    QTest::newRow("access code of 3") << velora << "accessCode"
                                      << "123"
                                      << "lblSVCollate1"
                                      << "Access code must be 4 numbers in length.";
    // An empty private print code is rejected on velora. privatePrintWithEmptyCode shows the
    // enhanced PPD accepting it.
    QTest::newRow("private print without code") << velora << "privateCode"
                                                << ""
                                                << "lblSVCollate1"
                                                << "Access code must be 4 numbers in length.";
    QTest::newRow("enhanced private print, code of 2")
        << enhanced << "privateCode"
        << "12"
        << "lblSVCollate1"
        << "Access code must be 4 numbers in length.";
    // Box numbers run from 1 to 1000. This row and the next probe both sides of that range; "box
    // number 1000" confirms the top.
    QTest::newRow("box number 0") << velora << "boxNumber"
                                  << "0"
                                  << "lblSVCollate1"
                                  << "Enter a custom box number between 1 and 1000.";
    QTest::newRow("box number 1001") << velora << "boxNumber"
                                     << "1001"
                                     << "lblSVCollate1"
                                     << "Enter a custom box number between 1 and 1000.";
    QTest::newRow("e-mail empty") << velora << "email"
                                  << ""
                                  << "lblJobEmail"
                                  << "Enter a valid e-mail address.";
    QTest::newRow("e-mail without @") << velora << "email"
                                      << "name.example.com"
                                      << "lblJobEmail" << format;
    QTest::newRow("e-mail with blank") << velora << "email"
                                       << "na me@example.com"
                                       << "lblJobEmail"
                                       << "E-mail address cannot contain any spaces.";
    QTest::newRow("e-mail non-ASCII")
        << velora << "email" << QString::fromUtf8("jürgen@example.com") << "lblJobEmail"
        << "E-mail address should use only ASCII characters.";
    QTest::newRow("e-mail domain without dot") << velora << "email"
                                               << "name@example"
                                               << "lblJobEmail" << format;
    QTest::newRow("e-mail local ends with dot") << velora << "email"
                                                << "name.@example.com"
                                                << "lblJobEmail" << format;
    QTest::newRow("e-mail local starts with dot") << velora << "email"
                                                  << ".name@example.com"
                                                  << "lblJobEmail" << format;
    QTest::newRow("e-mail double dot") << velora << "email"
                                       << "na..me@example.com"
                                       << "lblJobEmail" << format;
    QTest::newRow("e-mail ends with dot") << velora << "email"
                                          << "name@example.com."
                                          << "lblJobEmail" << format;
    QTest::newRow("e-mail @ first") << velora << "email"
                                    << "@example.com"
                                    << "lblJobEmail" << format;
    QTest::newRow("e-mail @ last") << velora << "email"
                                   << "name.x@"
                                   << "lblJobEmail" << format;
    QTest::newRow("e-mail second @") << velora << "email"
                                     << "na@me@example.com"
                                     << "lblJobEmail" << format;
    QTest::newRow("e-mail double quote") << velora << "email"
                                         << "na\"me@example.com"
                                         << "lblJobEmail" << quote;
    QTest::newRow("custom job name empty")
        << velora << "jobName"
        << ""
        << "lblJobName"
        << "The custom job name field requires a name within a 128 character limit.";
    // Blanks only: the empty message here is never compared, because the test body handles this
    // row separately.
    QTest::newRow("custom job name blanks only") << velora << "jobName"
                                                 << "   "
                                                 << "lblJobName"
                                                 << "";
    // Specific-ID mode with nothing typed.
    QTest::newRow("specific account ID empty") << velora << "accountId"
                                               << ""
                                               << "lblVrManagment"
                                               << "Account ID must be 1 to 8 numbers in length";
    // List mode on velora with no stored IDs, so the list is empty.
    QTest::newRow("no account ID in the list") << velora << "accountList"
                                               << ""
                                               << "lblVrManagment"
                                               << "You must add an account ID to the list.";
    QTest::newRow("user name empty") << velora << "userName"
                                     << ""
                                     << "lblUserLogin"
                                     << "User name must be at least one character long.";
    QTest::newRow("user name with quote") << velora << "userName"
                                          << "a\"b"
                                          << "lblUserLogin" << quote;
    QTest::newRow("password with quote") << velora << "userPassword"
                                         << "p\"w"
                                         << "lblUserLogin" << quote;
    // Accepted inputs clear the mark and leave Apply free.
    QTest::newRow("access code of 4") << velora << "accessCode"
                                      << "1234"
                                      << "lblSVCollate1"
                                      << "";
    // Upper limit of the box number range, accepted.
    QTest::newRow("box number 1000") << velora << "boxNumber"
                                     << "1000"
                                     << "lblSVCollate1"
                                     << "";
    QTest::newRow("e-mail valid") << velora << "email"
                                  << "name@example.com"
                                  << "lblJobEmail"
                                  << "";
    QTest::newRow("custom job name") << velora << "jobName"
                                     << "Report"
                                     << "lblJobName"
                                     << "";
    QTest::newRow("specific account ID") << velora << "accountId"
                                         << "42"
                                         << "lblVrManagment"
                                         << "";
    QTest::newRow("user name") << velora << "userName"
                               << "ana"
                               << "lblUserLogin"
                               << "";
}

void tst_jobtab::eachRuleShowsItsMessage()
{
    QFETCH(QString, ppd);
    QFETCH(QString, input);
    QFETCH(QString, value);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    select(ppd);

    // The storage combo is fetched once. Its items are chosen by text, so these rows depend on the
    // English wording.
    ComboBoxEx* storage = m_tab->storageComboBox();
    if (input == QLatin1String("accessCode") || input == QLatin1String("privateCode") ||
        input == QLatin1String("boxNumber")) {
        button(QStringLiteral("chkButSVCollate1"))->setChecked(true);
        // Picks the storage item that shows the field under test. Example: accessCode on velora
        // selects "Job storage", on enhanced "Keep on printer".
        const QString item = input == QLatin1String("accessCode")
                                 ? (ppd == velora ? QStringLiteral("Job storage")
                                                  : QStringLiteral("Keep on printer"))
                             : input == QLatin1String("privateCode")
                                 ? QStringLiteral("Private print")
                                 : QStringLiteral("Custom box");
        storage->setCurrentIndex(storage->findText(item));
        // Confirms findText found the item. setCurrentIndex(-1) would leave nothing selected.
        QCOMPARE(storage->currentText(), item);
        // Access and private print codes share lnEditJobStorage. The box number has its own field.
        QLineEdit* field =
            edit(input == QLatin1String("boxNumber") ? QStringLiteral("lnEditBoxNumber")
                                                     : QStringLiteral("lnEditJobStorage"));
        field->setText(value);
        // setText does not emit textEdited, so the test emits it by hand to reach handlers tied to
        // typing.
        emit field->textEdited(value);
    } else if (input == QLatin1String("email")) {
        button(QStringLiteral("chkButJobEmail"))->setChecked(true);
        edit(QStringLiteral("lnEditJobEmail"))->setText(value);
    } else if (input == QLatin1String("jobName")) {
        // Index 1 selects the custom job name. accountingDefaultAndStoredIds checks enhanced's
        // custom default at this index.
        combo(QStringLiteral("cmbBxJobName"))->setCurrentIndex(1);
        edit(QStringLiteral("lnEditJobName"))->setText(value);
        emit edit(QStringLiteral("lnEditJobName"))->textEdited(value);
    } else if (input == QLatin1String("accountId") || input == QLatin1String("accountList")) {
        button(QStringLiteral("chkButVrManagment"))->setChecked(true);
        // 0 is a specific account ID, 1 is the stored list.
        combo(QStringLiteral("cmbBxVrManagment"))
            ->setCurrentIndex(input == QLatin1String("accountId") ? 0 : 1);
        edit(QStringLiteral("lnEditAccountID"))->setText(value);
        emit edit(QStringLiteral("lnEditAccountID"))->textEdited(value);
    } else if (input == QLatin1String("userName") || input == QLatin1String("userPassword")) {
        button(QStringLiteral("chkButUserLogin"))->setChecked(true);
        // The field not under test gets a valid value ("ana" or "pw"), so only the field under
        // test can fail.
        edit(QStringLiteral("lnEditLoginUserName"))
            ->setText(input == QLatin1String("userName") ? value : QStringLiteral("ana"));
        edit(QStringLiteral("lnEditLoginPassword"))
            ->setText(input == QLatin1String("userPassword") ? value : QStringLiteral("pw"));
    }
    pass();

    QLabel* marked = label(caption);
    // A value that is not empty but trims to empty, for example "   ".
    const bool blanksOnly =
        input == QLatin1String("jobName") && value.trimmed().isEmpty() && !value.isEmpty();
    if (blanksOnly) {
        // A name of blanks shows no message but still blocks Apply.
        QVERIFY(!m_stub->valid);
        return;
    }
    // Tooltip, caption mark and the stub's verdict must all agree with the row's message.
    QCOMPARE(marked->toolTip(), message);
    QCOMPARE(CaptionMark::isMarked(marked), !message.isEmpty());
    QCOMPARE(m_stub->valid, message.isEmpty());
    // A double quote in the e-mail is also shown in the tab's own error label, not only in the
    // caption's tooltip.
    if (input == QLatin1String("email") && value.contains(QLatin1Char('"'))) {
        QCOMPARE(m_tab->emailErrorLabel()->text(), message);
        QVERIFY(!m_tab->emailErrorLabel()->isHidden());
    }
}

// Loads a queue whose file holds every secret and checks that choosing other queues shows none of
// them.
void tst_jobtab::queueWithNothingStoredLeavesSecretsEmpty()
{
    // Secrets are stored as JobStoredValues encrypts them. The access code is in plain digits, a
    // form accessCodeKeepsDigitsAndIsStoredEncrypted shows is also read.
    const QByteArray stored =
        "SVCollate1=Custom2\nCustomBox=0042\nCustomBoxPassword=" +
        JobStoredValues::encryptSecret(QStringLiteral("box-secret")).toUtf8() +
        "\nAccessCode=1234\nUserLogin=True\nUserLoginName=" +
        JobStoredValues::encryptSecret(QStringLiteral("ana")).toUtf8() +
        "\nUserLoginPass=" + JobStoredValues::encryptSecret(QStringLiteral("pw")).toUtf8() + "\n";
    // Decrypted values in the fields prove the file was read before the rest of the test relies on
    // it being gone.
    select(velora, stored);
    QCOMPARE(edit(QStringLiteral("lnEditBoxPassword"))->text(), QStringLiteral("box-secret"));
    QCOMPARE(edit(QStringLiteral("lnEditLoginUserName"))->text(), QStringLiteral("ana"));

    // enhanced has no file. Velora again also has none, because select removes the file before
    // selecting without stored. Both rounds check that the earlier load left nothing in the
    // widgets.
    for (const QString& ppd : {enhanced, velora}) {
        select(ppd);
        for (const char* name : {"lnEditJobStorage", "lnEditBoxNumber", "lnEditBoxPassword",
                                 "lnEditLoginUserName", "lnEditLoginPassword"})
            QVERIFY2(edit(QLatin1String(name))->text().isEmpty(), name);
        // The keys Apply would write must be absent too, not just the field texts.
        const QMultiHash<QString, QString> extra = m_tab->extraSettings();
        for (const char* key :
             {"AccessCode", "CustomBox", "CustomBoxPassword", "UserLoginName", "UserLoginPass"})
            QVERIFY2(!extra.contains(QLatin1String(key)), key);
    }
}

void tst_jobtab::noFieldTakesALineBreak()
{
    // Every field of the tab and of its account ID dialogs, typed or pasted
    // (a paste is an insert).
    select(velora);
    // The tab's own fields plus those of both account ID dialogs.
    QList<QLineEdit*> edits = m_tab->findChildren<QLineEdit*>();
    edits += m_tab->accountIdListDialog()->findChildren<QLineEdit*>();
    edits += m_tab->accountIdDialog()->findChildren<QLineEdit*>();
    int checked = 0;
    for (QLineEdit* lineEdit : qAsConst(edits)) {
        // Skips the line edits inside editable combo boxes.
        if (qobject_cast<QComboBox*>(lineEdit->parentWidget()))
            continue;
        // Checks a bare line feed and a CRLF pair.
        for (const QString& input : {QStringLiteral("12\n34"), QStringLiteral("56\r\n78")}) {
            lineEdit->clear();
            // insert is what a paste does, so this covers pasting as well as typing.
            lineEdit->insert(input);
            QVERIFY2(!lineEdit->text().contains(QLatin1Char('\n')) &&
                         !lineEdit->text().contains(QLatin1Char('\r')),
                     qPrintable(lineEdit->accessibleName()));
        }
        ++checked;
    }
    // A lower bound on the fields visited, so the test fails if the search finds too few fields.
    QVERIFY(checked >= 10);
}

void tst_jobtab::longNonAsciiSecretsRoundTrip()
{
    select(velora);
    QString secret;
    // Eight characters mixing single and double backslashes with non-Latin letters. 32 repeats
    // give exactly 256.
    const QString pieces = QString::fromUtf8("é\\ß\\\\ü€日");
    while (secret.size() < 256)
        secret += pieces;
    // truncate makes the length exactly 256 even if pieces were changed to a length that does not
    // divide it.
    secret.truncate(256);
    QCOMPARE(secret.size(), 256);

    button(QStringLiteral("chkButUserLogin"))->setChecked(true);
    edit(QStringLiteral("lnEditLoginUserName"))->setText(secret);
    edit(QStringLiteral("lnEditLoginPassword"))->setText(secret);
    button(QStringLiteral("chkButSVCollate1"))->setChecked(true);
    ComboBoxEx* storage = m_tab->storageComboBox();
    storage->setCurrentIndex(storage->findText(QStringLiteral("Custom box")));
    edit(QStringLiteral("lnEditBoxNumber"))->setText(QStringLiteral("12"));
    // The box password takes the first 16 characters of the same secret.
    const QString boxSecret = secret.left(16);
    edit(QStringLiteral("lnEditBoxPassword"))->setText(boxSecret);
    // Every input is valid, so the round trip below starts from an accepted state.
    pass();
    QVERIFY(m_stub->valid);

    reloadFromWhatApplyWrites();
    QCOMPARE(edit(QStringLiteral("lnEditLoginUserName"))->text(), secret);
    QCOMPARE(edit(QStringLiteral("lnEditLoginPassword"))->text(), secret);
    QCOMPARE(edit(QStringLiteral("lnEditBoxPassword"))->text(), boxSecret);
    // The box number comes back padded to four digits: 12 becomes "0012".
    QCOMPARE(edit(QStringLiteral("lnEditBoxNumber"))->text(), QStringLiteral("0012"));

    // The file holds none of it in the clear.
    QFile file(m_settingsPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    QVERIFY(!content.contains(boxSecret));
    // The first three characters of pieces stand in for the long secrets. A plain-text copy of
    // either secret would contain them.
    QVERIFY(!content.contains(pieces.left(3)));
}

void tst_jobtab::boxNumberForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    // Each accepted number is padded to four digits: 7 → "0007", 1 → "0001".
    QTest::newRow("7") << "7" << true << "0007";
    QTest::newRow("1") << "1" << true << "0001";
    QTest::newRow("0042") << "0042" << true << "0042";
    QTest::newRow("1000") << "1000" << true << "1000";
    // Rejected, yet still padded: 0 → "0000".
    QTest::newRow("0") << "0" << false << "0000";
    // Already four digits, so it is kept as typed and rejected only by range.
    QTest::newRow("1001") << "1001" << false << "1001";
}

void tst_jobtab::boxNumberForms()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    select(velora);
    button(QStringLiteral("chkButSVCollate1"))->setChecked(true);
    ComboBoxEx* storage = m_tab->storageComboBox();
    storage->setCurrentIndex(storage->findText(QStringLiteral("Custom box")));
    // setText without textEdited. The padding below comes from the pass, not from a typing
    // handler.
    edit(QStringLiteral("lnEditBoxNumber"))->setText(typed);
    pass();
    QCOMPARE(m_stub->valid, accepted);
    const QMultiHash<QString, QString> extra = m_tab->extraSettings();
    QCOMPARE(extra.value(QStringLiteral("CustomBox")), stored);
    QCOMPARE(extra.value(QStringLiteral("SVCollate1")), QStringLiteral("Custom2"));
    // The field shows the same padded form that is stored.
    QCOMPARE(edit(QStringLiteral("lnEditBoxNumber"))->text(), stored);
}

void tst_jobtab::privatePrintWithEmptyCode_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<bool>("accepted");
    // The two PPDs differ in whether an empty private print code blocks Apply.
    QTest::newRow("ePrivatePrint") << enhanced << true;
    QTest::newRow("cPrivatePrint") << velora << false;
}

void tst_jobtab::privatePrintWithEmptyCode()
{
    QFETCH(QString, ppd);
    QFETCH(bool, accepted);
    select(ppd);
    button(QStringLiteral("chkButSVCollate1"))->setChecked(true);
    ComboBoxEx* storage = m_tab->storageComboBox();
    storage->setCurrentIndex(storage->findText(QStringLiteral("Private print")));
    QCOMPARE(storage->currentText(), QStringLiteral("Private print"));
    pass();
    QCOMPARE(m_stub->valid, accepted);
    const QMultiHash<QString, QString> extra = m_tab->extraSettings();
    // In both cases an empty code writes no AccessCode key, while PrivatePrint and
    // SVCollate1=Custom1 are still written.
    QVERIFY(!extra.contains(QStringLiteral("AccessCode")));
    QCOMPARE(extra.value(QStringLiteral("PrivatePrint")), QStringLiteral("True"));
    QCOMPARE(extra.value(QStringLiteral("SVCollate1")), QStringLiteral("Custom1"));
}

void tst_jobtab::accessCodeKeepsDigitsAndIsStoredEncrypted()
{
    select(velora);
    button(QStringLiteral("chkButSVCollate1"))->setChecked(true);
    ComboBoxEx* storage = m_tab->storageComboBox();
    storage->setCurrentIndex(storage->findText(QStringLiteral("Job storage")));
    QLineEdit* code = edit(QStringLiteral("lnEditJobStorage"));
    // The letter is dropped: "12a" becomes "12", which then fails the four-digit rule.
    code->setText(QStringLiteral("12a"));
    pass();
    QCOMPARE(code->text(), QStringLiteral("12"));
    QCOMPARE(label(QStringLiteral("lblSVCollate1"))->toolTip(),
             QStringLiteral("Access code must be 4 numbers in length."));
    code->setText(QStringLiteral("1234"));
    pass();
    QVERIFY(m_stub->valid);
    // The stored form differs from the typed code, and decryptSecret with false turns it back into
    // the four digits.
    const QString stored = m_tab->extraSettings().value(QStringLiteral("AccessCode"));
    QVERIFY(stored != QLatin1String("1234"));
    QCOMPARE(JobStoredValues::decryptSecret(stored, false), QStringLiteral("1234"));

    // After the round trip the storage item, the switch and the code are all restored.
    reloadFromWhatApplyWrites();
    QCOMPARE(storage->currentText(), QStringLiteral("Job storage"));
    QVERIFY(button(QStringLiteral("chkButSVCollate1"))->isChecked());
    QCOMPARE(code->text(), QStringLiteral("1234"));

    // A stored code of four digits is shown as it is.
    select(velora, "JobStorage=True\nSVCollate1=JobStorage\nAccessCode=4321\n");
    QCOMPARE(code->text(), QStringLiteral("4321"));
}

void tst_jobtab::accountingDefaultAndStoredIds()
{
    // The PPD's default names account 4711.
    select(enhanced);
    // enhanced's defaults turn accounting on in specific-ID mode with 4711.
    QVERIFY(button(QStringLiteral("chkButVrManagment"))->isChecked());
    QCOMPARE(combo(QStringLiteral("cmbBxVrManagment"))->currentIndex(), 0);
    QCOMPARE(edit(QStringLiteral("lnEditAccountID"))->text(), QStringLiteral("4711"));
    // Its job name default is a custom name.
    QCOMPARE(combo(QStringLiteral("cmbBxJobName"))->currentIndex(), 1);
    QCOMPARE(edit(QStringLiteral("lnEditJobName"))->text(), QStringLiteral("Nightly"));

    // Accounting off stores "Default" and no ID.
    select(velora);
    QVERIFY(!button(QStringLiteral("chkButVrManagment"))->isChecked());
    QMultiHash<QString, QString> extra = m_tab->extraSettings();
    // With accounting off, VrManagment is "Default" and CustomAccountID is left out.
    QCOMPARE(extra.value(QStringLiteral("VrManagment")), QStringLiteral("Default"));
    QVERIFY(!extra.contains(QStringLiteral("CustomAccountID")));

    // On with 42: both keys; it reloads as the specific ID, or selected in
    // the list when the list holds it.
    button(QStringLiteral("chkButVrManagment"))->setChecked(true);
    combo(QStringLiteral("cmbBxVrManagment"))->setCurrentIndex(0);
    edit(QStringLiteral("lnEditAccountID"))->setText(QStringLiteral("42"));
    pass();
    extra = m_tab->extraSettings();
    QCOMPARE(extra.value(QStringLiteral("VrManagment")), QStringLiteral("42"));
    QCOMPARE(extra.value(QStringLiteral("CustomAccountID")), QStringLiteral("42"));
    reloadFromWhatApplyWrites();
    QCOMPARE(combo(QStringLiteral("cmbBxVrManagment"))->currentIndex(), 0);
    QCOMPARE(edit(QStringLiteral("lnEditAccountID"))->text(), QStringLiteral("42"));

    // The stored list holds 42, so the tab loads list mode with 42 selected and the specific-ID
    // field empty.
    select(velora, "VrManagment=42\nCustomAccountID=42\nCustomAccountIDStore=42=Sales\n");
    QCOMPARE(combo(QStringLiteral("cmbBxVrManagment"))->currentIndex(), 1);
    QCOMPARE(combo(QStringLiteral("cmbBxAccountID"))->currentText(), QStringLiteral("42"));
    QVERIFY(edit(QStringLiteral("lnEditAccountID"))->text().isEmpty());
}

// The job name and overwrite boxes mean what their items stand for, however
// a catalogue words them.
void tst_jobtab::jobNameAndOverwriteFollowTheirItems()
{
    select(enhanced);
    QComboBox* jobName = combo(QStringLiteral("cmbBxJobName"));
    QComboBox* overwrite = combo(QStringLiteral("cmbBxOverwrite"));
    // Items are chosen by keyword, because the loop below rewords every item.
    jobName->setCurrentIndex(ComboBoxEx::findKeyword(jobName, QStringLiteral("Custom")));
    edit(QStringLiteral("lnEditJobName"))->setText(QStringLiteral("Weekly"));
    overwrite->setCurrentIndex(ComboBoxEx::findKeyword(overwrite, QStringLiteral("Replace")));
    // Rewording after the selection checks that the values come from the item keywords, not from
    // the visible text.
    for (QComboBox* box : {jobName, overwrite}) {
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, QStringLiteral("Worded otherwise %1").arg(i));
    }
    pass();

    const QMultiHash<QString, QString> extra = m_tab->extraSettings();
    QCOMPARE(extra.value(QStringLiteral("CustomJobName")), QStringLiteral("Weekly"));
    // Replace writes ReplaceJob "true", in lower case.
    QCOMPARE(extra.value(QStringLiteral("ReplaceJob")), QStringLiteral("true"));
    const QHash<QString, QString> values = m_tab->collectValues();
    QCOMPARE(values.value(QStringLiteral("JobDate")), QStringLiteral("false"));
    // A custom job name must not collapse to "off" in the PPD values.
    QVERIFY(values.value(QStringLiteral("JobName")) != QLatin1String("off"));

    // The reload finds the selections by keyword again, despite the reworded items.
    reloadFromWhatApplyWrites();
    QCOMPARE(ComboBoxEx::keywordAt(jobName, jobName->currentIndex()), QStringLiteral("Custom"));
    QCOMPARE(edit(QStringLiteral("lnEditJobName"))->text(), QStringLiteral("Weekly"));
    QCOMPARE(ComboBoxEx::keywordAt(overwrite, overwrite->currentIndex()),
             QStringLiteral("Replace"));
}

void tst_jobtab::descriptionWithEqualsSignRoundTrips()
{
    // Only the first '=' splits ID from description: "7=a=b c" gives ID 7 and description "a=b c",
    // space included.
    select(velora, "CustomAccountIDStore=7=a=b c\n");
    QCOMPARE(m_tab->committedAccountIds().value(QStringLiteral("7")), QStringLiteral("a=b c"));
    reloadFromWhatApplyWrites();
    // After a write and reload, the single entry is unchanged.
    QCOMPARE(m_tab->committedAccountIds(),
             (QHash<QString, QString>{{QStringLiteral("7"), QStringLiteral("a=b c")}}));
}

void tst_jobtab::accountIdsListedInAccountOrder()
{
    select(velora, "CustomAccountIDStore=12=twelve\nCustomAccountIDStore=9=nine\n"
                   "CustomAccountIDStore=100=hundred\n");
    // Numeric order: stored as 12, 9, 100, listed as 9, 12, 100. Text order would give 100, 12, 9.
    const QStringList order = {QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("100")};
    QCOMPARE(itemTexts(combo(QStringLiteral("cmbBxAccountID"))), order);

    QTableWidget* table = openAccountIdList();
    // The list dialog must really be showing, not just built.
    QVERIFY(m_tab->accountIdListDialog()->isVisible());
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text();
    QCOMPARE(rows, order);
}

void tst_jobtab::deleteThenCancelKeepsTheList()
{
    select(velora, "CustomAccountIDStore=5=five\nCustomAccountIDStore=6=six\n");
    const QHash<QString, QString> before = m_tab->committedAccountIds();
    QDialog* list = m_tab->accountIdListDialog();
    QTableWidget* table = openAccountIdList();
    // Row 0 is "5" in account order.
    table->setCurrentCell(0, 0);
    list->findChild<QPushButton*>(QStringLiteral("butDeleteCustomAccountID"))->click();
    // Deleting changes only the dialog's table.
    QCOMPARE(table->rowCount(), 1);
    list->findChild<QDialogButtonBox*>(QStringLiteral("butBoxCustomAccountID"))
        ->button(QDialogButtonBox::Cancel)
        ->click();
    QVERIFY(list->isHidden());
    // Cancel drops the edit. Both the committed list and the combo keep 5 and 6.
    QCOMPARE(m_tab->committedAccountIds(), before);
    QCOMPARE(itemTexts(combo(QStringLiteral("cmbBxAccountID"))),
             (QStringList{QStringLiteral("5"), QStringLiteral("6")}));

    // Opening again starts from the committed list.
    widget<QPushButton>(QStringLiteral("butAccountID"))->click();
    // The same table is refilled from the committed list when the dialog opens again.
    QCOMPARE(table->rowCount(), 2);
}

void tst_jobtab::accountIdDialogChecks_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("descriptionOf5");

    // Expected rows when the dialog rejects the entry.
    const QStringList unchanged = {QStringLiteral("5"), QStringLiteral("6")};
    QTest::newRow("new, existing ID") << "new"
                                      << "6"
                                      << "x"
                                      << "This Account ID already exists." << unchanged << "five";
    QTest::newRow("new, empty ID")
        << "new"
        << ""
        << "x"
        << "Account ID must be 1 to 8 numbers in length" << unchanged << "five";
    QTest::newRow("new, free ID") << "new"
                                  << "70"
                                  << "seventy"
                                  << "" << QStringList{"5", "6", "70"} << "five";
    // Editing row 0 with the same ID replaces only its description.
    QTest::newRow("edit keeping the ID") << "edit"
                                         << "5"
                                         << "fünf"
                                         << "" << unchanged << QString::fromUtf8("fünf");
    // Editing 5 to 8 replaces it. descriptionOf5 is empty because value() of a missing key returns
    // an empty QString.
    QTest::newRow("edit onto a free ID") << "edit"
                                         << "8"
                                         << "eight"
                                         << "" << QStringList{"6", "8"} << "";
    // Renaming onto an ID that already exists is refused.
    QTest::newRow("edit onto an existing ID")
        << "edit"
        << "6"
        << "x"
        << "This Account ID already exists." << unchanged << "five";
}

void tst_jobtab::accountIdDialogChecks()
{
    QFETCH(QString, mode);
    QFETCH(QString, id);
    QFETCH(QString, description);
    QFETCH(QString, message);
    QFETCH(QStringList, ids);
    QFETCH(QString, descriptionOf5);
    select(velora, "CustomAccountIDStore=5=five\nCustomAccountIDStore=6=six\n");
    QDialog* list = m_tab->accountIdListDialog();
    QDialog* dialog = m_tab->accountIdDialog();
    QTableWidget* table = openAccountIdList();
    if (mode == QLatin1String("new")) {
        list->findChild<QPushButton*>(QStringLiteral("butNewCustomAccountID"))->click();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New Account ID"));
    } else {
        // Row 0 is "5", so edit rows always change account 5.
        table->setCurrentCell(0, 0);
        list->findChild<QPushButton*>(QStringLiteral("butEditCustomAccountID"))->click();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Account ID"));
    }
    dialog->findChild<QLineEdit*>(QStringLiteral("lnEditCustomAccountID"))->setText(id);
    dialog->findChild<QLineEdit*>(QStringLiteral("lnEditCustomDescription"))->setText(description);
    // Drops messages from opening the dialogs, so only this OK click's messages count.
    m_watcher->clear();
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("butBoxAccountIdDialog"))
        ->button(QDialogButtonBox::Ok)
        ->click();
    if (message.isEmpty()) {
        QVERIFY(m_watcher->seen.isEmpty());
        QVERIFY(dialog->isHidden());
    } else {
        // An error shows exactly one message, titled "Account ID Error", and the dialog stays
        // open.
        QCOMPARE(m_watcher->texts(), QStringList{message});
        QCOMPARE(m_watcher->seen.constFirst().title, QStringLiteral("Account ID Error"));
        QVERIFY(!dialog->isHidden());
        // Closes the still-open dialog by hand before the list's OK is clicked.
        dialog->hide();
    }
    QStringList rows;
    // The list table after the OK, before anything is committed.
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text();
    QCOMPARE(rows, ids);

    // Only OK of the list makes it the tab's list.
    list->findChild<QDialogButtonBox*>(QStringLiteral("butBoxCustomAccountID"))
        ->button(QDialogButtonBox::Ok)
        ->click();
    QStringList committed = m_tab->committedAccountIds().keys();
    // QHash keys have no order, so they are sorted into account order before the comparison with
    // ids.
    committed = JobStoredValues::sortedAccountIds(committed);
    QCOMPARE(committed, ids);
    // The description follows the edit: "fünf", "five", or empty once 5 has been renamed.
    QCOMPARE(m_tab->committedAccountIds().value(QStringLiteral("5")), descriptionOf5);
}

void tst_jobtab::confirmedListKeepsSelectedId()
{
    select(velora, "VrManagment=6\nCustomAccountID=6\nCustomAccountIDStore=5=five\n"
                   "CustomAccountIDStore=6=six\n");
    ComboBoxEx* ids = combo(QStringLiteral("cmbBxAccountID"));
    // The stored CustomAccountID selects 6 on load.
    QCOMPARE(ids->currentText(), QStringLiteral("6"));
    QDialog* list = m_tab->accountIdListDialog();
    QTableWidget* table = openAccountIdList();
    table->setCurrentCell(0, 0); // 5
    list->findChild<QPushButton*>(QStringLiteral("butDeleteCustomAccountID"))->click();
    // Deleting another row in the dialog leaves the combo's selection alone, even before commit.
    QCOMPARE(ids->currentText(), QStringLiteral("6"));
    list->findChild<QDialogButtonBox*>(QStringLiteral("butBoxCustomAccountID"))
        ->button(QDialogButtonBox::Ok)
        ->click();
    // After OK only 6 remains, still selected, and it is what would be stored.
    QCOMPARE(itemTexts(ids), QStringList{QStringLiteral("6")});
    QCOMPARE(ids->currentText(), QStringLiteral("6"));
    QCOMPARE(m_tab->extraSettings().value(QStringLiteral("CustomAccountID")), QStringLiteral("6"));
}

void tst_jobtab::printManagementForcesFeaturesOff()
{
    select(velora);
    button(QStringLiteral("chkButSVCollate1"))->setChecked(true);
    ComboBoxEx* storage = m_tab->storageComboBox();
    storage->setCurrentIndex(storage->findText(QStringLiteral("Private print")));
    edit(QStringLiteral("lnEditJobStorage"))->setText(QStringLiteral("1234"));
    button(QStringLiteral("chkButUserLogin"))->setChecked(true);
    edit(QStringLiteral("lnEditLoginUserName"))->setText(QStringLiteral("ana"));
    edit(QStringLiteral("lnEditLoginPassword"))->setText(QStringLiteral("secret"));
    pass();
    // A valid state with secrets, so it is clear they were really present before the switch below.
    QVERIFY(m_stub->valid);
    QVERIFY(m_tab->extraSettings().contains(QStringLiteral("UserLoginPass")));

    // The option is marked directly in the current set rather than through a widget, and the pass
    // picks the change up.
    kOption* gatewell = PrinterOptionSet::currentOptionSet()->option(QStringLiteral("GWLToggle"));
    QVERIFY(gatewell);
    gatewell->markChoice(gatewell->choiceByKeyword(QStringLiteral("On")));
    pass();

    // All three features are switched off and their fields emptied, yet Apply stays allowed.
    QVERIFY(!button(QStringLiteral("chkButSVCollate1"))->isChecked());
    QVERIFY(!button(QStringLiteral("chkButUserLogin"))->isChecked());
    QVERIFY(!button(QStringLiteral("chkButVrManagment"))->isChecked());
    QVERIFY(edit(QStringLiteral("lnEditLoginUserName"))->text().isEmpty());
    QVERIFY(edit(QStringLiteral("lnEditLoginPassword"))->text().isEmpty());
    QVERIFY(edit(QStringLiteral("lnEditJobStorage"))->text().isEmpty());
    QVERIFY(m_stub->valid);
    const QMultiHash<QString, QString> extra = m_tab->extraSettings();
    // UserLogin is written explicitly as "False" instead of being left out, while the secret and
    // storage keys disappear.
    QCOMPARE(extra.value(QStringLiteral("UserLogin")), QStringLiteral("False"));
    for (const char* key : {"UserLoginName", "UserLoginPass", "AccessCode", "PrivatePrint"})
        QVERIFY2(!extra.contains(QLatin1String(key)), key);
    const QHash<QString, QString> values = m_tab->collectValues();
    // The PPD values match the unchecked switches.
    QCOMPARE(values.value(QStringLiteral("cJobStore")), QStringLiteral("False"));
    QCOMPARE(values.value(QStringLiteral("cUserLogin")), QStringLiteral("False"));
}

void tst_jobtab::storageItemsFollowTheDevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("privatePrint");
    QTest::addColumn<bool>("customBox");
    // Only the device keyword varies. The expected items follow from the table: with None neither
    // extra item is offered.
    QTest::newRow("none") << "None" << false << false;
    QTest::newRow("hard disk") << "HardDisk" << true << true;
    QTest::newRow("solid-state drive") << "SSDrive" << true << true;
}

void tst_jobtab::storageItemsFollowTheDevice()
{
    QFETCH(QString, device);
    QFETCH(bool, privatePrint);
    QFETCH(bool, customBox);
    select(velora);
    // The device choice is marked on the set, outside the tab, so the tab is refreshed before the
    // pass to rebuild its items.
    kOption* option = PrinterOptionSet::currentOptionSet()->option(QStringLiteral("Option18"));
    option->markChoice(option->choiceByKeyword(device));
    m_tab->refresh();
    pass();
    ComboBoxEx* storage = m_tab->storageComboBox();
    if (!privatePrint)
        QCOMPARE(storage->findText(QStringLiteral("Private print")), -1);
    else
        QVERIFY(storage->findText(QStringLiteral("Private print")) >= 0);
    if (!customBox)
        QCOMPARE(storage->findText(QStringLiteral("Custom box")), -1);
    else
        QVERIFY(storage->findText(QStringLiteral("Custom box")) >= 0);

    // Switching storage off selects proof and hold and hides every input.
    button(QStringLiteral("chkButSVCollate1"))->setChecked(true);
    // Switching off right after switching on, with no pass in between.
    button(QStringLiteral("chkButSVCollate1"))->setChecked(false);
    // Off selects "Proof and hold", even on a device with fewer items, and hides all three inputs.
    QCOMPARE(storage->currentText(), QStringLiteral("Proof and hold"));
    for (const char* name : {"lnEditJobStorage", "lnEditBoxNumber", "lnEditBoxPassword"})
        QVERIFY2(edit(QLatin1String(name))->isHidden(), name);
}

void tst_jobtab::defaultKeywordsAsLibcupsReadsThem_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("jobName");
    QTest::addColumn<QString>("accountId");
    // The custom job name is read the same way with or without the leading underscore libcups
    // adds.
    QTest::newRow("as in the PPD") << "Custom.Nightly"
                                   << "Nightly"
                                   << "Nightly";
    QTest::newRow("as libcups reads it") << "_Custom.Nightly"
                                         << "Nightly"
                                         << "Nightly";
    // An "MG" keyword names an account only, so it gives no job name.
    QTest::newRow("account with MG") << "MG4711"
                                     << ""
                                     << "4711";
    // One custom keyword can serve as both a job name and an account ID.
    QTest::newRow("custom account") << "_Custom.4711"
                                    << "4711"
                                    << "4711";
}

// Static helpers only, so no queue is selected and no current set exists.
void tst_jobtab::defaultKeywordsAsLibcupsReadsThem()
{
    QFETCH(QString, keyword);
    QFETCH(QString, jobName);
    QFETCH(QString, accountId);
    QCOMPARE(JobStoredValues::jobNameFromDefault(keyword), jobName);
    QCOMPARE(JobStoredValues::accountIdFromDefault(keyword), accountId);
}

// QTEST_MAIN supplies main, creates the application object and runs every private slot in
// declaration order.
QTEST_MAIN(tst_jobtab)
#include "tst_jobtab.moc"
