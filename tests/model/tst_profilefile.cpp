/*
 * Checks the profile-file helpers against a temporary tree. Each case starts from an emptied
 * per-user folder, writes its files with plain QFile calls, then compares what the helpers return
 * or leave on disk byte for byte. The data-driven slots pair a _data table with a body that
 * fetches one row, so each row runs as its own case. The temporary root is created once, and
 * initTestCase points environment variables at it; this has to happen before any helper resolves a
 * path.
 */
#include "model/ProfileFile.h"
#include "model/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Profile files: names, the header lines, reading any text, the model's PPD
// path, removal only inside the per-user folder, and renaming without loss.
class tst_profilefile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void nameFromFileName_data();
    void nameFromFileName();
    void modelPpdPath_data();
    void modelPpdPath();
    void writtenHeaderKeepsItsLines_data();
    void writtenHeaderKeepsItsLines();
    void parse_data();
    void parse();
    void listAndCount();
    void removeOnlyInsideUserFolder_data();
    void removeOnlyInsideUserFolder();
    void rename_data();
    void rename();
    void failedRenameKeepsOriginal();

private:
    static void writeFile(const QString& path, const QByteArray& content);
    static QByteArray readFile(const QString& path);

    QTemporaryDir m_root;
};

void tst_profilefile::initTestCase()
{
    QVERIFY(m_root.isValid());
    // This is set before any helper is called, so the per-user folder and the model PPD folder
    // resolve under the temporary root; modelPpdPath expects its files under <root>/data/ppd9.
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_root.path() + "/data"));
    // The user name is fixed so that any path derived from it is the same wherever the test runs.
    qputenv("USER", "alice");
}

void tst_profilefile::init()
{
    // Wiping and recreating the folder before every row keeps files from an earlier case, such as
    // the links made in listAndCount, from changing names, counts or removals in the next one.
    QDir(UserSettings::userDirectory()).removeRecursively();
    UserSettings::ensureUserDirectory();
}

void tst_profilefile::writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // QVERIFY returns from this helper only, so a failed open marks the test failed while the
    // calling slot carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray tst_profilefile::readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields a marker that differs from every expected content here,
    // so a vanished file fails the comparison instead of matching an empty expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void tst_profilefile::nameFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("name");
    // Only an exact, lower-case .cfg at the very end is stripped, and some name must remain. For
    // example, "x.cfg.cfg" loses one suffix and gives "x.cfg", while ".cfg" alone and names
    // without the suffix give an empty name.
    QTest::newRow("plain") << "Office.cfg"
                           << "Office";
    QTest::newRow("only the final suffix") << "x.cfg.cfg"
                                           << "x.cfg";
    QTest::newRow("inner suffix kept") << "a.cfg b.cfg"
                                       << "a.cfg b";
    QTest::newRow("case-sensitive") << "Office.CFG"
                                    << "";
    QTest::newRow("suffix alone") << ".cfg"
                                  << "";
    QTest::newRow("no suffix") << "Settings"
                               << "";
}

void tst_profilefile::nameFromFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    QCOMPARE(ProfileFile::nameFromFileName(fileName), name);
}

void tst_profilefile::modelPpdPath_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("file");
    // A known maker's bracketed model line maps to a file in the ppd9 directory, with blanks
    // turned into underscores; as the rows show, trailing SPDL or SPSL words are dropped and B/W
    // becomes Monochrome. Lines with another maker, the word Profile, a slash, a tab or a
    // lower-case maker must give an empty path, so no part of a line can reach outside that
    // directory.
    QTest::newRow("blanks") << "[Solvane Optidesk 4020]"
                            << "Solvane_Optidesk_4020.ppd";
    QTest::newRow("SPDL") << "[Solvane C3 SPDL]"
                          << "Solvane_C3.ppd";
    QTest::newRow("SPSL") << "[Velantri V9 SPSL]"
                          << "Velantri_V9.ppd";
    QTest::newRow("B/W") << "[DX-MERO Brio B/W]"
                         << "DX_Brio_Monochrome.ppd";
    QTest::newRow("other maker") << "[Acme 1]"
                                 << "";
    QTest::newRow("Profile in line") << "[Solvane Profile]"
                                     << "";
    QTest::newRow("slash") << "[Solvane/../../etc/passwd]"
                           << "";
    QTest::newRow("dot dot slash") << "[DX ../x]"
                                   << "";
    QTest::newRow("tab") << "[Solvane\tX]"
                         << "";
    QTest::newRow("lower case") << "[solvane X]"
                                << "";
}

