/*
 * Drives the program's command-line mode end to end. Each test function starts the real executable
 * as a child process against the private scheduler's sample queues, then checks its exit status,
 * its standard output and error, and the files it leaves behind. init() gives every test a fresh
 * data directory, holding a per-user folder with a Settings file, and a fresh working directory,
 * and it removes the scheduler user's lpoptions file, as cleanup() does again afterwards. run()
 * points the child at these through its environment. Queue settings and profiles are written
 * straight into the per-user folder before a run and read back as bytes afterwards. Failure cases
 * also prove that the settings file, lpoptions and the directory listings stayed unchanged.
 */
#include "model/OwnFiles.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

// SOL_TEST_NEEDS_SCHEDULER: the commands run as the real program, without a
// display, against the sample queues of the private scheduler.
//
// Sample queues: Velora_C6020 (colour, finisher; the PPD forbids Duplex with
// MediaType Transparency), Velora_M2010 (another model), Quillon_P400
// (another maker: not listed).
class tst_commandline : public QObject
{
    Q_OBJECT

private slots:
    // Stops the whole run at once when SchedulerEnvironment::apply() fails, since every command
    // below needs the scheduler's queues; the message points to ctest.
    void initTestCase();
    void init();
    void cleanup();

    void listShowsTheMakersQueues();
    void listAsJson();
    void runsWithoutDisplay();
    void showListsOptionsChoicesAndReasons();
    void showAsJsonParsesBack();
    void showNeverPrintsSecrets();
    void setWritesLikeApply();
    void setKeepsOtherStoredSettings();
    void forbiddenCombinationWritesNothing();
    // QtTest feeds each row added by a _data slot to the slot of the same name without the suffix,
    // so badInputs and hostileImports run once per row.
    void badInputs_data();
    void badInputs();
    void messagesAreTranslated();
    void applyProfileOfTheSameModel();
    void applyProfileOfAnotherModel();
    void applyProfileWithForbiddenCombination();
    void exportImportRoundTrip();
    void hostileImports_data();
    void hostileImports();
    void importNeverReplacesWithoutAsking();
    void importDoesNotWaitForAFifo();
    void helpListsEveryCommand();

private:
    // Outcome of one child run. status stays -1 when the child did not finish within the time
    // limit and becomes -2 when it did not exit normally, so neither can be mistaken for an exit
    // code the program returns.
    struct Run
    {
        int status = -1;
        QString out;
        QString err;
    };
    // Defaults to the C.UTF-8 locale, so messages compare against English text; display false
    // strips the window system variables from the child's environment.
    Run run(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8"),
            bool display = false) const;
    // The per-user folder inside the temporary data directory. Its name matches the USER value
    // that run() gives the child, and the trailing slash lets callers append file names directly.
    QString userDir() const { return m_data->path() + QStringLiteral("/tester/"); }
    // A queue's stored settings live in the same folder and with the same .cfg suffix as profiles,
    // which is why several cases tell the two apart only by content.
    QString settingsPath(const QString& queue) const
    {
        return userDir() + queue + QStringLiteral(".cfg");
    }
    // Returns an empty array when the file cannot be opened, so a missing file and an empty one
    // compare equal.
    static QByteArray readFile(const QString& path);
    // True only when the file opened and every byte was written; an existing file is truncated
    // first, so the content is exactly what was given.
    static bool writeFile(const QString& path, const QByteArray& content);
    // The scheduler user's default options file, or empty when absent; failure cases compare it
    // before and after a run.
    static QByteArray lpoptions();
    // Builds a profile file: a [Profile] line, the model in brackets, the description Shared, then
    // the entries as given. The bracketed model is what the mismatch message in
    // applyProfileOfAnotherModel names.
    void writeProfile(const QString& name, const QByteArray& model, const QByteArray& entries);

    // Both directories are recreated by init() for every test function, so files from one case
    // never reach the next. m_files is the child's working directory, where relative names such as
    // out.cfg resolve.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_files;
};

void tst_commandline::initTestCase()
{
    QVERIFY2(SchedulerEnvironment::apply(), "no private scheduler: run this test through ctest");
}

void tst_commandline::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid() && m_files->isValid());
    // Creates the per-user folder that settingsPath() and writeProfile() write into; the child
    // expects it to exist.
    QVERIFY(QDir().mkpath(userDir()));
    // A Settings file with telemetry off is present from the start. badInputs expects exactly this
    // file next to the queue's settings, and hostileImports checks that its bytes are untouched.
    QVERIFY(writeFile(userDir() + QStringLiteral("Settings"), "Telemetry=False\n"));
    // Every test starts without user defaults.
    QFile::remove(SchedulerEnvironment::home() + QStringLiteral("/.cups/lpoptions"));
}

void tst_commandline::cleanup()
{
    // Removing the defaults again keeps the scheduler home free of this case's lpoptions even when
    // the next case's init() does not run.
    QFile::remove(SchedulerEnvironment::home() + QStringLiteral("/.cups/lpoptions"));
}

