/*
 * Tests the print-queue model against a private CUPS scheduler that initTestCase sets up once with
 * sample queues. The tests call the static functions of PrintQueues, QueuePpd and
 * MakerVerdictCache, then check maker-queue listing, status words, device URIs, PPD fetching, the
 * verdict cache and defaults written through lpoptions. Fake commands placed first on PATH, and
 * queue names built like shell code, show that status comes from the scheduler and that queue
 * names never reach a shell. cleanup restores PATH and the command timeout after each test. The
 * libcups TMPDIR is checked empty, so every temporary PPD copy is shown to be removed.
 */
#include "model/CupsHandles.h"
#include "model/MakerVerdictCache.h"
#include "model/PrintQueues.h"
#include "model/QueuePpd.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/cups.h>

// SOL_TEST_NEEDS_SCHEDULER: runs against the private scheduler with the
// sample queues (tools/private-cups samples).
class tst_printqueues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void makerQueuesAreListedOnce();
    void knownQueueNamesAreAllDestinations();
    void canaryNameRunsNothing();
    void statusRunsNoCommand_data();
    void statusRunsNoCommand();
    void statusOfTheRealScheduler_data();
    void statusOfTheRealScheduler();
    void statusWithoutLpstat();
    void statusMatchesLpstat_data();
    void statusMatchesLpstat();
    void pausedQueueNamedLikeAnOption();
    void listingCarriesEachQueuesState();
    void makerVerdictIsCachedPerModification();
    void corruptVerdictCacheIsIgnored_data();
    void corruptVerdictCacheIsIgnored();
    void classify_data();
    void classify();
    void deviceUri();
    void fetchedCopyIsDeleted();
    void fetchOfMissingQueue();
    void lpoptionsArgumentsFollowThePpd();
    void defaultsAreStored();
    void defaultsOfTheCanary();
    void defaultsOfMissingQueue();
    void defaultsReportFailure();
    void defaultsTimeOut();
    void ppdIsFetchedWhenNewer();
    void fetchOpenRemove();
    void noTemporaryCopyLeft();

private:
    static QString lpstatStatus(const QString& name);
    static QByteArray cacheText();
    static bool writeCache(const QByteArray& text);
    QString fakeCommand(const QString& name, const QString& script);
    QString lpoptionsFile() const;

    QTemporaryDir m_tmp;  // TMPDIR of libcups: must stay empty
    QTemporaryDir m_work; // the tests' own files
    // PATH as it was at start. fakeCommand builds each new PATH from this value, and cleanup
    // restores it after each test.
    QByteArray m_path;
};

// One sample maker queue has this name. If any code passed it through a shell, the command
// substitution would create a file named solcanary in the working directory, and the tests look
// for that file.
static const QString canary = QStringLiteral("q$(touch${IFS}solcanary)");

void tst_printqueues::initTestCase()
{
    // Stops the whole run when the private scheduler cannot be set up, so no test runs without the
    // sample queues.
    QVERIFY2(SchedulerEnvironment::apply(), "no private scheduler: run this test through ctest");
    QVERIFY(m_tmp.isValid() && m_work.isValid());
    // libcups writes its temporary PPD copies here, so the tests can list the directory and expect
    // it empty after each fetch.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    m_path = qgetenv("PATH");
    // The working directory is m_work, so a relative "touch solcanary" from a canary that was run
    // would land where the tests look for it.
    QDir::setCurrent(m_work.path());
}

void tst_printqueues::cleanup()
{
    qputenv("PATH", m_path);
    // Puts back the command timeout of 30000 that defaultsTimeOut lowers to 300, so later tests do
    // not run with the short limit.
    PrintQueues::setCommandTimeout(30000);
}

// Writes a /bin/sh script named name into its own bin-<name> directory, so a PATH lookup of name
// finds the fake first. It returns that directory, or an empty string, with PATH unchanged, when
// the file cannot be opened.
QString tst_printqueues::fakeCommand(const QString& name, const QString& script)
{
    const QString dir = m_work.path() + QStringLiteral("/bin-") + name;
    QDir().mkpath(dir);
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write("#!/bin/sh\n" + script.toUtf8() + "\n");
    file.close();
    // The execute bit is needed for the script to be found and run through PATH.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The directory is prepended to the saved PATH, not the current one, so a second fake replaces
    // the first instead of stacking on it.
    qputenv("PATH", QFile::encodeName(dir) + ':' + m_path);
    return dir;
}