void tst_profilefile::modelPpdPath()
{
    QFETCH(QString, line);
    QFETCH(QString, file);
    const QString path = ProfileFile::modelPpdPath(line);
    // An empty expected file means no path at all; putting the path in the failure message shows
    // what came back instead.
    if (file.isEmpty())
        QVERIFY2(path.isEmpty(), qPrintable(path));
    else
        QCOMPARE(path, m_root.path() + "/data/ppd9/" + file);
}

void tst_profilefile::writtenHeaderKeepsItsLines_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QByteArray>("header");
    // Each row gives the exact header write must produce. Backslashes in the description are
    // doubled and every kind of line break becomes a backslash-n escape, so a literal backslash
    // followed by n stays distinct from an escaped break. A line break inside the model becomes a
    // blank, so it cannot start a setting line of its own. Quotes pass through unchanged.
    QTest::newRow("plain") << "Solvane Optidesk 4020"
                           << ""
                           << QByteArray(
                                  "[Profile]\n[Solvane Optidesk 4020]\nProfileDescription=\n");
    QTest::newRow("description lines")
        << "Solvane X"
        << "one\r\ntwo\nthree\rfour"
        << QByteArray("[Profile]\n[Solvane X]\n"
                      "ProfileDescription=one\\ntwo\\nthree\\nfour\n");
    QTest::newRow("model with line break")
        << "Solvane X\nPageSize=A3"
        << "" << QByteArray("[Profile]\n[Solvane X PageSize=A3]\nProfileDescription=\n");
    QTest::newRow("backslashes") << "Solvane X"
                                 << "C:\\new\\notes"
                                 << QByteArray("[Profile]\n[Solvane X]\n"
                                               "ProfileDescription=C:\\\\new\\\\notes\n");
    QTest::newRow("backslash before a line break")
        << "Solvane X"
        << "a\\\nb\\n\\"
        << QByteArray("[Profile]\n[Solvane X]\n"
                      "ProfileDescription=a\\\\\\nb\\\\n\\\\\n");
    QTest::newRow("quotes") << "Solvane \"Q\""
                            << "say \"hi\""
                            << QByteArray("[Profile]\n[Solvane \"Q\"]\n"
                                          "ProfileDescription=say \"hi\"\n");
}

void tst_profilefile::writtenHeaderKeepsItsLines()
{
    QFETCH(QString, model);
    QFETCH(QString, description);
    QFETCH(QByteArray, header);
    // The map carries its own description key, yet the expected file holds only the argument's
    // description and PageSize as the single setting, so write must drop the map's description
    // entry.
    QMultiHash<QString, QString> settings;
    settings.insert("PageSize", "A5");
    settings.insert("ProfileDescription", "an injected one");
    const QString path = ProfileFile::profilePath("P");
    QVERIFY(ProfileFile::write(path, model, settings, description));
    QCOMPARE(readFile(path), header + "PageSize=A5\n");

    ProfileFile::Contents contents;
    QVERIFY(ProfileFile::read(path, &contents));
    QVERIFY(contents.isProfile);
    // Reading back should give the description with each CR LF or lone CR turned into LF;
    // "one\r\ntwo\nthree\rfour" comes back as four LF-separated lines, which shows the escaping
    // round-trips.
    QString normalised = description;
    normalised.replace("\r\n", "\n").replace('\r', '\n');
    QCOMPARE(contents.description, normalised);
    // The description line is not counted among the entries, which leaves exactly the one PageSize
    // pair.
    QCOMPARE(contents.entries.size(), 1);
    QCOMPARE(contents.entries.first(), qMakePair(QString("PageSize"), QString("A5")));
}

