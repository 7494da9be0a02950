/*
 * Drives the profile dialogs of the main window through Qt Test, against real files in the user's
 * settings folder and the scheduler's queues. Each test starts from a fresh user folder and an
 * opened window with a fake feature tab appended. It then works the save, list and edit dialogs,
 * either by clicking or by calling them directly, and checks the files on disk, the table rows,
 * the details tree and the messages the modal watcher collected. The private helpers find rows and
 * details by their visible text, so the assertions rest on what the dialogs show and on what lands
 * on disk. cleanup() undoes the permission and model-folder changes some tests make, so the next
 * test starts from the folder initTestCase() set up.
 */
#include "model/FeatureModelBuilder.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/ProfileFile.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfileEditDialog.h"
#include "profiles/ProfileSaveDialog.h"
#include "tests/support/FakeFeatureTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowFixture.h"
#include "ui/SolDialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the profile dialogs in the main window, on real
// files and the private scheduler's queues: the name checks, saving, the
// list and its details, loading into the tabs, editing, deleting.
class tst_profiles : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void names_data();
    void names();
    void nameFieldTakes251Characters();
    void limitOf25_data();
    void limitOf25();
    void saveListLoadRoundTrip();
    void failedSaveKeepsDialogOpen();
    void cancelAfterLoadingLeavesProfile();
    void profileOfAnotherModel();
    void factoryDefaultRow();
    void detailsOfUnknownModel();
    void editAndRename();
    void failedRenameKeepsOriginal();
    void deleteFromList();
    void nothingAtTheNameIsTouched_data();
    void nothingAtTheNameIsTouched();
    void detailsWithoutModelFolder();
    void plantedModelPpdIsNotOpened_data();
    void plantedModelPpdIsNotOpened();
    void failedDeleteIsReported();
    void staleTemporaryFileIsNoProfile();
    void nameLimitCountsBytes();
    void descriptionKeepsBackslashes();
    void dialogsKeepTheirMinimumSize();

private:
    void selectRow(const QString& name);
    static void writeFile(const QString& path, const QByteArray& content);
    static QByteArray readFile(const QString& path);
    QString detail(const QString& caption) const;
    QStringList listedProfiles() const;
    QStringList allDetails() const;
    static void type(QWidget* widget, const QString& text);

    // Replaced in init() for each test; its FakeKey value is what saveListLoadRoundTrip() expects
    // in the saved profile and again among the stored values after loading.
    FakeFeatureTab* m_fake = nullptr;
};

void tst_profiles::initTestCase()
{
    // A skip in initTestCase() skips every test of the suite, since Qt Test runs it before any of
    // them.
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    // A failed check here returns from initTestCase(), and Qt Test then runs none of the tests.
    QVERIFY(setUpEnvironment());
    // The model PPDs the details view opens.
    QVERIFY(QDir().mkpath(m_data.path() + "/ppd9"));
    // The copy's name is the model line "Solvane Velora C6020 MFP" with blanks as underscores, the
    // same pattern the planted "Solvane_Lisbon_Planted.ppd" follows for its model line in
    // plantedModelPpdIsNotOpened().
    QVERIFY(QFile::copy(TestPaths::testData("ppd/solvane-velora-c6020.ppd"),
                        m_data.path() + "/ppd9/Solvane_Velora_C6020_MFP.ppd"));
}

void tst_profiles::init()
{
    // Several tests count from an empty folder: limitOf25() writes exactly 24 or 25 files, and
    // listedProfiles() is compared with exact lists.
    QVERIFY(freshUserFolder());
    openWindow();
    // The profile dialogs are driven by the test; other windows are closed.
    m_watcher->handler = [](QWidget* widget) {
        return qobject_cast<ProfileSaveDialog*>(widget) || qobject_cast<ProfileDialog*>(widget) ||
               qobject_cast<ProfileEditDialog*>(widget);
    };
    // Its "FakeKey" pair must survive a save and a load, which shows that every tab's settings
    // reach the profile and not only the built-in ones.
    m_fake = new FakeFeatureTab(m_dialog, QStringLiteral("Fake"));
    m_fake->values.insert("FakeKey", "fake value");
    m_fake->extras.insert("FakeList", "one");
    m_dialog->appendTab(m_fake);
}

void tst_profiles::cleanup()
{
    // failedSaveKeepsDialogOpen(), failedRenameKeepsOriginal() and failedDeleteIsReported() leave
    // the user folder read-only. A failing check returns before the test's end, so owner access is
    // put back here.
    QFile::setPermissions(UserSettings::userDirectory(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The model folder as initTestCase() left it.
    const QString models = m_data.path() + "/ppd9";
    // detailsWithoutModelFolder() moves the model folder away and does not move it back itself.
    if (QFileInfo::exists(m_data.path() + "/ppd9-away"))
        QDir().rename(m_data.path() + "/ppd9-away", models);
    // plantedModelPpdIsNotOpened() may have set the folder to 01777; this puts back mode 0755.
    QFile::setPermissions(models, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::ExeOther);
    // QDir::System is included because on Unix a FIFO is not listed under QDir::Files. Only the
    // PPD copied in initTestCase() is kept.
    for (const QString& file : QDir(models).entryList(QDir::Files | QDir::System))
        if (file != "Solvane_Velora_C6020_MFP.ppd")
            QFile::remove(models + '/' + file);
    closeWindow();
}

void tst_profiles::selectRow(const QString& name)
{
    // Tests read detail() straight after this helper, so they rely on the details tree following
    // the current cell.
    QTableWidget* table = m_dialog->profileList()->profileTable;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Matches the whole text of column 0, so "x" and "x.cfg" are told apart in
        // deleteFromList().
        if (table->item(row, 0)->text() == name) {
            table->setCurrentCell(row, 0);
            return;
        }
    }
    // QFAIL records the failure and returns from this helper only.
    QFAIL(qPrintable(name + QStringLiteral(" is not in the profile list")));
}

void tst_profiles::writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // The QFile destructor closes and flushes the file, so the content is on disk once the helper
    // returns.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray tst_profiles::readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file yields "<missing>", so a comparison with expected content fails
    // instead of matching an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString tst_profiles::detail(const QString& caption) const
{
    // Searches only the children of the top-level items, caption in column 0 and value in column
    // 1; the first match wins.
    QTreeWidget* tree = m_dialog->profileList()->detailsTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j) {
            if (top->child(j)->text(0) == caption)
                return top->child(j)->text(1);
        }
    }
    return QStringLiteral("<none>");
}

