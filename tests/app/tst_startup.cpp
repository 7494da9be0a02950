/*
 * Runs the built program as a child process with every display variable removed and checks what
 * the telemetry switch and the help flags print and leave in a temporary data folder. headless()
 * builds that environment for each run and points the per-user data at a fresh temporary folder
 * for user alice, so every run starts from an empty or test-prepared folder. The remaining tests
 * call the Startup helpers in-process: the locale-to-catalogue mapping, the embedded translation
 * catalogues and the default for the GL integration variable.
 */
#include "app/Startup.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The consent switch runs the real binary with no display at all: no
// QT_QPA_PLATFORM, no DISPLAY, no WAYLAND_DISPLAY. If the program tried to
// create its application object it would fail to start.
class tst_startup : public QObject
{
    Q_OBJECT

private slots:
    void consentSwitch_data();
    void consentSwitch();
    void switchWithoutValueCreatesNothing();
    void unknownSwitchStartsTheWindow();
    void helpNeedsNoDisplay_data();
    void helpNeedsNoDisplay();
    void catalogueChoice_data();
    void catalogueChoice();
    void cataloguesAreEmbedded();
    void glIntegrationKeepsTheUsersChoice_data();
    void glIntegrationKeepsTheUsersChoice();

private:
    static QProcessEnvironment headless(const QString& dataDir);
};

QProcessEnvironment tst_startup::headless(const QString& dataDir)
{
    // Starts from the test's own environment so that PATH and library paths still reach the child.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("SOLVANE_DATA_DIR"), dataDir);
    // With USER set to alice the consent file is looked for at <dataDir>/alice/Settings, the path
    // every test below checks.
    env.insert(QStringLiteral("USER"), QStringLiteral("alice"));
    return env;
}

void tst_startup::consentSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("before");   // null: no consent file
    QTest::addColumn<QByteArray>("expected"); // null: file must not exist

    // A default-constructed QByteArray is null, which these rows read as "no file"; QByteArray("")
    // would instead mean an existing empty file.
    const QByteArray none;
    QTest::newRow("-t True, no file")
        << QStringList{"-t", "True"} << none << QByteArray("Telemetry=True\n");
    QTest::newRow("-t true") << QStringList{"-t", "true"} << none << QByteArray("Telemetry=True\n");
    QTest::newRow("--telemetry false")
        << QStringList{"--telemetry", "false"} << none << QByteArray("Telemetry=False\n");
    QTest::newRow("--telemetry False")
        << QStringList{"--telemetry", "False"} << none << QByteArray("Telemetry=False\n");
    // The 15-byte True line replaces the 16-byte False line as a whole, so no trailing byte of the
    // old line is left; the dialog's Ok path, by contrast, leaves "Telemetry=True\n\n" in the same
    // case.
    QTest::newRow("shorter line replaces longer")
        << QStringList{"-t", "True"} << QByteArray("Telemetry=False\n")
        << QByteArray("Telemetry=True\n");
    // Only the exact spellings True, true, False and false are taken; "TRUE" and "yes" store
    // nothing, yet the program still exits 0.
    QTest::newRow("TRUE writes nothing") << QStringList{"--telemetry", "TRUE"} << none << none;
    QTest::newRow("yes keeps old file")
        << QStringList{"--telemetry", "yes"} << QByteArray("Telemetry=False\n")
        << QByteArray("Telemetry=False\n");
    // The switch is found even after an unrelated argument such as -style.
    QTest::newRow("switch after another argument")
        << QStringList{"-style", "-t", "false"} << none << QByteArray("Telemetry=False\n");
    // The first value wins: "-t true -t false" stores True and the later pair is not read.
    QTest::newRow("arguments after the value are ignored")
        << QStringList{"-t", "true", "-t", "false"} << none << QByteArray("Telemetry=True\n");
}

void tst_startup::consentSwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, expected);

    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString consentPath = data.path() + QStringLiteral("/alice/Settings");
    if (!before.isNull()) {
        QVERIFY(QDir().mkpath(data.path() + QStringLiteral("/alice")));
        QFile file(consentPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }

    QProcess process;
    process.setProcessEnvironment(headless(data.path()));
    process.start(TestPaths::optidesk(), arguments);
    // Twenty seconds is the limit; a child still running then fails the row instead of hanging the
    // suite.
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Every row, including those whose value is refused, must end normally with code 0, which
    // shows the switch path never builds a window.
    QCOMPARE(process.exitCode(), 0);

    QFile result(consentPath);
    // A null expected value means the file must be absent afterwards, not merely empty.
    if (expected.isNull()) {
        QVERIFY(!result.exists());
    } else {
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), expected);
    }
    // Nothing but the consent file is left behind (no temporary files).
    const QStringList entries =
        QDir(data.path() + QStringLiteral("/alice")).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(entries.isEmpty() || entries == QStringList{QStringLiteral("Settings")});
}

// With no value after --telemetry the program exits 0 and does not even create the alice folder.
void tst_startup::switchWithoutValueCreatesNothing()
{
    QTemporaryDir data;
    QProcess process;
    process.setProcessEnvironment(headless(data.path()));
    process.start(TestPaths::optidesk(), {QStringLiteral("--telemetry")});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(data.path() + QStringLiteral("/alice")));
}

