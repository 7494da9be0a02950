/*
 * Tests UserSettings, which stores per-printer settings as key=value lines in a per-user folder.
 * The folder is built from a data directory given by an environment variable plus the user name
 * from USER. PrinterOptionSet's current set supplies the PPD defaults. Writes of PPD options
 * append the current default after a semicolon. Reads compare that suffix with today's default to
 * decide whether the stored choice or the new default wins, and refreshStoredDefaults rewrites
 * stale suffixes in place. init wipes the data folder, recreates the user folder, installs a
 * default set and selects "Queue 1.cfg", and cleanup clears the set and the path.
 */
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A byte array of the whole literal, zero bytes included.
template <int N> static QByteArray bytes(const char (&text)[N])
{
    // N counts the literal's terminating zero, so N - 1 keeps embedded zero bytes but drops the
    // terminator; QByteArray from a plain const char* would stop at the first zero.
    return QByteArray(text, N - 1);
}

// The per-user settings files: line format, PPD-default resolution, the
// backslash rules, refreshing stale defaults and atomic replacement.
class tst_usersettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ensureUserDirectoryCreatesEveryLevel();
    void printerSettingsExists();
    void foreignUserDirectoryIsNeverUsed();
    void storedValueResolution_data();
    void storedValueResolution();
    void nothingStoredWhenFileUnreadable_data();
    void nothingStoredWhenFileUnreadable();
    void repeatedKeys();
    void writtenLines();
    void writeReplacesWholeFile();
    void backslashesNeverGrow_data();
    void backslashesNeverGrow();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void refreshStoredDefaults_data();
    void refreshStoredDefaults();
    void refreshWithoutFileOrSet();
    void refreshKeepsOtherLinesByteForByte_data();
    void refreshKeepsOtherLinesByteForByte();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void lineBreaksNeverStartAnEntry();
    void fileReadOncePerVersion();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void profileFile();
    void rotate180Text_data();
    void rotate180Text();
    void rotate180TextFollowsSystemLocale();

private:
    static void setDefaults(const QHash<QString, QString>& defaults);
    static QByteArray readFile(const QString& path);
    static void writeFile(const QString& path, const QByteArray& content);
    static QStringList sortedLines(const QByteArray& content);
    // The queue "Queue 1" maps to this file name with ".cfg" appended, the mapping
    // printerSettingsExists is checked against.
    QString settingsPath() const { return UserSettings::userDirectory() + "Queue 1.cfg"; }

    // Root of the data folder; each init removes its data subfolder so every test starts from
    // nothing.
    QTemporaryDir m_root;
};

void tst_usersettings::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Both variables are set once, before any test, and together name the user folder: the data
    // directory plus the user name.
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_root.path() + "/data"));
    qputenv("USER", "alice");
}

void tst_usersettings::init()
{
    // Removed recursively so files, links and permission changes left by the previous test are
    // gone.
    QDir(m_root.path() + "/data").removeRecursively();
    UserSettings::ensureUserDirectory();
    // Letter and None are the defaults most tests assume; storedValueResolution installs its own
    // per row.
    setDefaults({{"PageSize", "Letter"}, {"Duplex", "None"}});
    UserSettings::setPrinterSettingsPath(settingsPath());
}

void tst_usersettings::cleanup()
{
    // A null set is a valid state, and refreshWithoutFileOrSet relies on it.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
}

void tst_usersettings::setDefaults(const QHash<QString, QString>& defaults)
{
    auto* set = new PrinterOptionSet;
    // This model name reappears as the bracketed second line of a written profile, as profileFile
    // checks.
    set->setModelName("Solvane Optidesk 4020");
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        set->setPpdDefault(it.key(), it.value());
    PrinterOptionSet::setCurrentOptionSet(set);
}

QByteArray tst_usersettings::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void tst_usersettings::writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The write result is compared so a short write fails here, not later as a wrong read.
    QCOMPARE(file.write(content), content.size());
}

QStringList tst_usersettings::sortedLines(const QByteArray& content)
{
    // Splitting on a line feed leaves an empty last element for content that ends in one; sorting
    // both sides allows order-insensitive comparison, since a QMultiHash gives no key order.
    QStringList lines = QString::fromUtf8(content).split('\n');
    lines.sort();
    return lines;
}

