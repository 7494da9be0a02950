// The print-management login client against a real HTTPS server on
// 127.0.0.1: the exact request, the reply bodies, the time limit and the
// certificate decisions.
#include "model/ServerCertificateStore.h"
#include "model/UserSettings.h"
#include "tabs/kcurl.h"
#include "tests/support/GatewellTestServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

// Drives kcurl's login post against GatewellTestServer, a local HTTPS server started per test with
// one of several generated certificates, and checks what reaches the server and what comes back.
// Each test gives the server a scripted answer, creates a kcurl client, watches its messageReady
// and errorReady signals with spies and calls postLogin, and waitForOutcome then demands exactly
// one of those signals. Certificate tests install a confirmCertificate callback that records each
// question in the member fields, and init resets those fields and deletes the certificate store
// file before every test. initTestCase generates all certificates once and adds the test authority
// to the default SSL configuration, so the "signed" pair counts as trusted throughout.
class KcurlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requestIsExact_data();
    void requestIsExact();
    void replyBodies_data();
    void replyBodies();
    void errorStatusWithoutBodyIsAnError();
    void noAnswerEndsAtTheTimeLimit();
    void refusedConnectionIsAnError();
    void untrustedCertificateAskedOnceThenRemembered();
    void untrustedCertificateRefusedWithoutAsking();
    void untrustedCertificateDeclined();
    void changedCertificateRefusedUntilConfirmed();
    void systemTrustedCertificateAcceptedSilently();
    void questionAnsweredAfterTheDeadline_data();
    void questionAnsweredAfterTheDeadline();
    void bodyLimit_data();
    void bodyLimit();
    void trickleEndsAtTheDeadline();
    void outcomeCarriesItsRequestNumber();
    void certificateThatCanNeverBeTrusted_data();
    void certificateThatCanNeverBeTrusted();

private:
    // Builds a file path inside the temporary certificate directory, where initTestCase wrote each
    // certificate as name.pem with its key as name-key.pem.
    QString path(const QString& name) const { return m_certs.path() + "/" + name; }
    // Starts the server with a certificate that no authority signed, "self" unless another
    // generated name is given; the result is the server's own start result.
    bool startSelfSigned(const QString& name = QStringLiteral("self"));
    // Starts the server with the certificate that the test authority signed, which the default SSL
    // configuration trusts after initTestCase.
    bool startTrusted();
    // Returns the SHA-256 digest of the first certificate in a PEM file as lowercase hex without
    // separators, or an empty string when the file holds no certificate.
    static QString fingerprintOf(const QString& pemPath);
    // Waits for the one outcome of a request, then a little longer to see
    // that no second one follows.
    static bool waitForOutcome(QSignalSpy& messages, QSignalSpy& errors, int ms = 15000);

    // Holds the generated certificates and keys for the whole run; initTestCase fails if it cannot
    // be created.
    QTemporaryDir m_certs;
    // Serves as the application data directory through an environment variable, so the certificate
    // store lives in a throwaway place.
    QTemporaryDir m_data;
    GatewellTestServer m_server;
    // Counts calls to confirmCertificate in the current test, so a test can assert that the user
    // was asked exactly once or never.
    int m_questions = 0;
    // The answer returned by the changed-certificate callback; that test flips it to true for its
    // last request.
    bool m_trust = false;
    // Copies question.changed from the most recent question, telling a first-time question apart
    // from one about a replaced certificate.
    bool m_changed = false;
    // The fingerprint as shown in the question; tests strip colons and lowercase it before
    // comparing with fingerprintOf.
    QString m_shownFingerprint;
};