QStringList tst_profiles::listedProfiles() const
{
    QStringList names;
    const QTableWidget* table = m_dialog->profileList()->profileTable;
    // Starts at row 1 because row 0 is always "Factory Default" (saveListLoadRoundTrip() checks
    // this), so the result holds user profiles only.
    for (int row = 1; row < table->rowCount(); ++row)
        names.append(table->item(row, 0)->text());
    return names;
}

// Types text key by key, letters beyond ASCII included.
void tst_profiles::type(QWidget* widget, const QString& text)
{
    // Each QChar becomes a press and a release carrying that text with Key_unknown, so the line
    // edit inserts it and applies its own length check as it would for typing; "é" is one QChar,
    // so 200 of them make 200 presses.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Gives every detail as "caption=value" so a whole-tree search for "ERROR" can be made in one
// string.
QStringList tst_profiles::allDetails() const
{
    QStringList texts;
    QTreeWidget* tree = m_dialog->profileList()->detailsTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j)
            texts.append(top->child(j)->text(0) + '=' + top->child(j)->text(1));
    }
    return texts;
}

void tst_profiles::names_data()
{
    // The description length is a column here because the name's validity also depends on the
    // description: "Office" with 1024 characters passes and with 1025 fails.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("descriptionLength");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("plain") << "Office" << 0 << true;
    QTest::newRow("empty") << "" << 0 << false;
    // Blanks at both ends and inside, and case, are ignored when comparing with the reserved
    // names, while "My Factory Default" below passes, so only the whole name is reserved.
    QTest::newRow("reserved, blanks and case") << "  factory   DEFAULT " << 0 << false;
    QTest::newRow("reserved fr") << "Paramètres du fabricant" << 0 << false;
    QTest::newRow("reserved de") << "werkseinstellung" << 0 << false;
    QTest::newRow("reserved it") << "Impostazioni fabbrica" << 0 << false;
    QTest::newRow("reserved es") << "VALOR PREDETERMINADO DE FÁBRICA" << 0 << false;
    QTest::newRow("reserved pt") << "Padrão de fábrica" << 0 << false;
    QTest::newRow("reserved word inside") << "My Factory Default" << 0 << true;
    // A queue name is refused in any case: "velora_c6020" differs from the queue "Velora_C6020"
    // only by case.
    QTest::newRow("queue in config folder, other case") << "velora_c6020" << 0 << false;
    QTest::newRow("queue of the scheduler") << "QUILLON_P400" << 0 << false;
    QTest::newRow("leading dot") << ".hidden" << 0 << false;
    QTest::newRow("slash") << "a/b" << 0 << false;
    QTest::newRow("dot dot slash") << "../x" << 0 << false;
    QTest::newRow("double quote") << "say \"x\"" << 0 << false;
    QTest::newRow("single quote") << "it's" << 0 << true;
    QTest::newRow("backquote") << "a`b" << 0 << false;
    QTest::newRow("semicolon") << "a;b" << 0 << false;
    QTest::newRow("line break") << "a\nb" << 0 << false;
    QTest::newRow("x.cfg") << "x.cfg" << 0 << true;
    // 251 characters plus ".cfg" make 255 bytes, the longest file name nameLimitCountsBytes()
    // relies on.
    QTest::newRow("251 characters") << QString(251, 'n') << 0 << true;
    QTest::newRow("description of 1024") << "Office" << 1024 << true;
    QTest::newRow("description of 1025") << "Office" << 1025 << false;
}

void tst_profiles::names()
{
    QFETCH(QString, name);
    QFETCH(int, descriptionLength);
    QFETCH(bool, acceptable);
    // A queue must be selected before the save dialogs are shown.
    select("Velora_C6020");
    // A queue known only from the configuration folder.
    const QString configPpd = qEnvironmentVariable("CUPS_SERVERROOT") + "/ppd/Velora_C6020.ppd";
    QVERIFY2(QFile::exists(configPpd), qPrintable(configPpd));

    // The main window's save dialog and the one owned by the list must apply the same rules.
    for (ProfileSaveDialog* save :
         {m_dialog->profileSaver(), m_dialog->profileList()->profileSaveDialog}) {
        save->show();
        QVERIFY(save->isVisible());
        save->nameEdit->setText(name);
        // Set after the name, since nameValid covers both fields and both must be in place before
        // it is read.
        save->descriptionEdit->setPlainText(QString(descriptionLength, 'd'));
        QCOMPARE(save->nameValid, acceptable);
        QCOMPARE(save->buttonBox->button(QDialogButtonBox::Ok)->isEnabled(), acceptable);
        save->close();
    }
    ProfileEditDialog* edit = m_dialog->profileList()->profileEditDialog;
    // "Old" differs from every tested name, so a rename is always what is checked; no "Old" file
    // is needed.
    edit->setProfile("Old", QString());
    edit->show();
    edit->nameEdit->setText(name);
    edit->descriptionEdit->setPlainText(QString(descriptionLength, 'd'));
    QCOMPARE(edit->nameValid, acceptable);
    edit->close();
}

