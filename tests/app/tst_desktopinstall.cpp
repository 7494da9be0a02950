/*
 * Tests the install rules by running "cmake --install" on the build folder, with DESTDIR pointing
 * at a temporary staging folder and the prefix set to /usr, then checking the staged files. A
 * separate test parses the menu entry in the source folder for its translations. runInstall is the
 * only path to the install and reports success only for a normal exit with code 0 within two
 * minutes. modeOf reads permission bits without following symbolic links, and TestPaths supplies
 * the source and build folders.
 */
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The install target: program, menu entry, icon, AppStream description and
// the shared folder for the per-user settings, staged with DESTDIR into a
// temporary folder.
class tst_desktopinstall : public QObject
{
    Q_OBJECT

private slots:
    void menuEntryIsTranslated();
    void stagedInstall();
    void symlinkedSharedFolderIsRefused();

private:
    static bool runInstall(const QString& stage, QByteArray* output);
    static mode_t modeOf(const QString& path);
};

// Copies the whole environment and adds DESTDIR, so cmake finds what it normally would while
// writing under the stage.
bool tst_desktopinstall::runInstall(const QString& stage, QByteArray* output)
{
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), stage);
    install.setProcessEnvironment(environment);
    // Merged channels put cmake's error messages into the same output, which stagedInstall prints
    // on failure.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), TestPaths::binaryDir(),
                                            QStringLiteral("--prefix"), QStringLiteral("/usr")});
    // Waits up to 120 s. The output is read even after a timeout, and a timeout counts as failure.
    const bool finished = install.waitForFinished(120000);
    *output = install.readAll();
    return finished && install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
}

mode_t tst_desktopinstall::modeOf(const QString& path)
{
    struct stat info = {};
    // lstat describes a symbolic link itself, not its target. A path that cannot be read gives 0,
    // which fails S_ISDIR.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode;
}

void tst_desktopinstall::menuEntryIsTranslated()
{
    QFile entry(TestPaths::sourceDir() +
                QStringLiteral("/resources/desktop/com.solvane.Optidesk.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    // The first line must be the group header. Every other non-empty line must then be key=value,
    // so a second group header would fail the check on the equals sign.
    QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
    QHash<QString, QString> keys;
    for (const QString& line : lines.mid(1)) {
        if (line.isEmpty())
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        QVERIFY2(equals > 0, qPrintable(line));
        const QString key = line.left(equals);
        // A key given twice fails, instead of the later value silently replacing the earlier one.
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key, line.mid(equals + 1));
    }
    QCOMPARE(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("optidesk"));
    QCOMPARE(keys.value(QStringLiteral("Icon")), QStringLiteral("com.solvane.Optidesk"));
    for (const char* language : {"fr", "de", "it", "pt", "es"}) {
        for (const char* key : {"Name", "Comment"}) {
            // Builds names such as "Name[fr]" and "Comment[de]". Each must be present and differ
            // from the untranslated value, so a copied English text does not count.
            const QString localized =
                QStringLiteral("%1[%2]").arg(QLatin1String(key), QLatin1String(language));
            QVERIFY2(!keys.value(localized).isEmpty(), qPrintable(localized));
            QVERIFY(keys.value(localized) != keys.value(QLatin1String(key)));
        }
    }
}

void tst_desktopinstall::stagedInstall()
{
    QTemporaryDir stage;
    QVERIFY(stage.isValid());
    QByteArray output;
    // On failure the message is cmake's own output.
    QVERIFY2(runInstall(stage.path(), &output), output.constData());

    const QString root = stage.path();
    QVERIFY(QFileInfo(root + QStringLiteral("/usr/bin/optidesk")).isExecutable());
    QVERIFY(QFileInfo::exists(
        root + QStringLiteral("/usr/share/applications/com.solvane.Optidesk.desktop")));
    QFile icon(root +
               QStringLiteral("/usr/share/icons/hicolor/scalable/apps/com.solvane.Optidesk.svg"));
    QVERIFY(icon.open(QIODevice::ReadOnly));
    // The icon and AppStream files are read, not just found: the icon must hold an SVG element and
    // the metainfo must name the menu entry as its launchable.
    QVERIFY(icon.readAll().contains("<svg"));
    QFile metainfo(root + QStringLiteral("/usr/share/metainfo/com.solvane.Optidesk.metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QVERIFY(metainfo.readAll().contains(
        "<launchable type=\"desktop-id\">com.solvane.Optidesk.desktop<"));

    // Everyone may create their folder; nobody may remove another's.
    const mode_t mode = modeOf(root + QStringLiteral("/usr/share/solvane"));
    QVERIFY(S_ISDIR(mode));
    // The mask keeps the set-user, set-group and sticky bits, so the mode must be world-writable
    // with only the sticky bit set; an extra set-group bit would fail.
    QCOMPARE(mode & 07777, mode_t(01777));
}

void tst_desktopinstall::symlinkedSharedFolderIsRefused()
{
    // A symbolic link in place of the shared folder would make the install
    // open up whatever it points at.
    QTemporaryDir stage;
    QTemporaryDir elsewhere;
    QVERIFY(QDir().mkpath(stage.path() + QStringLiteral("/usr/share")));
    // The link stands where the install creates the shared folder and points at a second temporary
    // folder.
    QVERIFY(QFile::link(elsewhere.path(), stage.path() + QStringLiteral("/usr/share/solvane")));
    QByteArray output;
    // The install must fail rather than go through the link.
    QVERIFY(!runInstall(stage.path(), &output));
    // The link's target must not have been given the shared folder's 01777 mode.
    QVERIFY((modeOf(elsewhere.path()) & 07777) != mode_t(01777));
}

// No widgets are used, so QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_desktopinstall)
#include "tst_desktopinstall.moc"