tst_commandline::Run tst_commandline::run(const QStringList& arguments, const QString& locale,
                                          bool display) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!display) {
        // A window system connection would fail: xcb without a display.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    // The data directory override, the user name and the scheduler home together steer the child
    // to this case's files and to the private scheduler's lpoptions.
    env.insert(QStringLiteral("SOLVANE_DATA_DIR"), m_data->path());
    env.insert(QStringLiteral("USER"), QStringLiteral("tester"));
    env.insert(QStringLiteral("HOME"), SchedulerEnvironment::home());
    // Both LC_ALL and LANG are set, so the requested locale wins over anything inherited;
    // messagesAreTranslated passes fr_FR.UTF-8 and de_DE.UTF-8 here.
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    QProcess process;
    process.setProcessEnvironment(env);
    // Relative file names given to the child resolve in m_files, which badInputs checks stays
    // empty.
    process.setWorkingDirectory(m_files->path());
    process.start(TestPaths::optidesk(), arguments);
    Run result;
    // Waits at most 60 seconds. On timeout the child is killed and reaped, and the result keeps
    // status -1 with empty output, so a hanging command fails every status check.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash or kill maps to -2; only a normal exit yields the program's own exit code.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    // Both streams are read in full after the child has ended and are decoded as UTF-8, matching
    // the UTF-8 locales set above.
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QByteArray tst_commandline::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool tst_commandline::writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

QByteArray tst_commandline::lpoptions()
{
    return readFile(SchedulerEnvironment::home() + QStringLiteral("/.cups/lpoptions"));
}

void tst_commandline::writeProfile(const QString& name, const QByteArray& model,
                                   const QByteArray& entries)
{
    // QVERIFY returns only from this helper, so a failed write marks the case failed while the
    // caller runs on until its next check.
    QVERIFY(writeFile(userDir() + name + QStringLiteral(".cfg"),
                      "[Profile]\n[" + model + "]\nProfileDescription=Shared\n" + entries));
}

// ---------------------------------------------------------------------------

void tst_commandline::listShowsTheMakersQueues()
{
    // The plain list prints one queue per line, the name first and then fields separated by
    // spaces; only the first word is collected as the name.
    const Run result = run({QStringLiteral("--list")});
    QCOMPARE(result.status, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList names;
    for (const QString& line : lines)
        names.append(line.section(QLatin1Char(' '), 0, 0));
    QVERIFY(names.contains(QStringLiteral("Velora_C6020")));
    QVERIFY(names.contains(QStringLiteral("Velora_M2010")));
    QVERIFY(names.contains(QStringLiteral("Brio_C3")));
    // Another maker's queue and the near misses are not the maker's.
    QVERIFY(!names.contains(QStringLiteral("Quillon_P400")));
    QVERIFY(!names.contains(QStringLiteral("Velora_C6020_Inc")));
    for (const QString& line : lines) {
        // The trailing space in the prefix keeps Velora_C6020_Inc from matching here. The line
        // must be exactly name, state and device URI, with any number of spaces between them.
        if (line.startsWith(QLatin1String("Velora_C6020 "))) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QCOMPARE(words, (QStringList{"Velora_C6020", "Idle", "file:/dev/null"}));
        }
    }
}

void tst_commandline::listAsJson()
{
    // With --json the whole output must be one JSON array of queue objects, each with a name; any
    // plain text around it would break the parse.
    const Run result = run({QStringLiteral("--list"), QStringLiteral("--json")});
    QCOMPARE(result.status, 0);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isArray());
    bool found = false;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject queue = value.toObject();
        QVERIFY(queue.contains(QStringLiteral("name")));
        QVERIFY(queue.value(QStringLiteral("name")).toString() != QLatin1String("Quillon_P400"));
        if (queue.value(QStringLiteral("name")).toString() == QLatin1String("Velora_C6020")) {
            found = true;
            QCOMPARE(queue.value(QStringLiteral("status")).toString(), QStringLiteral("Idle"));
            QCOMPARE(queue.value(QStringLiteral("deviceUri")).toString(),
                     QStringLiteral("file:/dev/null"));
        }
    }
    // Fails when the sample colour queue is absent, so an empty array does not pass.
    QVERIFY(found);
}

void tst_commandline::runsWithoutDisplay()
{
    // run() takes the display away and asks for xcb: a QApplication would
    // abort; the commands never make one.
    const Run result = run({QStringLiteral("--show"), QStringLiteral("Velora_M2010")});
    QCOMPARE(result.status, 0);
    // A platform plugin failure would name xcb on standard error, so its absence confirms that
    // nothing tried to connect.
    QVERIFY(!result.err.contains(QLatin1String("xcb")));
}

void tst_commandline::showListsOptionsChoicesAndReasons()
{
    // The stored Transparency forbids duplex printing: the reason is the
    // window's own tool tip text.
    QVERIFY(
        writeFile(settingsPath(QStringLiteral("Velora_C6020")), "MediaType=Transparency;Plain\n"));
    const Run result = run({QStringLiteral("--show"), QStringLiteral("Velora_C6020")});
    QCOMPARE(result.status, 0);
    QVERIFY(
        result.out.startsWith(QStringLiteral("Queue Velora_C6020 (Solvane Velora C6020 MFP)\n")));
    // Each option is a block: the keyword with its text in parentheses, then indented Current,
    // Printer default and Choices lines, then one line with its reason for each choice that is not
    // allowed. None is allowed, so it has no such line.
    QVERIFY(result.out.contains(QStringLiteral("\nDuplex (Duplex)\n"
                                               "  Current: None\n"
                                               "  Printer default: None\n"
                                               "  Choices: None, DuplexNoTumble, DuplexTumble\n"
                                               "  DuplexNoTumble: Not available with Media Type: "
                                               "Transparency\n"
                                               "  DuplexTumble: Not available with Media Type: "
                                               "Transparency\n")));
    QVERIFY(result.out.contains(QStringLiteral("\nMediaType (Media Type)\n"
                                               "  Current: Transparency\n"
                                               "  Printer default: Plain\n")));
    // The installed options are the root tool's, not shown here.
    QVERIFY(!result.out.contains(QStringLiteral("\nOption21 (")));
}

