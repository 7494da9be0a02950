/*
 * Checks that the embedded resources the program relies on open, are non-empty and, for icons,
 * decode and render at two sizes. Names come from two places: a fixed list fed row by row into
 * resourceLoads, and a scan of the program's sources done once in initTestCase, whose results
 * sourceLiteralsResolve checks. Both share checkResource, so every failure message names the
 * resource. Two further tests compare the SVG drawings on disk with what is embedded and pin the
 * pixel sizes of three pictures.
 */
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Every embedded picture and text the panel refers to must exist, be
// non-empty and (for pictures) render. The list holds the names the panel's
// windows use; the source scan adds every literal the code itself names.
class tst_resources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resourceLoads_data();
    void resourceLoads();
    void sourceLiteralsResolve();
    void everyIconFileIsEmbedded();
    void pictureSizes();

private:
    static QStringList knownResources();
    static void checkResource(const QString& path);
    // Resource paths written literally in the sources, without duplicates and sorted; filled by
    // initTestCase before any test runs.
    QStringList sourceLiterals;
    // Paths a literal implies but does not spell out: the "-selected" picture of a button-group
    // icon and the "-constraint" variant of a tab icon.
    QStringList derivedPaths;
};

// Each tab name yields two paths, so "job" gives :/icons/tab-job and :/icons/tab-job-constraint,
// and the nine tabs add eighteen rows.
QStringList tst_resources::knownResources()
{
    QStringList paths = {
        ":/icons/appicon",          ":/icons/logo",        ":/icons/background",
        ":/icons/about-background", ":/icons/error",       ":/strings/english",
        ":/strings/french",         ":/strings/german",    ":/strings/italian",
        ":/strings/portuguese",     ":/strings/spanish",   ":/strings/license",
        ":/strings/policy",         ":/strings/policy_fr", ":/strings/policy_de",
        ":/strings/policy_it",      ":/strings/policy_pt", ":/strings/policy_es",
    };
    for (const char* tab : {"printer", "basic", "layout", "finishing", "imaging", "publishing",
                            "job", "watermark", "gwl"}) {
        paths << QStringLiteral(":/icons/tab-%1").arg(QLatin1String(tab))
              << QStringLiteral(":/icons/tab-%1-constraint").arg(QLatin1String(tab));
    }
    // Button groups show "<icon>-selected" for the checked button.
    for (const char* button :
         {"collate-off", "collate-on", "duplex-off", "duplex-long", "duplex-short", "color",
          "monochrome", "booklet-off", "booklet-left", "booklet-right", "separation-off",
          "separation-offset", "separation-rotate", "Rotate-180-off", "Rotate-180-on",
          "tonerlite-off", "tonerlite-on", "gwl-off", "gwl-on"}) {
        paths << QStringLiteral(":/icons/%1").arg(QLatin1String(button))
              << QStringLiteral(":/icons/%1-selected").arg(QLatin1String(button));
    }
    for (const char* picture :
         {"trifold", "zfold", "efold", "bifold", "punch", "staple", "covermode", "pageinsert",
          "transparency", "storage", "accounting", "user", "email", "watermark", "super-watermark",
          "print-quality", "name", "adjustment"}) {
        paths << QStringLiteral(":/icons/%1").arg(QLatin1String(picture));
    }
    // The finishing switches show "<picture>-selected" while switched on.
    for (const char* picture : {"trifold", "zfold", "efold", "bifold", "punch", "staple"})
        paths << QStringLiteral(":/icons/%1-selected").arg(QLatin1String(picture));
    return paths;
}

