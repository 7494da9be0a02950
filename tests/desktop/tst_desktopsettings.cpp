/*
 * Tests DesktopSettings on a throwaway tree. pageSetupText is checked against fixed text, and
 * syncDesktopSettings is run over a fake home directory whose path is put in HOME. QtTest calls
 * init before and cleanup after every test function and every data row, so each case starts from
 * an empty temporary root holding "my home" and "outside". Tests lay out files with writeFile, run
 * the sync, then compare single files with readFile or whole trees with snapshots taken before and
 * after. The expected registry text is built by collateOff from kRegistry rather than written out
 * by hand.
 */
#include "desktop/DesktopSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Bringing gedit, evince, eog and LibreOffice in line, on a fixture home
// directory (with a blank in its name) beside a directory outside it.
class tst_desktopsettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageSetupText_data();
    void pageSetupText();
    void handlesEveryKind_data();
    void handlesEveryKind();
    void oddNamesAreSinglePaths_data();
    void oddNamesAreSinglePaths();
    void temporaryNamesAreNeverTouched();
    void collateSwitchedOff();
    void nothingOutsideHomeChanges();
    void nothingToDo();
    void onlyTheApplicationsOwnFiles_data();
    void onlyTheApplicationsOwnFiles();
    void heldFileDoesNotBlock();

private:
    // Both helpers add "/" and the relative part only when one is given, so home() names the
    // directory itself with no trailing slash. They use m_root, so they work only between init and
    // cleanup.
    QString home(const QString& relative = QString()) const;
    QString outside(const QString& relative = QString()) const;
    static void writeFile(const QString& path, const QByteArray& content);
    // A file that cannot be opened reads as an empty array, the same as an empty file. Tests that
    // must tell these apart check existence separately, as handlesEveryKind does with isFile.
    static QByteArray readFile(const QString& path);
    // Every entry below `root`: its kind, link target or content.
    static QMap<QString, QByteArray> snapshot(const QString& root);

    // Created in init and deleted in cleanup; deleting the QTemporaryDir removes the whole fixture
    // tree with it.
    QTemporaryDir* m_root = nullptr;
};

// Three Collate properties (two true, one false) sit beside two other true values, FirstRun and
// Warning, that must stay true. After collateOff exactly three values read false, which
// collateSwitchedOff counts.
static const QByteArray kRegistry =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
    "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"FirstRun\" "
    "oor:op=\"fuse\"><value>true</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Print/PrintDialog\"><prop "
    "oor:name=\"Collate\" oor:op=\"fuse\"><value>true</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Writer/Print/Other\"><prop oor:name=\"Collate\" "
    "oor:op=\"fuse\"><value>false</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Calc/Print/Other\"><prop oor:name=\"Collate\" "
    "oor:op=\"fuse\"><value>true</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Print\"><prop oor:name=\"Warning\" "
    "oor:op=\"fuse\"><value>true</value></prop></item>\n"
    "</oor:items>\n";

// Builds the expected rewrite line by line: only a line naming Collate has its true value swapped.
// Splitting on line ends and joining again keeps the final newline, since the last element of the
// split is empty.
static QByteArray collateOff(QByteArray content)
{
    QList<QByteArray> lines = content.split('\n');
    for (QByteArray& line : lines) {
        if (line.contains("oor:name=\"Collate\""))
            line.replace("<value>true</value>", "<value>false</value>");
    }
    return lines.join('\n');
}

void tst_desktopsettings::init()
{
    m_root = new QTemporaryDir;
    QVERIFY(m_root->isValid());
    QVERIFY(QDir().mkpath(home()));
    QVERIFY(QDir().mkpath(outside()));
    // Every sync in these tests finds its files through this HOME. The blank in "my home" means
    // every path handed to the sync contains a space.
    qputenv("HOME", QFile::encodeName(home()));
}

void tst_desktopsettings::cleanup()
{
    delete m_root;
    m_root = nullptr;
}

QString tst_desktopsettings::home(const QString& relative) const
{
    return m_root->path() + "/my home" + (relative.isEmpty() ? QString() : "/" + relative);
}

QString tst_desktopsettings::outside(const QString& relative) const
{
    return m_root->path() + "/outside" + (relative.isEmpty() ? QString() : "/" + relative);
}

