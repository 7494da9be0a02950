/*
 * Runs the python3 HTTPS test server as a child process and talks to it over a line protocol: each
 * script goes to its standard input as one compact JSON line, and it answers on standard output
 * with "PORT n", "READY" and "REQUEST {json}" lines. readOutput is the only reader of that output;
 * it keeps partial lines in m_pending and updates the port, the count of acknowledged scripts and
 * the recorded requests. start must succeed first, since it waits for the port line. answer and
 * beSilent then block until the server acknowledges the new script, and requests polls until
 * enough requests have arrived. The certificates the server loads are made beforehand by the
 * static helpers through the openssl command line tool.
 */
#include "GatewellTestServer.h"

#include "TestPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// True only when openssl ends on its own within 30 seconds with exit code 0; a timeout, a crash or
// a missing binary all give false.
bool runOpenssl(const QStringList& arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit &&
           openssl.exitCode() == 0;
}

// Arguments shared by every key-making call: a fresh P-256 (prime256v1) elliptic-curve key,
// written unencrypted (-nodes) so the server can load it without a passphrase.
QStringList newKey()
{
    return {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
}

} // namespace

// Header names compare without regard to case, as in HTTP. With a repeated header the first one in
// received order wins, and an absent header gives a null QString.
QString GatewellTestServer::Request::header(const QString& name) const
{
    for (const auto& pair : headers)
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    return QString();
}

// Counting lets a test tell a header that was sent twice from one that was sent once.
int GatewellTestServer::Request::headerCount(const QString& name) const
{
    int count = 0;
    for (const auto& pair : headers)
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            ++count;
    return count;
}

GatewellTestServer::GatewellTestServer() = default;

// Stopping here keeps the child process from outliving the test object.
GatewellTestServer::~GatewellTestServer()
{
    stop();
}

bool GatewellTestServer::makeSelfSigned(const QString& folder, const QString& name)
{
    return runOpenssl(
        QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey() +
        QStringList{QStringLiteral("-keyout"), folder + "/" + name + "-key.pem",
                    QStringLiteral("-out"), folder + "/" + name + ".pem", QStringLiteral("-subj"),
                    QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
}

bool GatewellTestServer::makeCaSigned(const QString& folder, const QString& name,
                                      const QString& subjectAltName, int days)
{
    // The authority is shared per folder: it is made only when either of its two files is missing,
    // so every certificate made into one folder chains to the same ca.pem.
    const QString ca = folder + QStringLiteral("/ca");
    const bool haveCa = QFile::exists(ca + ".pem") && QFile::exists(ca + "-key.pem");
    if (!haveCa &&
        !runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey() +
                    QStringList{QStringLiteral("-keyout"), ca + "-key.pem", QStringLiteral("-out"),
                                ca + ".pem", QStringLiteral("-subj"),
                                QStringLiteral("/CN=Optidesk test authority"),
                                QStringLiteral("-days"), QStringLiteral("2")}))
        return false;
    const QString base = folder + "/" + name;
    // The common name names the same host as the alternative name: the
    // network layer accepts a match of either.
    const QString commonName = subjectAltName.section(QLatin1Char(':'), 1);
    if (!runOpenssl(QStringList{QStringLiteral("req")} + newKey() +
                    QStringList{QStringLiteral("-keyout"), base + "-key.pem",
                                QStringLiteral("-out"), base + ".csr", QStringLiteral("-subj"),
                                QStringLiteral("/CN=") + commonName}))
        return false;
    // The request carries no extensions, so the alternative name reaches the signed certificate
    // only through this one-line extension file passed as -extfile.
    QFile extensions(base + ".ext");
    if (!extensions.open(QIODevice::WriteOnly) ||
        extensions.write(("subjectAltName=" + subjectAltName + "\n").toUtf8()) < 0)
        return false;
    extensions.close();
    // -CAcreateserial makes the serial file next to ca.pem on first use, so the first signing in a
    // fresh folder does not fail for lack of one.
    return runOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       base + ".csr", QStringLiteral("-CA"), ca + ".pem", QStringLiteral("-CAkey"),
                       ca + "-key.pem", QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                       base + ".pem", QStringLiteral("-days"), QString::number(days),
                       QStringLiteral("-extfile"), base + ".ext"});
}

