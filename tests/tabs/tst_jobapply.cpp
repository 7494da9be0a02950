#include "model/UserSettings.h"
#include "tabs/JobTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/WindowFixture.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolDialog.h"

#include <QLineEdit>
#include <QtTest>

#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the Job tab in the main window, through Apply
// (settings file and lpoptions) and the reload of the queue.
class tst_jobapply : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secretsRoundTripThroughApply();
    void accountIdReachesTheQueue();
};

namespace {
const QString velora = QStringLiteral("Velora_C6020");
const QString other = QStringLiteral("Velora_M2010");
} // namespace

void tst_jobapply::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(setUpEnvironment());
}

void tst_jobapply::init()
{
    QVERIFY(freshUserFolder());
    openWindow();
}

void tst_jobapply::cleanup()
{
    closeWindow();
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
    QCOMPARE(queueDefaults(velora).value(QStringLiteral("SVCollate1")), QStringLiteral("Custom2"));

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
    QCOMPARE(queueDefaults(velora).value(QStringLiteral("VrManagment")), QStringLiteral("4711"));

    select(other);
    select(velora);
    QVERIFY(accounting->isChecked());
    QCOMPARE(widget<QLineEdit>(QStringLiteral("lnEditAccountID"))->text(), QStringLiteral("4711"));
}

QTEST_MAIN(tst_jobapply)
#include "tst_jobapply.moc"