void tst_desktopsettings::writeFile(const QString& path, const QByteArray& content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

QByteArray tst_desktopsettings::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QMap<QString, QByteArray> tst_desktopsettings::snapshot(const QString& root)
{
    QMap<QString, QByteArray> entries;
    // Hidden and System are needed to see dot files and dangling links. The iterator does not
    // follow links into directories, so a link to an outside folder appears here as a single
    // entry.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray description;
        // The link test comes first because isDir and reading the file both follow links.
        // Recording the target means a link that is replaced by a file, or given a new target,
        // shows up as a change.
        if (info.isSymLink())
            description = "link " + QFile::encodeName(info.symLinkTarget());
        else if (info.isDir())
            description = "directory";
        else
            description = "file " + readFile(path);
        // Keys are relative to root, e.g. "/.config/gedit/accels", so equal maps mean no entry was
        // added, removed, changed in kind or changed in content.
        entries.insert(path.mid(root.size()), description);
    }
    return entries;
}

// Known sizes give the full [Page Setup] text. An unknown name, a lower-case "a4" and a null size
// all give an empty string, so the lookup is exact and case-sensitive.
void tst_desktopsettings::pageSetupText_data()
{
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("expected");
    QTest::newRow("A4") << "A4"
                        << "[Page Setup]\nPPDName=A4\nDisplayName=A4\nWidth=210\nHeight=297\n"
                           "MarginTop=3.5277777777777777\nMarginBottom=3.5277777777777777\n"
                           "MarginLeft=4.2333333333333325\nMarginRight=4.2333333333333325\n"
                           "Orientation=portrait\n";
    QTest::newRow("P8K") << "P8K"
                         << "[Page Setup]\nPPDName=P8K\nDisplayName=8K\n"
                            "Width=273.04999999999995\nHeight=393.69999999999999\n"
                            "MarginTop=3.8805555555555551\nMarginBottom=4.2333333333333325\n"
                            "MarginLeft=4.2333333333333325\nMarginRight=3.8805555555555551\n"
                            "Orientation=portrait\n";
    QTest::newRow("Env9") << "Env9"
                          << "[Page Setup]\nPPDName=Env9\nDisplayName=#9 Envelope\n"
                             "Width=98.425003051757812\nHeight=225.42500305175781\n"
                             "MarginTop=2.822222222222222\nMarginBottom=2.822222222222222\n"
                             "MarginLeft=4.2333333333333325\nMarginRight=4.2333333333333325\n"
                             "Orientation=portrait\n";
    QTest::newRow("unknown size") << "A0" << QString();
    QTest::newRow("case matters") << "a4" << QString();
    QTest::newRow("none") << QString() << QString();
}

void tst_desktopsettings::pageSetupText()
{
    QFETCH(QString, pageSize);
    QFETCH(QString, expected);
    QCOMPARE(DesktopSettings::pageSetupText(pageSize), expected);
}

// An unknown or empty size expects empty page-setup content. With the isFile check below, that
// means gedit's page setup is kept as an empty file rather than removed.
void tst_desktopsettings::handlesEveryKind_data()
{
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QByteArray>("pageSetup");
    QTest::newRow("Letter") << "Letter"
                            << QByteArray("[Page Setup]\nPPDName=Letter\nDisplayName=US Letter\n"
                                          "Width=215.89999389648438\nHeight=279.39999389648438\n"
                                          "MarginTop=2.822222222222222\n"
                                          "MarginBottom=2.822222222222222\n"
                                          "MarginLeft=4.2333333333333325\n"
                                          "MarginRight=4.2333333333333325\n"
                                          "Orientation=portrait\n");
    QTest::newRow("size not in the table") << "Custom.200x300mm" << QByteArray();
    QTest::newRow("no size") << QString() << QByteArray();
}

