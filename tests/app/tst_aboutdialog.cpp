/*
 * Tests the about, legal notices and data collection dialogs. The checks cover object names,
 * window titles, fixed sizes, the painted about picture, the notices text and its line layout, the
 * choice of privacy statement by locale, and the German catalogue. Each test builds its own
 * dialogs on the stack. initTestCase first points the data folder variable at a fresh temporary
 * folder and sets a fixed user name, so every dialog is built in the same environment. QTEST_MAIN
 * supplies the QApplication the widgets need.
 */
#include "app/AboutDialog.h"
#include "app/LicenseDialog.h"
#include "app/TelemetryDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

// The about, legal notices and consent dialogs: sizes, texts and pictures.
class tst_aboutdialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedSizes();
    void aboutButtons();
    void pictureCarriesVersionAndNotices();
    void noticesShowTheWholeText();
    void noticeLinesAreNotBroken();
    void privacyStatementChoice_data();
    void privacyStatementChoice();
    void privacyStatementsAreDistinct();
    void germanTexts();

private:
    // Removed when the test object is destroyed; it is the folder the data variable points at.
    QTemporaryDir data;
};

void tst_aboutdialog::initTestCase()
{
    // Fails early if the temporary folder could not be created, before the environment is pointed
    // at it.
    QVERIFY(data.isValid());
    qputenv("SOLVANE_DATA_DIR", data.path().toUtf8());
    qputenv("USER", "alice");
}

void tst_aboutdialog::fixedSizes()
{
    LicenseDialog notices;
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(notices.minimumSize(), QSize(650, 500));
    QCOMPARE(notices.maximumSize(), QSize(650, 500));

    TelemetryDialog consent;
    QCOMPARE(consent.minimumSize(), QSize(650, 450));
    QCOMPARE(consent.maximumSize(), QSize(650, 450));

    AboutDialog about;
    QCOMPARE(about.minimumSize(), about.maximumSize());
    const auto* picture = about.findChild<QLabel*>(QStringLiteral("pictureLabel"));
    // The 483 by 310 picture needs room, given either by its label's width or by the dialog's
    // minimum width.
    QVERIFY(picture->width() >= 480 || about.minimumWidth() >= 480);
    QVERIFY(about.minimumHeight() >= 300);
}

void tst_aboutdialog::aboutButtons()
{
    AboutDialog about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    auto* box = about.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* legal = about.findChild<QPushButton*>(QStringLiteral("legalNoticesButton"));
    auto* collection = about.findChild<QPushButton*>(QStringLiteral("dataCollectionButton"));
    auto* close = about.findChild<QPushButton*>(QStringLiteral("closeButton"));
    QCOMPARE(legal->text(), QStringLiteral("Legal notices..."));
    QCOMPARE(collection->text(), QStringLiteral("Data collection..."));
    QCOMPARE(close->text(), QStringLiteral("Close"));
    // HelpRole buttons neither accept nor reject the dialog. RejectRole ties Close to reject,
    // which the click below checks by the dialog becoming hidden.
    QCOMPARE(box->buttonRole(legal), QDialogButtonBox::HelpRole);
    QCOMPARE(box->buttonRole(collection), QDialogButtonBox::HelpRole);
    QCOMPARE(box->buttonRole(close), QDialogButtonBox::RejectRole);
    // The two child dialogs are created once, with the about dialog.
    QCOMPARE(about.findChildren<LicenseDialog*>().size(), 1);
    QCOMPARE(about.findChildren<TelemetryDialog*>().size(), 1);

    about.show();
    // The click comes only after the window is exposed, so isVisible turning false shows that
    // Close hid it.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    close->click();
    QVERIFY(!about.isVisible());
}

// Whether the picture differs from the plain background inside a rectangle.
static bool painted(const QImage& picture, const QImage& background, const QRect& area)
{
    // Bounds are inclusive: QRect(20, 163, 80, 12) covers x 20 to 99 and y 163 to 174. Pixels are
    // compared as raw values, so both images must share a format, which the caller ensures.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixel(x, y) != background.pixel(x, y))
                return true;
        }
    }
    return false;
}

void tst_aboutdialog::pictureCarriesVersionAndNotices()
{
    // Both images are converted to RGB32 so that pixel() returns comparable values, whatever
    // format the picture and the resource were made in.
    const QImage picture =
        AboutDialog::aboutPicture().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage background =
        QImage(QStringLiteral(":/icons/about-background")).convertToFormat(QImage::Format_RGB32);
    // The rectangles below are in picture coordinates, so they only hold at this size.
    QCOMPARE(picture.size(), QSize(483, 310));
    // Version line (baseline y 175) and the two notice lines (280, 295).
    QVERIFY(painted(picture, background, QRect(20, 163, 80, 12)));
    // Each 8-row notice box ends one row above its baseline: rows 272 to 279 and rows 287 to 294.
    QVERIFY(painted(picture, background, QRect(20, 272, 120, 8)));
    QVERIFY(painted(picture, background, QRect(20, 287, 120, 8)));
    // Nothing is painted right of the texts' area near the top.
    QVERIFY(!painted(picture, background, QRect(20, 2, 200, 12)));
}

