// The Gatewell tab against a real HTTPS server on 127.0.0.1: verification,
// the policies on the synthetic options, the blocking mark, stale replies,
// the certificate rules of loading and the stored keys.
#include "model/CredentialCipher.h"
#include "model/FeatureModelBuilder.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/ServerCertificateStore.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/GWLTab.h"
#include "tabs/kcurl.h"
#include "tests/support/GatewellTestServer.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/TestPaths.h"
#include "ui/SolButtonGroup.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <QtTest>

#include <cups/ppd.h>

namespace {

// Stands in for the owning dialog. It records each slot call by name. On setConstraints it runs
// enableOptions passes on the tab until a pass returns false, then calls markCustomConstraints, so
// the tests see the state a real constraint pass would leave.
class DialogStub : public QWidget
{
    Q_OBJECT

public:
    // Slot names in call order. makeTab clears this list, so a test sees only the calls its own
    // actions cause.
    QStringList calls;
    // Null until makeTab assigns it, so setConstraints still only records the call when no tab
    // exists yet.
    Tab* tab = nullptr;

public slots:
    void setConstraints()
    {
        calls << QStringLiteral("setConstraints");
        // The loop body is empty because the condition does the work: each call to enableOptions
        // is one pass. The cap of 10 ends the loop even if enableOptions keeps reporting changes.
        for (int pass = 0; tab && pass < 10 && tab->enableOptions(); ++pass) {
        }
        // Runs only after the passes have settled, so the custom marks are applied to the final
        // option state.
        if (tab)
            tab->markCustomConstraints();
    }
    // Only records the call; verifyAppliesThePolicies checks that applying a colour policy emitted
    // colorchanged.
    void toggleColorMode() { calls << QStringLiteral("toggleColorMode"); }
};

// Returns the marked choice's keyword, or an empty string when the option is missing or has
// nothing marked. A comparison with "On" or "Off" then fails instead of dereferencing null.
QString marked(const QString& keyword)
{
    kOption* option = PrinterOptionSet::currentOptionSet()->option(keyword);
    return option && option->markedChoice() ? option->markedChoice()->keyword() : QString();
}

// Returns false both when the option or choice is absent and when the choice is unconstrained. A
// misspelled keyword therefore reads as "not constrained".
bool constrained(const QString& keyword, const QString& choice)
{
    kOption* option = PrinterOptionSet::currentOptionSet()->option(keyword);
    if (!option)
        return false;
    for (OptionChoice* c : option->choices())
        if (c->keyword() == choice)
            return c->isConstrained();
    return false;
}

// Parses the test PPD with CUPS and builds a fresh option set from it. The ppd handle is closed as
// soon as building returns, and the caller owns the returned set. Returns null when the file
// cannot be opened, which makes makeTab's QVERIFY fail.
PrinterOptionSet* velora()
{
    ppd_file_t* ppd = ppdOpenFile(
        QFile::encodeName(TestPaths::testData(QStringLiteral("ppd/solvane-velora-c6020.ppd")))
            .constData());
    if (!ppd)
        return nullptr;
    auto* set = new PrinterOptionSet;
    FeatureModelBuilder::buildOptionSet(ppd, set);
    ppdClose(ppd);
    return set;
}

// Reply body with three policies. In verifyAppliesThePolicies they show up as GWLColorMode,
// GWLTonerlite and GWLDuplex marked On, with CMYK, Tnlt Off and Duplex None constrained.
const QByteArray allPolicies =
    R"({"Policies":{"JE.FullColorPrint":"ON",)"
    R"("DR.TonerLiteRestriction":"PV.On","DR.DuplexRestriction":"PV.On"}})";

} // namespace

// Each test builds its own tab through makeTab against a server that init starts with the
// CA-signed certificate. Tests that need another certificate call start again with it.
class tst_gwltab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void titleAndStart();
    void switchingOnAsksForTheFields();
    void verifyAppliesThePolicies();
    void wrongPasswordKeepsTheTabBlocked();
    void printingBanIsShown();
    void lateReplyForAnEditedPasswordIsIgnored();
    void offThenOnReappliesTheVerifiedPolicies();
    void noAnswerIsAConnectionError();
    void loadingVerifiesWithoutAskingAboutCertificates();
    void loadingVerifiesWithARememberedCertificate();
    void replyForAnotherServerIsIgnored();
    void storedKeys();
    void passwordIsStoredAsUtf8WhateverTheLocale();
    void questionAnsweredAfterTheDeadline_data();
    void questionAnsweredAfterTheDeadline();
    void replyOverTheSizeLimitIsAConnectionError();
    void onlyTheNewestVerifyCounts();
    void repliesThatDoNotVerify_data();
    void repliesThatDoNotVerify();
    void staleReplies_data();
    void staleReplies();
    void certificateThatCanNeverBeTrusted_data();
    void certificateThatCanNeverBeTrusted();