void tst_profilefile::parse_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isProfile");
    QTest::addColumn<QString>("modelLine");
    QTest::addColumn<int>("entries");
    // A file counts as a profile when [Profile] stands on a line of its own at the start, as in
    // each profile row, and the bracketed line after it becomes modelLine. Text that merely
    // contains the marker does not count, yet plain settings files still yield their key=value
    // entries. The explicit length in the zero-byte row keeps the zero byte, at which a C-string
    // constructor would stop. A line with an empty key or no equals sign adds no entry.
    QTest::newRow("empty") << QByteArray() << false << "" << 0;
    QTest::newRow("settings file")
        << QByteArray("PageSize=A4;A4\nDuplex=None\n") << false << "" << 2;
    QTest::newRow("profile") << QByteArray(
                                    "[Profile]\n[Solvane X]\nProfileDescription=d\nPageSize=A4\n")
                             << true << "[Solvane X]" << 1;
    QTest::newRow("CR line ends") << QByteArray("[Profile]\r\n[DX 1]\r\nA=1\r\n") << true
                                  << "[DX 1]" << 1;
    QTest::newRow("Profile inside text") << QByteArray("Job=[Profile] x\n") << false << "" << 1;
    QTest::newRow("zero byte and bad UTF-8")
        << QByteArray("[Profile]\n\xff\xfe=\x00x\n", 14) << true << "" << 1;
    QTest::newRow("no key") << QByteArray("[Profile]\n=x\nnothing\n") << true << "" << 0;
}

void tst_profilefile::parse()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, isProfile);
    QFETCH(QString, modelLine);
    QFETCH(int, entries);
    const ProfileFile::Contents contents = ProfileFile::parse(content);
    QCOMPARE(contents.isProfile, isProfile);
    QCOMPARE(contents.modelLine, modelLine);
    QCOMPARE(contents.entries.size(), entries);
}

void tst_profilefile::listAndCount()
{
    const QString dir = UserSettings::userDirectory();
    writeFile(dir + "office.cfg", "[Profile]\n[Solvane X]\nProfileDescription=\n");
    writeFile(dir + "x.cfg.cfg", "[Profile]\n");
    writeFile(dir + "Queue 1.cfg", "PageSize=A4;A4\n");
    // This file has no .cfg suffix, so it is not listed, whatever its text contains.
    writeFile(dir + "loose", "text with [Profile] inside\n");
    // Neither a link nor the temporary file of an interrupted write is a
    // profile.
    writeFile(dir + "../elsewhere.cfg", "[Profile]\n");
    QVERIFY(QFile::link(dir + "../elsewhere.cfg", dir + "linked.cfg"));
    QVERIFY(QFile::link(dir + "office.cfg", dir + "alias.cfg"));
    writeFile(dir + "office.cfg.Ab12Cd", "[Profile]\n[Solvane X]\nProfileDescription=\n");
    // Only regular .cfg files whose content is a profile are listed. Links to a file outside or
    // inside the folder, the settings file, the suffix-less file and the leftover of an
    // interrupted write are all left out.
    QStringList names = ProfileFile::profileNames();
    names.sort();
    QCOMPARE(names, QStringList({"office", "x.cfg"}));
    // The count of three matches the regular files ending in .cfg, the settings file included,
    // while links and the leftover are still excluded.
    QCOMPARE(ProfileFile::profileCount(), 3);
    ProfileFile::Contents contents;
    // read refuses a symbolic link even when it points at a valid profile inside the folder.
    QVERIFY(!ProfileFile::read(dir + "alias.cfg", &contents));
}