void tst_usersettings::ensureUserDirectoryCreatesEveryLevel()
{
    // The data directory is swapped for a two-level base that does not exist yet, and put back at
    // the end.
    const QByteArray saved = qgetenv("SOLVANE_DATA_DIR");
    const QString base = m_root.path() + "/deep/er/";
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(base));

    UserSettings::ensureUserDirectory();
    // A second call must succeed with every level already present.
    UserSettings::ensureUserDirectory(); // existing levels are fine
    const QString directory = base + "alice";
    QVERIFY(QFileInfo(directory).isDir());
    QCOMPARE(UserSettings::userDirectory(), directory + "/");

    // The umask can only be read by setting it, so it is set to 0 and put straight back; the
    // folder is expected at 0775 minus the umask, e.g. 0755 under umask 022.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(directory).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0775 & ~mask));

    qputenv("SOLVANE_DATA_DIR", saved);
}

void tst_usersettings::foreignUserDirectoryIsNeverUsed()
{
    // Everybody may create folders next to ours: a user folder that is a
    // symbolic link into someone else's place is neither read nor written.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    writeFile(elsewhere.path() + "/Queue 1.cfg", "Duplex=DuplexTumble;None\n");
    const QString userFolder = m_root.path() + "/data/alice";
    QVERIFY(QDir(userFolder).removeRecursively());
    // The user folder is replaced by a symbolic link to another directory that already holds a
    // "Queue 1.cfg".
    QVERIFY(QFile::link(elsewhere.path(), userFolder));

    // isTrustedLocation refuses paths inside the linked folder, and reading, writing settings and
    // atomically writing the global settings file all give up there.
    QVERIFY(!UserSettings::isTrustedLocation(settingsPath()));
    QVERIFY(UserSettings::storedValue("Duplex").isNull());
    QVERIFY(!UserSettings::writePrinterSettings(settingsPath(), {{"Duplex", "None"}}));
    QVERIFY(!UserSettings::writeFileAtomically(UserSettings::globalSettingsPath(), "x"));
    // Nothing new appears in the link target, and its existing file keeps its bytes.
    QVERIFY(!QFile::exists(elsewhere.path() + "/Settings"));
    QFile kept(elsewhere.path() + "/Queue 1.cfg");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("Duplex=DuplexTumble;None\n"));
    // Paths outside the per-user folder are not affected.
    QVERIFY(UserSettings::isTrustedLocation(elsewhere.path() + "/other"));
}

void tst_usersettings::printerSettingsExists()
{
    // Only the exact queue name matches; "Queue" does not find "Queue 1.cfg".
    QVERIFY(!UserSettings::printerSettingsExists("Queue 1"));
    writeFile(settingsPath(), "Duplex=None;None\n");
    QVERIFY(UserSettings::printerSettingsExists("Queue 1"));
    QVERIFY(!UserSettings::printerSettingsExists("Queue"));
}

