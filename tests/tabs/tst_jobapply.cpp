#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "tabs/JobTab.h"
#include "tabs/PrinterTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SchedulerEnvironment.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolDialog.h"

#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/cups.h>
#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the Job tab in the main window, through Apply
// (settings file and lpoptions) and the reload of the queue.
class tst_jobapply : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secretsRoundTripThroughApply();
    void accountIdReachesTheQueue();

private:
    void select(const QString& queue);
    bool apply();
    QHash<QString, QString> lpoptions(const QString& queue) const;
    template <class T> T* widget(const QString& objectName) const
    {
        for (T* candidate : m_dialog->findChildren<T*>()) {
            if (candidate->objectName() == objectName)
                return candidate;
        }
        return nullptr;
    }

    QTemporaryDir m_data;
    QTemporaryDir m_tmp;
    ModalWatcher* m_watcher = nullptr;
    SolDialog* m_dialog = nullptr;
};

namespace {
const QString velora = QStringLiteral("Velora_C6020");
const QString other = QStringLiteral("Velora_M2010");
} // namespace

void tst_jobapply::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(SchedulerEnvironment::apply());
    QVERIFY(m_data.isValid() && m_tmp.isValid());
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_data.path()));
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
}

void tst_jobapply::init()
{
    QDir(UserSettings::userDirectory()).removeRecursively();
    UserSettings::ensureUserDirectory();
    QVERIFY(
        UserSettings::writeFileAtomically(UserSettings::globalSettingsPath(), "Telemetry=False\n"));
    QFile::remove(SchedulerEnvironment::home() + QStringLiteral("/.cups/lpoptions"));
    m_watcher = new ModalWatcher(this);
    m_dialog = new SolDialog;
}

void tst_jobapply::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    delete m_watcher;
    m_watcher = nullptr;
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
}

void tst_jobapply::select(const QString& queue)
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

bool tst_jobapply::apply()
{
    m_watcher->clear();
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    return m_watcher->texts() == QStringList{QStringLiteral("Settings applied.")};
}

QHash<QString, QString> tst_jobapply::lpoptions(const QString& queue) const
{
    QProcess process;
    process.start(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue});
    process.waitForFinished(30000);
    const QByteArray text = process.readAllStandardOutput().trimmed();
    cups_option_t* options = nullptr;
    const int count = cupsParseOptions(text.constData(), 0, &options);
    QHash<QString, QString> result;
    for (int i = 0; i < count; ++i)
        result.insert(QString::fromUtf8(options[i].name), QString::fromUtf8(options[i].value));
    cupsFreeOptions(count, options);
    return result;
}

void tst_jobapply::secretsRoundTripThroughApply()
{
    select(velora);
    QString secret;
    const QString pieces = QString::fromUtf8("ä\\ø\\\\ç€中");
    while (secret.size() < 256)
        secret += pieces;
    secret.truncate(256);

    widget<SolCheckBoxButton>(QStringLiteral("chkButUserLogin"))->setChecked(true);
    widget<QLineEdit>(QStringLiteral("lnEditLoginUserName"))->setText(QStringLiteral("ana"));
    widget<QLineEdit>(QStringLiteral("lnEditLoginPassword"))->setText(secret);
    widget<SolCheckBoxButton>(QStringLiteral("chkButSVCollate1"))->setChecked(true);
    auto* storage = widget<ComboBoxEx>(QStringLiteral("cmbBxSVCollate1"));
    storage->setCurrentIndex(storage->findText(QStringLiteral("Custom box")));
    widget<QLineEdit>(QStringLiteral("lnEditBoxNumber"))->setText(QStringLiteral("7"));
    widget<QLineEdit>(QStringLiteral("lnEditBoxPassword"))->setText(secret.left(16));
    m_dialog->setConstraints();
    QVERIFY(SolDialog::settingsValid());
    QVERIFY2(apply(), qPrintable(m_watcher->texts().join(QLatin1Char('|'))));

    // The storage mode is a PPD option: it reaches the queue's defaults.
    QCOMPARE(lpoptions(velora).value(QStringLiteral("SVCollate1")), QStringLiteral("Custom2"));

    // Another queue with nothing stored shows no secret; back again, the
    // secrets are as typed.
    select(other);
    for (const char* name :
         {"lnEditLoginPassword", "lnEditLoginUserName", "lnEditBoxPassword", "lnEditJobStorage"})
        QVERIFY2(widget<QLineEdit>(QLatin1String(name))->text().isEmpty(), name);
    // What the other queue stores holds no secret of this one.
    QVERIFY(apply());
    QFile otherFile(UserSettings::userDirectory() + other + QStringLiteral(".cfg"));
    QVERIFY(otherFile.open(QIODevice::ReadOnly));
    const QByteArray otherContent = otherFile.readAll();
    for (const char* key : {"UserLoginName=", "UserLoginPass=", "CustomBox", "AccessCode="})
        QVERIFY2(!otherContent.contains(key), otherContent.constData());
    select(velora);
    QCOMPARE(widget<QLineEdit>(QStringLiteral("lnEditLoginPassword"))->text(), secret);
    QCOMPARE(widget<QLineEdit>(QStringLiteral("lnEditBoxPassword"))->text(), secret.left(16));
    QCOMPARE(widget<QLineEdit>(QStringLiteral("lnEditBoxNumber"))->text(), QStringLiteral("0007"));
    QCOMPARE(storage->currentText(), QStringLiteral("Custom box"));
}

void tst_jobapply::accountIdReachesTheQueue()
{
    // The account ID is the accounting option's value: not one of the PPD's
    // choices, yet stored as the queue's default and accepted on read-back.
    select(velora);
    auto* accounting = widget<SolCheckBoxButton>(QStringLiteral("chkButVrManagment"));
    accounting->setChecked(true);
    widget<ComboBoxEx>(QStringLiteral("cmbBxVrManagment"))->setCurrentIndex(0);
    widget<QLineEdit>(QStringLiteral("lnEditAccountID"))->setText(QStringLiteral("4711"));
    m_dialog->setConstraints();
    QVERIFY(accounting->isEnabled() && accounting->isChecked());
    QVERIFY(SolDialog::settingsValid());
    QVERIFY2(apply(), qPrintable(m_watcher->texts().join(QLatin1Char('|'))));
    QCOMPARE(lpoptions(velora).value(QStringLiteral("VrManagment")), QStringLiteral("4711"));

    select(other);
    select(velora);
    QVERIFY(accounting->isChecked());
    QCOMPARE(widget<QLineEdit>(QStringLiteral("lnEditAccountID"))->text(), QStringLiteral("4711"));
}

QTEST_MAIN(tst_jobapply)
#include "tst_jobapply.moc"