void KcurlTest::initTestCase()
{
    QVERIFY(m_certs.isValid());
    QVERIFY(m_data.isValid());
    // Set before any client or store is used, so everything the tests remember goes into the
    // temporary data directory.
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_data.path()));
    QVERIFY(GatewellTestServer::makeSelfSigned(m_certs.path(), QStringLiteral("self")));
    QVERIFY(GatewellTestServer::makeSelfSigned(m_certs.path(), QStringLiteral("other")));
    QVERIFY(GatewellTestServer::makeCaSigned(m_certs.path(), QStringLiteral("signed")));
    // Signed by the same trusted authority, but expired or for another host.
    QVERIFY(GatewellTestServer::makeCaSigned(m_certs.path(), QStringLiteral("expired"),
                                             QStringLiteral("IP:127.0.0.1"), -1));
    QVERIFY(GatewellTestServer::makeCaSigned(m_certs.path(), QStringLiteral("otherhost"),
                                             QStringLiteral("DNS:print.example.org")));
    // The test authority stands for one the system trusts.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Without this, the "signed", "expired" and "otherhost" certificates would fail for an unknown
    // issuer instead of the single problem each test expects.
    configuration.addCaCertificates(QSslCertificate::fromPath(path(QStringLiteral("ca.pem"))));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void KcurlTest::init()
{
    // Deleting the store file means no decision remembered by an earlier test can let a later one
    // through without a question.
    QFile::remove(ServerCertificateStore::path());
    m_questions = 0;
    m_trust = false;
    m_changed = false;
    m_shownFingerprint.clear();
}

void KcurlTest::cleanup()
{
    // Stopping here frees the listener even when a QVERIFY returned early, so the next test can
    // start its own server.
    m_server.stop();
}

bool KcurlTest::startSelfSigned(const QString& name)
{
    return m_server.start(path(name + ".pem"), path(name + "-key.pem"));
}

bool KcurlTest::startTrusted()
{
    return m_server.start(path(QStringLiteral("signed.pem")),
                          path(QStringLiteral("signed-key.pem")));
}

QString KcurlTest::fingerprintOf(const QString& pemPath)
{
    const auto certificates = QSslCertificate::fromPath(pemPath);
    if (certificates.isEmpty())
        return QString();
    // toHex yields lowercase digits with no separators, the same form the store is expected to
    // hold, which is why the tests compare this value directly with
    // ServerCertificateStore::remembered.
    return QString::fromLatin1(certificates.first().digest(QCryptographicHash::Sha256).toHex());
}

bool KcurlTest::waitForOutcome(QSignalSpy& messages, QSignalSpy& errors, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Polls in 20 ms steps, running the event loop so network replies and timers are handled,
    // until a signal arrives or ms runs out.
    while (messages.isEmpty() && errors.isEmpty() && timer.elapsed() < ms)
        QTest::qWait(20);
    // The extra 300 ms lets a second, unwanted signal arrive; without it a client that reported
    // both success and failure would pass.
    QTest::qWait(300);
    // True only for exactly one signal: zero means no outcome within ms, two means a duplicate
    // outcome. The spies are not cleared, so callers clear them before reusing them.
    return messages.size() + errors.size() == 1;
}

void KcurlTest::requestIsExact_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << "anna"
                           << "secret";
    // Ampersand, equals, a percent sequence and a space in the password must appear in the body
    // verbatim, since the expected body is built by plain concatenation.
    QTest::newRow("form characters") << "anna"
                                     << "a&b=c%20d e";
    QTest::newRow("blank in the name") << "anna maria"
                                       << " lead%and trail ";
    // Non-ASCII letters check that the body is sent as UTF-8, matching the toUtf8 comparison in
    // requestIsExact.
    QTest::newRow("beyond ASCII") << "José"
                                  << "pässwörd€";
    // An empty password must still produce a trailing "userPWD=" with nothing after it.
    QTest::newRow("empty password") << "anna"
                                    << "";
}