void tst_usersettings::storedValueResolution_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("keyword");
    // Null and empty differ here: a null QString marks both "no PPD default" and "nothing stored".
    QTest::addColumn<QString>("ppdDefault"); // null: the keyword has no PPD default
    QTest::addColumn<QString>("expected");   // null: nothing stored

    const QString none;
    // Lines have the form key=choice;default. When the stored default equals today's PPD default,
    // the stored choice counts; when the PPD default has moved on, the new default wins. Example:
    // "PageSize=A4;Letter" gives A4 under default Letter and Legal under default Legal.
    QTest::newRow("default unchanged") << QByteArray("PageSize=A4;Letter\n") << "PageSize"
                                       << "Letter"
                                       << "A4";
    QTest::newRow("default changed to the stored choice")
        << QByteArray("PageSize=A4;Letter\n") << "PageSize"
        << "A4"
        << "A4";
    QTest::newRow("changed default wins") << QByteArray("PageSize=A4;Letter\n") << "PageSize"
                                          << "Legal"
                                          << "Legal";
    // Without a suffix, or with an empty one, the stored choice stands whatever the default is.
    QTest::newRow("no suffix") << QByteArray("PageSize=A4\n") << "PageSize"
                               << "Legal"
                               << "A4";
    QTest::newRow("empty stored default") << QByteArray("PageSize=A4;\n") << "PageSize"
                                          << "Legal"
                                          << "A4";
    // An empty choice before the semicolon counts as nothing stored.
    QTest::newRow("empty choice") << QByteArray("PageSize=;Letter\n") << "PageSize"
                                  << "Letter" << none;
    // For keys without a PPD default the semicolon is part of the value, as is every "=" after the
    // first.
    QTest::newRow("semicolon without default")
        << QByteArray("Wtxt=Draft;copy\n") << "Wtxt" << none << "Draft;copy";
    QTest::newRow("equals in value") << QByteArray("CustomAccountIDStore=12=a=b\n")
                                     << "CustomAccountIDStore" << none << "12=a=b";
    // A doubled backslash reads as one; a single backslash before another character is kept as it
    // is.
    QTest::newRow("doubled backslash")
        << QByteArray("CustomJobName=a\\\\b\\c\n") << "CustomJobName" << none << "a\\b\\c";
    QTest::newRow("empty value") << QByteArray("CustomJobName=\n") << "CustomJobName" << none
                                 << none;
    // The key must equal the whole text before the first "="; a longer key such as PageSizeX does
    // not match.
    QTest::newRow("key must match exactly") << QByteArray("PageSizeX=A5\n Duplex=x\n") << "PageSize"
                                            << "Letter" << none;
    // A line without "=" is never an entry, even when asked for by its full text.
    QTest::newRow("line without equals")
        << QByteArray("[Profile]\nDuplex=None\n") << "[Profile]" << none << none;
    // The CRLF ending is stripped and the value is decoded as UTF-8.
    QTest::newRow("UTF-8 and CRLF")
        << QByteArray("CustomJobName=Zoë ✓\r\n") << "CustomJobName" << none << "Zoë ✓";
    QTest::newRow("no final line end") << QByteArray("Duplex=None") << "Duplex" << none << "None";
    // A zero byte ends neither the line nor the file: later lines, and the value itself, are read
    // past it.
    QTest::newRow("after a zero byte")
        << bytes("CustomJobName=a\0b\nDuplex=None\n") << "Duplex" << none << "None";
    QTest::newRow("zero byte in the value")
        << bytes("CustomJobName=a\0b\n") << "CustomJobName" << none << QString::fromUtf8("a\0b", 3);
    // Invalid UTF-8 in one line does not hide later lines; inside a value the bad bytes are
    // replaced rather than dropping the line.
    QTest::newRow("after invalid UTF-8")
        << QByteArray("Wtxt=Caf\xe9\xff\nDuplex=None\n") << "Duplex" << none << "None";
    QTest::newRow("invalid UTF-8 in the value") << QByteArray("Wtxt=Caf\xe9 x\n") << "Wtxt" << none
                                                << QString::fromUtf8("Caf\xef\xbf\xbd x");
    // A line is read at most 1024 characters long: "CustomJobName=" (14) plus 1010 x's fill 1024,
    // so the "Duplex=Bad" on the same line is not taken as an entry.
    QTest::newRow("longer than 1024 characters")
        << QByteArray("CustomJobName=" + QByteArray(1010, 'x') + "Duplex=Bad\n") << "Duplex" << none
        << none;
}

void tst_usersettings::storedValueResolution()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, keyword);
    QFETCH(QString, ppdDefault);
    QFETCH(QString, expected);

    // Each row installs only its own keyword's default, or none at all.
    setDefaults(ppdDefault.isNull() ? QHash<QString, QString>()
                                    : QHash<QString, QString>{{keyword, ppdDefault}});
    writeFile(settingsPath(), file);
    const QString value = UserSettings::storedValue(keyword);
    QCOMPARE(value, expected);
    // Checked on its own because QString comparison treats null and empty as equal.
    QCOMPARE(value.isNull(), expected.isNull());
}

void tst_usersettings::nothingStoredWhenFileUnreadable_data()
{
    QTest::addColumn<QString>("path");
    // No path, a missing file and a directory all read as nothing stored, not as an error.
    QTest::newRow("no path") << QString();
    QTest::newRow("missing file") << m_root.path() + "/data/alice/missing.cfg";
    // A loaded "Factory Default" points at the directory itself.
    QTest::newRow("directory") << m_root.path() + "/data/alice/";
}

void tst_usersettings::nothingStoredWhenFileUnreadable()
{
    QFETCH(QString, path);
    UserSettings::setPrinterSettingsPath(path);
    QVERIFY(UserSettings::storedValue("PageSize").isNull());
    QVERIFY(UserSettings::storedValues("PageSize").isEmpty());
}

void tst_usersettings::repeatedKeys()
{
    // The same key on several lines: storedValue gives the first, and storedValues gives all of
    // them in file order.
    writeFile(settingsPath(), "CustomAccountIDStore=12=first\n"
                              "Duplex=None;None\n"
                              "CustomAccountIDStore=9=second\n");
    QCOMPARE(UserSettings::storedValue("CustomAccountIDStore"), QString("12=first"));
    QCOMPARE(UserSettings::storedValues("CustomAccountIDStore"),
             QStringList({"12=first", "9=second"}));
    QVERIFY(UserSettings::storedValues("Missing").isEmpty());
}