void tst_profiles::nameFieldTakes251Characters()
{
    select("Velora_C6020");
    ProfileSaveDialog* save = m_dialog->profileSaver();
    save->show();
    // One character more than the field takes: 252 typed, 251 kept, and ASCII ones make 251 + 4 =
    // 255 bytes with ".cfg".
    QTest::keyClicks(save->nameEdit, QString(252, 'n'));
    QCOMPARE(save->nameEdit->text().size(), 251);
    QVERIFY(save->buttonBox->button(QDialogButtonBox::Ok)->isEnabled());
    save->close();
}

void tst_profiles::limitOf25_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<bool>("opens");
    // 24 existing leave room for one more profile; at 25 the save dialog stays closed and a
    // message is shown instead.
    QTest::newRow("24") << 24 << true;
    QTest::newRow("25") << 25 << false;
}

void tst_profiles::limitOf25()
{
    QFETCH(int, existing);
    QFETCH(bool, opens);
    select("Velora_C6020");
    // Counted for all printers, whatever the file name.
    for (int i = 0; i < existing; ++i)
        writeFile(UserSettings::userDirectory() + QString("p%1%2").arg(i).arg(i % 2 ? ".cfg" : ""),
                  "[Profile]\n[DX Brio]\nProfileDescription=\n");
    m_dialog->saveAs()->click();
    QCOMPARE(m_dialog->profileSaver()->isVisible(), opens);
    const QString message =
        "The profile could not be added. A maximum profile count of 25 has been reached.";
    // The message is seen only through the watcher, which collects the texts of the windows it
    // closes.
    QCOMPARE(m_watcher->texts().contains(message), !opens);
}

void tst_profiles::saveListLoadRoundTrip()
{
    select("Velora_C6020");
    QVERIFY(m_dialog->saveAs()->isEnabled());
    m_dialog->saveAs()->click();
    ProfileSaveDialog* save = m_dialog->profileSaver();
    QVERIFY(save->isVisible());
    save->nameEdit->setText("Office");
    save->descriptionEdit->setPlainText("First line\nsecond line");
    save->buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!save->isVisible());

    const QString path = ProfileFile::profilePath("Office");
    const QByteArray content = readFile(path);
    // Newlines in the description are stored as backslash-n so it stays on its single
    // ProfileDescription line after the bracketed model line.
    QVERIFY2(content.startsWith("[Profile]\n[Solvane Velora C6020 MFP]\n"
                                "ProfileDescription=First line\\nsecond line\n"),
             content.constData());
    ProfileFile::Contents contents;
    QVERIFY(ProfileFile::read(path, &contents));
    QMultiHash<QString, QString> stored;
    // A multi-hash keeps repeated keys; comparing the size and every key/value pair shows the file
    // holds exactly what the tabs report, no more and no less.
    for (const auto& entry : qAsConst(contents.entries))
        stored.insert(entry.first, entry.second);
    const QMultiHash<QString, QString> all = SolDialog::collectAllSettings(m_dialog->allTabs());
    QCOMPARE(stored.size(), all.size());
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        QVERIFY2(stored.contains(it.key(), it.value()), qPrintable(it.key()));
    QVERIFY(stored.contains("FakeKey", "fake value"));

    // The list: "Factory Default" first, the saved profile and its details.
    writeFile(UserSettings::userDirectory() + "Velora_C6020.cfg", "PageSize=A4;A4\n");
    m_dialog->profiles()->click();
    ProfileDialog* list = m_dialog->profileList();
    QVERIFY(list->isVisible());
    QCOMPARE(list->profileTable->rowCount(), 2);
    QCOMPARE(list->profileTable->item(0, 0)->text(), QString("Factory Default"));
    QCOMPARE(list->profileTable->item(1, 0)->text(), QString("Office"));
    // The list opens with "Factory Default" current, not the first user profile.
    QCOMPARE(list->profileTable->currentRow(), 0);
    selectRow("Office");
    QCOMPARE(detail("Description"), QString("First line\nsecond line"));
    QVERIFY(list->editButton->isEnabled() && list->deleteButton->isEnabled());
    // The details show the choice's display text, found by the stored keyword, not the keyword
    // itself.
    const QString pageSize = PrinterOptionSet::currentOptionSet()
                                 ->option("PageSize")
                                 ->choiceByKeyword(stored.value("PageSize"))
                                 ->text();
    QCOMPARE(detail("Print size"), pageSize);

    // A profile saved from the list becomes the current row.
    list->profileSaveDialog->show();
    list->profileSaveDialog->nameEdit->setText("Home");
    list->profileSaveDialog->buttonBox->button(QDialogButtonBox::Ok)->click();
    // After a save from the list, refilling the table selects the new profile.
    list->fillProfileTable();
    QCOMPARE(list->profileTable->currentItem()->text(), QString("Home"));

    // Loading points the stored values at the profile; the tabs reload.
    selectRow("Office");
    int loaded = 0;
    connect(list, &ProfileDialog::profileLoaded, this, [&] { ++loaded; });
    // The fake tab counts its reloads; a higher count after OK shows the tabs were refreshed from
    // the loaded profile.
    const int passes = m_fake->passes;
    list->buttonBox->buttons().at(0)->click(); // OK
    QCOMPARE(loaded, 1);
    QVERIFY(m_fake->passes > passes);
    // After loading, the stored values come from the profile file itself, so reading "FakeKey"
    // returns the profile's value.
    QCOMPARE(UserSettings::printerSettingsPath(), path);
    QCOMPARE(UserSettings::storedValue("FakeKey"), QString("fake value"));
    QVERIFY(!list->isVisible());
}