void tst_desktopsettings::handlesEveryKind()
{
    QFETCH(QString, pageSize);
    QFETCH(QByteArray, pageSetup);

    // One file of each kind the sync handles, plus two decoys: gedit's accels file in the same
    // folder, and a file named like evince's that lies outside evince's folder.
    writeFile(home(".config/gedit/gedit-print-settings"), "[Print Settings]\ncollate=true\n");
    writeFile(home(".config/gedit/gedit-page-setup"), "[Page Setup]\nPPDName=A3\n");
    writeFile(home(".config/evince/print-settings"), "[Print Settings]\n");
    writeFile(home(".config/eog/eog-print-settings.ini"), "[Print Settings]\n");
    writeFile(home(".config/libreoffice/4/user/registrymodifications.xcu"), kRegistry);
    writeFile(home(".config/gedit/accels"), "unrelated");
    writeFile(home("Documents/print-settings"), "not evince's");

    DesktopSettings::syncDesktopSettings(pageSize);

    // The three print-settings files are deleted outright, whatever the page size.
    QVERIFY(!QFileInfo::exists(home(".config/gedit/gedit-print-settings")));
    QVERIFY(!QFileInfo::exists(home(".config/evince/print-settings")));
    QVERIFY(!QFileInfo::exists(home(".config/eog/eog-print-settings.ini")));
    QCOMPARE(readFile(home(".config/gedit/gedit-page-setup")), pageSetup);
    QVERIFY(QFileInfo(home(".config/gedit/gedit-page-setup")).isFile());
    QCOMPARE(readFile(home(".config/libreoffice/4/user/registrymodifications.xcu")),
             collateOff(kRegistry));
    QCOMPARE(readFile(home(".config/gedit/accels")), QByteArray("unrelated"));
    QCOMPARE(readFile(home("Documents/print-settings")), QByteArray("not evince's"));
    // Only the file goes; evince's folder itself stays.
    QVERIFY(QFileInfo(home(".config/evince")).isDir());
}

// Directory names that a shell or argument parser would split or interpret: a space, quotes, an
// option-like dash, a newline and command syntax.
void tst_desktopsettings::oddNamesAreSinglePaths_data()
{
    QTest::addColumn<QString>("directory");
    QTest::newRow("blanks") << "My Documents/old settings";
    QTest::newRow("quotes") << "it's \"quoted\"";
    QTest::newRow("leading dash") << "-rf";
    QTest::newRow("line break") << "two\nlines";
    QTest::newRow("shell characters") << "$(touch pwned); `x` *";
}

// Each name reaches the file operations whole: the matching file goes, its
// neighbours (which a split name would hit) stay.
void tst_desktopsettings::oddNamesAreSinglePaths()
{
    QFETCH(QString, directory);
    // The settings files sit directly in the odd folder rather than under .config, and the
    // registry sits under a folder named user. The expected results show that the sync matches
    // them there as well.
    const QString base = home(directory);
    writeFile(base + "/gedit-print-settings", "delete me");
    writeFile(base + "/eog-print-settings.ini", "delete me");
    writeFile(base + "/gedit-page-setup", "old");
    writeFile(base + "/Libre Office/user/registrymodifications.xcu", kRegistry);
    writeFile(base + "/keep", "keep");
    writeFile(home("keep"), "keep");

    DesktopSettings::syncDesktopSettings("A4");

    QVERIFY(!QFileInfo::exists(base + "/gedit-print-settings"));
    QVERIFY(!QFileInfo::exists(base + "/eog-print-settings.ini"));
    QCOMPARE(readFile(base + "/gedit-page-setup"), DesktopSettings::pageSetupText("A4").toUtf8());
    QCOMPARE(readFile(base + "/Libre Office/user/registrymodifications.xcu"),
             collateOff(kRegistry));
    QCOMPARE(readFile(base + "/keep"), QByteArray("keep"));
    QCOMPARE(readFile(home("keep")), QByteArray("keep"));
    // Had the last row's name been run through a shell, its command substitution would have
    // created pwned in the current directory.
    QVERIFY(!QFileInfo::exists(QDir::currentPath() + "/pwned"));
}

// Names ending in .tmp, and anything inside a folder named .tmp or ending in .tmpdir, are left
// alone even when the file name itself matches a handled kind. The whole home tree must stay
// unchanged.
void tst_desktopsettings::temporaryNamesAreNeverTouched()
{
    writeFile(home(".config/gedit/gedit-print-settings.tmp"), "a");
    writeFile(home(".tmp/gedit-page-setup"), "b");
    writeFile(home("lo/user/registrymodifications.xcu.tmp"), kRegistry);
    writeFile(home("x.tmpdir/evince/print-settings"), "c");
    const QMap<QString, QByteArray> before = snapshot(home());

    DesktopSettings::syncDesktopSettings("A4");
    QCOMPARE(snapshot(home()), before);
}