void tst_usersettings::writtenLines()
{
    // Several values under one key in a QMultiHash become several lines.
    QMultiHash<QString, QString> settings;
    settings.insert("PageSize", "A4");
    settings.insert("Wtxt", "Draft;copy=1");
    settings.insert("CustomJobName", "C:\\jobs\\x");
    settings.insert("CustomAccountIDStore", "100=a\\b");
    settings.insert("CustomWatermarkStore", "One\\=1 2 3 4 5 6 1");
    settings.insert("CustomWatermarkStore", "Two=1 2 3 4 5 6 0");
    settings.insert("CustomWatermarkStore", "Three=1 2 3 4 5 6 0");
    QVERIFY(UserSettings::writePrinterSettings(settingsPath(), settings));

    const QByteArray content = readFile(settingsPath());
    QVERIFY(content.endsWith('\n'));
    // PageSize gains the current default Letter as its suffix and Wtxt gets none. Backslashes in
    // the job name and the watermark record are doubled, while the account record is written as
    // given.
    QCOMPARE(sortedLines(content), sortedLines("PageSize=A4;Letter\n"
                                               "Wtxt=Draft;copy=1\n"
                                               "CustomJobName=C:\\\\jobs\\\\x\n"
                                               "CustomAccountIDStore=100=a\\b\n"
                                               "CustomWatermarkStore=One\\\\=1 2 3 4 5 6 1\n"
                                               "CustomWatermarkStore=Two=1 2 3 4 5 6 0\n"
                                               "CustomWatermarkStore=Three=1 2 3 4 5 6 0\n"));
    // Repeated values keep the order they were inserted in.
    QCOMPARE(UserSettings::storedValues("CustomWatermarkStore"),
             QStringList({"One\\=1 2 3 4 5 6 1", "Two=1 2 3 4 5 6 0", "Three=1 2 3 4 5 6 0"}));
    // Reading undoes the doubling, so the job name comes back as C:\jobs\x.
    QCOMPARE(UserSettings::storedValue("PageSize"), QString("A4"));
    QCOMPARE(UserSettings::storedValue("Wtxt"), QString("Draft;copy=1"));
    QCOMPARE(UserSettings::storedValue("CustomJobName"), QString("C:\\jobs\\x"));
    // Only the temporary name of the write could be left over; it is not.
    QCOMPARE(QDir(UserSettings::userDirectory()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Queue 1.cfg"}));
}

void tst_usersettings::writeReplacesWholeFile()
{
    // Keys missing from the new settings disappear, because writing replaces the file rather than
    // merging into it.
    writeFile(settingsPath(), "Duplex=DuplexTumble;None\nCustomJobName=old\n");
    QMultiHash<QString, QString> settings;
    settings.insert("Duplex", "None");
    QVERIFY(UserSettings::writePrinterSettings(settingsPath(), settings));
    QCOMPARE(readFile(settingsPath()), QByteArray("Duplex=None;None\n"));
}

void tst_usersettings::backslashesNeverGrow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Each value is written, read back and written again three times. A backslash doubled on write
    // but not undone on read would make the value grow every round.
    QTest::newRow("watermark record") << "CustomWatermarkStore"
                                      << "A\\B=0 1 2 3 4 5 1";
    QTest::newRow("two in a row") << "CustomWatermarkStore"
                                  << "A\\\\B=0 1 2 3 4 5 1";
    QTest::newRow("three in a row") << "CustomWatermarkSet"
                                    << "A\\\\\\B";
    QTest::newRow("trailing") << "CustomJobName"
                              << "job\\";
}

void tst_usersettings::backslashesNeverGrow()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QMultiHash<QString, QString> settings;
    settings.insert(key, value);
    // A second value under the same key checks that order and the first-value rule survive the
    // rewrites.
    settings.insert(key, "second");
    for (int round = 0; round < 3; ++round) {
        QVERIFY(UserSettings::writePrinterSettings(settingsPath(), settings));
        const QStringList values = UserSettings::storedValues(key);
        QCOMPARE(values, QStringList({value, "second"}));
        QCOMPARE(UserSettings::storedValue(key), value);
        settings.clear();
        // The next round writes exactly what was read.
        for (const QString& stored : values)
            settings.insert(key, stored);
    }
}

void tst_usersettings::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<bool>("refresh");
    QTest::newRow("apply") << false;
    QTest::newRow("refresh on cancel") << true;
}