void tst_resources::initTestCase()
{
    // Complete resource paths written in the program's sources. A literal
    // that ends in "-" or "_" is a prefix the code completes itself.
    static const QRegularExpression literal(
        QStringLiteral("\":/(icons|strings)/([A-Za-z0-9_.\\-]*)\""));
    QSet<QString> found;
    QSet<QString> derived;
    // Only these source folders are scanned, recursively, and only .cpp and .h files in them.
    for (const char* area : {"app", "model", "ui", "tabs", "profiles", "privileged", "desktop"}) {
        QDirIterator it(TestPaths::sourceDir() + QLatin1Char('/') + QLatin1String(area),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            // Matching happens line by line because the addButton check below looks at the same
            // line as the literal; a literal whose addButton call sits on another line yields no
            // "-selected" path.
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                // The pattern needs the closing quote right after the name, so a path built at run
                // time such as ":/icons/" + name only matches with an empty name, which is skipped
                // below.
                auto matches = literal.globalMatch(line);
                while (matches.hasNext()) {
                    const auto match = matches.next();
                    const QString name = match.captured(2);
                    // A literal such as ":/icons/tab-" captures "tab-", a prefix completed at run
                    // time rather than a resource of its own.
                    if (name.isEmpty() || name.endsWith(QLatin1Char('-')) ||
                        name.endsWith(QLatin1Char('_')))
                        continue;
                    // Rebuilds the full path, e.g. area "icons" and name "duplex-off" give
                    // ":/icons/duplex-off"; the set keeps one entry when several files name it.
                    const QString path = QStringLiteral(":/%1/%2").arg(match.captured(1), name);
                    found.insert(path);
                    // A button-group button also needs its "-selected" picture,
                    // a tab icon its "-constraint" variant.
                    if (line.contains(QLatin1String("addButton")))
                        derived.insert(path + QStringLiteral("-selected"));
                    // A literal "tab-job" adds ":/icons/tab-job-constraint", while a literal that
                    // already ends in "-constraint" adds nothing, so no "-constraint-constraint"
                    // path is asked for.
                    if (name.startsWith(QLatin1String("tab-")) &&
                        !name.endsWith(QLatin1String("-constraint")))
                        derived.insert(path + QStringLiteral("-constraint"));
                }
            }
        }
    }
    // QSet order is unspecified; sorting makes the order of checks, and so the first reported
    // failure, the same on every run.
    sourceLiterals = found.values();
    derivedPaths = derived.values();
    sourceLiterals.sort();
    derivedPaths.sort();
}

// A failing QVERIFY2 returns from this helper, so later checks for the same path are skipped once
// one fails.
void tst_resources::checkResource(const QString& path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + QStringLiteral(" is missing")));
    QVERIFY2(file.size() > 0, qPrintable(path + QStringLiteral(" is empty")));
    // Only icons are decoded; string catalogues just have to open and hold at least one byte.
    if (path.startsWith(QLatin1String(":/icons/"))) {
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" does not render")));
        // Legible at the tab-strip size and at the button size.
        for (int size : {28, 50}) {
            // The icon must yield a non-null pixmap at 28 and at 50 pixels, not only decode as an
            // image.
            const QPixmap pixmap = QIcon(path).pixmap(size, size);
            QVERIFY2(!pixmap.isNull(), qPrintable(path));
        }
    }
}

// One row per known path, named after the path, so a failing row tells which resource failed.
void tst_resources::resourceLoads_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : knownResources())
        QTest::newRow(qPrintable(path)) << path;
}

void tst_resources::resourceLoads()
{
    QFETCH(QString, path);
    checkResource(path);
}

void tst_resources::sourceLiteralsResolve()
{
    // A path that is both written literally and derived from another literal is checked twice,
    // which costs time but changes no result.
    for (const QString& path : sourceLiterals + derivedPaths)
        checkResource(path);
}

void tst_resources::everyIconFileIsEmbedded()
{
    // A drawing added to resources/icons/ but not to resources.qrc would be
    // silently missing from the program.
    const QDir icons(TestPaths::sourceDir() + QStringLiteral("/resources/icons"));
    const QStringList files = icons.entryList({QStringLiteral("*.svg")}, QDir::Files);
    // An empty list means the folder was not found, and the loop below would then pass without
    // checking anything.
    QVERIFY(!files.isEmpty());
    for (const QString& file : files) {
        // completeBaseName drops only the last suffix, so "duplex-off.svg" is looked up as
        // ":/icons/duplex-off": each drawing is expected under its name without the extension.
        const QString path = QStringLiteral(":/icons/") + QFileInfo(file).completeBaseName();
        QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is not embedded")));
    }
}

void tst_resources::pictureSizes()
{
    // Exact sizes, so a drawing re-exported at another size fails here.
    QCOMPARE(QImage(QStringLiteral(":/icons/about-background")).size(), QSize(483, 310));
    // The error mark sits inside caption text: it must be text-sized.
    QVERIFY(QImage(QStringLiteral(":/icons/error")).height() <= 16);
    QCOMPARE(QImage(QStringLiteral(":/icons/logo")).size(), QSize(170, 32));
}

QTEST_MAIN(tst_resources)
#include "tst_resources.moc"