private:
    void makeTab(const QByteArray& stored = QByteArray());
    void fill(const QString& password = QStringLiteral("p&w=1% x"));
    template <class T> T* child(const QString& name) { return m_tab->findChild<T*>(name); }
    void waitForBox(int count = 1, int ms = 15000);
    QString path(const QString& name) const { return m_certs.path() + "/" + name; }

    QTemporaryDir m_certs;
    QTemporaryDir m_data;
    GatewellTestServer m_server;
    ModalWatcher* m_watcher = nullptr;
    DialogStub* m_dialog = nullptr;
    GWLTab* m_tab = nullptr;
};

void tst_gwltab::initTestCase()
{
    // Both temporary directories must exist before certificates or settings are written into them.
    QVERIFY(m_certs.isValid() && m_data.isValid());
    // Set before any tab or certificate store is created, so everything they write goes into the
    // temporary directory.
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_data.path()));
    QVERIFY(GatewellTestServer::makeSelfSigned(m_certs.path(), QStringLiteral("self")));
    QVERIFY(GatewellTestServer::makeCaSigned(m_certs.path(), QStringLiteral("signed")));
    // Still names the loopback address, so the row named expired differs from the signed
    // certificate only in the -1 argument.
    QVERIFY(GatewellTestServer::makeCaSigned(m_certs.path(), QStringLiteral("expired"),
                                             QStringLiteral("IP:127.0.0.1"), -1));
    // Signed by the same CA but naming only a DNS host, so the host-name mismatch is its one
    // fault.
    QVERIFY(GatewellTestServer::makeCaSigned(m_certs.path(), QStringLiteral("otherhost"),
                                             QStringLiteral("DNS:print.example.org")));
    // Adding the test CA to the process-wide default lets the CA-signed certificates pass without
    // a question. The self-signed one still needs the user's trust or a remembered fingerprint.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromPath(path(QStringLiteral("ca.pem"))));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void tst_gwltab::init()
{
    // A fresh watcher per test, so seen starts empty and a boxHandler set by an earlier test is
    // gone.
    m_watcher = new ModalWatcher(this);
    QVERIFY(
        m_server.start(path(QStringLiteral("signed.pem")), path(QStringLiteral("signed-key.pem"))));
}

void tst_gwltab::cleanup()
{
    // The dialog is deleted here. The tab is only nulled because it was created with the dialog as
    // its parent.
    m_server.stop();
    delete m_dialog;
    m_dialog = nullptr;
    m_tab = nullptr;
    delete m_watcher;
    m_watcher = nullptr;
    // Clears the current option set and the settings path, so the next makeTab without stored data
    // does not load this test's file.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
}

void tst_gwltab::makeTab(const QByteArray& stored)
{
    // The option set must be current before the tab is constructed, because marked and constrained
    // read the same current set.
    PrinterOptionSet* set = velora();
    QVERIFY(set);
    PrinterOptionSet::setCurrentOptionSet(set);
    // Stored settings are written and their path set before the tab exists, so the tab sees them
    // when it loads.
    if (!stored.isEmpty()) {
        const QString file = m_data.path() + QStringLiteral("/gwl.cfg");
        QVERIFY(UserSettings::writeFileAtomically(file, stored));
        UserSettings::setPrinterSettingsPath(file);
    }
    m_dialog = new DialogStub;
    m_tab = new GWLTab(m_dialog);
    // Connected before refresh, so constraint passes the tab requests while loading already reach
    // the stub.
    QObject::connect(m_tab, &Tab::constraintPassRequested, m_dialog, &DialogStub::setConstraints);
    m_dialog->tab = m_tab;
    connect(m_tab, &GWLTab::colorchanged, m_dialog, &DialogStub::toggleColorMode);
    m_tab->refresh();
    // An explicit pass after refresh settles the options whether or not the tab asked for one.
    m_dialog->setConstraints();
    m_dialog->calls.clear();
}

// Switches the service on if needed, then replaces each field by select-all, Delete and typing.
// Every character thus goes through the validators and edit signals the way a user's keystrokes
// do. The default password holds &, =, % and a space, so the request body shows how they are sent.
void tst_gwltab::fill(const QString& password)
{
    auto* group = child<SolButtonGroup>(QStringLiteral("butGroupGWL"));
    // Clicks only when the service is not already on.
    if (group->checkedIndex() != 1)
        QTest::mouseClick(group->button(1), Qt::LeftButton);
    // Server, port, user and password, matched by index to the names below.
    const QStringList texts{QStringLiteral("127.0.0.1"), QString::number(m_server.port()),
                            QStringLiteral("anna"), password};
    const QStringList names{"lnEditGWLServer", "lnEditGWLPort", "lnEditGWLUser",
                            "lnEditGWLPassword"};
    for (int i = 0; i < 4; ++i) {
        auto* edit = child<QLineEdit>(names.at(i));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, texts.at(i));
    }
}