void tst_desktopsettings::collateSwitchedOff()
{
    // A temporary file of an interrupted run lies beside the real one.
    const QString user = home(".config/libreoffice/4/user/");
    writeFile(user + "registrymodifications.xcu", kRegistry);
    writeFile(user + "registrymodifications.xcu.tmp", "<broken");
    // Mode 0640 is set before the rewrite; the check below shows that the rewritten file keeps it.
    QVERIFY(QFile::setPermissions(user + "registrymodifications.xcu",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    DesktopSettings::syncDesktopSettings("A4");

    const QByteArray result = readFile(user + "registrymodifications.xcu");
    QCOMPARE(result, collateOff(kRegistry));
    QCOMPARE(result.count("<value>false</value>"), 3);
    const QFile::Permissions kept = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    // Only the nine owner, group and other bits are compared. Masking leaves out Qt's separate
    // current-user flags, which would otherwise make the result differ from kept.
    const QFile::Permissions checked = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(user + "registrymodifications.xcu").permissions() & checked, kept);
    // No temporary file is left, and the old one is not taken over.
    QCOMPARE(QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"registrymodifications.xcu", "registrymodifications.xcu.tmp"}));
    QCOMPARE(readFile(user + "registrymodifications.xcu.tmp"), QByteArray("<broken"));

    // A file without a final line end gains one; the rest stays byte for byte.
    writeFile(user + "registrymodifications.xcu", "<a oor:name=\"Collate\">true</a>");
    DesktopSettings::syncDesktopSettings("A4");
    QCOMPARE(readFile(user + "registrymodifications.xcu"),
             QByteArray("<a oor:name=\"Collate\">false</a>\n"));
}

// Links from the home directory to files and directories outside it: nothing
// outside changes, whatever the link's name says.
void tst_desktopsettings::nothingOutsideHomeChanges()
{
    writeFile(outside("page-setup"), "outside page setup");
    writeFile(outside("registry.xcu"), kRegistry);
    writeFile(outside("print-settings"), "outside print settings");
    writeFile(outside("linked/gedit-print-settings"), "outside, in a linked directory");
    writeFile(outside("linked/gedit-page-setup"), "outside, in a linked directory");
    writeFile(outside("hard-page-setup"), "hard linked");

    QVERIFY(QDir().mkpath(home(".config/gedit")));
    QVERIFY(QDir().mkpath(home(".config/evince")));
    QVERIFY(QDir().mkpath(home(".config/libreoffice/4/user")));
    // Symbolic links carry the exact names of gedit's page setup, LibreOffice's registry and
    // evince's print settings, each pointing outside. One more link points to a whole outside
    // folder holding gedit files.
    QVERIFY(QFile::link(outside("page-setup"), home(".config/gedit/gedit-page-setup")));
    QVERIFY(QFile::link(outside("registry.xcu"),
                        home(".config/libreoffice/4/user/registrymodifications.xcu")));
    QVERIFY(QFile::link(outside("print-settings"), home(".config/evince/print-settings")));
    QVERIFY(QFile::link(outside("linked"), home("linked")));
    // The hard link is made with POSIX link(), which can fail on some file systems, so the last
    // check runs only when it worked.
    const bool hardLinked = ::link(QFile::encodeName(outside("hard-page-setup")).constData(),
                                   QFile::encodeName(home("gedit-page-setup")).constData()) == 0;
    const QMap<QString, QByteArray> before = snapshot(outside());

    DesktopSettings::syncDesktopSettings("A4");

    // This covers the targets of all the links, including the gedit files reached through
    // home/linked, which must be neither deleted nor rewritten.
    QCOMPARE(snapshot(outside()), before);
    // Links with a rewritten kind's name stay links; a deleted kind's link goes.
    QVERIFY(QFileInfo(home(".config/gedit/gedit-page-setup")).isSymLink());
    QVERIFY(QFileInfo(home(".config/libreoffice/4/user/registrymodifications.xcu")).isSymLink());
    QVERIFY(!QFileInfo::exists(home(".config/evince/print-settings")));
    QVERIFY(QFileInfo(home("linked")).isSymLink());
    // Together with the unchanged outside snapshot, this passes only if the home name ends up as
    // its own file with the new text, no longer sharing the outside file's data.
    if (hardLinked)
        QCOMPARE(readFile(home("gedit-page-setup")), DesktopSettings::pageSetupText("A4").toUtf8());
}