void KcurlTest::requestIsExact()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QVERIFY(startTrusted());
    QVERIFY(m_server.answer(QByteArrayLiteral("{}")));

    kcurl client;
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), user, password);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(errors.size(), 0);
    // Each outcome text begins with a tag of the base URL and user in angle brackets, followed
    // directly by the reply body, here "{}".
    QCOMPARE(messages.first().first().toString(), "<" + m_server.baseUrl() + " " + user + ">{}");

    // The argument appears to be the number of requests expected; exactly one request must have
    // arrived.
    const auto requests = m_server.requests(1);
    QCOMPARE(requests.size(), 1);
    const auto& request = requests.first();
    QCOMPARE(request.method, QStringLiteral("POST"));
    QCOMPARE(request.path,
             QStringLiteral("/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost"));
    QCOMPARE(request.header(QStringLiteral("Content-Type")), QStringLiteral("text/*"));
    QCOMPARE(request.header(QStringLiteral("charsets")), QStringLiteral("utf-8"));
    QCOMPARE(request.header(QStringLiteral("User-Agent")), QStringLiteral("VRP"));
    // Counted separately so that a duplicated User-Agent header, even one with the same value,
    // fails.
    QCOMPARE(request.headerCount(QStringLiteral("User-Agent")), 1);
    // The body is compared byte for byte with no percent-encoding, so the password reaches the
    // server exactly as typed.
    QCOMPARE(request.body, ("userID=" + user + "&userPWD=" + password).toUtf8());
}

void KcurlTest::replyBodies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QString>("expected");
    const QByteArray policies =
        R"({"Policies":{"JE.FullColorPrint":"ON","DR.DuplexRestriction":"PV.On"}})";
    QTest::newRow("policies") << 200 << QList<QByteArray>{policies} << QString::fromUtf8(policies);
    QTest::newRow("two chunks") << 200 << QList<QByteArray>{policies.left(20), policies.mid(20)}
                                << QString::fromUtf8(policies);
    // The body is 12 bytes with a zero byte after the 7-byte object; the expected message stops at
    // that zero byte, so "tail" never appears.
    QTest::newRow("zero byte") << 200 << QList<QByteArray>{QByteArray("{\"a\":1}\0tail", 12)}
                               << QStringLiteral("{\"a\":1}");
    QTest::newRow("empty object") << 200 << QList<QByteArray>{"{}"} << QStringLiteral("{}");
    QTest::newRow("not JSON") << 200 << QList<QByteArray>{"<html>busy</html>"}
                              << QStringLiteral("<html>busy</html>");
    // An error status that carries a body is reported as a message, not an error, so the caller
    // can read the server's reason.
    QTest::newRow("wrong password, error status")
        << 401 << QList<QByteArray>{"INVALID_USER_NAME_OR_PASSWORD"}
        << QStringLiteral("INVALID_USER_NAME_OR_PASSWORD");
    QTest::newRow("printing ban")
        << 200 << QList<QByteArray>{R"({"Policies":{},"Rights":{"JE.MonoPrint":"ON"}})"}
        << QStringLiteral(R"({"Policies":{},"Rights":{"JE.MonoPrint":"ON"}})");
    // The two chunks must be joined into one message, "down" plus " for now", even under status
    // 500.
    QTest::newRow("server error with a body")
        << 500 << QList<QByteArray>{"down", " for now"} << QStringLiteral("down for now");
}

void KcurlTest::replyBodies()
{
    QFETCH(int, status);
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QString, expected);
    QVERIFY(startTrusted());
    // The third argument of answer is passed here for every row; the test only checks the joined
    // body.
    QVERIFY(m_server.answer(status, chunks, 0.4));

    kcurl client;
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"));
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(errors.size(), 0);
    // For every row the message is the tag followed by the expected text, and errorReady must stay
    // silent.
    QCOMPARE(messages.first().first().toString(), "<" + m_server.baseUrl() + " anna>" + expected);
}

void KcurlTest::errorStatusWithoutBodyIsAnError()
{
    QVERIFY(startTrusted());
    // An error status with no body gives the caller nothing to read, so unlike the 401 and 500
    // rows in replyBodies it must come out on errorReady.
    QVERIFY(m_server.answer(503, {}));
    kcurl client;
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"));
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(messages.size(), 0);
    QVERIFY(errors.first().first().toString().startsWith("<" + m_server.baseUrl() + " anna>"));
}