// Polls until the watcher has recorded at least count boxes or ms runs out. The extra 200 ms lets
// anything else the same reply triggers happen before the test inspects the state.
void tst_gwltab::waitForBox(int count, int ms)
{
    QTRY_VERIFY_WITH_TIMEOUT(m_watcher->seen.size() >= count, ms);
    QTest::qWait(200);
}

void tst_gwltab::titleAndStart()
{
    makeTab();
    QCOMPARE(m_tab->tabName(), QStringLiteral("Gatewell"));
    auto* group = child<SolButtonGroup>(QStringLiteral("butGroupGWL"));
    QCOMPARE(group->title(), QStringLiteral("Gatewell:"));
    QCOMPARE(group->checkedIndex(), 0);
    // The widget registered for the GWLToggle keyword is the button group itself.
    QCOMPARE(m_tab->optionWidget(QStringLiteral("GWLToggle")), group);
    QVERIFY(!child<QLineEdit>(QStringLiteral("lnEditGWLServer"))->isEnabled());
    QVERIFY(!child<QPushButton>(QStringLiteral("butGWLVerify"))->isEnabled());
    QCOMPARE(marked(QStringLiteral("GWLToggle")), QStringLiteral("Off"));
    QVERIFY(!m_tab->hasConstraint());
    QVERIFY(m_tab->isAvailable());
    QVERIFY(m_watcher->seen.isEmpty());
}

void tst_gwltab::switchingOnAsksForTheFields()
{
    makeTab();
    auto* group = child<SolButtonGroup>(QStringLiteral("butGroupGWL"));
    QTest::mouseClick(group->button(1), Qt::LeftButton);
    QCOMPARE(group->checkedIndex(), 1);
    QCOMPARE(marked(QStringLiteral("GWLToggle")), QStringLiteral("On"));
    // Switching on fills the default port. The conflict checkbox and the continue choice start
    // checked.
    QCOMPARE(child<QLineEdit>(QStringLiteral("lnEditGWLPort"))->text(), QStringLiteral("9094"));
    QVERIFY(child<QCheckBox>(QStringLiteral("chkBxGWLConflict"))->isChecked());
    QVERIFY(child<QRadioButton>(QStringLiteral("rdButGWLContinue"))->isChecked());
    // The fields are still empty, so the tab raises its constraint and Verify stays disabled. The
    // caption's tool tip says why.
    QVERIFY(m_tab->hasConstraint());
    QVERIFY(!child<QPushButton>(QStringLiteral("butGWLVerify"))->isEnabled());
    QCOMPARE(group->caption()->toolTip(),
             QStringLiteral("Server, Port, and Login user information must be filled out."));

    // The validators keep blanks out of the server and letters out of the port.
    auto* server = child<QLineEdit>(QStringLiteral("lnEditGWLServer"));
    // The space is dropped, leaving "printserver".
    QTest::keyClicks(server, QStringLiteral("print server"));
    QCOMPARE(server->text(), QStringLiteral("printserver"));
    auto* port = child<QLineEdit>(QStringLiteral("lnEditGWLPort"));
    // Only digits get in: "1a2" adds "1" and "2" after the default 9094, giving "909412".
    QTest::keyClicks(port, QStringLiteral("1a2"));
    QCOMPARE(port->text(), QStringLiteral("909412"));
}

void tst_gwltab::verifyAppliesThePolicies()
{
    makeTab();
    QVERIFY(m_server.answer(allPolicies));
    fill();
    // Filled in but not yet verified, so the tab still blocks.
    QVERIFY(m_tab->hasConstraint());
    QTest::mouseClick(child<QPushButton>(QStringLiteral("butGWLVerify")), Qt::LeftButton);
    waitForBox();
    QCOMPARE(m_watcher->seen.first().title, QStringLiteral("Gatewell"));
    QVERIFY(m_watcher->seen.first().text.startsWith(
        QStringLiteral("Server and user credentials have been authenticated")));
    // Each policy marks its synthetic option On and constrains the matching real choice.
    QCOMPARE(marked(QStringLiteral("GWLColorMode")), QStringLiteral("On"));
    QCOMPARE(marked(QStringLiteral("GWLTonerlite")), QStringLiteral("On"));
    QCOMPARE(marked(QStringLiteral("GWLDuplex")), QStringLiteral("On"));
    QVERIFY(constrained(QStringLiteral("ColorModel"), QStringLiteral("CMYK")));
    QVERIFY(constrained(QStringLiteral("Tnlt"), QStringLiteral("Off")));
    QVERIFY(constrained(QStringLiteral("Duplex"), QStringLiteral("None")));
    QVERIFY(m_dialog->calls.contains(QStringLiteral("toggleColorMode")));
    QVERIFY(!m_tab->hasConstraint());

    // Exactly one request reaches the server. Its body carries the user and the password as typed,
    // with &, = and % left as they are.
    const auto requests = m_server.requests(1);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().body, QByteArray("userID=anna&userPWD=p&w=1% x"));

    // Any keystroke afterwards asks for Verify again.
    QTest::keyClicks(child<QLineEdit>(QStringLiteral("lnEditGWLUser")), QStringLiteral("x"));
    // Editing the user after a success raises the constraint again, and the tool tip now asks for
    // Verify.
    QVERIFY(m_tab->hasConstraint());
    QCOMPARE(child<SolButtonGroup>(QStringLiteral("butGroupGWL"))->caption()->toolTip(),
             QStringLiteral("You must click Verify after making changes."));
}