void tst_usersettings::failedWriteKeepsOldFile()
{
    QFETCH(bool, refresh);
    // The read-only folder below would not stop root.
    if (::geteuid() == 0)
        QSKIP("permissions do not stop root");

    const QByteArray old = "Duplex=DuplexTumble;Old\nCustomJobName=keep me\n";
    writeFile(settingsPath(), old);
    setDefaults({{"Duplex", "None"}});
    const QString directory = UserSettings::userDirectory();
    // The user folder is made read-only, so neither a temporary file nor a replacement can be
    // created in it.
    QVERIFY(QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner));

    if (refresh) {
        // The refresh is used as a statement with nothing returned to check; the unchanged file
        // afterwards is the check.
        UserSettings::refreshStoredDefaults(settingsPath());
    } else {
        QMultiHash<QString, QString> settings;
        settings.insert("Duplex", "None");
        QVERIFY(!UserSettings::writePrinterSettings(settingsPath(), settings));
    }

    // Write permission is given back before the checks; the file must hold the old bytes and no
    // temporary file may be left.
    QVERIFY(
        QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(readFile(settingsPath()), old);
    QCOMPARE(QDir(directory).entryList(QDir::Files | QDir::Hidden), QStringList({"Queue 1.cfg"}));
}

void tst_usersettings::refreshStoredDefaults_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // Rows for Duplex with current default DuplexNoTumble: a stale suffix is replaced and the
    // choice reset to the new default, a current suffix stays, and lines without a suffix or
    // without a PPD default are left untouched.
    QTest::newRow("stale default reset") << QByteArray("Duplex=DuplexTumble;None\n")
                                         << QByteArray("Duplex=DuplexNoTumble;DuplexNoTumble\n");
    QTest::newRow("current default kept") << QByteArray("Duplex=DuplexTumble;DuplexNoTumble\n")
                                          << QByteArray("Duplex=DuplexTumble;DuplexNoTumble\n");
    QTest::newRow("no suffix kept")
        << QByteArray("Duplex=DuplexTumble\n") << QByteArray("Duplex=DuplexTumble\n");
    QTest::newRow("semicolon in a value without default")
        << QByteArray("Wtxt=Draft;copy\nCustomWatermarkStore=A;B=1 2 3 4 5 6 1\n")
        << QByteArray("Wtxt=Draft;copy\nCustomWatermarkStore=A;B=1 2 3 4 5 6 1\n");
    // Only the Duplex line changes; the job name keeps its doubled backslash and its ";c" because
    // it has no PPD default.
    QTest::newRow("mixed file") << QByteArray("CustomJobName=a\\\\b;c\n"
                                              "Duplex=DuplexTumble;None\n"
                                              "CustomAccountIDStore=1=x\n"
                                              "CustomAccountIDStore=2=y;z\n"
                                              "PageSize=A4;Letter\n")
                                << QByteArray("CustomJobName=a\\\\b;c\n"
                                              "Duplex=DuplexNoTumble;DuplexNoTumble\n"
                                              "CustomAccountIDStore=1=x\n"
                                              "CustomAccountIDStore=2=y;z\n"
                                              "PageSize=A4;Letter\n");
}

void tst_usersettings::refreshStoredDefaults()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    setDefaults({{"Duplex", "DuplexNoTumble"}, {"PageSize", "Letter"}});
    writeFile(settingsPath(), before);

    UserSettings::refreshStoredDefaults(settingsPath());
    QCOMPARE(readFile(settingsPath()), after);
    // No temporary file remains after the refresh.
    QCOMPARE(QDir(UserSettings::userDirectory()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Queue 1.cfg"}));
}

void tst_usersettings::refreshWithoutFileOrSet()
{
    // With no file, the refresh creates none.
    UserSettings::refreshStoredDefaults(settingsPath());
    QVERIFY(!QFile::exists(settingsPath()));

    // Without a selected queue nothing is known about defaults: nothing changes.
    const QByteArray content = "Duplex=DuplexTumble;None\n";
    writeFile(settingsPath(), content);
    // With no current option set, no default is known, so the stale suffix stays.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::refreshStoredDefaults(settingsPath());
    QCOMPARE(readFile(settingsPath()), content);
}

void tst_usersettings::refreshKeepsOtherLinesByteForByte_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // Only lines with a stale suffix are rewritten; everything else is copied as read: a zero
    // byte, Latin-1 text, CRLF ends, a missing final line end, empty lines and lines without "=".
    QTest::newRow("zero byte in an earlier line")
        << bytes("CustomJobName=a\0b\nDuplex=DuplexTumble;None\nPageSize=A4;Letter\n")
        << bytes("CustomJobName=a\0b\nDuplex=DuplexNoTumble;DuplexNoTumble\nPageSize=A4;Letter\n");
    QTest::newRow("Latin-1 text")
        << QByteArray("Wtxt=Caf\xe9 cr\xe8me\nDuplex=DuplexTumble;None\n")
        << QByteArray("Wtxt=Caf\xe9 cr\xe8me\nDuplex=DuplexNoTumble;DuplexNoTumble\n");
    QTest::newRow("CR line ends")
        << QByteArray("Wtxt=x\r\nDuplex=DuplexTumble;None\r\nPageSize=A4;Letter\r\n")
        << QByteArray("Wtxt=x\r\nDuplex=DuplexNoTumble;DuplexNoTumble\r\nPageSize=A4;Letter\r\n");
    QTest::newRow("no final line end")
        << QByteArray("PageSize=A4;Letter\nDuplex=DuplexTumble;None")
        << QByteArray("PageSize=A4;Letter\nDuplex=DuplexNoTumble;DuplexNoTumble");
    QTest::newRow("empty lines and a line without equals")
        << QByteArray("\n[Profile]\n\nDuplex=DuplexTumble;None\n\n")
        << QByteArray("\n[Profile]\n\nDuplex=DuplexNoTumble;DuplexNoTumble\n\n");
}

