/*
 * Qt Test cases that apply custom watermarks on the Velora_C6020 queue and check three places: the
 * queue's defaults as QueueUserDefaults reads them, the lines of the settings file and a newly
 * loaded window. init gives each case an empty user folder and opens the Watermark tab; openTab is
 * called again within a case to load a fresh window. createWatermark turns the watermark on and
 * makes a named entry through the edit field and the New button. In the expected settings lines,
 * backslashes in names appear doubled.
 */
#include "model/QueueUserDefaults.h"
#include "model/UserSettings.h"
#include "tabs/WatermarkTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/WindowFixture.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: Apply with a custom watermark, against the private
// scheduler: the queue's default watermark text as CUPS reads it back, the
// settings file and the next load of the window.
class tst_watermarkapply : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void customWatermarkBecomesQueueDefault_data();
    void customWatermarkBecomesQueueDefault();
    void typedNameLeavesListIntact();
    void nameLibcupsCannotKeepIsNeverOffered_data();
    void nameLibcupsCannotKeepIsNeverOffered();

private:
    // A new main window and its Watermark tab.
    void openTab();
    template <class T> T* child(const QString& name) const
    {
        // Null while there is no tab, so one QVERIFY on the result covers both a missing tab and a
        // missing child.
        return m_tab ? m_tab->findChild<T*>(name) : nullptr;
    }
    void createWatermark(const QString& name);

    // Replaced by each call of openTab.
    WatermarkTab* m_tab = nullptr;
};

namespace {
const QString queue = QStringLiteral("Velora_C6020");

QString doubled(QString text)
{
    // Every backslash doubled, so x\y becomes x\\y, the form the expected settings lines use.
    return text.replace(QLatin1String("\\"), QLatin1String("\\\\"));
}
} // namespace

void tst_watermarkapply::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(setUpEnvironment());
}

void tst_watermarkapply::init()
{
    QVERIFY(freshUserFolder());
    openTab();
}

void tst_watermarkapply::cleanup()
{
    m_tab = nullptr;
    closeWindow();
}

void tst_watermarkapply::openTab()
{
    openWindow();
    m_tab = tab<WatermarkTab>();
    QVERIFY(m_tab);
}

void tst_watermarkapply::createWatermark(const QString& name)
{
    auto* watermark = child<SolCheckBoxButton>(QStringLiteral("chkButWatermark"));
    auto* edit = child<QLineEdit>(QStringLiteral("lnEditCustomWatermark"));
    auto* newButton = child<QPushButton>(QStringLiteral("butNewCustomWatermark"));
    QVERIFY(watermark && edit && newButton);
    if (!watermark->isChecked())
        watermark->checkBoxWidget()->click();
    QVERIFY(watermark->isChecked());
    // Cleared, so a second call does not append to the first name.
    edit->clear();
    // Typed where the keyboard can, pasted otherwise.
    bool ascii = true;
    // Any character at or above 0x80, such as an accented letter or a dash, makes the name pasted
    // instead of typed.
    for (const QChar c : name)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(edit, name);
    else
        edit->insert(name);
    // The field must hold the name exactly, with no character lost or filtered.
    QCOMPARE(edit->text(), name);
    QVERIFY(newButton->isEnabled());
    newButton->click();
}

void tst_watermarkapply::customWatermarkBecomesQueueDefault_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Mine";
    QTest::newRow("blank and bang") << "A B!";
    QTest::newRow("backslash") << "x\\y";
    QTest::newRow("double quotes") << "say \"hi\"";
    QTest::newRow("shell characters") << "it's $5 @ home";
    QTest::newRow("place markers") << "%2;=%1";
    QTest::newRow("accents") << QString::fromUtf8("Entwurf – geprüft");
    // The user's defaults file of libcups takes "#" for a comment.
    QTest::newRow("hash first") << "#x";
    QTest::newRow("hash first and a blank") << "#1 draft";
}