void KcurlTest::noAnswerEndsAtTheTimeLimit()
{
    QVERIFY(startTrusted());
    QVERIFY(m_server.beSilent());
    kcurl client;
    // The default time limit is 30000 ms; lowering it to 1500 keeps the test short while still
    // proving the limit ends the wait.
    QCOMPARE(client.timeLimit(), 30000);
    client.setTimeLimit(1500);
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"));
    // The 20000 ms wait is far above the 1500 ms limit, so a pass shows the client gave up by
    // itself rather than the wait expiring.
    QVERIFY(waitForOutcome(messages, errors, 20000));
    QCOMPARE(messages.size(), 0);
    const QString error = errors.first().first().toString();
    // The tag "<" + base + " anna>" is the base URL plus 7 characters, so a longer string shows
    // the error carries an explanation after the tag.
    QVERIFY2(error.startsWith("<" + m_server.baseUrl() + " anna>") &&
                 error.size() > m_server.baseUrl().size() + 7,
             qPrintable(error));
    // The request did reach the server; only the answer was missing.
    QCOMPARE(m_server.requests(1).size(), 1);
}

void KcurlTest::refusedConnectionIsAnError()
{
    QVERIFY(startTrusted());
    const QString base = m_server.baseUrl();
    // Stopping the server right after learning its URL leaves that URL with nothing listening, so
    // the connection is refused.
    m_server.stop();
    kcurl client;
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(base, QStringLiteral("anna"), QStringLiteral("pw"));
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(messages.size(), 0);
    QVERIFY(errors.first().first().toString().startsWith("<" + base + " anna>"));
}

void KcurlTest::untrustedCertificateAskedOnceThenRemembered()
{
    QVERIFY(startSelfSigned());
    QVERIFY(m_server.answer(QByteArrayLiteral("{}")));
    kcurl client;
    // Records the question and says yes only when it may be trusted and names the test server and
    // port, so a wrong host or port in the question makes the request fail.
    client.confirmCertificate = [this](const kcurl::CertificateQuestion& question) {
        ++m_questions;
        m_changed = question.changed;
        m_shownFingerprint = question.fingerprint;
        return question.mayTrust && question.server == QLatin1String("127.0.0.1") &&
               question.port == m_server.port();
    };
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    // The last argument permits asking the user; with false, as in the next call, an untrusted
    // certificate is refused unless already remembered.
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"), true);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(errors.size(), 0);
    QCOMPARE(m_questions, 1);
    QVERIFY(!m_changed);
    const QString fingerprint = fingerprintOf(path(QStringLiteral("self.pem")));
    // The shown fingerprint may use colons and upper case; normalised, it must equal the
    // certificate's SHA-256 hex.
    QCOMPARE(m_shownFingerprint.remove(':').toLower(), fingerprint);
    // Saying yes must store the fingerprint under this server and port, which lets the next
    // request through without asking.
    QCOMPARE(ServerCertificateStore::remembered(QStringLiteral("127.0.0.1"), m_server.port()),
             fingerprint);

    // Remembered: a request that may not ask goes through without a question.
    messages.clear();
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"), false);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(errors.size(), 0);
    // Still one question: the second request passed on the remembered fingerprint alone.
    QCOMPARE(m_questions, 1);
    QCOMPARE(m_server.requests(2).size(), 2);
    // Another port of the same server is another decision.
    QVERIFY(ServerCertificateStore::remembered(QStringLiteral("127.0.0.1"), m_server.port() + 1)
                .isEmpty());
}