void tst_startup::unknownSwitchStartsTheWindow()
{
    // -T is not the switch: the program goes on to create its window, which
    // fails here because there is no display. It must not exit 0 silently
    // and must not write a consent file.
    QTemporaryDir data;
    QProcess process;
    process.setProcessEnvironment(headless(data.path()));
    process.start(TestPaths::optidesk(), {QStringLiteral("-T"), QStringLiteral("True")});
    QVERIFY(process.waitForFinished(20000));
    // Passes when the child crashes or exits non-zero; a silent exit 0 would mean -T was taken for
    // the consent switch.
    QVERIFY(process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0);
    QVERIFY(!QFileInfo::exists(data.path() + QStringLiteral("/alice/Settings")));
}

void tst_startup::helpNeedsNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("-h") << QStringList{"-h"};
    // The help flag is found after an unrelated argument and its value too.
    QTest::newRow("after another argument") << QStringList{"-style", "Fusion", "--help"};
    // Help wins over the consent switch: nothing is recorded.
    QTest::newRow("with the consent switch") << QStringList{"--help", "-t", "True"};
}

void tst_startup::helpNeedsNoDisplay()
{
    // The packaged program is checked with --help on machines without a
    // display: it prints its usage and exits 0 without a window.
    QFETCH(QStringList, arguments);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QProcess process;
    process.setProcessEnvironment(headless(data.path()));
    process.start(TestPaths::optidesk(), arguments);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QByteArray output = process.readAllStandardOutput();
    // The output has to start exactly with the usage line naming the program, and the failure
    // message shows what was printed instead.
    QVERIFY2(output.startsWith("Usage:\n  optidesk"), output.constData());
    QVERIFY(output.contains("--telemetry"));
    // No per-user folder appears, even in the row that also passes -t True.
    QVERIFY(!QFileInfo::exists(data.path() + QStringLiteral("/alice")));
}

// Only the language part of the locale decides: fr_CA maps to french and pt_BR to portuguese,
// while nl_NL, "C" and the empty string all fall back to english.
void tst_startup::catalogueChoice_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("de_DE") << "de_DE"
                           << ":/strings/german";
    QTest::newRow("fr_CA") << "fr_CA"
                           << ":/strings/french";
    QTest::newRow("it_IT") << "it_IT"
                           << ":/strings/italian";
    QTest::newRow("pt_BR") << "pt_BR"
                           << ":/strings/portuguese";
    QTest::newRow("es_MX") << "es_MX"
                           << ":/strings/spanish";
    QTest::newRow("en_GB") << "en_GB"
                           << ":/strings/english";
    QTest::newRow("C") << "C"
                       << ":/strings/english";
    QTest::newRow("nl_NL") << "nl_NL"
                           << ":/strings/english";
    QTest::newRow("empty") << ""
                           << ":/strings/english";
}

void tst_startup::catalogueChoice()
{
    QFETCH(QString, locale);
    QFETCH(QString, catalogue);
    // Goes through languageOf and then catalogueFor, so each row covers both helpers together.
    QCOMPARE(Startup::catalogueFor(Startup::languageOf(locale)), catalogue);
}

void tst_startup::cataloguesAreEmbedded()
{
    // Every translated catalogue loads and translates the standard buttons.
    const QList<QPair<QString, QString>> expected = {
        {":/strings/french", "Appliquer"}, {":/strings/german", "Anwenden"},
        {":/strings/italian", "Applica"},  {":/strings/portuguese", "Aplicar"},
        {":/strings/spanish", "Aplicar"},
    };
    for (const auto& entry : expected) {
        QTranslator translator;
        QVERIFY2(translator.load(entry.first), qPrintable(entry.first));
        // The Apply button needs its exact translation; for Cancel and OK a non-empty text is
        // enough.
        QCOMPARE(translator.translate("QDialogButtonBox", "Apply"), entry.second);
        QVERIFY(!translator.translate("QDialogButtonBox", "&Cancel").isEmpty());
        QVERIFY(!translator.translate("QDialogButtonBox", "&OK").isEmpty());
    }
    // English is only checked to exist, with no translation compared.
    QVERIFY(QFile::exists(QStringLiteral(":/strings/english")));
}

void tst_startup::glIntegrationKeepsTheUsersChoice_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("expected");
    // Unset means setPlatformDefaults supplies "none"; a value the user set, even an empty one, is
    // left as it is.
    QTest::newRow("not set") << false << QByteArray() << QByteArray("none");
    QTest::newRow("the user's choice") << true << QByteArray("xcb_glx") << QByteArray("xcb_glx");
    QTest::newRow("set empty") << true << QByteArray() << QByteArray();
}

void tst_startup::glIntegrationKeepsTheUsersChoice()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, expected);
    const QByteArray name("QT_XCB_GL_INTEGRATION");
    if (set)
        qputenv(name.constData(), value);
    else
        qunsetenv(name.constData());
    Startup::setPlatformDefaults();
    // Read before the variable is removed, and removed before the checks, because a failing
    // QVERIFY returns at once and would otherwise leave the variable set for later rows.
    const bool isSet = qEnvironmentVariableIsSet(name.constData());
    const QByteArray result = qgetenv(name.constData());
    qunsetenv(name.constData());
    QVERIFY(isSet);
    QCOMPARE(result, expected);
}

// The test binary creates no GUI application object, so it also runs without a display.
QTEST_GUILESS_MAIN(tst_startup)
#include "tst_startup.moc"