void tst_profilefile::removeOnlyInsideUserFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("removed");
    // A path is removed only when it is a profile file held directly in the folder. A settings
    // file, a path that climbs out through .. and a link to an outside profile must all stay, and
    // the link's target must survive in every row.
    QTest::newRow("profile") << "office.cfg" << true;
    QTest::newRow("settings file") << "Queue 1.cfg" << false;
    QTest::newRow("outside") << "../outside.cfg" << false;
    QTest::newRow("through a link") << "link.cfg" << false;
}

void tst_profilefile::removeOnlyInsideUserFolder()
{
    QFETCH(QString, relative);
    QFETCH(bool, removed);
    const QString dir = UserSettings::userDirectory();
    writeFile(dir + "office.cfg", "[Profile]\n");
    writeFile(dir + "Queue 1.cfg", "PageSize=A4;A4\n");
    writeFile(dir + "../outside.cfg", "[Profile]\n");
    QVERIFY(QFile::link(dir + "../outside.cfg", dir + "link.cfg"));
    const QString path = dir + relative;
    QCOMPARE(ProfileFile::remove(path), removed);
    QCOMPARE(QFileInfo::exists(path), !removed);
    QVERIFY(QFileInfo::exists(dir + "../outside.cfg"));
}

void tst_profilefile::rename_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("done");
    // Renaming to the current name succeeds and leaves the file in place. An existing profile is
    // never overwritten, a name with a slash is refused, and a name that itself ends in .cfg is
    // accepted as given.
    QTest::newRow("new name") << "Home" << true;
    QTest::newRow("same name") << "Office" << true;
    QTest::newRow("onto another profile") << "Other" << false;
    QTest::newRow("with slash") << "../Home" << false;
    QTest::newRow("x.cfg") << "x.cfg" << true;
}

void tst_profilefile::rename()
{
    QFETCH(QString, newName);
    QFETCH(bool, done);
    // The JobName value contains the word ProfileDescription, so only the real description line
    // may change while that text survives.
    const QByteArray original = "[Profile]\n[Solvane X]\nProfileDescription=old\n"
                                "JobName=my ProfileDescription job\nPageSize=A4\n";
    const QByteArray other = "[Profile]\n[Solvane X]\nProfileDescription=other\n";
    writeFile(ProfileFile::profilePath("Office"), original);
    writeFile(ProfileFile::profilePath("Other"), other);
    QCOMPARE(ProfileFile::rename("Office", newName, "new\nlines"), done);
    // The other profile must stay untouched whether or not the rename succeeds.
    QCOMPARE(readFile(ProfileFile::profilePath("Other")), other);
    if (!done) {
        QCOMPARE(readFile(ProfileFile::profilePath("Office")), original);
        return;
    }
    // On success, the file under the new name holds the escaped new description and every other
    // line in its original order.
    QCOMPARE(readFile(ProfileFile::profilePath(newName)),
             QByteArray("[Profile]\n[Solvane X]\nProfileDescription=new\\nlines\n"
                        "JobName=my ProfileDescription job\nPageSize=A4\n"));
    // The old file remains only when the name did not change.
    QCOMPARE(QFileInfo::exists(ProfileFile::profilePath("Office")), newName == "Office");
}

void tst_profilefile::failedRenameKeepsOriginal()
{
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    const QString dir = UserSettings::userDirectory();
    const QByteArray original = "[Profile]\n[Solvane X]\nProfileDescription=old\nPageSize=A4\n";
    writeFile(ProfileFile::profilePath("Office"), original);
    // Without write permission on the folder the renamed file cannot be created, which forces
    // rename down its failure path.
    QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
    const bool renamed = ProfileFile::rename("Office", "Home", "new");
    // Permissions are restored before any check can return early, so the next cases and the
    // temporary directory's cleanup can still write and delete in the folder.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!renamed);
    QCOMPARE(readFile(ProfileFile::profilePath("Office")), original);
    QVERIFY(!QFileInfo::exists(ProfileFile::profilePath("Home")));
}

QTEST_GUILESS_MAIN(tst_profilefile)
#include "tst_profilefile.moc"