void KcurlTest::untrustedCertificateRefusedWithoutAsking()
{
    QVERIFY(startSelfSigned());
    QVERIFY(m_server.answer(QByteArrayLiteral("{}")));
    kcurl client;
    // Would say yes, so a pass shows the client never asked when asking was not allowed.
    client.confirmCertificate = [this](const kcurl::CertificateQuestion&) {
        ++m_questions;
        return true;
    };
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"), false);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(messages.size(), 0);
    QCOMPARE(m_questions, 0);
    QVERIFY(errors.first().first().toString().startsWith("<" + m_server.baseUrl() + " anna>"));
    // No request, and so no password, reached the server.
    QCOMPARE(m_server.requests(0, 500).size(), 0);
    // Refusing without asking must not create the store file at all.
    QVERIFY(!QFile::exists(ServerCertificateStore::path()));
}

void KcurlTest::untrustedCertificateDeclined()
{
    QVERIFY(startSelfSigned());
    QVERIFY(m_server.answer(QByteArrayLiteral("{}")));
    kcurl client;
    // Declines, so the certificate must be neither used nor remembered.
    client.confirmCertificate = [this](const kcurl::CertificateQuestion&) {
        ++m_questions;
        return false;
    };
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"), true);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(messages.size(), 0);
    QCOMPARE(m_questions, 1);
    // A declined certificate must stop the request before any data is sent.
    QCOMPARE(m_server.requests(0, 500).size(), 0);
    QVERIFY(
        ServerCertificateStore::remembered(QStringLiteral("127.0.0.1"), m_server.port()).isEmpty());
}

void KcurlTest::changedCertificateRefusedUntilConfirmed()
{
    // The server presents "other" while the store holds the fingerprint of "self" for the same
    // port, which is a changed certificate.
    QVERIFY(startSelfSigned(QStringLiteral("other")));
    const quint16 port = m_server.port();
    // The user trusted another certificate for this server and port before.
    QVERIFY(ServerCertificateStore::remember(QStringLiteral("127.0.0.1"), port,
                                             fingerprintOf(path(QStringLiteral("self.pem")))));
    QVERIFY(m_server.answer(QByteArrayLiteral("{}")));
    kcurl client;
    // Answers with m_trust, so the same callback first declines and, after m_trust is set,
    // accepts.
    client.confirmCertificate = [this](const kcurl::CertificateQuestion& question) {
        ++m_questions;
        m_changed = question.changed;
        return m_trust;
    };
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"), false);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(messages.size(), 0);
    QCOMPARE(m_questions, 0);
    // Without permission to ask, the error must say that the certificate changed, and no question
    // is raised.
    QVERIFY(errors.first().first().toString().contains(QStringLiteral("changed")));

    errors.clear();
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"), true);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(messages.size(), 0);
    // With permission, the user is asked once, told the certificate changed, declines, and nothing
    // reaches the server.
    QCOMPARE(m_questions, 1);
    QVERIFY(m_changed);
    QCOMPARE(m_server.requests(0, 500).size(), 0);

    m_trust = true;
    errors.clear();
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"), true);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(errors.size(), 0);
    // Accepting replaces the old remembered fingerprint with that of "other" for the same port.
    QCOMPARE(ServerCertificateStore::remembered(QStringLiteral("127.0.0.1"), port),
             fingerprintOf(path(QStringLiteral("other.pem"))));
}

void KcurlTest::systemTrustedCertificateAcceptedSilently()
{
    QVERIFY(startTrusted());
    QVERIFY(m_server.answer(QByteArrayLiteral("{}")));
    kcurl client;
    // Would decline if asked, so the request only succeeds because no question is raised for a
    // certificate the configuration already trusts.
    client.confirmCertificate = [this](const kcurl::CertificateQuestion&) {
        ++m_questions;
        return false;
    };
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"), true);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(errors.size(), 0);
    QCOMPARE(m_questions, 0);
    // Certificates trusted by the system are not written to the store.
    QVERIFY(!QFile::exists(ServerCertificateStore::path()));
}