void tst_watermarkapply::customWatermarkBecomesQueueDefault()
{
    QFETCH(QString, name);
    select(queue);
    createWatermark(name);
    auto* size = child<ComboBoxEx>(QStringLiteral("cmbBxWsze"));
    QVERIFY(size);
    // Index 3 is read back as size "48" below.
    size->setCurrentIndex(3);
    // An option after the text in the defaults file's line must survive it.
    auto* fill = child<ComboBoxEx>(QStringLiteral("cmbBxWtyp"));
    QVERIFY(fill);
    fill->setCurrentIndex(fill->findText(QStringLiteral("Solid")));
    // "Solid" must be the second entry.
    QCOMPARE(fill->currentIndex(), 1);

    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Settings applied.")});
    QVERIFY(m_dialog->lastApplySucceeded());

    // The queue's default is the name itself, as CUPS reads it back.
    const QHash<QString, QString> defaults = QueueUserDefaults::read(queue);
    // The read-back text equals the name exactly, quotes, hashes and backslashes included.
    QCOMPARE(defaults.value(QStringLiteral("Wtxt")), name);
    QCOMPARE(defaults.value(QStringLiteral("Wren")), QStringLiteral("True"));
    QCOMPARE(defaults.value(QStringLiteral("Wsze")), QStringLiteral("48"));
    QCOMPARE(defaults.value(QStringLiteral("Wtyp")), QStringLiteral("Solid"));

    const QStringList lines = settingsLines(queue);
    // The stored entry is the name, "=" and its attributes, with backslashes doubled over the
    // whole value.
    QVERIFY2(lines.contains(QStringLiteral("CustomWatermarkStore=") +
                            doubled(name + QStringLiteral("=0 3 3 23 0 1 0"))),
             qPrintable(lines.join('\n')));
    QVERIFY(lines.contains(QStringLiteral("CustomWatermarkSet=") + doubled(name)));

    // The next window selects it again, with its attributes.
    openTab();
    select(queue);
    auto* textBox = child<ComboBoxEx>(QStringLiteral("watermarkTextBox"));
    size = child<ComboBoxEx>(QStringLiteral("cmbBxWsze"));
    QVERIFY(textBox && size);
    QVERIFY(child<SolCheckBoxButton>(QStringLiteral("chkButWatermark"))->isChecked());
    QCOMPARE(textBox->currentText(), name);
    QCOMPARE(size->currentText(), QStringLiteral("48"));
    QCOMPARE(child<QLineEdit>(QStringLiteral("lnEditCustomWatermark"))->text(), name);
}

void tst_watermarkapply::typedNameLeavesListIntact()
{
    select(queue);
    createWatermark(QStringLiteral("Mine"));
    // Two entries exist afterwards, and "Mine" is selected again below.
    createWatermark(QStringLiteral("Second"));
    auto* textBox = child<ComboBoxEx>(QStringLiteral("watermarkTextBox"));
    QVERIFY(textBox);
    textBox->setCurrentIndex(textBox->findText(QStringLiteral("Mine")));
    auto* edit = child<QLineEdit>(QStringLiteral("lnEditCustomWatermark"));
    edit->clear();
    // Typed into the field, but New is never pressed.
    QTest::keyClicks(edit, QStringLiteral("Typed but never created"));

    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Settings applied.")});
    // The queue gets the selected entry, not the typed text.
    QCOMPARE(QueueUserDefaults::read(queue).value(QStringLiteral("Wtxt")), QStringLiteral("Mine"));

    QStringList stored;
    for (const QString& line : settingsLines(queue)) {
        if (line.startsWith(QLatin1String("CustomWatermark")))
            stored.append(line.section(QLatin1Char('='), 0, 1));
    }
    stored.sort();
    // Both created names are stored and "Mine" is set; the typed text is stored nowhere.
    QCOMPARE(stored, QStringList({"CustomWatermarkSet=Mine", "CustomWatermarkStore=Mine",
                                  "CustomWatermarkStore=Second"}));
    QCOMPARE(textBox->currentText(), QStringLiteral("Mine"));
}

void tst_watermarkapply::nameLibcupsCannotKeepIsNeverOffered_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("tab") << "one\ttwo";
    QTest::newRow("vertical tab") << "one\vtwo";
    QTest::newRow("form feed") << "one\ftwo";
}

// A tab, vertical tab or form feed splits the option in the user's defaults
// file: such a name, stored by other means than the field, is not offered,
// and Apply gives the queue one of the printer's texts, read back whole.
void tst_watermarkapply::nameLibcupsCannotKeepIsNeverOffered()
{
    QFETCH(QString, name);
    // The settings file is written directly, which the field itself would not allow for such a
    // name.
    QFile file(UserSettings::userDirectory() + queue + QStringLiteral(".cfg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((QStringLiteral("Wren=True;False\nCustomWatermarkStore=") + name +
                QStringLiteral("=0 3 3 23 0 0 0\nCustomWatermarkSet=") + name +
                QStringLiteral("\n"))
                   .toUtf8());
    file.close();
    select(queue);
    auto* textBox = child<ComboBoxEx>(QStringLiteral("watermarkTextBox"));
    QVERIFY(textBox);
    // The stored name is dropped on load: no custom list and no entry in the text box.
    QVERIFY(m_tab->customWatermarkList().isEmpty());
    QCOMPARE(textBox->findText(name), -1);

    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Settings applied.")});
    const QHash<QString, QString> defaults = QueueUserDefaults::read(queue);
    // Apply falls back to one of the printer's own texts, read back whole.
    QCOMPARE(defaults.value(QStringLiteral("Wtxt")), QStringLiteral("Confidential"));
    QCOMPARE(defaults.value(QStringLiteral("Wren")), QStringLiteral("True"));
    // After Apply no settings line carries the dropped name.
    for (const QString& line : settingsLines(queue))
        QVERIFY2(!line.contains(name), qPrintable(line));
}

QTEST_MAIN(tst_watermarkapply)
#include "tst_watermarkapply.moc"
