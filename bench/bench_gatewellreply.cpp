// Peak memory of the print-management login when the server answers with a
// 200 MB body, once with its length announced and once in HTTP chunks
// without one. The login client stops reading at its limit, so the peak
// stays near that of the idle process. Runs the loopback test server
// (tools/gatewell-test-server) with a self-signed certificate on 127.0.0.1:
//
//   QT_QPA_PLATFORM=offscreen /usr/bin/time -v build/bench/bench_gatewellreply
//
// Counters: peak_rss_MB, the process's peak resident memory (getrusage),
// and refused, 1 when the reply was counted as failed.

#include "tabs/kcurl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sys/resource.h>

namespace {

const QString source = QStringLiteral(SOL_SOURCE_DIR);
QString s_certificate;
QString s_key;

class TestServer
{
public:
    bool start()
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(
            QStringLiteral("python3"),
            {source + QStringLiteral("/tools/gatewell-test-server"), s_certificate, s_key});
        const QByteArray line = readLine();
        if (!line.startsWith("PORT "))
            return false;
        port = line.mid(5).toInt();
        return port > 0;
    }
    bool script(const QByteArray& json)
    {
        process.write(json + '\n');
        return readLine() == "READY";
    }
    ~TestServer()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }
    int port = 0;

private:
    QByteArray readLine()
    {
        QElapsedTimer timer;
        timer.start();
        while (!process.canReadLine() && timer.elapsed() < 10000)
            process.waitForReadyRead(100);
        return process.readLine().trimmed();
    }
    QProcess process;
};

void LargeReply(benchmark::State& state)
{
    const bool chunked = state.range(0) != 0;
    TestServer server;
    if (!server.start() ||
        !server.script(QByteArrayLiteral("{\"status\":200,\"chunks\":[\"7b\"],\"fill\":200000000,"
                                         "\"chunked\":") +
                       (chunked ? "true" : "false") + "}")) {
        state.SkipWithError("the test server did not start");
        return;
    }
    bool refused = false;
    for (auto _ : state) {
        kcurl client;
        client.confirmCertificate = [](const kcurl::CertificateQuestion& question) {
            return question.mayTrust;
        };
        bool done = false;
        QObject::connect(&client, &kcurl::messageReady, [&done](const QString&) { done = true; });
        QObject::connect(&client, &kcurl::errorReady, [&](const QString&) {
            done = true;
            refused = true;
        });
        client.postLogin(QStringLiteral("https://127.0.0.1:%1").arg(server.port),
                         QStringLiteral("anna"), QStringLiteral("pw"), true);
        QElapsedTimer timer;
        timer.start();
        while (!done && timer.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["refused"] = refused ? 1 : 0;
}
BENCHMARK(LargeReply)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

bool makeCertificate(const QString& folder)
{
    s_certificate = folder + QStringLiteral("/cert.pem");
    s_key = folder + QStringLiteral("/key.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-keyout", s_key, "-out", s_certificate, "-subj", "/CN=127.0.0.1",
                   "-days", "2", "-addext", "subjectAltName=IP:127.0.0.1"});
    return openssl.waitForFinished(30000) && openssl.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    // The certificate the user trusts is remembered in a folder of its own.
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(dir.path()));
    if (!dir.isValid() || !makeCertificate(dir.path())) {
        std::fprintf(stderr, "cannot make the test certificate\n");
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "peak resident memory before the requests: %.1f MB\n",
                 double(usage.ru_maxrss) / 1024.0);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