QString tst_printqueues::lpoptionsFile() const
{
    // lpoptions keeps per-user defaults in ~/.cups/lpoptions, here under the private scheduler's
    // home.
    return SchedulerEnvironment::home() + QStringLiteral("/.cups/lpoptions");
}

void tst_printqueues::makerQueuesAreListedOnce()
{
    // Both lists are sorted because only membership is checked, not the order in which queues are
    // listed.
    const QStringList queues = PrintQueues::listMakerQueues();
    QStringList sorted = queues;
    sorted.sort();
    QStringList expected{QStringLiteral("Brio_C3"), QStringLiteral("Velora_C6020"),
                         QStringLiteral("Velora_M2010"), canary};
    expected.sort();
    // The near misses (Manufacturer "Solvane Inc.", no "MFG:Solv", no maker
    // filter), the other maker and the non-maker test queues are not listed;
    // Velora_C6020 has two maker filter lines and is listed once.
    QCOMPARE(sorted, expected);
}

void tst_printqueues::knownQueueNamesAreAllDestinations()
{
    // A listing runs first. knownQueueNames must then equal every destination, including queues of
    // other makers such as Quillon_P400.
    PrintQueues::listMakerQueues();
    const QSet<QString> all = PrintQueues::allQueueNames();
    QCOMPARE(PrintQueues::knownQueueNames(), all);
    QVERIFY(all.contains(QStringLiteral("Quillon_P400")));
    QVERIFY(all.contains(canary));
}

void tst_printqueues::canaryNameRunsNothing()
{
    QVERIFY(PrintQueues::listMakerQueues().contains(canary));
    // An Idle status and a /dev/null device URI show that the canary name reached the scheduler
    // unchanged.
    QCOMPARE(PrintQueues::queueStatus(canary), QStringLiteral("Idle"));
    QVERIFY(PrintQueues::queueDeviceUri(canary).endsWith(QLatin1String("/dev/null")));
    // Checks each directory where a relative or home-based touch could have landed.
    for (const QString& dir :
         {m_work.path(), SchedulerEnvironment::home(), QDir::homePath(), TestPaths::binaryDir()})
        QVERIFY2(!QFile::exists(dir + QStringLiteral("/solcanary")), qPrintable(dir));
}

void tst_printqueues::statusRunsNoCommand_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Only the canary exists as a queue, so it alone reports Idle. The other names are unknown
    // queues, and their status is empty.
    QTest::newRow("command substitution") << canary << "Idle";
    QTest::newRow("backticks") << QStringLiteral("q`touch solcanary`") << "";
    QTest::newRow("double quote") << QStringLiteral("q\"; touch solcanary; \"") << "";
    QTest::newRow("semicolon and blank") << QStringLiteral("a; touch solcanary") << "";
    // A name starting with a dash, which a command line would read as an option.
    QTest::newRow("leading dash") << QStringLiteral("-E") << "";
}

void tst_printqueues::statusRunsNoCommand()
{
    // The state comes from the scheduler itself: an lpstat on the path is
    // never run, whatever the name holds.
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The fake lpstat both creates solcanary and prints an idle line. For a missing queue, an Idle
    // result or the file would show that the fake was run.
    fakeCommand(
        QStringLiteral("lpstat"),
        QStringLiteral("touch '%1/solcanary'\necho \"printer $2 is idle.\"").arg(m_work.path()));
    QCOMPARE(PrintQueues::queueStatus(name), expected);
    QVERIFY(!QFile::exists(m_work.path() + QStringLiteral("/solcanary")));
}

void tst_printqueues::statusOfTheRealScheduler_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("expected");
    QTest::newRow("idle") << "Velora_C6020"
                          << "Idle";
    // lpstat reports an unknown queue on its error stream only.
    QTest::newRow("missing queue") << "No_Such_Queue"
                                   << "";
}

void tst_printqueues::statusOfTheRealScheduler()
{
    QFETCH(QString, queue);
    QFETCH(QString, expected);
    QCOMPARE(PrintQueues::queueStatus(queue), expected);
}