void KcurlTest::questionAnsweredAfterTheDeadline_data()
{
    QTest::addColumn<bool>("trust");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void KcurlTest::questionAnsweredAfterTheDeadline()
{
    // Comparing the fingerprint takes the user longer than the whole time
    // limit; meanwhile the event loop runs, as under a modal question.
    QFETCH(bool, trust);
    QVERIFY(startSelfSigned());
    QVERIFY(m_server.answer(QByteArrayLiteral("{}")));
    kcurl client;
    // 600 ms, while the callback below takes 1500 ms, so the answer always comes after the time
    // limit has passed.
    client.setTimeLimit(600);
    client.confirmCertificate = [this, trust](const kcurl::CertificateQuestion& question) {
        ++m_questions;
        QTest::qWait(1500);
        // Says yes only for the "yes" row and only when the question allows trust.
        return trust && question.mayTrust;
    };
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"), true);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(m_questions, 1);
    const QString tag = "<" + m_server.baseUrl() + " anna>";
    // A late yes must still send the request and deliver the reply; a late no must end in one
    // error with nothing sent.
    if (trust) {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), tag + "{}");
        QCOMPARE(m_server.requests(1).size(), 1);
    } else {
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().first().toString().startsWith(tag));
        QCOMPARE(m_server.requests(0, 500).size(), 0);
    }
}

void KcurlTest::bodyLimit_data()
{
    QTest::addColumn<qint64>("fill");
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<bool>("taken");
    // The limit is 1024 * 1024 = 1048576 bytes; with the leading "{", a fill of limit - 1 makes a
    // body of exactly 1048576 bytes and a fill of limit makes 1048577.
    const qint64 limit = 1024 * 1024;
    // The body is "{" followed by the filler.
    QTest::newRow("at the limit") << limit - 1 << false << true;
    QTest::newRow("at the limit, chunked") << limit - 1 << true << true;
    QTest::newRow("one byte over") << limit << false << false;
    QTest::newRow("one byte over, chunked") << limit << true << false;
    // 200 MB rows check that a huge body is refused whether its size is announced up front or only
    // discovered while chunks arrive.
    QTest::newRow("200 MB, announced") << qint64(200) * 1000 * 1000 << false << false;
    QTest::newRow("200 MB, chunked") << qint64(200) * 1000 * 1000 << true << false;
}

void KcurlTest::bodyLimit()
{
    QFETCH(qint64, fill);
    QFETCH(bool, chunked);
    QFETCH(bool, taken);
    QVERIFY(startTrusted());
    GatewellTestServer::Script script;
    // Every body is "{" followed by fill filler bytes, sent chunked or not as the row says.
    script.chunks = {"{"};
    script.fill = fill;
    script.chunked = chunked;
    QVERIFY(m_server.answer(script));
    kcurl client;
    QCOMPARE(client.bodyLimit(), qint64(1024 * 1024));
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"));
    // Up to 25000 ms because the 200 MB rows must still end in a single outcome.
    QVERIFY(waitForOutcome(messages, errors, 25000));
    const QString tag = "<" + m_server.baseUrl() + " anna>";
    if (taken) {
        QCOMPARE(messages.size(), 1);
        // A taken body adds 1 + fill characters after the tag; at the limit that is 1048576
        // characters.
        QCOMPARE(messages.first().first().toString().size(), tag.size() + 1 + int(fill));
    } else {
        QCOMPARE(messages.size(), 0);
        QVERIFY(errors.first().first().toString().startsWith(tag));
    }
}

void KcurlTest::trickleEndsAtTheDeadline()
{
    // One byte at a time, each well within the limit, the whole far beyond it.
    QVERIFY(startTrusted());
    QList<QByteArray> bytes;
    // Splits the 15-byte body into 15 one-byte chunks.
    for (char c : QByteArray(R"({"Policies":{}})"))
        bytes.append(QByteArray(1, c));
    QVERIFY(m_server.answer(200, bytes, 0.3));
    kcurl client;
    // A 1500 ms limit must cover the whole reply, so a server that keeps sending slowly still ends
    // in an error.
    client.setTimeLimit(1500);
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"));
    QVERIFY(waitForOutcome(messages, errors, 20000));
    QCOMPARE(messages.size(), 0);
    QVERIFY(errors.first().first().toString().startsWith("<" + m_server.baseUrl() + " anna>"));
}