void tst_gwltab::wrongPasswordKeepsTheTabBlocked()
{
    makeTab();
    // A 401 status with a refusal code in the body.
    QVERIFY(m_server.answer(401, {"INVALID_USER_NAME_OR_PASSWORD"}));
    fill();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("butGWLVerify")), Qt::LeftButton);
    waitForBox();
    QCOMPARE(m_watcher->seen.first().text,
             QStringLiteral("Login failed. The user name or password you entered is incorrect."));
    QVERIFY(m_tab->hasConstraint());
    // A refusal applies no policy: colour mode stays Off.
    QCOMPARE(marked(QStringLiteral("GWLColorMode")), QStringLiteral("Off"));
}

void tst_gwltab::printingBanIsShown()
{
    makeTab();
    // No policies, but a Rights entry that forbids printing, which gets its own message.
    QVERIFY(m_server.answer(R"({"Policies":{},"Rights":{"JE.MonoPrint":"ON"}})"));
    fill();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("butGWLVerify")), Qt::LeftButton);
    waitForBox();
    QCOMPARE(m_watcher->seen.first().text, QStringLiteral("You do not have permission to print."));
}

void tst_gwltab::lateReplyForAnEditedPasswordIsIgnored()
{
    makeTab();
    // The body arrives late, in two pieces.
    QVERIFY(m_server.answer(200, {allPolicies.left(10), allPolicies.mid(10)}, 1.5));
    fill(QStringLiteral("old"));
    QTest::mouseClick(child<QPushButton>(QStringLiteral("butGWLVerify")), Qt::LeftButton);
    // The request must have reached the server before the edit, so the password changes while the
    // reply is still pending.
    QVERIFY(!m_server.requests(1).isEmpty());
    // Appending "er" turns the in-flight password "old" into "older".
    QTest::keyClicks(child<QLineEdit>(QStringLiteral("lnEditGWLPassword")), QStringLiteral("er"));
    // Longer than the server's delay, so the reply has arrived and been dropped without a box.
    QTest::qWait(3000);
    QVERIFY(m_watcher->seen.isEmpty());
    QVERIFY(m_tab->hasConstraint());
    QCOMPARE(marked(QStringLiteral("GWLColorMode")), QStringLiteral("Off"));

    // The same entries verified again are taken.
    QTest::mouseClick(child<QPushButton>(QStringLiteral("butGWLVerify")), Qt::LeftButton);
    waitForBox();
    QVERIFY(!m_tab->hasConstraint());
    // The second request carries the edited password "older", and its reply is accepted.
    QCOMPARE(m_server.requests(2).last().body, QByteArray("userID=anna&userPWD=older"));
}

void tst_gwltab::offThenOnReappliesTheVerifiedPolicies()
{
    makeTab();
    QVERIFY(m_server.answer(allPolicies));
    fill();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("butGWLVerify")), Qt::LeftButton);
    waitForBox();
    auto* group = child<SolButtonGroup>(QStringLiteral("butGroupGWL"));
    // Switching off clears the policy marks and their constraints without blocking.
    QTest::mouseClick(group->button(0), Qt::LeftButton);
    QCOMPARE(marked(QStringLiteral("GWLDuplex")), QStringLiteral("Off"));
    QVERIFY(!constrained(QStringLiteral("Duplex"), QStringLiteral("None")));
    QVERIFY(!m_tab->hasConstraint());
    // Switching back on restores the policies verified before without a new request, and the tab
    // does not block.
    QTest::mouseClick(group->button(1), Qt::LeftButton);
    QCOMPARE(marked(QStringLiteral("GWLDuplex")), QStringLiteral("On"));
    QCOMPARE(marked(QStringLiteral("GWLColorMode")), QStringLiteral("On"));
    QVERIFY(constrained(QStringLiteral("Duplex"), QStringLiteral("None")));
    QVERIFY(!m_tab->hasConstraint());
}