void tst_printqueues::statusWithoutLpstat()
{
    const QString empty = m_work.path() + QStringLiteral("/empty-bin");
    QDir().mkpath(empty);
    // PATH holds only an empty directory, so no lpstat can be found. Idle still comes back because
    // the status does not depend on the command.
    qputenv("PATH", QFile::encodeName(empty));
    QCOMPARE(PrintQueues::queueStatus(QStringLiteral("Velora_C6020")), QStringLiteral("Idle"));
}

// Runs the real lpstat with -p name and keeps at most 1023 bytes of its standard output. It
// removes newlines so a multi-line report becomes one string, then classifies that string.
// Continuation lines start with a tab, which then separates the joined parts, as in the "paused,
// lines joined" row of classify_data. It returns "lpstat failed" when lpstat does not finish
// within 30000 ms.
QString tst_printqueues::lpstatStatus(const QString& name)
{
    // The reference: what the lpstat classification makes of `lpstat -p`.
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-p"), name});
    if (!lpstat.waitForFinished(30000))
        return QStringLiteral("lpstat failed");
    QString output = QString::fromUtf8(lpstat.readAllStandardOutput().left(1023));
    output.remove(QLatin1Char('\n'));
    return PrintQueues::classifyStatus(output);
}

void tst_printqueues::statusMatchesLpstat_data()
{
    // state names the operations applied to a temporary queue. sameAsLpstat says whether the
    // scheduler-based status must equal the reference built from lpstat.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("sameAsLpstat");
    QTest::newRow("idle") << "idle"
                          << "Idle" << true;
    QTest::newRow("printing") << "printing"
                              << "Printing" << true;
    QTest::newRow("paused") << "paused"
                            << "Paused" << true;
    // A queue that only refuses jobs is still idle, and both readings say Idle.
    QTest::newRow("rejecting jobs") << "rejecting"
                                    << "Idle" << true;
    // lpstat then shows the reason "Rejecting Jobs" instead of "Paused", and
    // its classification the whole report: the queue is still paused.
    QTest::newRow("paused and rejecting") << "paused rejecting"
                                          << "Paused" << false;
}

void tst_printqueues::statusMatchesLpstat()
{
    QFETCH(QString, state);
    QFETCH(QString, expected);
    QFETCH(bool, sameAsLpstat);
    const QString queue = QStringLiteral("State_Queue");
    // The maker's PPD makes the temporary queue a listed maker queue as well.
    QVERIFY(SchedulerEnvironment::addQueue(
        queue, TestPaths::testData(QStringLiteral("ppd/solvane-velora-c6020.ppd"))));
    const QString hold = m_work.path() + QStringLiteral("/hold");
    if (state.contains(QLatin1String("paused")))
        QVERIFY(SchedulerEnvironment::queueOperation(queue, IPP_OP_PAUSE_PRINTER));
    if (state.contains(QLatin1String("rejecting")))
        QVERIFY(SchedulerEnvironment::queueOperation(queue, IPP_OP_CUPS_REJECT_JOBS));
    // A job kept waiting on the hold file holds the queue in the printing state while the readings
    // are taken.
    if (state == QLatin1String("printing"))
        QVERIFY(SchedulerEnvironment::startHeldJob(queue, hold));

    // All three readings are taken before the job is released, so they see the same state.
    const QString reference = lpstatStatus(queue);
    const QString status = PrintQueues::queueStatus(queue);
    QVERIFY(PrintQueues::listMakerQueues().contains(queue));
    const QString listed = PrintQueues::statusWord(PrintQueues::listedQueue(queue));

    // The job ends once its hold file is gone; the queue goes with it.
    QFile::remove(hold);
    // Polls up to 200 times at 50 ms, about 10 seconds, until the queue stops printing, so it can
    // be removed.
    for (int i = 0; i < 200 && PrintQueues::queueStatus(queue) == QLatin1String("Printing"); ++i)
        QTest::qWait(50);
    // The queue is removed before any final comparison, so a failing comparison leaves no queue
    // behind.
    QVERIFY(SchedulerEnvironment::removeQueue(queue));

    if (sameAsLpstat)
        QCOMPARE(status, reference);
    else
        QVERIFY2(reference.contains(QLatin1String(" disabled since ")), qPrintable(reference));
    QCOMPARE(status, expected);
    QCOMPARE(listed, expected);
}