void tst_desktopsettings::nothingToDo()
{
    writeFile(home(".config/gedit/accels"), "a");
    writeFile(home(".bashrc"), "b");
    writeFile(home("Documents/report.odt"), "c");
    // The snapshot spans both home and outside, so no new file or folder may appear anywhere.
    const QMap<QString, QByteArray> before = snapshot(m_root->path());

    DesktopSettings::syncDesktopSettings("A4");
    QCOMPARE(snapshot(m_root->path()), before);

    // A trailing slash in HOME walks the same directory.
    qputenv("HOME", QFile::encodeName(home() + "/"));
    writeFile(home(".config/gedit/gedit-print-settings"), "x");
    DesktopSettings::syncDesktopSettings("A4");
    QVERIFY(!QFileInfo::exists(home(".config/gedit/gedit-print-settings")));
}

// Each path only resembles an application's file: it has an extra suffix or prefix, a different
// parent folder, or is a folder bearing the file name.
void tst_desktopsettings::onlyTheApplicationsOwnFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("file in a folder named like evince's file")
        << "Documents/evince/print-settings/notes.txt";
    QTest::newRow("gedit settings copy") << "backup/gedit-print-settings.bak";
    QTest::newRow("gedit page setup copy") << "backup/gedit-page-setup.orig";
    QTest::newRow("name ending like eog's") << "Docs/my-eog-print-settings.ini";
    QTest::newRow("name starting like gedit's") << "gedit-print-settings-old";
    QTest::newRow("evince's name in another folder") << "notevince/print-settings";
    QTest::newRow("LibreOffice's name in another folder")
        << "libreoffice/4/myuser/registrymodifications.xcu";
    QTest::newRow("LibreOffice copy") << "lo/user/registrymodifications.xcu.bak";
    QTest::newRow("folder named like gedit's file") << "gedit-page-setup/notes.txt";
}

// A path that merely contains an application's file name is the user's
// own data: it is neither deleted nor rewritten.
void tst_desktopsettings::onlyTheApplicationsOwnFiles()
{
    QFETCH(QString, path);
    // Every case gets kRegistry content, so a Collate rewrite would show in the snapshot just as a
    // deletion would.
    writeFile(home(path), kRegistry);
    const QMap<QString, QByteArray> before = snapshot(home());

    DesktopSettings::syncDesktopSettings("A4");
    QCOMPARE(snapshot(home()), before);
}

// A file that another program holds (here with a lease, as a hung network
// mount would hold any call) cannot keep the window waiting: the work is
// given up at its time limit and changes nothing afterwards.
void tst_desktopsettings::heldFileDoesNotBlock()
{
    const QString registry = home(".config/libreoffice/4/user/registrymodifications.xcu");
    writeFile(registry, kRegistry);
    // The helper takes a write lease on the registry, so any other open of that file then waits
    // until the lease goes. SIGIO is ignored so the lease-break signal does not end the helper. It
    // prints ready, or the reason it got no lease.
    static const char holderScript[] = R"(
import fcntl, os, signal, sys, time
signal.signal(signal.SIGIO, signal.SIG_IGN)
fd = os.open(sys.argv[1], os.O_RDONLY)
try:
    fcntl.fcntl(fd, fcntl.F_SETLEASE, fcntl.F_WRLCK)
except OSError as error:
    print("no lease:", error, flush=True)
    sys.exit(0)
print("ready", flush=True)
time.sleep(60)
)";
    QProcess holder;
    holder.start(QStringLiteral("python3"), {QStringLiteral("-c"), holderScript, registry});
    QVERIFY(holder.waitForStarted());
    QVERIFY(holder.waitForReadyRead(20000));
    const QByteArray said = holder.readLine().trimmed();
    // Without a lease, for example on a file system that does not support one, the test is skipped
    // with the helper's message.
    if (said != "ready")
        QSKIP(said.constData());

    QElapsedTimer timer;
    timer.start();
    // The second argument, 500, is the time limit, and false means the sync gave up before
    // finishing. The 10000 ms bound only leaves room above that limit for a slow machine.
    const bool finished = DesktopSettings::syncDesktopSettings(QStringLiteral("A4"), 500);
    const qint64 elapsed = timer.elapsed();
    // Killing the helper ends the lease, so any open still waiting would now go through.
    holder.kill();
    holder.waitForFinished();

    QVERIFY(!finished);
    QVERIFY2(elapsed < 10000, qPrintable(QStringLiteral("waited %1 ms").arg(elapsed)));
    // Released later, the file is not changed behind the caller's back.
    QTest::qWait(500);
    QCOMPARE(readFile(registry), kRegistry);
}

// QTEST_GUILESS_MAIN builds main with a non-GUI application object. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_desktopsettings)
#include "tst_desktopsettings.moc"