void tst_gwltab::noAnswerIsAConnectionError()
{
    makeTab();
    // A 1000 ms time limit with a silent server; waitForBox gets 20 seconds so the time limit is
    // what ends the wait.
    m_tab->client()->setTimeLimit(1000);
    QVERIFY(m_server.beSilent());
    fill();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("butGWLVerify")), Qt::LeftButton);
    waitForBox(1, 20000);
    QCOMPARE(m_watcher->seen.first().text, QStringLiteral("Unable to connect to the server."));
    // A timeout counts as a connection error and keeps the tab blocked.
    QVERIFY(m_tab->hasConstraint());
    // The entries were never verified: the mark still asks for that.
    QCOMPARE(child<SolButtonGroup>(QStringLiteral("butGroupGWL"))->caption()->toolTip(),
             QStringLiteral("You must click Verify after making changes."));
}

void tst_gwltab::loadingVerifiesWithoutAskingAboutCertificates()
{
    // A self-signed server that the user never trusted: loading does not ask
    // and sends nothing.
    QVERIFY(m_server.start(path(QStringLiteral("self.pem")), path(QStringLiteral("self-key.pem"))));
    QVERIFY(m_server.answer(allPolicies));
    // Stored settings with the service on and the password encrypted. The C++ literal holds two
    // backslashes ("se\\cret" as text).
    const QByteArray stored = "GWL_enabled=ON\nGWL_notify=OFF\nGWL_blocking=OFF\n"
                              "GWL_server=127.0.0.1\nGWL_port=" +
                              QByteArray::number(m_server.port()) +
                              "\nGWL_username=anna\nGWL_password=" +
                              CredentialCipher::encryptCredential("se\\\\cret").toLatin1() + "\n";
    makeTab(stored);
    waitForBox();
    // The message box is the only modal seen, so loading never asks about the certificate.
    QCOMPARE(m_watcher->classNames(), QStringList{QStringLiteral("QMessageBox")});
    QCOMPARE(m_watcher->seen.first().text, QStringLiteral("Unable to connect to the server."));
    // Nothing reaches the server within 500 ms.
    QCOMPARE(m_server.requests(0, 500).size(), 0);
    // The doubled backslash from the stored value shows up as a single one in the field.
    QCOMPARE(child<QLineEdit>(QStringLiteral("lnEditGWLPassword"))->text(),
             QStringLiteral("se\\cret"));
    // Verification failed while loading, so the tab still blocks.
    QVERIFY(m_tab->hasConstraint());
}

void tst_gwltab::loadingVerifiesWithARememberedCertificate()
{
    QVERIFY(m_server.start(path(QStringLiteral("self.pem")), path(QStringLiteral("self-key.pem"))));
    // Remembers the SHA-256 fingerprint of the self-signed certificate, as hex, for this host and
    // port. Loading then connects without a question.
    const auto certificate = QSslCertificate::fromPath(path(QStringLiteral("self.pem"))).first();
    QVERIFY(ServerCertificateStore::remember(
        QStringLiteral("127.0.0.1"), m_server.port(),
        QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex())));
    QVERIFY(m_server.answer(R"({"Policies":{"DR.DuplexRestriction":"PV.On"}})"));
    const QByteArray stored =
        "GWL_enabled=ON\nGWL_server=127.0.0.1\nGWL_port=" + QByteArray::number(m_server.port()) +
        "\nGWL_username=anna\nGWL_password=" +
        CredentialCipher::encryptCredential("se\\\\cret").toLatin1() + "\n";
    makeTab(stored);
    // Polls for up to 15 seconds, until the loaded settings have been verified and the duplex
    // policy marked.
    QTRY_COMPARE_WITH_TIMEOUT(marked(QStringLiteral("GWLDuplex")), QStringLiteral("On"), 15000);
    // The success arrived after makeTab's own pass, so another pass is needed before hasConstraint
    // reflects it.
    m_dialog->setConstraints();
    // A success found while loading shows no box.
    QVERIFY(m_watcher->seen.isEmpty());
    QVERIFY(!m_tab->hasConstraint());
    // Only the duplex policy was sent, so colour mode stays Off.
    QCOMPARE(marked(QStringLiteral("GWLColorMode")), QStringLiteral("Off"));
    // The stored password is sent with a single backslash.
    QCOMPARE(m_server.requests(1).first().body, QByteArray("userID=anna&userPWD=se\\cret"));
    // Removes the remembered fingerprint so later tests meet the self-signed certificate
    // untrusted.
    QFile::remove(ServerCertificateStore::path());
}