void tst_commandline::showAsJsonParsesBack()
{
    QVERIFY(writeFile(settingsPath(QStringLiteral("Velora_C6020")),
                      "MediaType=Transparency;Plain\nCustomJobName=Weekly report\n"));
    // The same data as the plain --show, as one JSON object with queue, model, options and
    // settings.
    const Run result =
        run({QStringLiteral("--show"), QStringLiteral("Velora_C6020"), QStringLiteral("--json")});
    QCOMPARE(result.status, 0);
    QJsonParseError error{};
    const QJsonObject root = QJsonDocument::fromJson(result.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(root.value(QStringLiteral("queue")).toString(), QStringLiteral("Velora_C6020"));
    QCOMPARE(root.value(QStringLiteral("model")).toString(),
             QStringLiteral("Solvane Velora C6020 MFP"));
    QJsonObject duplex;
    // Walks every option both to pick out Duplex and to confirm that the installed option Option21
    // is left out of the JSON, as it is of the text.
    for (const QJsonValue& value : root.value(QStringLiteral("options")).toArray()) {
        const QString keyword = value.toObject().value(QStringLiteral("keyword")).toString();
        QVERIFY(keyword != QLatin1String("Option21"));
        if (keyword == QLatin1String("Duplex"))
            duplex = value.toObject();
    }
    QCOMPARE(duplex.value(QStringLiteral("current")).toString(), QStringLiteral("None"));
    QCOMPARE(duplex.value(QStringLiteral("default")).toString(), QStringLiteral("None"));
    const QJsonArray choices = duplex.value(QStringLiteral("choices")).toArray();
    // Three choices, of which only None is allowed while Transparency is stored; each forbidden
    // choice carries the same reason text as the plain output.
    QCOMPARE(choices.size(), 3);
    for (const QJsonValue& value : choices) {
        const QJsonObject choice = value.toObject();
        const bool none =
            choice.value(QStringLiteral("keyword")).toString() == QLatin1String("None");
        QCOMPARE(choice.value(QStringLiteral("allowed")).toBool(), none);
        if (!none)
            QCOMPARE(choice.value(QStringLiteral("reason")).toString(),
                     QStringLiteral("Not available with Media Type: Transparency"));
    }
    // A setting that is no PPD option, such as the job name, appears under settings with its
    // stored value.
    QCOMPARE(root.value(QStringLiteral("settings"))
                 .toObject()
                 .value(QStringLiteral("CustomJobName"))
                 .toString(),
             QStringLiteral("Weekly report"));
}

void tst_commandline::showNeverPrintsSecrets()
{
    // One password with a value, one key with an empty value and an ordinary setting: the first
    // two may show only as set or not set, the third as stored.
    QVERIFY(writeFile(settingsPath(QStringLiteral("Velora_C6020")),
                      "GWL_password=5e9568ee5f182b89\nAccessCode=\nCustomJobName=Report\n"));
    const Run plain = run({QStringLiteral("--show"), QStringLiteral("Velora_C6020")});
    QCOMPARE(plain.status, 0);
    QVERIFY(!plain.out.contains(QLatin1String("5e9568ee5f182b89")));
    QVERIFY(plain.out.contains(QStringLiteral("\n  GWL_password: set\n")));
    // An empty value counts as not set, so the mask depends on the value and not on whether the
    // key is present.
    QVERIFY(plain.out.contains(QStringLiteral("\n  AccessCode: not set\n")));
    QVERIFY(plain.out.contains(QStringLiteral("\n  CustomJobName: Report\n")));

    const Run json =
        run({QStringLiteral("--show"), QStringLiteral("Velora_C6020"), QStringLiteral("--json")});
    QCOMPARE(json.status, 0);
    // The JSON form masks the same way, and the raw value may not appear anywhere in the output.
    QVERIFY(!json.out.contains(QLatin1String("5e9568ee5f182b89")));
    const QJsonObject settings = QJsonDocument::fromJson(json.out.toUtf8())
                                     .object()
                                     .value(QStringLiteral("settings"))
                                     .toObject();
    QCOMPARE(settings.value(QStringLiteral("GWL_password")).toString(), QStringLiteral("set"));
    QCOMPARE(settings.value(QStringLiteral("AccessCode")).toString(), QStringLiteral("not set"));
}

void tst_commandline::setWritesLikeApply()
{
    // Two options in one call; both must reach the settings file and the user defaults.
    const Run result = run({QStringLiteral("--set"), QStringLiteral("Velora_C6020"),
                            QStringLiteral("Duplex=DuplexTumble"), QStringLiteral("PageSize=A5")});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, QStringLiteral("Settings applied.\n"));
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    // The settings file as Apply writes it: the PPD default after ";".
    const QByteArray settings = readFile(settingsPath(QStringLiteral("Velora_C6020")));
    // For example, Duplex's PPD default is None and PageSize's is A4, so the stored lines read
    // DuplexTumble;None and A5;A4.
    QVERIFY(settings.contains("Duplex=DuplexTumble;None\n"));
    QVERIFY(settings.contains("PageSize=A5;A4\n"));
    // The user defaults through lpoptions, read back by lpoptions itself.
    QProcess lpoptionsProcess;
    lpoptionsProcess.start(QStringLiteral("lpoptions"),
                           {QStringLiteral("-p"), QStringLiteral("Velora_C6020")});
    QVERIFY(lpoptionsProcess.waitForFinished(30000));
    const QString defaults = QString::fromUtf8(lpoptionsProcess.readAllStandardOutput());
    QVERIFY2(defaults.contains(QLatin1String("Duplex=DuplexTumble")), qPrintable(defaults));
    QVERIFY2(defaults.contains(QLatin1String("PageSize=A5")), qPrintable(defaults));
    // The desktop applications' page size follows, as after Apply.
    const QByteArray geditSetup =
        readFile(SchedulerEnvironment::home() + QStringLiteral("/.config/gedit/gedit-page-setup"));
    // The page setup file may be absent here; when present it must name A5, in either case.
    QVERIFY2(geditSetup.isEmpty() || geditSetup.contains("a5") || geditSetup.contains("A5"),
             geditSetup.constData());
}