void tst_profiles::failedSaveKeepsDialogOpen()
{
    // Root ignores the permission bits this test relies on, so the write would succeed.
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    select("Velora_C6020");
    m_dialog->saveAs()->click();
    ProfileSaveDialog* save = m_dialog->profileSaver();
    save->nameEdit->setText("Office");
    save->descriptionEdit->setPlainText("kept");
    QVERIFY(
        QFile::setPermissions(UserSettings::userDirectory(), QFile::ReadOwner | QFile::ExeOwner));
    save->buttonBox->button(QDialogButtonBox::Ok)->click();
    // QTRY_VERIFY polls while events are processed, because the message may appear only after the
    // click returns.
    QTRY_VERIFY(m_watcher->texts().contains("The profile could not be saved."));
    QVERIFY(save->isVisible());
    // Both fields keep their text so the user can retry without typing again.
    QCOMPARE(save->nameEdit->text(), QString("Office"));
    QCOMPARE(save->descriptionEdit->toPlainText(), QString("kept"));
    QVERIFY(!QFile::exists(ProfileFile::profilePath("Office")));
}

void tst_profiles::cancelAfterLoadingLeavesProfile()
{
    select("Velora_C6020");
    // A value whose stored default is stale: refreshing would rewrite it.
    const QString path = ProfileFile::profilePath("Old");
    // "PageSize=A5;Tabloid" holds the value and a stored default; per the comment above,
    // refreshing would rewrite the stale default, so an unchanged file shows the profile was not
    // refreshed.
    const QByteArray profile = "[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=\n"
                               "PageSize=A5;Tabloid\n";
    writeFile(path, profile);
    const QString own = UserSettings::userDirectory() + "Velora_C6020.cfg";
    writeFile(own, "PageSize=A5;Tabloid\n");
    m_dialog->profiles()->click();
    selectRow("Old");
    // Button 0 of the list's box is its OK, as in saveListLoadRoundTrip().
    m_dialog->profileList()->buttonBox->buttons().at(0)->click();
    QCOMPARE(UserSettings::printerSettingsPath(), path);
    m_dialog->buttons()->button(QDialogButtonBox::Cancel)->click();
    // Compared byte for byte: cancelling the main dialog after a load writes nothing into the
    // profile.
    QCOMPARE(readFile(path), profile);
    // The queue's own file still has its stale default refreshed.
    QVERIFY(!readFile(own).contains("Tabloid"));
}

void tst_profiles::profileOfAnotherModel()
{
    // The profile is saved while Velora_C6020 is selected, so its model line names that model.
    select("Velora_C6020");
    m_dialog->saveAs()->click();
    m_dialog->profileSaver()->nameEdit->setText("Colour");
    m_dialog->profileSaver()->buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(QFile::exists(ProfileFile::profilePath("Colour")));

    select("Brio_C3");
    m_dialog->profiles()->click();
    selectRow("Colour");
    // Loaded while Brio_C3 is selected: the profile's model differs from the current queue's.
    m_dialog->profileList()->buttonBox->buttons().at(2)->click(); // Apply
    QCOMPARE(UserSettings::printerSettingsPath(), ProfileFile::profilePath("Colour"));
    QCOMPARE(PrinterOptionSet::currentOptionSet()->printerName(), QString("Brio_C3"));
    // Applying stores the loaded state in the queue's own file, not the profile.
    const QByteArray profile = readFile(ProfileFile::profilePath("Colour"));
    m_dialog->buttons()->button(QDialogButtonBox::Apply)->click();
    // Apply on the main dialog leaves the profile's bytes unchanged and creates "Brio_C3.cfg" for
    // the queue instead.
    QCOMPARE(readFile(ProfileFile::profilePath("Colour")), profile);
    QVERIFY(QFile::exists(UserSettings::userDirectory() + "Brio_C3.cfg"));
}

void tst_profiles::factoryDefaultRow()
{
    select("Velora_C6020");
    m_dialog->profiles()->click();
    ProfileDialog* list = m_dialog->profileList();
    QCOMPARE(list->profileTable->currentRow(), 0);
    // "Factory Default" is no file, so it can be neither edited nor deleted.
    QVERIFY(!list->editButton->isEnabled());
    QVERIFY(!list->deleteButton->isEnabled());
    for (const char* caption :
         {"Cover mode", "Page insert", "Transparency interleaving", "User login"})
        QCOMPARE(detail(caption), QString("Off"));
    const kOption* pageSize = PrinterOptionSet::currentOptionSet()->option("PageSize");
    // With no stored values, each detail is the option's default choice.
    QCOMPARE(detail("Print size"), pageSize->defaultChoice()->text());
    list->buttonBox->buttons().at(2)->click(); // Apply
    // Applying "Factory Default" points the settings path back at the user folder rather than at a
    // profile file.
    QCOMPARE(UserSettings::printerSettingsPath(), UserSettings::userDirectory());
}

void tst_profiles::detailsOfUnknownModel()
{
    select("Velora_C6020");
    const QString dir = UserSettings::userDirectory();
    // "/" in the model line never leads out of the model folder; a PPD
    // placed where it would lead must not be opened.
    QVERIFY(QFile::copy(TestPaths::testData("ppd/solvane-velora-c6020.ppd"),
                        m_data.path() + "/escape.ppd"));
    // From the model folder, "ppd9/Solvane/../../escape.ppd" would reach the "escape.ppd" copied
    // just above.
    writeFile(dir + "Slash.cfg",
              "[Profile]\n[Solvane/../../escape]\nProfileDescription=\nPageSize=A4\n");
    writeFile(dir + "Known.cfg", "[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=\n"
                                 "SVCollate1=Custom1\nJobName=my ProfileDescription\n"
                                 "Unheard=1\n");
    writeFile(dir + "Queue.cfg", "PageSize=A4;A4\n");
    m_dialog->profiles()->click();
    // Factory Default, Slash and Known; "Queue.cfg" has no "[Profile]" header and is not listed.
    QCOMPARE(m_dialog->profileList()->profileTable->rowCount(), 3);
    selectRow("Slash");
    // Not opened: the model reads as not installed, the value as stored.
    QCOMPARE(detail("Printer model"), QString("Solvane/../../escape (not installed)"));
    // The raw stored value is shown because no option set is read for an unopened model.
    QCOMPARE(detail("Print size"), QString("A4"));
    selectRow("Known");
    QCOMPARE(detail("Gatewell"), QString("Off"));
    // "ProfileDescription" inside the JobName value is not taken as the description, which stays
    // as its own empty line gave it.
    QCOMPARE(detail("Description"), QString());
}