bool GatewellTestServer::start(const QString& certPath, const QString& keyPath)
{
    // start may be called again: stop ends any earlier server. Clearing the buffered output, the
    // requests and the ready count keeps lines from the old process from being taken for the new
    // one's.
    stop();
    m_requests.clear();
    m_pending.clear();
    m_ready = 0;
    // Standard error goes straight to the test's own output, so standard output carries only the
    // protocol lines that readOutput parses.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("python3"),
                    {TestPaths::sourceDir() + QStringLiteral("/tools/gatewell-test-server"),
                     certPath, keyPath});
    if (!m_process.waitForStarted(10000))
        return false;
    // Waits up to 10 seconds for the "PORT n" line. The loop also ends as soon as the process is
    // no longer running, and start then reports false because the port is still 0.
    QDeadlineTimer deadline(10000);
    while (m_port == 0 && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(100);
        readOutput();
    }
    return m_port != 0;
}

void GatewellTestServer::stop()
{
    // Nothing to do when no server is running, which keeps the destructor and start cheap in that
    // case.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Closing standard input gives the server end of input on its script stream. A process still
    // running after 5 seconds is killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Port 0 means "no server" to start's wait loop and to port().
    m_port = 0;
}

QString GatewellTestServer::baseUrl() const
{
    // Always the loopback address, which is the host that the certificate helpers name by default;
    // before a successful start the port here is 0.
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

bool GatewellTestServer::answer(const Script& reply)
{
    // Body pieces travel hex-encoded so that any bytes survive JSON, including a newline that
    // would otherwise end the script line: "ok\n" is sent as "6f6b0a".
    QJsonArray pieces;
    for (const QByteArray& chunk : reply.chunks)
        pieces.append(QString::fromLatin1(chunk.toHex()));
    const QJsonObject object{{QStringLiteral("status"), reply.status},
                             {QStringLiteral("chunks"), pieces},
                             {QStringLiteral("pause"), reply.pauseSeconds},
                             {QStringLiteral("delay"), reply.delaySeconds},
                             {QStringLiteral("fill"), reply.fill},
                             {QStringLiteral("chunked"), reply.chunked}};
    return script(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool GatewellTestServer::answer(int status, const QList<QByteArray>& chunks, double pauseSeconds)
{
    // The other Script fields keep their defaults: no delay, no filler and no chunked transfer.
    Script reply;
    reply.status = status;
    reply.chunks = chunks;
    reply.pauseSeconds = pauseSeconds;
    return answer(reply);
}

bool GatewellTestServer::beSilent()
{
    return script(QByteArrayLiteral("{\"silent\": true}"));
}

bool GatewellTestServer::script(const QByteArray& json)
{
    // A script counts as taken once the READY count rises above its value before sending: with
    // m_ready at 2, the call waits for a third READY. The appended newline ends the script's line.
    // The result is false after 10 seconds without one, or once the process is no longer running.
    const int before = m_ready;
    m_process.write(json + '\n');
    m_process.waitForBytesWritten(5000);
    QDeadlineTimer deadline(10000);
    while (m_ready == before && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(100);
        readOutput();
    }
    return m_ready > before;
}

QList<GatewellTestServer::Request> GatewellTestServer::requests(int atLeast, int waitMs)
{
    // The deadline is set before the first read, so waitMs bounds the whole call; with atLeast 0
    // the call returns at once with whatever has already arrived.
    QDeadlineTimer deadline(waitMs);
    readOutput();
    while (m_requests.size() < atLeast && !deadline.hasExpired() &&
           m_process.state() == QProcess::Running) {
        // Processing events here lets event-driven network code in this thread send its request
        // and take the reply while the test waits.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        m_process.waitForReadyRead(50);
        readOutput();
    }
    // All requests since start are returned, not only the new ones.
    return m_requests;
}

void GatewellTestServer::readOutput()
{
    // Output may stop in the middle of a line; the bytes after the last newline stay in m_pending
    // until the rest arrives. Lines of any other form are dropped.
    m_pending += m_process.readAllStandardOutput();
    int newline;
    while ((newline = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(newline);
        m_pending.remove(0, newline + 1);
        if (line.startsWith("PORT ")) {
            // "PORT 8443" gives mid(5) = "8443"; text that is not a number gives 0, which still
            // reads as "no port".
            m_port = quint16(line.mid(5).toUInt());
        } else if (line == "READY") {
            ++m_ready;
        } else if (line.startsWith("REQUEST ")) {
            // The JSON after "REQUEST " holds the method, the path, the headers as [name, value]
            // pairs in received order, and the body in hex. JSON that does not parse gives an
            // empty object, which is still recorded as a request with empty fields.
            const QJsonObject object = QJsonDocument::fromJson(line.mid(8)).object();
            Request request;
            request.method = object.value(QStringLiteral("method")).toString();
            request.path = object.value(QStringLiteral("path")).toString();
            for (const QJsonValue& pair : object.value(QStringLiteral("headers")).toArray())
                request.headers.append(
                    {pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
            request.body =
                QByteArray::fromHex(object.value(QStringLiteral("body")).toString().toLatin1());
            m_requests.append(request);
        }
    }
}