void tst_commandline::setKeepsOtherStoredSettings()
{
    // The job name holds a doubled backslash, which must survive a rewrite byte for byte; the
    // other two lines are not part of the --set.
    QVERIFY(writeFile(settingsPath(QStringLiteral("Velora_C6020")),
                      "CustomJobName=Weekly \\\\ report\nMediaType=Thick;Plain\n"
                      "EMailNotification=off\n"));
    const Run result = run({QStringLiteral("--set"), QStringLiteral("Velora_C6020"),
                            QStringLiteral("Duplex=DuplexNoTumble")});
    QCOMPARE(result.status, 0);
    const QByteArray settings = readFile(settingsPath(QStringLiteral("Velora_C6020")));
    QVERIFY2(settings.contains("CustomJobName=Weekly \\\\ report\n"), settings.constData());
    QVERIFY(settings.contains("MediaType=Thick;Plain\n"));
    QVERIFY(settings.contains("EMailNotification=off\n"));
    // The new option is stored with its PPD default None after the semicolon, while MediaType
    // keeps its own stored default.
    QVERIFY(settings.contains("Duplex=DuplexNoTumble;None\n"));
}

void tst_commandline::forbiddenCombinationWritesNothing()
{
    // Plain media is stored, so the first run's conflict comes only from the two new values given
    // together.
    const QByteArray before = "MediaType=Plain;Plain\nCustomJobName=Report\n";
    QVERIFY(writeFile(settingsPath(QStringLiteral("Velora_C6020")), before));
    const QByteArray defaultsBefore = lpoptions();

    const Run result =
        run({QStringLiteral("--set"), QStringLiteral("Velora_C6020"),
             QStringLiteral("MediaType=Transparency"), QStringLiteral("Duplex=DuplexTumble")});
    // Exit status 1 marks a refused request, as opposed to status 2 for usage errors in badInputs;
    // nothing goes to standard output.
    QCOMPARE(result.status, 1);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err, QStringLiteral("Duplex=DuplexTumble is not possible: Not available with "
                                        "Media Type: Transparency\nNothing was changed.\n"));
    QCOMPARE(readFile(settingsPath(QStringLiteral("Velora_C6020"))), before);
    QCOMPARE(lpoptions(), defaultsBefore);
    // No temporary file of a write was left either.
    QCOMPARE(QDir(userDir()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A stored choice that the new one forbids counts as much.
    QVERIFY(writeFile(settingsPath(QStringLiteral("Velora_C6020")), "Duplex=DuplexTumble;None\n"));
    // Only MediaType is given, so the conflict must be found against the Duplex value already
    // stored, and the message names that stored choice.
    const Run stored = run({QStringLiteral("--set"), QStringLiteral("Velora_C6020"),
                            QStringLiteral("MediaType=Transparency")});
    QCOMPARE(stored.status, 1);
    QCOMPARE(stored.err, QStringLiteral("Duplex=DuplexTumble is not possible: Not available with "
                                        "Media Type: Transparency\nNothing was changed.\n"));
    QCOMPARE(readFile(settingsPath(QStringLiteral("Velora_C6020"))),
             QByteArray("Duplex=DuplexTumble;None\n"));
}

void tst_commandline::badInputs_data()
{
    // Each row gives the arguments, the expected exit status and the exact text expected on
    // standard error.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    // Status 2 rows are usage errors and end with this pointer to --help; status 1 rows are
    // refused requests and carry no usage line.
    const QString usage = QStringLiteral("Run \"optidesk --help\" for the usage.\n");
    QTest::newRow("no command") << QStringList{"--json"} << 2
                                << QStringLiteral("No command given.\n") + usage;
    QTest::newRow("two commands") << QStringList{"--list", "--show", "Velora_C6020"} << 2
                                  << QStringLiteral("Only one command at a time: --list and "
                                                    "--show.\n") +
                                         usage;
    QTest::newRow("unknown switch") << QStringList{"--list", "--frobnicate"} << 2
                                    << QStringLiteral("Unknown argument: --frobnicate\n") + usage;
    QTest::newRow("show without queue")
        << QStringList{"--show"} << 2
        << QStringLiteral("Wrong number of arguments: optidesk --show QUEUE [--json]\n") + usage;
    QTest::newRow("list with operand")
        << QStringList{"--list", "Velora_C6020"} << 2
        << QStringLiteral("Wrong number of arguments: optidesk --list [--json]\n") + usage;
    QTest::newRow("set without pairs")
        << QStringList{"--set", "Velora_C6020"} << 2
        << QStringLiteral(
               "Wrong number of arguments: optidesk --set QUEUE KEY=VALUE... [--json]\n") +
               usage;
    QTest::newRow("not a pair") << QStringList{"--set", "Velora_C6020", "Duplex"} << 2
                                << QStringLiteral("Not a KEY=VALUE pair: Duplex\n") + usage;
    QTest::newRow("pair without key") << QStringList{"--set", "Velora_C6020", "=None"} << 2
                                      << QStringLiteral("Not a KEY=VALUE pair: =None\n") + usage;
    QTest::newRow("key twice") << QStringList{"--set", "Velora_C6020", "Duplex=None",
                                              "Duplex=DuplexTumble"}
                               << 2 << QStringLiteral("Duplex is given twice.\n") + usage;
    // An empty queue name is refused before any lookup, still as a usage error.
    QTest::newRow("empty queue") << QStringList{"--show", ""} << 2
                                 << QStringLiteral("An argument is empty.\n") + usage;
    QTest::newRow("queue with show")
        << QStringList{"--show", "Velora_C6020", "--queue", "x"} << 2
        << QStringLiteral("--queue does not go with --show.\n") + usage;
    QTest::newRow("force with set")
        << QStringList{"--set", "Velora_C6020", "Duplex=None", "--force"} << 2
        << QStringLiteral("--force does not go with --set.\n") + usage;
    QTest::newRow("replace with list")
        << QStringList{"--list", "--replace"} << 2
        << QStringLiteral("--replace does not go with --list.\n") + usage;
    QTest::newRow("apply without queue")
        << QStringList{"--apply-profile", "office"} << 2
        << QStringLiteral("--apply-profile needs --queue QUEUE.\n") + usage;
    QTest::newRow("queue without value") << QStringList{"--apply-profile", "office", "--queue"} << 2
                                         << QStringLiteral("--queue needs a value.\n") + usage;
    QTest::newRow("export without file")
        << QStringList{"--export-profile", "office"} << 2
        << QStringLiteral("Wrong number of arguments: optidesk --export-profile NAME FILE "
                          "[--replace] [--json]\n") +
               usage;

    // From here on the arguments parse but name something unknown or not allowed, so the status is
    // 1 and no usage line follows.
    QTest::newRow("unknown queue")
        << QStringList{"--show", "Nope"} << 1 << QStringLiteral("Unknown queue: Nope\n");
    // Quillon_P400 exists in the scheduler but belongs to another maker, and it is reported the
    // same way as a queue that does not exist.
    QTest::newRow("another maker's queue") << QStringList{"--set", "Quillon_P400", "Duplex=None"}
                                           << 1 << QStringLiteral("Unknown queue: Quillon_P400\n");
    QTest::newRow("unknown option") << QStringList{"--set", "Velora_C6020", "Foo=1"} << 1
                                    << QStringLiteral("Unknown option for Velora_C6020: Foo\n");
    // Options are looked up for each queue's own model, so Stpl is unknown for Velora_M2010.
    QTest::newRow("option of another model")
        << QStringList{"--set", "Velora_M2010", "Stpl=Front"} << 1
        << QStringLiteral("Unknown option for Velora_M2010: Stpl\n");
    QTest::newRow("unknown choice")
        << QStringList{"--set", "Velora_C6020", "Duplex=Sideways"} << 1
        << QStringLiteral("Unknown choice for Duplex: Sideways (choices: None, DuplexNoTumble, "
                          "DuplexTumble)\n");
    // Choices are matched by keyword only; the text a user sees in the window is refused, and the
    // keywords are listed.
    QTest::newRow("choice by its text, not its keyword")
        << QStringList{"--set", "Velora_C6020", "Duplex=Short edge"} << 1
        << QStringLiteral("Unknown choice for Duplex: Short edge (choices: None, DuplexNoTumble, "
                          "DuplexTumble)\n");
    // Installed options are refused here and the user is pointed to the window, matching their
    // absence from --show.
    QTest::newRow("installed option")
        << QStringList{"--set", "Velora_C6020", "Option21=False"} << 1
        << QStringLiteral("Option21 is an installed option of the printer; change it in the "
                          "window.\n");
    // A name that would leave the per-user folder is refused before any file is touched.
    QTest::newRow("profile name with slash")
        << QStringList{"--apply-profile", "../Velora_C6020", "--queue", "Velora_C6020"} << 1
        << QStringLiteral("Not a possible profile name: ../Velora_C6020\n");
    QTest::newRow("unknown profile")
        << QStringList{"--apply-profile", "nothere", "--queue", "Velora_C6020"} << 1
        << QStringLiteral("Unknown profile: nothere\n");
    QTest::newRow("export name with slash")
        << QStringList{"--export-profile", "a/b", "out.cfg"} << 1
        << QStringLiteral("Not a possible profile name: a/b\n");
    // A queue's settings file shares the folder and suffix of a profile but is not exported as
    // one.
    QTest::newRow("export of a queue's settings file")
        << QStringList{"--export-profile", "Velora_C6020", "out.cfg"} << 1
        << QStringLiteral("Unknown profile: Velora_C6020\n");
    // The name is relative, so the child looks for it in its working directory, which is empty.
    QTest::newRow("import of a missing file")
        << QStringList{"--import-profile", "missing.cfg"} << 1
        << QStringLiteral("The file cannot be read: missing.cfg\n");
}

void tst_commandline::badInputs()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);

    // A known settings file and the current defaults are captured, so every row can prove that
    // nothing was written.
    const QByteArray settingsBefore = "CustomJobName=Report\n";
    QVERIFY(writeFile(settingsPath(QStringLiteral("Velora_C6020")), settingsBefore));
    const QByteArray defaultsBefore = lpoptions();

    const Run result = run(arguments);
    // Standard error is compared first, so a failing row shows the message that came instead.
    QCOMPARE(result.err, message);
    QCOMPARE(result.status, status);
    QCOMPARE(result.out, QString());
    // Nothing written anywhere.
    QCOMPARE(readFile(settingsPath(QStringLiteral("Velora_C6020"))), settingsBefore);
    QCOMPARE(lpoptions(), defaultsBefore);
    // Exactly the two files that init() and this case created remain; no new or temporary file
    // appeared.
    QCOMPARE(QDir(userDir()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Settings", "Velora_C6020.cfg"}));
    // The working directory also stays empty, so the export rows with relative output names wrote
    // nothing.
    QCOMPARE(QDir(m_files->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_commandline::messagesAreTranslated()
{
    // run() passes fr_FR.UTF-8 as both LC_ALL and LANG, so the error comes out in French.
    const Run french =
        run({QStringLiteral("--show"), QStringLiteral("Nope")}, QStringLiteral("fr_FR.UTF-8"));
    QCOMPARE(french.status, 1);
    QCOMPARE(french.err, QStringLiteral("File d'attente inconnue : Nope\n"));

    QVERIFY(
        writeFile(settingsPath(QStringLiteral("Velora_C6020")), "MediaType=Transparency;Plain\n"));
    const Run german = run({QStringLiteral("--set"), QStringLiteral("Velora_C6020"),
                            QStringLiteral("Duplex=DuplexTumble")},
                           QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(german.status, 1);
    // The reason in the window's own German words, with the PPD's German
    // option and choice texts.
    QVERIFY2(german.err.startsWith(QStringLiteral("Duplex=DuplexTumble ist nicht möglich: Nicht "
                                                  "verfügbar mit Medientyp: Folie\n")),
             qPrintable(german.err));
}

void tst_commandline::applyProfileOfTheSameModel()
{
    // The job name as the window stores it: backslashes doubled.
    writeProfile(QStringLiteral("office"), "Solvane Velora C6020 MFP",
                 "Duplex=DuplexTumble\nPageSize=A5\nCustomJobName=Week \\\\ 12\n");
    // Stored before the apply, so its absence afterwards shows that the queue's old settings were
    // not kept.
    QVERIFY(writeFile(settingsPath(QStringLiteral("Velora_C6020")), "EMailNotification=a@b.c\n"));
    const Run result = run({QStringLiteral("--apply-profile"), QStringLiteral("office"),
                            QStringLiteral("--queue"), QStringLiteral("Velora_C6020")});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, QStringLiteral("Profile office applied to Velora_C6020.\n"));
    // The profile's settings replace the queue's, as loading it and
    // applying does in the window.
    const QByteArray settings = readFile(settingsPath(QStringLiteral("Velora_C6020")));
    // The profile holds bare values; after applying, each carries the PPD default after the
    // semicolon, like a file written by --set.
    QVERIFY(settings.contains("Duplex=DuplexTumble;None\n"));
    QVERIFY(settings.contains("PageSize=A5;A4\n"));
    QVERIFY2(settings.contains("CustomJobName=Week \\\\ 12\n"), settings.constData());
    QVERIFY(!settings.contains("EMailNotification"));
    // The profile's own description line must not reach the queue's settings.
    QVERIFY(!settings.contains("ProfileDescription"));
    // The apply also updates the user defaults, as --set does.
    QVERIFY(lpoptions().contains("Duplex=DuplexTumble"));
}

void tst_commandline::applyProfileOfAnotherModel()
{
    // Saved for the M2010 model but applied to the colour queue.
    writeProfile(QStringLiteral("mono"), "Solvane Velora M2010", "Duplex=DuplexTumble\n");
    const QStringList arguments{QStringLiteral("--apply-profile"), QStringLiteral("mono"),
                                QStringLiteral("--queue"), QStringLiteral("Velora_C6020")};
    const Run refused = run(arguments);
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err,
             QStringLiteral("The profile mono was saved for Solvane Velora M2010, but "
                            "Velora_C6020 is a Solvane Velora C6020 MFP; add --force to apply it "
                            "anyway.\n"));
    // The refusal writes no settings file at all, since none existed before.
    QVERIFY(!QFile::exists(settingsPath(QStringLiteral("Velora_C6020"))));

    // The same arguments plus --force get past the model check.
    const Run forced = run(arguments + QStringList{QStringLiteral("--force")});
    QCOMPARE(forced.status, 0);
    QVERIFY(readFile(settingsPath(QStringLiteral("Velora_C6020"))).contains("Duplex=DuplexTumble"));
}

void tst_commandline::applyProfileWithForbiddenCombination()
{
    // The conflict lies inside the profile itself; no settings were stored for the queue
    // beforehand.
    writeProfile(QStringLiteral("clear"), "Solvane Velora C6020 MFP",
                 "MediaType=Transparency\nDuplex=DuplexTumble\n");
    const Run result = run({QStringLiteral("--apply-profile"), QStringLiteral("clear"),
                            QStringLiteral("--queue"), QStringLiteral("Velora_C6020")});
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err, QStringLiteral("Duplex=DuplexTumble is not possible: Not available with "
                                        "Media Type: Transparency\nNothing was changed.\n"));
    QVERIFY(!QFile::exists(settingsPath(QStringLiteral("Velora_C6020"))));
    // Neither a settings file nor any lpoptions entry for the queue may appear after the refusal.
    QVERIFY(!lpoptions().contains("Velora_C6020"));
}

void tst_commandline::exportImportRoundTrip()
{
    // Besides the basic options, the profile holds further entries and an escaped backslash, so
    // the byte comparisons below cover more than a trivial file.
    writeProfile(QStringLiteral("office"), "Solvane Velora C6020 MFP",
                 "Duplex=DuplexTumble\nPageSize=A5\nCustomJobName=Week \\\\ 12\nStpl=Front\n"
                 "Sep=Jog\n");
    // The exact bytes on disk, which both the export and the later import must reproduce.
    const QByteArray original = readFile(userDir() + QStringLiteral("office.cfg"));
    const QString exported = m_files->path() + QStringLiteral("/shared.cfg");

    const Run out = run({QStringLiteral("--export-profile"), QStringLiteral("office"), exported});
    QCOMPARE(out.status, 0);
    QCOMPARE(out.out, QStringLiteral("Profile office written to %1.\n").arg(exported));
    // The export copies the profile file unchanged.
    QCOMPARE(readFile(exported), original);

    // Never over an existing file without --replace.
    const Run again = run({QStringLiteral("--export-profile"), QStringLiteral("office"), exported});
    QCOMPARE(again.status, 1);
    QCOMPARE(again.err,
             QStringLiteral("%1 exists already; add --replace to replace it.\n").arg(exported));
    // With --replace the same export succeeds over the existing file.
    QCOMPARE(run({QStringLiteral("--export-profile"), QStringLiteral("office"), exported,
                  QStringLiteral("--replace")})
                 .status,
             0);

    // The imported profile takes its name from the file name without .cfg, so shared.cfg becomes
    // the profile shared.
    const Run in = run({QStringLiteral("--import-profile"), exported, QStringLiteral("--json")});
    QCOMPARE(in.status, 0);
    const QJsonObject reply = QJsonDocument::fromJson(in.out.toUtf8()).object();
    QCOMPARE(reply.value(QStringLiteral("profile")).toString(), QStringLiteral("shared"));
    QCOMPARE(reply.value(QStringLiteral("status")).toString(), QStringLiteral("imported"));
    // The imported profile reads as the one exported.
    QCOMPARE(readFile(userDir() + QStringLiteral("shared.cfg")), original);

    // And it applies like any other profile.
    const Run applied = run({QStringLiteral("--apply-profile"), QStringLiteral("shared"),
                             QStringLiteral("--queue"), QStringLiteral("Velora_C6020")});
    // The profile's model matches the queue, so no --force is needed.
    QCOMPARE(applied.status, 0);
}

void tst_commandline::hostileImports_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message"); // %1: the file's path

    // A queue settings file lacks the [Profile] header.
    QTest::newRow("settings file, no profile")
        << "plain.cfg" << QByteArray("Duplex=DuplexTumble;None\n")
        << QStringLiteral("Not a profile file: %1\n");
    // The header alone is not enough: the bracketed model line must follow it.
    QTest::newRow("no model line")
        << "nomodel.cfg" << QByteArray("[Profile]\nProfileDescription=\nDuplex=None\n")
        << QStringLiteral("Not a profile file: %1\n");
    // Ten bytes of binary content; the length is given explicitly so that the embedded NUL bytes
    // are kept.
    QTest::newRow("binary") << "binary.cfg"
                            << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0",
                                          10)
                            << QStringLiteral("Not a profile file: %1\n");
    // A carriage return inside the model name makes the file invalid even though its layout is
    // right.
    QTest::newRow("control character in the model line")
        << "control.cfg" << QByteArray("[Profile]\n[Solvane Velora\r C6020 MFP]\nDuplex=None\n")
        << QStringLiteral("Not a profile file: %1\n");
    // The header plus OwnFiles::maxFileSize filler bytes always exceeds the limit by the header's
    // length, whatever the limit's value.
    QByteArray huge("[Profile]\n[Solvane Velora C6020 MFP]\n");
    huge.append(QByteArray(int(OwnFiles::maxFileSize), 'x'));
    QTest::newRow("huge") << "huge.cfg" << huge
                          << QStringLiteral("The file is too large: %1 (at most 1048576 bytes)\n");
    const QByteArray profile("[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=\n");
    // Valid profile contents under names that are refused, since the profile name comes from the
    // file name: a queue's name, a hidden name and a reserved name.
    QTest::newRow("a queue's name")
        << "Velora_C6020.cfg" << profile
        << QStringLiteral("Not a possible profile name: Velora_C6020\n");
    QTest::newRow("hidden name") << ".hidden.cfg" << profile
                                 << QStringLiteral("Not a possible profile name: .hidden\n");
    QTest::newRow("reserved name") << "Factory Default.cfg" << profile
                                   << QStringLiteral("Not a possible profile name: Factory "
                                                     "Default\n");
    // Old_Queue.cfg is placed in the per-user folder by hostileImports itself, as the settings
    // file of a queue that no longer exists.
    QTest::newRow("name of a settings file")
        << "Old_Queue.cfg" << profile
        << QStringLiteral("Old_Queue is taken by something that is not a profile.\n");
}