void tst_profiles::editAndRename()
{
    select("Velora_C6020");
    // The JobName value contains "ProfileDescription=x", so a rewrite of the description must
    // change only the line that starts with that key.
    const QByteArray office = "[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=old\n"
                              "JobName=ProfileDescription=x\nPageSize=A4\n";
    const QByteArray other = "[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=\n";
    writeFile(ProfileFile::profilePath("Office"), office);
    writeFile(ProfileFile::profilePath("Other"), other);
    m_dialog->profiles()->click();
    ProfileDialog* list = m_dialog->profileList();
    selectRow("Office");
    ProfileEditDialog* edit = list->profileEditDialog;
    edit->setProfile("Office", list->profileDescription("Office"));
    edit->show();
    QCOMPARE(edit->descriptionEdit->toPlainText(), QString("old"));
    QPushButton* ok = edit->buttonBox->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    edit->nameEdit->setText("Other");
    // "Other" is already a profile, so renaming onto it is refused while that name stands.
    QVERIFY(!ok->isEnabled());
    edit->nameEdit->setText("Office");
    edit->descriptionEdit->setPlainText("new\nlines");
    ok->click();
    // Only the description line changes; the model line and the other entries come back in their
    // order.
    QCOMPARE(readFile(ProfileFile::profilePath("Office")),
             QByteArray("[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=new\\nlines\n"
                        "JobName=ProfileDescription=x\nPageSize=A4\n"));

    edit->setProfile("Office", list->profileDescription("Office"));
    edit->show();
    // A name ending in ".cfg" is a plain name: the file becomes "x.cfg.cfg", since profilePath()
    // appends ".cfg" (deleteFromList() checks both files).
    edit->nameEdit->setText("x.cfg");
    ok->click();
    QVERIFY(!QFile::exists(ProfileFile::profilePath("Office")));
    QVERIFY(readFile(ProfileFile::profilePath("x.cfg")).contains("JobName=ProfileDescription=x"));
    // Another profile must not be touched by a rename.
    QCOMPARE(readFile(ProfileFile::profilePath("Other")), other);
    list->fillProfileTable();
    // After the rename, refilling the table selects the renamed profile.
    QCOMPARE(list->profileTable->currentItem()->text(), QString("x.cfg"));
}

void tst_profiles::failedRenameKeepsOriginal()
{
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    select("Velora_C6020");
    const QByteArray office = "[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=old\n";
    writeFile(ProfileFile::profilePath("Office"), office);
    ProfileEditDialog* edit = m_dialog->profileList()->profileEditDialog;
    edit->setProfile("Office", "old");
    edit->show();
    edit->nameEdit->setText("Home");
    // The rename needs to change the folder, which is read-only for the owner from here on.
    QVERIFY(
        QFile::setPermissions(UserSettings::userDirectory(), QFile::ReadOwner | QFile::ExeOwner));
    edit->buttonBox->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(m_watcher->texts().contains("The profile could not be changed."));
    QVERIFY(edit->isVisible());
    // The original file keeps its bytes and no file under the new name appears, so a failed rename
    // changes nothing on disk.
    QCOMPARE(readFile(ProfileFile::profilePath("Office")), office);
    QVERIFY(!QFile::exists(ProfileFile::profilePath("Home")));
}

void tst_profiles::deleteFromList()
{
    select("Velora_C6020");
    const QString dir = UserSettings::userDirectory();
    // Profile "x" is the file "x.cfg"; profile "x.cfg" is "x.cfg.cfg".
    writeFile(ProfileFile::profilePath("x"), "[Profile]\n");
    writeFile(ProfileFile::profilePath("x.cfg"), "[Profile]\n");
    m_dialog->profiles()->click();
    ProfileDialog* list = m_dialog->profileList();
    selectRow("x.cfg");
    list->deleteButton->click();
    // Deleting "x.cfg" removes "x.cfg.cfg" only, not the file that has its name.
    QVERIFY(!QFile::exists(dir + "x.cfg.cfg"));
    QVERIFY(QFile::exists(dir + "x.cfg"));
    // Factory Default and "x" remain.
    QCOMPARE(list->profileTable->rowCount(), 2);
    QCOMPARE(list->profileTable->item(1, 0)->text(), QString("x"));
}

// What already has a name is neither replaced, written through nor counted
// as free, by Save or by a rename onto it: a link, dangling or leading out
// of the folder, a FIFO, a folder, or the settings file of a queue that is
// not listed right now. (Another user's link cannot be made by one test
// user: a link belongs to whoever makes it.)
void tst_profiles::nothingAtTheNameIsTouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("rename");
    for (const char* kind :
         {"dangling link", "link out of the folder", "FIFO", "queue settings file", "folder"}) {
        // Each kind is checked once through Save and once through a rename.
        QTest::addRow("save onto %s", kind) << kind << false;
        QTest::addRow("rename onto %s", kind) << kind << true;
    }
}

