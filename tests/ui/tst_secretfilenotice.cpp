// The window's notice that a file with a secret is readable by the user
// only: told once per run, over the window, in the user's language, and
// never after the window is gone.
#include "model/SecretFileMode.h"
#include "model/UserSettings.h"
#include "tests/support/ModalWatcher.h"
#include "ui/SecretFileNotice.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>

class tst_secretfilenotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void toldOnceOverTheWindow();
    void translated_data();
    void translated();
    void nothingAfterTheWindowIsGone();
    void anEarlierWindowGoingLeavesTheNotice();

private:
    // Folder the test files are written to; it lives for the whole test case.
    QTemporaryDir m_dir;
};

void tst_secretfilenotice::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set once for every test of the run, before any file is written.
    qputenv("CUPS_SERVERROOT", QFile::encodeName(m_dir.path()));
}

void tst_secretfilenotice::cleanup()
{
    SecretFileMode::simulateAclsUnsupported(false);
    // Without this reset, a notice told in one test would count as already told in the next, and
    // the simulated lack of ACLs would leak into the following test.
    SecretFileMode::resetOwnerOnlyReport();
}

void tst_secretfilenotice::toldOnceOverTheWindow()
{
    // With ACLs taken as unsupported, a file with a secret can only be made readable by its owner,
    // which is what the notice tells.
    SecretFileMode::simulateAclsUnsupported(true);
    ModalWatcher watcher;
    QWidget window;
    new SecretFileNotice(&window);
    QVERIFY(UserSettings::writeFileAtomically(m_dir.path() + "/A.cfg", "GWL_password=0a\n"));
    QVERIFY(UserSettings::writeFileAtomically(m_dir.path() + "/B.cfg", "AccessCode=0b\n"));
    // Three writes of secret files, A.cfg twice, still give a single notice.
    QVERIFY(UserSettings::writeFileAtomically(m_dir.path() + "/A.cfg", "GWL_password=0c\n"));
    // Waits so that a notice delivered through the event loop has time to show.
    QTest::qWait(100);
    QCOMPARE(watcher.texts(), QStringList{SecretFileNotice::text()});
    // The notice must come as a QMessageBox and nothing else.
    QCOMPARE(watcher.classNames(), QStringList{QStringLiteral("QMessageBox")});
    QVERIFY(SecretFileNotice::text().contains(QStringLiteral("print-management service")));
}

void tst_secretfilenotice::translated_data()
{
    QTest::addColumn<QString>("catalogue");
    for (const char* name : {"french", "german", "italian", "portuguese", "spanish"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_secretfilenotice::translated()
{
    QFETCH(QString, catalogue);
    QTranslator translator;
    // Each catalogue is loaded from the resources under :/strings/.
    QVERIFY(translator.load(QStringLiteral(":/strings/") + catalogue));
    for (const char* source :
         {"The settings folder does not allow the print filter to read a file that holds a "
          "password or an access code, so that file is readable by you only. Printing with "
          "the print-management service, an access code or a login may fail because the "
          "print filter cannot read it.",
          "Warning"}) {
        // The lookup needs the exact context and source text, so any change to the English
        // sentence or title leaves these catalogues without a translation until they are updated.
        QVERIFY2(!translator.translate("SecretFileNotice", source).isEmpty(), source);
    }
}

void tst_secretfilenotice::nothingAfterTheWindowIsGone()
{
    SecretFileMode::simulateAclsUnsupported(true);
    ModalWatcher watcher;
    {
        QWidget window;
        // As a child of the window, the notice is destroyed together with it at the end of this
        // block.
        new SecretFileNotice(&window);
    }
    QVERIFY(UserSettings::writeFileAtomically(m_dir.path() + "/C.cfg", "AccessCode=0d\n"));
    QTest::qWait(100);
    QVERIFY(watcher.seen.isEmpty());
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(m_dir.path() + "/C.cfg").constData(), &info), 0);
    // Even with no notice told, the file is still written readable and writable by its owner only.
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
}

void tst_secretfilenotice::anEarlierWindowGoingLeavesTheNotice()
{
    SecretFileMode::simulateAclsUnsupported(true);
    ModalWatcher watcher;
    auto* first = new QWidget;
    new SecretFileNotice(first);
    QWidget second;
    new SecretFileNotice(&second);
    // Deleting the first window with its notice must not silence the notice of the second.
    delete first;
    QVERIFY(UserSettings::writeFileAtomically(m_dir.path() + "/D.cfg", "AccessCode=0e\n"));
    QTest::qWait(100);
    QCOMPARE(watcher.texts(), QStringList{SecretFileNotice::text()});
}

QTEST_MAIN(tst_secretfilenotice)
#include "tst_secretfilenotice.moc"