void KcurlTest::outcomeCarriesItsRequestNumber()
{
    // Two requests under the same tag: the later, answered first, and the
    // earlier each come back with their own number.
    QVERIFY(startTrusted());
    // Answers the first request after a delay, so the second request can overtake it.
    GatewellTestServer::Script slow;
    slow.chunks = {"{\"first\":1}"};
    slow.delaySeconds = 3;
    QVERIFY(m_server.answer(slow));
    kcurl client;
    QSignalSpy messages(&client, &kcurl::messageReady);
    const quint64 first =
        client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("right"));
    // Waiting for the first request to arrive before scripting the second answer ties each answer
    // to the request meant to get it.
    QCOMPARE(m_server.requests(1).size(), 1);
    QVERIFY(m_server.answer(QByteArrayLiteral("{\"second\":2}")));
    const quint64 second =
        client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("wrong"));
    // postLogin returns a nonzero number for each request, and a later request gets a larger one.
    QVERIFY(first != 0 && second > first);
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 2, 15000);
    // Whichever comes first on a busy machine, each reply carries the
    // number of the request it answers.
    QHash<quint64, QString> replies;
    for (const QList<QVariant>& message : qAsConst(messages))
        replies.insert(message.at(1).value<quint64>(), message.at(0).toString());
    QVERIFY(replies.value(second).endsWith("{\"second\":2}"));
    QVERIFY(replies.value(first).endsWith("{\"first\":1}"));
}

void KcurlTest::certificateThatCanNeverBeTrusted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("problem");
    // Both certificates are signed by the trusted authority, so each fails on exactly one problem
    // that no user answer can fix.
    QTest::newRow("expired") << "expired" << int(QSslError::CertificateExpired);
    QTest::newRow("another host name") << "otherhost" << int(QSslError::HostNameMismatch);
}

void KcurlTest::certificateThatCanNeverBeTrusted()
{
    QFETCH(QString, name);
    QFETCH(int, problem);
    QVERIFY(m_server.start(path(name + ".pem"), path(name + "-key.pem")));
    QVERIFY(m_server.answer(QByteArrayLiteral("{}")));
    kcurl client;
    kcurl::CertificateQuestion asked;
    // The user would say yes to anything.
    client.confirmCertificate = [this, &asked](const kcurl::CertificateQuestion& question) {
        ++m_questions;
        asked = question;
        return true;
    };
    QSignalSpy messages(&client, &kcurl::messageReady);
    QSignalSpy errors(&client, &kcurl::errorReady);
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"), true);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(messages.size(), 0);
    QCOMPARE(m_questions, 1);
    // The user is still asked, but the question says the certificate may not be trusted, and a yes
    // is ignored.
    QVERIFY(!asked.mayTrust);
    QVERIFY(asked.problems.contains(QSslError::SslError(problem)));
    // Even with a yes, nothing is sent and nothing is stored.
    QCOMPARE(m_server.requests(0, 500).size(), 0);
    QVERIFY(!QFile::exists(ServerCertificateStore::path()));

    // Remembered all the same (by an older version, say): still refused.
    QVERIFY(ServerCertificateStore::remember(QStringLiteral("127.0.0.1"), m_server.port(),
                                             fingerprintOf(path(name + ".pem"))));
    errors.clear();
    // A stored fingerprint must not override expiry or a host name mismatch; with asking off, the
    // request is refused before anything is sent.
    client.postLogin(m_server.baseUrl(), QStringLiteral("anna"), QStringLiteral("pw"), false);
    QVERIFY(waitForOutcome(messages, errors));
    QCOMPARE(messages.size(), 0);
    QCOMPARE(m_server.requests(0, 500).size(), 0);
}

QTEST_MAIN(KcurlTest)
#include "tst_kcurl.moc"