void tst_printqueues::pausedQueueNamedLikeAnOption()
{
    // lpstat reads "-r" as an option and reports every queue, idle ones
    // among them; the scheduler's own answer is about this queue.
    const QString queue = QStringLiteral("-r");
    QVERIFY(SchedulerEnvironment::addQueue(
        queue, TestPaths::testData(QStringLiteral("ppd/solvane-velora-c6020.ppd"))));
    // Pausing makes this queue's answer differ from the idle queues that an option-like lpstat
    // call would report.
    QVERIFY(SchedulerEnvironment::queueOperation(queue, IPP_OP_PAUSE_PRINTER));
    const QString status = PrintQueues::queueStatus(queue);
    const bool listed = PrintQueues::listMakerQueues().contains(queue);
    const QString word = PrintQueues::statusWord(PrintQueues::listedQueue(queue));
    // Removed before the checks so that a failing check leaves no queue behind.
    QVERIFY(SchedulerEnvironment::removeQueue(queue));
    QCOMPARE(status, QStringLiteral("Paused"));
    QVERIFY(listed);
    QCOMPARE(word, QStringLiteral("Paused"));
}

void tst_printqueues::listingCarriesEachQueuesState()
{
    // One request lists every queue with its own device URI and state.
    const QString paused = QStringLiteral("Velora_M2010");
    // The queue is paused only around one listing, then resumed, so later tests see it idle while
    // the listing keeps the state from its own request.
    QVERIFY(SchedulerEnvironment::queueOperation(paused, IPP_OP_PAUSE_PRINTER));
    const QStringList queues = PrintQueues::listMakerQueues();
    QVERIFY(SchedulerEnvironment::queueOperation(paused, IPP_OP_RESUME_PRINTER));
    QVERIFY(queues.contains(paused));
    for (const QString& name : queues) {
        const PrintQueues::QueueInfo queue = PrintQueues::listedQueue(name);
        QCOMPARE(queue.name, name);
        // Every sample queue uses file:/dev/null and accepts jobs. Only the paused one has the
        // "paused" reason and the Paused word.
        QCOMPARE(queue.deviceUri, QStringLiteral("file:/dev/null"));
        QVERIFY(queue.acceptingJobs);
        QCOMPARE(PrintQueues::statusWord(queue),
                 name == paused ? QStringLiteral("Paused") : QStringLiteral("Idle"));
        QCOMPARE(queue.stateReasons.contains(QLatin1String("paused")), name == paused);
    }
    // Queues that are not the maker's are known but not listed.
    QVERIFY(PrintQueues::knownQueueNames().contains(QStringLiteral("Quillon_P400")));
    // Asking for a queue that is not listed returns a QueueInfo with an empty name.
    QVERIFY(PrintQueues::listedQueue(QStringLiteral("Quillon_P400")).name.isEmpty());
}