void tst_aboutdialog::noticesShowTheWholeText()
{
    // Each listed part must appear in the text returned by licenseText; QVERIFY2 names the one
    // that is missing.
    const QString text = LicenseDialog::licenseText();
    for (const char* part :
         {"Solvane Optidesk", "GNU LESSER GENERAL PUBLIC LICENSE", "GNU GENERAL PUBLIC LICENSE",
          "CUPS", "As an exception", "OpenSSL", "Apache License"}) {
        QVERIFY2(text.contains(QLatin1String(part)), part);
    }
    LicenseDialog notices;
    const auto* view = notices.findChild<QTextEdit*>(QStringLiteral("noticesView"));
    QVERIFY(view->isReadOnly());
    // Shown as plain text: every line break and angle bracket survives.
    QCOMPARE(view->toPlainText(), text);
}

void tst_aboutdialog::noticeLinesAreNotBroken()
{
    // The licence texts keep their own line layout: no line of the notices
    // is wrapped by the view.
    LicenseDialog notices;
    // Shown and exposed first, so the view has laid out the text at its real width before lines
    // are counted.
    notices.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notices));
    auto* view = notices.findChild<QTextEdit*>(QStringLiteral("noticesView"));
    int broken = 0;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        // A block with more than one line was wrapped by the view; blocks without a layout are not
        // counted.
        if (block.layout() && block.layout()->lineCount() > 1)
            ++broken;
    }
    QCOMPARE(broken, 0);
}

void tst_aboutdialog::privacyStatementChoice_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("resource");
    // Only the language part of the locale picks the statement: fr_CA and it_CH get the French and
    // Italian ones whatever the country. en_US, nl_NL, "C" and the empty name fall back to the
    // English resource.
    QTest::newRow("fr_CA") << "fr_CA"
                           << ":/strings/policy_fr";
    QTest::newRow("pt_BR") << "pt_BR"
                           << ":/strings/policy_pt";
    QTest::newRow("de_DE") << "de_DE"
                           << ":/strings/policy_de";
    QTest::newRow("it_CH") << "it_CH"
                           << ":/strings/policy_it";
    QTest::newRow("es_MX") << "es_MX"
                           << ":/strings/policy_es";
    QTest::newRow("en_US") << "en_US"
                           << ":/strings/policy";
    QTest::newRow("nl_NL") << "nl_NL"
                           << ":/strings/policy";
    QTest::newRow("C") << "C"
                       << ":/strings/policy";
    QTest::newRow("empty") << ""
                           << ":/strings/policy";
}

void tst_aboutdialog::privacyStatementChoice()
{
    QFETCH(QString, locale);
    QFETCH(QString, resource);
    // policyResourceFor takes the locale name as a string, so the empty name is tested like any
    // other row.
    QCOMPARE(TelemetryDialog::policyResourceFor(locale), resource);
}

void tst_aboutdialog::privacyStatementsAreDistinct()
{
    // Each statement is in its own language and names the provider's page.
    const QList<QPair<QString, QString>> statements = {
        {":/strings/policy", "PRIVACY POLICY"},
        {":/strings/policy_fr", "POLITIQUE DE CONFIDENTIALIT\u00c9"},
        {":/strings/policy_de", "DATENSCHUTZERKL\u00c4RUNG"},
        {":/strings/policy_it", "INFORMATIVA SULLA PRIVACY"},
        {":/strings/policy_pt", "POL\u00cdTICA DE PRIVACIDADE"},
        {":/strings/policy_es", "POL\u00cdTICA DE PRIVACIDAD"},
    };
    // A missing resource fails the open; QVERIFY2 reports the path of any resource whose heading
    // does not match.
    for (const auto& statement : statements) {
        QFile file(statement.first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read as UTF-8 so the accented capitals in the headings compare correctly.
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.startsWith(statement.second), qPrintable(statement.first));
        QVERIFY(text.contains(QLatin1String("Google Analytics")));
        QVERIFY(text.contains(QLatin1String("https://policies.google.com/privacy")));
    }
    // The test environment runs under the C locale: English.
    QFile english(QStringLiteral(":/strings/policy"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    // The text the dialog uses must equal the English resource after UTF-8 decoding.
    QCOMPARE(TelemetryDialog::privacyPolicyText(), QString::fromUtf8(english.readAll()));
}

void tst_aboutdialog::germanTexts()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/strings/german")));
    // Installed before the dialogs are built, so the tr() calls in their constructors find the
    // German strings.
    QApplication::installTranslator(&german);
    {
        // These dialogs live in this block so they are destroyed before the translator is removed.
        AboutDialog about;
        QCOMPARE(about.windowTitle(), QStringLiteral("Info"));
        QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("closeButton"))->text(),
                 QStringLiteral("Schlie\u00dfen"));
        // The Cancel text below is compared without its '&' mnemonic marker, so where the marker
        // sits does not affect the test.
        TelemetryDialog consent;
        QCOMPARE(consent.windowTitle(), QStringLiteral("Datenerfassung"));
        // The standard buttons follow the catalogue too.
        QCOMPARE(consent.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                     ->button(QDialogButtonBox::Cancel)
                     ->text()
                     .remove(QLatin1Char('&')),
                 QStringLiteral("Abbrechen"));
        LicenseDialog notices;
        QCOMPARE(notices.windowTitle(), QStringLiteral("Rechtliche Hinweise"));
    }
    // Removed before the stack translator is destroyed at the end of the function, so the
    // application never holds a dangling translator.
    QApplication::removeTranslator(&german);
}

QTEST_MAIN(tst_aboutdialog)
#include "tst_aboutdialog.moc"