// Cancel resets stale PPD defaults and nothing else: every other line stays
// as it was, byte for byte, and a second refresh finds nothing to do.
void tst_usersettings::refreshKeepsOtherLinesByteForByte()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    setDefaults({{"Duplex", "DuplexNoTumble"}, {"PageSize", "Letter"}});
    writeFile(settingsPath(), before);

    UserSettings::refreshStoredDefaults(settingsPath());
    QCOMPARE(readFile(settingsPath()), after);
    // The second refresh finds the suffix current and leaves the bytes alone.
    UserSettings::refreshStoredDefaults(settingsPath());
    QCOMPARE(readFile(settingsPath()), after);
    // The refreshed file reads like the old one, with the new default.
    UserSettings::setPrinterSettingsPath(settingsPath());
    // "DuplexNoTumble;DuplexNoTumble" reads as DuplexNoTumble because its suffix equals today's
    // default.
    QCOMPARE(UserSettings::storedValue("Duplex"), QString("DuplexNoTumble"));
}

void tst_usersettings::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Backslash pairs, runs of three, a trailing pair, and "=" with ";" must all survive three
    // write-read rounds unchanged.
    QTest::newRow("account record, two backslashes") << "CustomAccountIDStore"
                                                     << "12=a\\\\b";
    QTest::newRow("watermark text, share path") << "Wtxt"
                                                << "\\\\server\\share";
    QTest::newRow("user name, trailing pair") << "UserName"
                                              << "dom\\\\";
    QTest::newRow("job name, three in a row") << "CustomJobName"
                                              << "a\\\\\\b";
    QTest::newRow("watermark set, pair") << "CustomWatermarkSet"
                                         << "x\\\\y";
    QTest::newRow("equals and semicolons") << "Wtxt"
                                           << "a=b;c==;";
    QTest::newRow("PPD choice") << "PageSize"
                                << "A4";
}

// Whatever is stored under any key reads back as it was written, however
// often the file is written and read again.
void tst_usersettings::valuesRoundTrip()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QMultiHash<QString, QString> settings;
    settings.insert(key, value);
    for (int round = 0; round < 3; ++round) {
        QVERIFY(UserSettings::writePrinterSettings(settingsPath(), settings));
        QCOMPARE(UserSettings::storedValue(key), value);
        // A PPD option's line also holds the PPD default after ";".
        if (key != "PageSize")
            QCOMPARE(UserSettings::storedValues(key), QStringList{value});
        settings.clear();
        // Each round writes what the previous read returned, so any mismatch between the write and
        // read rules would compound.
        settings.insert(key, UserSettings::storedValue(key));
    }
}

void tst_usersettings::lineBreaksNeverStartAnEntry()
{
    QMultiHash<QString, QString> settings;
    // CR, LF and CRLF inside a value each become one space on write, so the embedded "PageSize=A3"
    // and "Duplex=x" never become entries of their own.
    settings.insert("CustomJobName", "job\nPageSize=A3\r\nDuplex=x\ry");
    settings.insert("PageSize", "A4");
    QVERIFY(UserSettings::writePrinterSettings(settingsPath(), settings));
    QCOMPARE(UserSettings::storedValue("CustomJobName"), QString("job PageSize=A3 Duplex=x y"));
    // PageSize keeps only its own line, with the current default Letter appended.
    QCOMPARE(UserSettings::storedValues("PageSize"), QStringList{"A4;Letter"});
    QCOMPARE(UserSettings::storedValues("Duplex"), QStringList());
}