void tst_profiles::nothingAtTheNameIsTouched()
{
    QFETCH(QString, kind);
    QFETCH(bool, rename);
    select("Velora_C6020");
    const QString target = ProfileFile::profilePath("Target");
    const QString outside = m_data.path() + "/outside.cfg";
    // Removed first so the "dangling link" case really points at nothing.
    QFile::remove(outside);
    const QByteArray outsideProfile =
        "[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=outside\n";
    const QByteArray queueSettings = "PageSize=A4;A4\nCustomWatermarkStore=ours\n";
    if (kind == "dangling link") {
        // QFile::link(outside, target) makes "target" a symbolic link to "outside".
        QVERIFY(QFile::link(outside, target));
    } else if (kind == "link out of the folder") {
        writeFile(outside, outsideProfile);
        QVERIFY(QFile::link(outside, target));
    } else if (kind == "FIFO") {
        // Mode 0600 is the owner's own FIFO, not one planted by others.
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (kind == "queue settings file") {
        writeFile(target, queueSettings);
    } else {
        QVERIFY(QDir().mkdir(target));
    }
    const QByteArray mine = "[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=mine\n";
    writeFile(ProfileFile::profilePath("Mine"), mine);

    // Never listed as a profile.
    m_dialog->profiles()->click();
    // None of the five kinds at "Target.cfg" is listed; only "Mine" is.
    QCOMPARE(listedProfiles(), QStringList{"Mine"});

    if (rename) {
        ProfileEditDialog* edit = m_dialog->profileList()->profileEditDialog;
        edit->setProfile("Mine", "mine");
        edit->show();
        edit->nameEdit->setText("Target");
        QVERIFY(!edit->nameValid);
        QVERIFY(!edit->buttonBox->button(QDialogButtonBox::Ok)->isEnabled());
        // Called directly, past the disabled OK button, to show that the rename itself refuses the
        // name.
        edit->editProfile();
        edit->close();
        // ProfileFile::rename() returns false here as well, and "Mine" keeps its bytes.
        QVERIFY(!ProfileFile::rename("Mine", "Target", "mine"));
        QCOMPARE(readFile(ProfileFile::profilePath("Mine")), mine);
    } else {
        m_dialog->saveAs()->click();
        ProfileSaveDialog* save = m_dialog->profileSaver();
        QVERIFY(save->isVisible());
        save->nameEdit->setText("Target");
        QVERIFY(!save->nameValid);
        QVERIFY(!save->buttonBox->button(QDialogButtonBox::Ok)->isEnabled());
        // Even when the check is passed by, nothing is written.
        save->saveProfile();
        save->close();
        // The low-level writer also refuses the path, so no way of saving writes through whatever
        // is already there.
        QVERIFY(!UserSettings::writeProfileFile(target, {{"PageSize", "A5"}}, QString()));
    }

    // Everything as it was.
    const QFileInfo info(target);
    if (kind.contains("link")) {
        QVERIFY(info.isSymLink());
        // The link still points at the same place and, when "outside" exists, its content is
        // unchanged.
        QCOMPARE(info.symLinkTarget(), outside);
        if (kind == "dangling link")
            QVERIFY(!QFileInfo::exists(outside));
        else
            QCOMPARE(readFile(outside), outsideProfile);
    } else if (kind == "FIFO") {
        struct stat status;
        // lstat() examines the entry itself and does not open it, so the check cannot block on the
        // FIFO.
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    } else if (kind == "queue settings file") {
        QCOMPARE(readFile(target), queueSettings);
    } else {
        QVERIFY(info.isDir());
        // Hidden entries are counted too, so even a dot-named temporary file left in the folder
        // would fail the check.
        QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
    QCOMPARE(readFile(ProfileFile::profilePath("Mine")), mine);
    QFile::remove(outside);
}

// Nothing installs the model folder: the details come from the current
// printer's own options, else from a queue of the profile's model, else the
// stored value is shown and the model is said to be not installed.
void tst_profiles::detailsWithoutModelFolder()
{
    // cleanup() moves the folder back should a check below fail.
    QVERIFY(QDir().rename(m_data.path() + "/ppd9", m_data.path() + "/ppd9-away"));
    select("Velora_C6020");
    m_dialog->saveAs()->click();
    m_dialog->profileSaver()->nameEdit->setText("Here");
    m_dialog->profileSaver()->buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(QFile::exists(ProfileFile::profilePath("Here")));
    const QString dir = UserSettings::userDirectory();
    writeFile(dir + "Small.cfg", "[Profile]\n[Solvane Velora M2010]\nProfileDescription=\n"
                                 "PageSize=EnvDL\nInputSlot=MPTray\n");
    writeFile(dir + "Gone.cfg", "[Profile]\n[Solvane Nowhere 9]\nProfileDescription=\n"
                                "PageSize=A4\nVrCoverModeEnabled=True\nSVCollate1=Custom1\n");

    m_dialog->profiles()->click();
    selectRow("Here");
    const QStringList here = allDetails();
    // No detail may read "ERROR" when the model folder is missing.
    QVERIFY2(!here.join('|').contains("ERROR"), qPrintable(here.join('|')));
    const PrinterOptionSet* current = PrinterOptionSet::currentOptionSet();
    QVERIFY(current);
    ProfileFile::Contents contents;
    QVERIFY(ProfileFile::read(ProfileFile::profilePath("Here"), &contents));
    QString pageSize;
    for (const auto& entry : qAsConst(contents.entries))
        if (entry.first == "PageSize")
            pageSize = entry.second;
    // The expected text comes from the current option set, by the keyword actually stored, as in
    // saveListLoadRoundTrip().
    QCOMPARE(detail("Print size"), current->option("PageSize")->choiceByKeyword(pageSize)->text());
    QCOMPARE(detail("Printer model"), QString("Solvane Velora C6020 MFP"));

    // Another model that a scheduler queue has.
    selectRow("Small");
    // The unique_ptr owns the option set built for the queue and deletes it at the end of the
    // test.
    const std::unique_ptr<PrinterOptionSet> small(
        FeatureModelBuilder::buildForQueue("Velora_M2010"));
    QVERIFY(small);
    QCOMPARE(detail("Print size"), small->option("PageSize")->choiceByKeyword("EnvDL")->text());
    QCOMPARE(detail("Source"), small->option("InputSlot")->choiceByKeyword("MPTray")->text());
    QCOMPARE(detail("Printer model"), QString("Solvane Velora M2010"));

    // A model installed nowhere.
    selectRow("Gone");
    // Stored values are shown as they are, except that "VrCoverModeEnabled=True" reads as "On".
    QCOMPARE(detail("Print size"), QString("A4"));
    QCOMPARE(detail("Job settings"), QString("Custom1"));
    QCOMPARE(detail("Cover mode"), QString("On"));
    QCOMPARE(detail("Printer model"), QString("Solvane Nowhere 9 (not installed)"));
    QVERIFY2(!allDetails().join('|').contains("ERROR"), qPrintable(allDetails().join('|')));
}

// The shared data folder is writable by every user. A FIFO put under a
// model's name is never opened (opening it would wait for a writer for
// ever), nor is a PPD in a model folder that others may write. Should the
// details wait for a writer, a helper thread opens the FIFO for writing
// after a while, which ends the wait and fails the test instead of hanging.
void tst_profiles::plantedModelPpdIsNotOpened_data()
{
    QTest::addColumn<bool>("sharedFolder");
    QTest::addColumn<bool>("fifo");
    // The two FIFO rows show that a FIFO is skipped whoever may write the folder.
    QTest::newRow("FIFO in a folder others may write") << true << true;
    QTest::newRow("FIFO in a folder of the user's") << false << true;
    QTest::newRow("PPD in a folder others may write") << true << false;
}

void tst_profiles::plantedModelPpdIsNotOpened()
{
    QFETCH(bool, sharedFolder);
    QFETCH(bool, fifo);
    const QString models = m_data.path() + "/ppd9";
    const QString planted = models + "/Solvane_Lisbon_Planted.ppd";
    const QByteArray fifoPath = QFile::encodeName(planted);
    if (fifo) {
        // Mode 0644, a FIFO as anyone could create it in a shared folder.
        QCOMPARE(::mkfifo(fifoPath.constData(), 0644), 0);
    } else {
        QByteArray ppd = readFile(TestPaths::testData("ppd/solvane-velora-c6020.ppd"));
        // If this PPD were read, "Print size" would read "Planted A4" instead of "A4".
        ppd.replace("*PageSize A4/A4:", "*PageSize A4/Planted A4:");
        // The model line is changed so the profile's model names this file.
        ppd.replace("Solvane Velora C6020 MFP", "Solvane Lisbon Planted");
        writeFile(planted, ppd);
    }
    if (sharedFolder)
        QCOMPARE(::chmod(QFile::encodeName(models).constData(), 01777), 0);
    select("Velora_C6020");
    writeFile(ProfileFile::profilePath("Lisbon"),
              "[Profile]\n[Solvane Lisbon Planted]\nProfileDescription=\nPageSize=A4\n");

    // Shared between the test and the helper thread, hence atomic.
    std::atomic<bool> done{false};
    std::atomic<bool> rescued{false};
    std::thread rescue([&] {
        // Only a FIFO can block the details, so in the PPD case the thread has nothing to do.
        if (!fifo)
            return;
        // Waits up to 100 × 50 ms, about 5 seconds, before it starts trying; it stops early once
        // the details are done.
        for (int i = 0; i < 100 && !done; ++i)
            QThread::msleep(50);
        while (!done) {
            // With O_NONBLOCK, opening a FIFO for writing fails while no reader has it open, so a
            // success proves the details were blocked opening the FIFO for reading.
            const int fd = ::open(fifoPath.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                rescued = true;
                ::close(fd);
            }
            QThread::msleep(50);
        }
    });
    m_dialog->profiles()->click();
    selectRow("Lisbon");
    const QString pageSize = detail("Print size");
    const QString model = detail("Printer model");
    // Set only after both details are read; the join then ends the thread before its verdict is
    // checked.
    done = true;
    rescue.join();

    QVERIFY2(!rescued, "the details waited for a writer of a planted FIFO");
    QCOMPARE(pageSize, QString("A4"));
    QCOMPARE(model, QString("Solvane Lisbon Planted (not installed)"));
}

void tst_profiles::failedDeleteIsReported()
{
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    select("Velora_C6020");
    writeFile(ProfileFile::profilePath("Office"), "[Profile]\n[Solvane Velora C6020 MFP]\n");
    m_dialog->profiles()->click();
    selectRow("Office");
    // Deleting needs to change the folder, which is read-only for the owner from here on.
    QVERIFY(
        QFile::setPermissions(UserSettings::userDirectory(), QFile::ReadOwner | QFile::ExeOwner));
    m_dialog->profileList()->deleteButton->click();
    QTRY_VERIFY(m_watcher->texts().contains("The profile could not be deleted."));
    QVERIFY(QFile::exists(ProfileFile::profilePath("Office")));
    // After the failure the list still shows the profile.
    QCOMPARE(listedProfiles(), QStringList{"Office"});
}

// A kill during a save can leave the writer's temporary file behind. It is
// not a profile: with 24 profiles the save dialog still opens, and a
// leftover of long ago is removed; a fresh one (a save in progress) stays.
void tst_profiles::staleTemporaryFileIsNoProfile()
{
    select("Velora_C6020");
    const QString dir = UserSettings::userDirectory();
    const QByteArray profile = "[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=\n";
    // 24 profiles are one below the limit, so the dialog opens only if the temporary files are not
    // counted.
    for (int i = 0; i < 24; ++i)
        writeFile(dir + QString("p%1.cfg").arg(i), profile);
    // Named like a profile file with a suffix added, as a writer's temporary file would be.
    const QString stale = dir + "p3.cfg.Ab12Cd";
    const QString fresh = dir + "p4.cfg.xY34zW";
    writeFile(stale, profile);
    writeFile(fresh, profile);
    {
        QFile file(stale);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // One hour old counts as stale; the "fresh" file keeps its current time.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    m_dialog->saveAs()->click();
    QVERIFY(m_dialog->profileSaver()->isVisible());
    // By the time the save dialog is visible, the stale file is gone and the fresh one is kept.
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(fresh));
    m_dialog->profiles()->click();
    // Neither leftover file appears among the listed profiles.
    QCOMPARE(listedProfiles().size(), 24);
}

// The limit is the file system's: 255 bytes for the file name with ".cfg".
// 200 times "é" are 400 bytes; the field takes 125 of them as they are typed.
void tst_profiles::nameLimitCountsBytes()
{
    select("Velora_C6020");
    // "é" (U+00E9) takes 2 bytes in UTF-8, so 200 of them make 400 bytes.
    const QString accents(200, QChar(0xe9));
    // 125 × 2 = 250 bytes, plus ".cfg" makes 254 ≤ 255; 126 would make 256.
    const QString fitting(125, QChar(0xe9));
    m_dialog->saveAs()->click();
    ProfileSaveDialog* save = m_dialog->profileSaver();
    type(save->nameEdit, accents);
    QCOMPARE(save->nameEdit->text(), fitting);
    QVERIFY(save->nameValid);
    // Set directly, past the field's check, the name is still refused.
    save->nameEdit->setText(accents);
    QVERIFY(!save->nameValid);
    QVERIFY(!save->buttonBox->button(QDialogButtonBox::Ok)->isEnabled());
    save->nameEdit->setText(fitting);
    save->buttonBox->button(QDialogButtonBox::Ok)->click();
    // A successful save shows no message at all.
    QVERIFY(m_watcher->texts().isEmpty());
    QVERIFY(!save->isVisible());
    QVERIFY(QFile::exists(ProfileFile::profilePath(fitting)));

    ProfileEditDialog* edit = m_dialog->profileList()->profileEditDialog;
    edit->setProfile(fitting, QString());
    edit->show();
    // Cleared first so the typed text is the whole name.
    edit->nameEdit->clear();
    type(edit->nameEdit, accents);
    QCOMPARE(edit->nameEdit->text(), fitting);
    // 401 bytes, far past the limit, so the name is refused.
    edit->nameEdit->setText(accents + "x");
    QVERIFY(!edit->nameValid);
    edit->close();
    // The rename call itself refuses the long name, and the old file stays.
    QVERIFY(!ProfileFile::rename(fitting, accents, QString()));
    QVERIFY(QFile::exists(ProfileFile::profilePath(fitting)));
}

// A description is shown and edited exactly as it was typed, backslashes
// included.
void tst_profiles::descriptionKeepsBackslashes()
{
    select("Velora_C6020");
    // Holds a real line break, stored as backslash-n in the file (see saveListLoadRoundTrip()),
    // and literal backslashes, including a backslash-n at the end that must come back as two
    // characters.
    const QString typed = "C:\\new\\notes\nsecond \\\\ line\\n";
    m_dialog->saveAs()->click();
    m_dialog->profileSaver()->nameEdit->setText("Paths");
    m_dialog->profileSaver()->descriptionEdit->setPlainText(typed);
    m_dialog->profileSaver()->buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(QFile::exists(ProfileFile::profilePath("Paths")));

    m_dialog->profiles()->click();
    ProfileDialog* list = m_dialog->profileList();
    selectRow("Paths");
    QCOMPARE(detail("Description"), typed);
    ProfileEditDialog* edit = list->profileEditDialog;
    edit->setProfile("Paths", list->profileDescription("Paths"));
    edit->show();
    QCOMPARE(edit->descriptionEdit->toPlainText(), typed);
    // Written back unchanged, and still the same.
    edit->buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!edit->isVisible());
    list->fillProfileTable();
    selectRow("Paths");
    QCOMPARE(detail("Description"), typed);
    // The description passes through the file twice and must still equal the typed text.
    QCOMPARE(list->profileDescription("Paths"), typed);
}

// The windows are never smaller than their minimum sizes, and the details
// show many rows at once.
void tst_profiles::dialogsKeepTheirMinimumSize()
{
    select("Velora_C6020");
    m_dialog->profiles()->click();
    ProfileDialog* list = m_dialog->profileList();
    QVERIFY(list->isVisible());
    // The list is at least 450 × 500 pixels.
    QVERIFY2(list->width() >= 450 && list->height() >= 500,
             qPrintable(QString("%1x%2").arg(list->width()).arg(list->height())));
    QTreeWidget* tree = list->detailsTree;
    QVERIFY(tree->topLevelItemCount() > 0);
    // The first item's height is used as the row height for the viewport check below.
    const int rowHeight = tree->visualItemRect(tree->topLevelItem(0)).height();
    QVERIFY(rowHeight > 0);
    // The viewport shows at least 15 rows.
    QVERIFY2(tree->viewport()->height() >= 15 * rowHeight,
             qPrintable(QString("%1 rows").arg(tree->viewport()->height() / rowHeight)));

    m_dialog->saveAs()->click();
    ProfileSaveDialog* save = m_dialog->profileSaver();
    QVERIFY(save->isVisible());
    // The save dialog is at least 350 × 200 pixels.
    QVERIFY2(save->width() >= 350 && save->height() >= 200,
             qPrintable(QString("%1x%2").arg(save->width()).arg(save->height())));
    save->close();
    ProfileEditDialog* edit = list->profileEditDialog;
    // No "Office" file exists here; only the dialog's size is checked.
    edit->setProfile("Office", QString());
    edit->show();
    QVERIFY2(edit->width() >= 350 && edit->height() >= 200,
             qPrintable(QString("%1x%2").arg(edit->width()).arg(edit->height())));
    edit->close();
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_profiles)
#include "tst_profiles.moc"