void tst_gwltab::replyForAnotherServerIsIgnored()
{
    makeTab();
    // A reply is scripted, but the test feeds the tab its own message rather than waiting for one.
    QVERIFY(m_server.answer(200, {allPolicies}, 0));
    fill();
    QVERIFY(m_tab->isStaleReply("<https://localhost:" + QString::number(m_server.port()) +
                                " anna>" + allPolicies));
    // Passing the stale message straight to verifySuccess shows no box and marks nothing.
    m_tab->verifySuccess("<https://localhost:" + QString::number(m_server.port()) + " anna>" +
                         allPolicies);
    QVERIFY(m_watcher->seen.isEmpty());
    QCOMPARE(marked(QStringLiteral("GWLColorMode")), QStringLiteral("Off"));
}

void tst_gwltab::storedKeys()
{
    makeTab();
    fill(QStringLiteral("a\\b"));
    QHash<QString, QString> values = m_tab->collectValues();
    // Seven stored entries, of which six are checked here.
    QCOMPARE(values.size(), 7);
    QCOMPARE(values.value(QStringLiteral("GWL_enabled")), QStringLiteral("ON"));
    QCOMPARE(values.value(QStringLiteral("GWL_notify")), QStringLiteral("ON"));
    QCOMPARE(values.value(QStringLiteral("GWL_blocking")), QStringLiteral("OFF"));
    QCOMPARE(values.value(QStringLiteral("GWL_server")), QStringLiteral("127.0.0.1"));
    QCOMPARE(values.value(QStringLiteral("GWL_username")), QStringLiteral("anna"));
    // The typed "a\b" is stored with its backslash doubled, the reverse of what loading does.
    QCOMPARE(CredentialCipher::decryptCredential(values.value(QStringLiteral("GWL_password"))),
             QByteArray("a\\\\b"));
    // The synthetic toggle option is not among the stored keys.
    QVERIFY(!values.contains(QStringLiteral("GWLToggle")));

    QTest::mouseClick(child<SolButtonGroup>(QStringLiteral("butGroupGWL"))->button(0),
                      Qt::LeftButton);
    values = m_tab->collectValues();
    QCOMPARE(values.value(QStringLiteral("GWL_enabled")), QStringLiteral("OFF"));
    // With the service off, the enabled key reads OFF and the stored password is empty.
    QVERIFY(values.value(QStringLiteral("GWL_password")).isEmpty());
}

void tst_gwltab::passwordIsStoredAsUtf8WhateverTheLocale()
{
    // Written as UTF-8, as it is read back, even under a locale whose
    // encoding has no euro sign.
    QTextCodec* before = QTextCodec::codecForLocale();
    // ISO-8859-1 has no euro sign, so a locale-dependent conversion of the password would lose it.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    makeTab();
    const QString typed = QStringLiteral("p\u00e4ss \u20ac");
    fill();
    // setText puts the non-ASCII password straight into the field, without keystrokes.
    child<QLineEdit>(QStringLiteral("lnEditGWLPassword"))->setText(typed);
    const QString stored = m_tab->collectValues().value(QStringLiteral("GWL_password"));
    // The locale codec is restored before the comparison. A failing QCOMPARE returns at once and
    // would otherwise leave the codec changed for later tests.
    QTextCodec::setCodecForLocale(before);
    // The loader reads the password as UTF-8.
    QCOMPARE(CredentialCipher::decryptCredential(stored), typed.toUtf8());
}

void tst_gwltab::questionAnsweredAfterTheDeadline_data()
{
    QTest::addColumn<bool>("trust");
    QTest::addColumn<QString>("result");
    // Trusting the certificate ends in the success message; refusing it ends in the connection
    // error.
    QTest::newRow("yes") << true
                         << "Server and user credentials have been authenticated and policies "
                            "have been applied.\n\nCredentials and policies will be checked "
                            "again during printing.\n";
    QTest::newRow("no") << false << "Unable to connect to the server.";
}