// A queue selection asks for every keyword of every tab: the file is read
// once, and again only when it has changed.
void tst_usersettings::fileReadOncePerVersion()
{
    QByteArray content;
    QStringList keys;
    for (int i = 0; i < 30; ++i) {
        keys << QStringLiteral("Option%1").arg(i);
        // Thirty distinct keys mean sixty lookups, each of which could open the file.
        content += "Option" + QByteArray::number(i) + "=Value" + QByteArray::number(i) + "\n";
    }
    writeFile(settingsPath(), content);

    // Each read is an open and a close: alternating events are not merged
    // the way repeated identical events are.
    const int notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(notify >= 0);
    QVERIFY(::inotify_add_watch(notify,
                                QFile::encodeName(UserSettings::userDirectory()).constData(),
                                IN_OPEN | IN_CLOSE_NOWRITE) >= 0);
    // Counts only IN_OPEN events whose name is the settings file; other names in the watched
    // folder are ignored.
    const auto opensOfSettingsFile = [notify] {
        int opens = 0;
        // Aligned for inotify_event so the cast below reads a properly aligned header.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(notify, buffer, sizeof buffer);
            if (got <= 0)
                return opens;
            // Events vary in length: each header is followed by len bytes of name, padding
            // included, so the next event starts that far on.
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_OPEN) && event->len > 0 &&
                    QByteArray(event->name) == "Queue 1.cfg")
                    ++opens;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    };

    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(UserSettings::storedValue(keys.at(i)), QStringLiteral("Value%1").arg(i));
        QCOMPARE(UserSettings::storedValues(keys.at(i)),
                 QStringList{QStringLiteral("Value%1").arg(i)});
    }
    QVERIFY(UserSettings::storedValue("Missing").isNull());
    // Sixty hits and one miss cost a single open.
    QCOMPARE(opensOfSettingsFile(), 1);

    // Changed in place by someone else: read again.
    writeFile(settingsPath(), "Option1=Changed\n");
    // The rewritten file is read again: Option1 has the new value and Option2, no longer in the
    // file, is gone.
    QCOMPARE(UserSettings::storedValue("Option1"), QString("Changed"));
    QVERIFY(UserSettings::storedValue("Option2").isNull());
    // Written by Apply: read again.
    QMultiHash<QString, QString> settings;
    settings.insert("Option2", "Applied");
    QVERIFY(UserSettings::writePrinterSettings(settingsPath(), settings));
    QCOMPARE(UserSettings::storedValue("Option2"), QString("Applied"));
    // After the write Option1 is gone, since the write replaced the whole file.
    QVERIFY(UserSettings::storedValue("Option1").isNull());
    // Another file selected: read that one.
    const QString other = UserSettings::userDirectory() + "Other.cfg";
    writeFile(other, "Option1=Other\n");
    // Selecting another path makes lookups read that file instead.
    UserSettings::setPrinterSettingsPath(other);
    QCOMPARE(UserSettings::storedValue("Option1"), QString("Other"));
    ::close(notify);
}

void tst_usersettings::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    // A FIFO would block a plain read until a writer comes, and /dev/zero never ends; the large
    // file passes maxFileSize by the length of its valid first line.
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("larger than the limit") << "large";
}

// A FIFO or a device in the user's folder reads as nothing stored: the read
// neither waits for a writer nor fills the memory. The reads run in a child
// process with a time and memory limit, so a failure cannot hang the suite.
void tst_usersettings::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    // Set only in the child started below; there this function does the reads and returns, and the
    // child's exit code carries the result.
    const QString probe = qEnvironmentVariable("SOL_PROBE_SETTINGS");
    if (!probe.isEmpty()) {
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer's allocator needs more room than this limit
        // leaves; there the time limit alone guards the suite.
        const rlimit memory{256u << 20, 256u << 20};
        // 256 << 20 is 256 MiB for both the soft and the hard data limit, so a read trying to fill
        // memory from /dev/zero fails in the child.
        QCOMPARE(::setrlimit(RLIMIT_DATA, &memory), 0);
#endif
        UserSettings::setPrinterSettingsPath(probe);
        QVERIFY(UserSettings::storedValue("Duplex").isNull());
        QVERIFY(UserSettings::storedValues("Duplex").isEmpty());
        // The refresh must also leave the file as it was; the parent checks that after the child
        // exits.
        UserSettings::refreshStoredDefaults(probe);
        return;
    }

    const QByteArray path = QFile::encodeName(settingsPath());
    QByteArray large;
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", settingsPath()));
    } else {
        // One readable line followed by maxFileSize bytes of x, so the file is over the limit even
        // though it starts with a valid entry.
        large = "Duplex=DuplexTumble;Old\n" + QByteArray(int(UserSettings::maxFileSize), 'x');
        writeFile(settingsPath(), large);
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SOL_PROBE_SETTINGS", settingsPath());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The "function:tag" argument makes the child run only this test with the current data row.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("onlyRegularFilesAreRead:") + QTest::currentDataTag()});
    // At most 15 s; on timeout the child is killed and reaped before the failure is reported.
    const bool finished = child.waitForFinished(15000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(finished, "reading the settings file did not return");
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAll().constData());

    // Left as it was.
    struct stat info;
    // lstat, so the link itself is checked, not what it points to.
    QCOMPARE(::lstat(path.constData(), &info), 0);
    if (kind == "fifo")
        QVERIFY(S_ISFIFO(info.st_mode));
    else if (kind == "zero")
        QVERIFY(S_ISLNK(info.st_mode));
    else
        QCOMPARE(readFile(settingsPath()), large);
}