QByteArray tst_printqueues::cacheText()
{
    QFile file(MakerVerdictCache::filePath());
    // Returns an empty array when the cache file is missing or cannot be read.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool tst_printqueues::writeCache(const QByteArray& text)
{
    QFile file(MakerVerdictCache::filePath());
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

void tst_printqueues::makerVerdictIsCachedPerModification()
{
    const QString queue = QStringLiteral("Velora_C6020");
    // The listing writes one entry per queue: a maker verdict and the modification time of the PPD
    // it was decided on.
    QVERIFY(PrintQueues::listMakerQueues().contains(queue));
    const QHash<QString, MakerVerdictCache::Entry> entries = MakerVerdictCache::parse(cacheText());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        QVERIFY(PrintQueues::knownQueueNames().contains(it.key()));
    QVERIFY(entries.value(queue).maker);
    QVERIFY(!entries.value(QStringLiteral("Quillon_P400")).maker);
    const std::time_t modified = entries.value(queue).modified;
    QVERIFY(modified > 0);

    // While the PPD is not newer, the stored verdict stands: its PPD is not
    // fetched again.
    QHash<QString, MakerVerdictCache::Entry> changed = entries;
    // A false verdict with the same time is trusted, so the maker queue disappears from the
    // listing without its PPD being read again.
    changed[queue].maker = false;
    QVERIFY(writeCache(MakerVerdictCache::format(changed)));
    QVERIFY(!PrintQueues::listMakerQueues().contains(queue));

    // A verdict on an older PPD is decided again.
    changed[queue].modified = modified - 1;
    QVERIFY(writeCache(MakerVerdictCache::format(changed)));
    QVERIFY(PrintQueues::listMakerQueues().contains(queue));
    // The rewritten cache equals the first one, so deciding again restores the true verdict and
    // the PPD's own time.
    QCOMPARE(MakerVerdictCache::parse(cacheText()), entries);
}

void tst_printqueues::corruptVerdictCacheIsIgnored_data()
{
    QTest::addColumn<QByteArray>("text");
    // The length 19 is passed so that the leading zero byte and everything after it are kept.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage\n\x01 maker", 19);
    QTest::newRow("no time") << QByteArray("abc other Velora_C6020\n");
    // A modification time later than now is refused.
    QTest::newRow("time to come") << QByteArray("99999999999 other Velora_C6020\n");
    QTest::newRow("unknown verdict") << QByteArray("99999999999 perhaps Velora_C6020\n");
    QTest::newRow("no name") << QByteArray("99999999999 other\n");
    QTest::newRow("extra field") << QByteArray("99999999999 other Velora_C6020 x\n");
    QTest::newRow("negative time") << QByteArray("-5 other Velora_C6020\n");
    QTest::newRow("cut short") << QByteArray("99999999999 oth");
    // A zero byte must not turn a corrupt name into a real queue's name.
    QTest::newRow("zero byte in a name") << QByteArray::number(QDateTime::currentSecsSinceEpoch()) +
                                                QByteArray(" other Velora_C6020\0junk\n", 25);
    // The length 9 keeps the zero byte and the newline after it.
    QTest::newRow("zero byte as the name")
        << QByteArray::number(QDateTime::currentSecsSinceEpoch()) + QByteArray(" other \0\n", 9);
}

void tst_printqueues::corruptVerdictCacheIsIgnored()
{
    QFETCH(QByteArray, text);
    // Lists once so that a good cache exists to compare against later.
    PrintQueues::listMakerQueues();
    const QByteArray good = cacheText();
    QVERIFY(writeCache(text));
    QStringList queues = PrintQueues::listMakerQueues();
    queues.sort();
    QStringList expected{QStringLiteral("Brio_C3"), QStringLiteral("Velora_C6020"),
                         QStringLiteral("Velora_M2010"), canary};
    expected.sort();
    // Listing from a corrupt cache still gives the full set of maker queues.
    QCOMPARE(queues, expected);
    // The corrupt text is replaced by entries equal to the good ones, not kept.
    QCOMPARE(MakerVerdictCache::parse(cacheText()), MakerVerdictCache::parse(good));
}

void tst_printqueues::classify_data()
{
    // Each row gives a one-line lpstat report and its class. Words in several languages map to
    // Idle, Printing or Paused. A report that matches nothing comes back unchanged, and an empty
    // report stays empty.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");
    QTest::newRow("idle") << "printer Office is idle.  enabled since Mon"
                          << "Idle";
    QTest::newRow("printing") << "printer Office now printing Office-12.  enabled since Mon"
                              << "Printing";
    QTest::newRow("disabled is returned as is") << "printer Office disabled since Mon -"
                                                << "printer Office disabled since Mon -";
    QTest::newRow("paused, lines joined") << "printer Office disabled since Mon -\tPaused"
                                          << "Paused";
    QTest::newRow("French paused")
        << QString::fromUtf8("l'imprimante Office est désactivée") << "Paused";
    QTest::newRow("German idle") << "Drucker Office ist im Leerlauf."
                                 << "Idle";
    QTest::newRow("Italian printing") << "la stampante Office sta stampando Office-3."
                                      << "Printing";
    // "druckt" with no blank after it is not matched, so the report comes back as is.
    QTest::newRow("printing word needs its blank") << "Drucker Office druckt"
                                                   << "Drucker Office druckt";
    // When both words appear, the result is Idle.
    QTest::newRow("idle wins over printing") << "idle printing"
                                             << "Idle";
    // Matching is case-sensitive, so "IDLE" is not classified.
    QTest::newRow("case matters") << "IDLE"
                                  << "IDLE";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_printqueues::classify()
{
    QFETCH(QString, output);
    QFETCH(QString, expected);
    QCOMPARE(PrintQueues::classifyStatus(output), expected);
}

void tst_printqueues::deviceUri()
{
    QCOMPARE(PrintQueues::queueDeviceUri(QStringLiteral("Velora_C6020")),
             QStringLiteral("file:/dev/null"));
    // A missing queue gives a null QString, not an error text.
    QCOMPARE(PrintQueues::queueDeviceUri(QStringLiteral("No_Such_Queue")), QString());
}

void tst_printqueues::fetchedCopyIsDeleted()
{
    QString path;
    {
        // QueuePpd holds a fetched copy only for its lifetime.
        const QueuePpd ppd(QStringLiteral("Velora_C6020"));
        QVERIFY(ppd.isOpen());
        path = ppd.path();
        // The copy may be a symbolic link, so the check accepts either a file or a link.
        QVERIFY(QFileInfo::exists(path) || QFileInfo(path).isSymLink());
        QCOMPARE(QByteArray(ppd.ppd()->modelname), QByteArray("Solvane Velora C6020 MFP"));
    }
    // After the scope ends, neither the file nor a dangling link remains.
    QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
}

void tst_printqueues::fetchOfMissingQueue()
{
    // A missing queue gives an empty path, and a QueuePpd for it is not open.
    QCOMPARE(PrintQueues::fetchQueuePpd(QStringLiteral("No_Such_Queue")), QString());
    const QueuePpd ppd(QStringLiteral("No_Such_Queue"));
    QVERIFY(!ppd.isOpen());
}

void tst_printqueues::lpoptionsArgumentsFollowThePpd()
{
    const QueuePpd ppd(QStringLiteral("Velora_C6020"));
    QVERIFY(ppd.isOpen());
    // cStpl, the empty MediaType and NotAnOption give no argument. The remaining options follow
    // the PPD's group order, not the hash order.
    const QHash<QString, QString> values{{"Duplex", "DuplexTumble"}, {"PageSize", "A5"},
                                         {"cStpl", "True"},          {"MediaType", ""},
                                         {"Option24", "False"},      {"NotAnOption", "x"}};
    // Installable options come first in this PPD, then General.
    QCOMPARE(PrintQueues::lpoptionsArguments(ppd.ppd(), canary, values),
             (QStringList{"-p", canary, "-o", "Option24=False", "-o", "PageSize=A5", "-o",
                          "Duplex=DuplexTumble"}));
}

void tst_printqueues::defaultsAreStored()
{
    // Removing the file first means everything checked comes from this one call.
    QFile::remove(lpoptionsFile());
    QVERIFY(PrintQueues::setQueueDefaults(QStringLiteral("Velora_C6020"),
                                          {{"PageSize", "A5"}, {"cStpl", "True"}, {"Duplex", ""}}));
    QFile file(lpoptionsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    QVERIFY2(content.contains(QLatin1String("Dest Velora_C6020 ")), qPrintable(content));
    QVERIFY(content.contains(QLatin1String("PageSize=A5")));
    QVERIFY(!content.contains(QLatin1String("cStpl")));
    QVERIFY(!content.contains(QLatin1String("Duplex")));
}

void tst_printqueues::defaultsOfTheCanary()
{
    // The canary name is written verbatim into lpoptions, and no solcanary appears, so lpoptions
    // received the name as an argument.
    QVERIFY(PrintQueues::setQueueDefaults(canary, {{"PageSize", "A5"}}));
    QFile file(lpoptionsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).contains(canary));
    QVERIFY(!QFile::exists(m_work.path() + QStringLiteral("/solcanary")));
}

void tst_printqueues::defaultsOfMissingQueue()
{
    // An unknown queue makes setQueueDefaults return false.
    QVERIFY(!PrintQueues::setQueueDefaults(QStringLiteral("No_Such_Queue"), {{"PageSize", "A4"}}));
}

void tst_printqueues::defaultsReportFailure()
{
    fakeCommand(QStringLiteral("lpoptions"),
                QStringLiteral("echo 'lpoptions: Unknown printer' >&2\nexit 1"));
    QVERIFY(!PrintQueues::setQueueDefaults(QStringLiteral("Velora_C6020"), {{"PageSize", "A4"}}));
}

void tst_printqueues::defaultsTimeOut()
{
    const QString pidFile = m_work.path() + QStringLiteral("/lpoptions-pid");
    fakeCommand(QStringLiteral("lpoptions"),
                QStringLiteral("echo $$ > '%1'\nexec sleep 30").arg(pidFile));
    // A limit of 300 is far below the 30-second sleep, so the call must give up.
    PrintQueues::setCommandTimeout(300);
    QVERIFY(!PrintQueues::setQueueDefaults(QStringLiteral("Velora_C6020"), {{"PageSize", "A4"}}));
    // The stuck command was ended, and the PPD copy removed (noTemporaryCopyLeft).
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    // No /proc entry for the PID means the sleeping process was ended.
    QVERIFY(!QFile::exists(QStringLiteral("/proc/") + QString::fromUtf8(pid.readAll().trimmed())));
}

void tst_printqueues::ppdIsFetchedWhenNewer()
{
    const QString queue = QStringLiteral("Velora_C6020");
    // modified is both input and output. A time of 0 makes any PPD newer. On a fetch, openIfNewer
    // stores the PPD's own time and sets unchanged to false.
    std::time_t modified = 0;
    bool unchanged = true;
    PpdFilePtr ppd = QueuePpd::openIfNewer(queue, &modified, &unchanged);
    QVERIFY(ppd);
    QVERIFY(!unchanged);
    QVERIFY(modified > 0);
    QCOMPARE(QByteArray(ppd->modelname), QByteArray("Solvane Velora C6020 MFP"));

    // The same time again: not newer, nothing opened.
    const std::time_t fetched = modified;
    ppd = QueuePpd::openIfNewer(queue, &modified, &unchanged);
    // Passing the time just returned means nothing is newer, so no PPD is opened and unchanged is
    // true.
    QVERIFY(!ppd);
    QVERIFY(unchanged);

    // An older time: fetched again, with the PPD's own time.
    modified = fetched - 1;
    ppd = QueuePpd::openIfNewer(queue, &modified, &unchanged);
    QVERIFY(ppd);
    QVERIFY(!unchanged);
    QCOMPARE(modified, fetched);

    // A queue without a PPD is neither opened nor "unchanged".
    modified = fetched;
    ppd = QueuePpd::openIfNewer(QStringLiteral("No_Such_Queue"), &modified, &unchanged);
    QVERIFY(!ppd);
    // For a missing queue, unchanged stays false, which tells a failure apart from "not newer".
    QVERIFY(!unchanged);
    // Every fetch in this test, opened or not, leaves the libcups TMPDIR empty.
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());
}

void tst_printqueues::fetchOpenRemove()
{
    http_status_t status = HTTP_STATUS_ERROR;
    // The status out-parameter receives the HTTP status of the fetch.
    const PpdFilePtr ppd = openQueuePpd("Velora_C6020", nullptr, &status);
    QCOMPARE(status, HTTP_STATUS_OK);
    QVERIFY(ppd);
    QVERIFY(ppdFindOption(ppd.get(), "PageSize"));
    // The copy went as soon as the PPD was read.
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());

    QVERIFY(!openQueuePpd("No_Such_Queue", nullptr, &status));
    QVERIFY(status != HTTP_STATUS_OK);
    // DestsOwner::named tests false for an unknown queue. For a known one it holds exactly one
    // destination.
    QVERIFY(!DestsOwner::named("No_Such_Queue"));
    const DestsOwner dest = DestsOwner::named("Velora_C6020");
    QVERIFY(dest);
    QCOMPARE(dest.count(), 1);
    QCOMPARE(QByteArray(dest->name), QByteArray("Velora_C6020"));
}

// QtTest runs slots in the order they are declared, so this test runs last and sees whatever the
// earlier tests left in TMPDIR.
void tst_printqueues::noTemporaryCopyLeft()
{
    // Every fetch above, failed or not, cleaned up after itself.
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());
}

// Builds main with a QCoreApplication and no GUI. The included moc file provides the meta-object
// code for the Q_OBJECT class declared in this source file.
QTEST_GUILESS_MAIN(tst_printqueues)
#include "tst_printqueues.moc"