void tst_gwltab::questionAnsweredAfterTheDeadline()
{
    // The user takes longer to compare the fingerprint than the request's
    // whole time limit.
    QFETCH(bool, trust);
    QFETCH(QString, result);
    QVERIFY(m_server.start(path(QStringLiteral("self.pem")), path(QStringLiteral("self-key.pem"))));
    QVERIFY(m_server.answer(allPolicies));
    makeTab();
    // A 600 ms limit, while the certificate question below is answered only after 1500 ms, longer
    // than the whole request time.
    m_tab->client()->setTimeLimit(600);
    // Only boxes with a Yes button, the certificate question, get the delayed answer. Every other
    // box is handed back with false.
    m_watcher->boxHandler = [trust](QMessageBox* box) {
        if (!box->button(QMessageBox::Yes))
            return false;
        QTimer::singleShot(1500, box, [box, trust] {
            box->button(trust ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        return true;
    };
    fill();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("butGWLVerify")), Qt::LeftButton);
    // Two boxes are expected: the certificate question and then the result.
    waitForBox(2);
    // A further wait shows that no third box follows.
    QTest::qWait(500);
    QCOMPARE(m_watcher->seen.size(), 2);
    QVERIFY(m_watcher->seen.at(0).text.contains(QStringLiteral("The certificate is self-signed.")));
    QCOMPARE(m_watcher->seen.at(1).text, result);
    QCOMPARE(m_tab->hasConstraint(), !trust);
    QCOMPARE(marked(QStringLiteral("GWLColorMode")),
             trust ? QStringLiteral("On") : QStringLiteral("Off"));
    // When trusted, the one request must still arrive after the deadline has passed. When refused,
    // none arrives.
    QCOMPARE(m_server.requests(trust ? 1 : 0, trust ? 5000 : 300).size(), trust ? 1 : 0);
    // Removes any fingerprint the Yes answer remembered.
    QFile::remove(ServerCertificateStore::path());
}

void tst_gwltab::replyOverTheSizeLimitIsAConnectionError()
{
    makeTab();
    GatewellTestServer::Script script;
    script.chunks = {allPolicies};
    // Pads the reply to 5 * 1024 * 1024 = 5,242,880 bytes, so a reply of this size is reported as
    // a connection error.
    script.fill = 5 * 1024 * 1024;
    QVERIFY(m_server.answer(script));
    fill();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("butGWLVerify")), Qt::LeftButton);
    waitForBox();
    // A single box with the connection error, and no policy applied.
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Unable to connect to the server.")});
    QVERIFY(m_tab->hasConstraint());
    QCOMPARE(marked(QStringLiteral("GWLColorMode")), QStringLiteral("Off"));
}

void tst_gwltab::onlyTheNewestVerifyCounts()
{
    // The right password is verified and answered late; meanwhile a wrong
    // one is typed and verified, and refused later still.
    makeTab();
    GatewellTestServer::Script accepted;
    accepted.chunks = {allPolicies};
    // The accepted reply is delayed by one second and the refusal by 2.5 seconds, so the older
    // request is answered first.
    accepted.delaySeconds = 1;
    QVERIFY(m_server.answer(accepted));
    fill(QStringLiteral("right"));
    auto* verify = child<QPushButton>(QStringLiteral("butGWLVerify"));
    QTest::mouseClick(verify, Qt::LeftButton);
    // The first request must have reached the server before the password is changed and Verify is
    // clicked again.
    QCOMPARE(m_server.requests(1).size(), 1);

    GatewellTestServer::Script refused;
    refused.status = 401;
    refused.chunks = {R"({"ResultCode":"INVALID_USER_NAME_OR_PASSWORD"})"};
    refused.delaySeconds = 2.5;
    QVERIFY(m_server.answer(refused));
    fill(QStringLiteral("wrong"));
    QTest::mouseClick(verify, Qt::LeftButton);
    QCOMPARE(m_server.requests(2).size(), 2);
    QCOMPARE(m_server.requests(2).last().body, QByteArray("userID=anna&userPWD=wrong"));

    // The first reply arrives and is not taken for the second request.
    QTest::qWait(1500);
    QVERIFY(m_watcher->seen.isEmpty());
    QVERIFY(m_tab->hasConstraint());
    QCOMPARE(marked(QStringLiteral("GWLColorMode")), QStringLiteral("Off"));

    // Only the refusal for the newest request produces a box.
    waitForBox();
    QCOMPARE(m_watcher->texts(),
             QStringList{QStringLiteral(
                 "Login failed. The user name or password you entered is incorrect.")});
    QVERIFY(m_tab->hasConstraint());
    // Nothing that was collected now would store the service as verified.
    QCOMPARE(child<SolButtonGroup>(QStringLiteral("butGroupGWL"))->caption()->toolTip(),
             QStringLiteral("You must click Verify after making changes."));
}

void tst_gwltab::repliesThatDoNotVerify_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    const QString refused =
        QStringLiteral("Login failed. The user name or password you entered is incorrect.");
    const QString unspecified = QStringLiteral("An unspecified error occured.");
    // A refusal code in the body wins over status 200, over status 401 and over policies sent with
    // it.
    QTest::newRow("refused, 200") << 200
                                  << QByteArray(R"({"ResultCode":"INVALID_USER_NAME_OR_PASSWORD"})")
                                  << refused;
    QTest::newRow("refused, 401") << 401
                                  << QByteArray(R"({"ResultCode":"INVALID_USER_NAME_OR_PASSWORD"})")
                                  << refused;
    QTest::newRow("refused, with policies")
        << 200
        << QByteArray(R"({"ResultCode":"INVALID_USER_NAME_OR_PASSWORD",)"
                      R"("Policies":{"JE.FullColorPrint":"ON"}})")
        << refused;
    // A 500 status gets the generic message.
    QTest::newRow("server error") << 500 << QByteArray(R"({"error":"Service Unavailable"})")
                                  << unspecified;
    // 5000 nested brackets are answered with the generic message and apply nothing.
    QTest::newRow("nested too deeply")
        << 200 << QByteArray("{\"Policies\":") + QByteArray(5000, '[') + QByteArray(5000, ']') + "}"
        << unspecified;
}