void tst_usersettings::profileFile()
{
    // A profile starts with a "[Profile]" line, the model name in brackets and ProfileDescription,
    // followed by the settings.
    const QString path = UserSettings::userDirectory() + "Office.cfg";
    // An older profile of that name is replaced (a queue's own settings
    // file never is).
    writeFile(path, "[Profile]\nstale content\n");
    QMultiHash<QString, QString> settings;
    settings.insert("PageSize", "A5");
    settings.insert("CustomJobName", "a\\b");
    settings.insert("CustomAccountIDStore", "1=x");
    settings.insert("CustomAccountIDStore", "2=y");
    // The line break in the description is written as a backslash followed by n.
    QVERIFY(UserSettings::writeProfileFile(path, settings, "Two\nlines"));

    const QByteArray content = readFile(path);
    QVERIFY(content.startsWith("[Profile]\n"
                               "[Solvane Optidesk 4020]\n"
                               "ProfileDescription=Two\\nlines\n"));
    // Unlike a settings file, PageSize gets no default suffix here, while the job name's backslash
    // is still doubled.
    QCOMPARE(sortedLines(content), sortedLines("[Profile]\n"
                                               "[Solvane Optidesk 4020]\n"
                                               "ProfileDescription=Two\\nlines\n"
                                               "PageSize=A5\n"
                                               "CustomJobName=a\\\\b\n"
                                               "CustomAccountIDStore=1=x\n"
                                               "CustomAccountIDStore=2=y\n"));

    // Loaded as the stored settings, a profile reads like a settings file.
    UserSettings::setPrinterSettingsPath(path);
    QCOMPARE(UserSettings::storedValue("PageSize"), QString("A5"));
    // Reading undoes the doubling here too.
    QCOMPARE(UserSettings::storedValue("CustomJobName"), QString("a\\b"));
    QCOMPARE(UserSettings::storedValues("CustomAccountIDStore"), QStringList({"1=x", "2=y"}));
}

void tst_usersettings::rotate180Text_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // Locales without a text of their own, such as nl_NL and C, get the English one, and a bare
    // language code like "es" is matched as well.
    QTest::newRow("en_US") << "en_US" << QString::fromUtf8("Rotate 180°");
    QTest::newRow("fr_CA") << "fr_CA" << QString::fromUtf8("Tourner 180°");
    QTest::newRow("de_DE") << "de_DE" << QString::fromUtf8("Rotiert 180°");
    QTest::newRow("it_IT") << "it_IT" << QString::fromUtf8("Ruotato 180°");
    QTest::newRow("pt_BR") << "pt_BR" << QString::fromUtf8("Girar 180°");
    QTest::newRow("es") << "es" << QString::fromUtf8("Girado 180°");
    QTest::newRow("nl_NL") << "nl_NL" << QString::fromUtf8("Rotate 180°");
    QTest::newRow("C") << "C" << QString::fromUtf8("Rotate 180°");
}

void tst_usersettings::rotate180Text()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(UserSettings::rotate180TextFor(locale), expected);
}

// The system locale is fixed per process: the check runs in a child process
// started under the locale pt_BR.
void tst_usersettings::rotate180TextFollowsSystemLocale()
{
    // In the child the expected text comes from the environment; in the parent the variable is
    // empty and the child is started.
    const QByteArray expected = qgetenv("SOL_EXPECTED_ROTATE_TEXT");
    if (!expected.isEmpty()) {
        QCOMPARE(UserSettings::rotate180Text(), QString::fromUtf8(expected));
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LANG both name pt_BR, so the child starts with that system locale.
    environment.insert("LC_ALL", "pt_BR.UTF-8");
    environment.insert("LANG", "pt_BR.UTF-8");
    environment.insert("SOL_EXPECTED_ROTATE_TEXT", QString::fromUtf8("Girar 180°"));
    QProcess child;
    child.setProcessEnvironment(environment);
    // The argument makes the child run only this test function.
    child.start(QCoreApplication::applicationFilePath(), {"rotate180TextFollowsSystemLocale"});
    QVERIFY(child.waitForFinished(30000));
    // On failure the child's standard output, its test log, becomes the message.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAllStandardOutput().constData());
}

QTEST_GUILESS_MAIN(tst_usersettings)
#include "tst_usersettings.moc"