void tst_commandline::hostileImports()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    // Files to import sit in the working directory, apart from the per-user folder.
    const QString path = m_files->path() + QLatin1Char('/') + fileName;
    QVERIFY(writeFile(path, content));
    // The settings file of a queue that is gone is no profile to replace.
    QVERIFY(writeFile(userDir() + QStringLiteral("Old_Queue.cfg"), "Duplex=None;None\n"));
    // The listing includes hidden entries and directories, so any leftover or partial file would
    // show.
    const QStringList before = QDir(userDir()).entryList(QDir::AllEntries | QDir::Hidden);
    // The Settings file written by init() must also keep its bytes.
    const QByteArray consent = readFile(userDir() + QStringLiteral("Settings"));

    const Run result = run({QStringLiteral("--import-profile"), path});
    // Each expected message holds the file's absolute path in place of %1.
    QCOMPARE(result.err, QString(message).replace(QLatin1String("%1"), path));
    QCOMPARE(result.status, 1);
    QCOMPARE(QDir(userDir()).entryList(QDir::AllEntries | QDir::Hidden), before);
    QCOMPARE(readFile(userDir() + QStringLiteral("Settings")), consent);
}

void tst_commandline::importNeverReplacesWithoutAsking()
{
    // The user's own profile, with a different description and Duplex value from the file handed
    // in.
    writeProfile(QStringLiteral("office"), "Solvane Velora C6020 MFP", "Duplex=None\n");
    const QByteArray mine = readFile(userDir() + QStringLiteral("office.cfg"));
    const QString handed = m_files->path() + QStringLiteral("/office.cfg");
    QVERIFY(writeFile(handed, "[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=From "
                              "IT\nDuplex=DuplexTumble\n"));

    // The import name comes from the handed file's name, office, which collides with the existing
    // profile.
    const Run refused = run({QStringLiteral("--import-profile"), handed});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err, QStringLiteral("A profile named office exists already; add --replace "
                                         "to replace it.\n"));
    QCOMPARE(readFile(userDir() + QStringLiteral("office.cfg")), mine);

    const Run replaced =
        run({QStringLiteral("--import-profile"), handed, QStringLiteral("--replace")});
    QCOMPARE(replaced.status, 0);
    QCOMPARE(replaced.out, QStringLiteral("Profile office imported.\n"));
    // With --replace the user's profile becomes the handed file byte for byte.
    QCOMPARE(readFile(userDir() + QStringLiteral("office.cfg")),
             QByteArray("[Profile]\n[Solvane Velora C6020 MFP]\nProfileDescription=From "
                        "IT\nDuplex=DuplexTumble\n"));
}

void tst_commandline::importDoesNotWaitForAFifo()
{
    const QString fifo = m_files->path() + QStringLiteral("/pipe.cfg");
    // A named pipe with no writer blocks a plain open for reading. The import must give up with
    // the usual unreadable-file message instead of hanging until run() kills it and reports -1.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Run result = run({QStringLiteral("--import-profile"), fifo});
    QCOMPARE(result.status, 1);
    QCOMPARE(result.err, QStringLiteral("The file cannot be read: %1\n").arg(fifo));
}

void tst_commandline::helpListsEveryCommand()
{
    const Run result = run({QStringLiteral("--help")});
    QCOMPARE(result.status, 0);
    // Each command's synopsis must appear verbatim in the help text, and so must the --telemetry
    // and --json switches.
    for (const char* command :
         {"--list", "--show QUEUE", "--set QUEUE KEY=VALUE...",
          "--apply-profile NAME --queue QUEUE [--force]", "--export-profile NAME FILE [--replace]",
          "--import-profile FILE [--replace]", "--telemetry", "--json"})
        QVERIFY2(result.out.contains(QLatin1String(command)), command);
}

// QTEST_GUILESS_MAIN creates only a QCoreApplication, enough to start processes without any window
// system.
QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