void tst_gwltab::repliesThatDoNotVerify()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    makeTab();
    // Each row sends its status and body as one piece.
    QVERIFY(m_server.answer(status, {body}));
    fill();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("butGWLVerify")), Qt::LeftButton);
    waitForBox();
    // Exactly one box, with the row's text. The tab stays blocked and still asks for Verify.
    QCOMPARE(m_watcher->texts(), QStringList{text});
    QVERIFY(m_tab->hasConstraint());
    QCOMPARE(marked(QStringLiteral("GWLColorMode")), QStringLiteral("Off"));
    QCOMPARE(child<SolButtonGroup>(QStringLiteral("butGroupGWL"))->caption()->toolTip(),
             QStringLiteral("You must click Verify after making changes."));
}

void tst_gwltab::staleReplies_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("stale");
    // The tag is compared with the scheme, bracketed host, port and user taken from the fields. An
    // angle bracket inside the body does not matter, a user name may contain a space, and a
    // message without a tag is not stale.
    QTest::newRow("IPv6") << "[::1]"
                          << "anna"
                          << "<https://[::1]:9094 anna>{}" << false;
    QTest::newRow("IPv6, full") << "[fe80::1:2]"
                                << "anna"
                                << "<https://[fe80::1:2]:9094 anna>{\"a\":\"<b>\"}" << false;
    QTest::newRow("other IPv6") << "[::1]"
                                << "anna"
                                << "<https://[::2]:9094 anna>{}" << true;
    QTest::newRow("other port") << "[::1]"
                                << "anna"
                                << "<https://[::1]:9095 anna>{}" << true;
    QTest::newRow("host name") << "print.example.org"
                               << "anna maria"
                               << "<https://print.example.org:9094 anna maria>x" << false;
    QTest::newRow("other user") << "print.example.org"
                                << "anna"
                                << "<https://print.example.org:9094 anna maria>x" << true;
    QTest::newRow("no tag") << "print.example.org"
                            << "anna"
                            << "{}" << false;
}

void tst_gwltab::staleReplies()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, message);
    QFETCH(bool, stale);
    makeTab();
    // fill switches the service on with an empty password. setText then sets the fields directly,
    // without going through the validators, so the brackets, colons and spaces of the rows get in
    // unchanged.
    fill(QString());
    child<QLineEdit>(QStringLiteral("lnEditGWLServer"))->setText(server);
    child<QLineEdit>(QStringLiteral("lnEditGWLPort"))->setText(QStringLiteral("9094"));
    child<QLineEdit>(QStringLiteral("lnEditGWLUser"))->setText(user);
    QCOMPARE(m_tab->isStaleReply(message), stale);
}

void tst_gwltab::certificateThatCanNeverBeTrusted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Certificates with faults the user is never offered to accept: expiry and a foreign host
    // name.
    QTest::newRow("expired") << "expired"
                             << "The certificate has expired.";
    QTest::newRow("another host name") << "otherhost"
                                       << "The certificate was issued for another host name.";
}

void tst_gwltab::certificateThatCanNeverBeTrusted()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(m_server.start(path(name + ".pem"), path(name + "-key.pem")));
    QVERIFY(m_server.answer(allPolicies));
    makeTab();
    QStringList buttons;
    // Records whether each box offers a Yes button, then hands the box back with false.
    m_watcher->boxHandler = [&buttons](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons())
            buttons << (box->standardButton(button) == QMessageBox::Yes ? QStringLiteral("Yes")
                                                                        : QStringLiteral("other"));
        return false;
    };
    fill();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("butGWLVerify")), Qt::LeftButton);
    waitForBox(2);
    QCOMPARE(m_watcher->seen.size(), 2);
    QVERIFY2(m_watcher->seen.at(0).text.contains(reason), qPrintable(m_watcher->seen.at(0).text));
    // No box offered Yes, so the certificate could not be accepted.
    QVERIFY(!buttons.contains(QStringLiteral("Yes")));
    QCOMPARE(m_watcher->seen.at(1).text, QStringLiteral("Unable to connect to the server."));
    // Nothing was remembered, and no request reached the server within 300 ms.
    QVERIFY(!QFile::exists(ServerCertificateStore::path()));
    QCOMPARE(m_server.requests(0, 300).size(), 0);
    QVERIFY(m_tab->hasConstraint());
}

QTEST_MAIN(tst_gwltab)
#include "tst_gwltab.moc"
