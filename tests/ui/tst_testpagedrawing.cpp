/*
 * Builds test-page PDFs with TestPageDrawing::pdf and checks them with poppler's pdftotext and
 * pdfinfo, each run as a child process. The helper content gives every page the same queue, model
 * and time, so only the options change between cases. popplerOutput writes each PDF to one file in
 * the shared temporary folder and returns what the tool printed. The cases cover the option text
 * on the page, the sheet size for each PageSize value, the page count for each Duplex value, and
 * ninety options on a small sheet.
 */
#include "ui/TestPageDrawing.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The test page as a PDF: what poppler's tools read from it (text, pages,
// sheet size), for the settings a window may send.
class tst_testpagedrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textHoldsQueueAndSettings();
    void sheetFollowsThePageSize_data();
    void sheetFollowsThePageSize();
    void duplexGivesTwoPages_data();
    void duplexGivesTwoPages();
    void manySettingsAllShow();

private:
    // Runs a poppler tool on `pdf` and returns its output.
    QString popplerOutput(const QString& tool, const QStringList& arguments, const QByteArray& pdf);
    // One folder for the whole run: every popplerOutput call overwrites the same page.pdf in it,
    // so calls run one after another.
    QTemporaryDir m_dir;
};

namespace {

// Queue, model and time are fixed, so the text checks look for known strings; the options pass
// through in the caller's order.
TestPageDrawing::Content content(const QList<QPair<QString, QString>>& options)
{
    TestPageDrawing::Content page;
    page.queueName = QStringLiteral("Velora_Test-Queue");
    page.modelName = QStringLiteral("Solvane Velora D1");
    // textHoldsQueueAndSettings finds this time on the page only through its year, 2026.
    page.time = QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26));
    page.options = options;
    return page;
}

} // namespace

void tst_testpagedrawing::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A missing pdftotext fails the whole run rather than skipping it, since every case reads its
    // output.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext (poppler-utils) is missing; tools/install-deps installs it");
}

QString tst_testpagedrawing::popplerOutput(const QString& tool, const QStringList& arguments,
                                           const QByteArray& pdf)
{
    const QString path = m_dir.filePath(QStringLiteral("page.pdf"));
    QFile file(path);
    // On a failed write the result is empty, so the caller's contains or match check fails and
    // prints that empty output.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QString();
    file.close();
    // The PDF path goes after the caller's arguments, for example "pdftotext -layout <path> -".
    QStringList all = QStringList(arguments) << path;
    // pdftotext writes to standard output when its output file is "-".
    if (tool == QLatin1String("pdftotext"))
        all << QStringLiteral("-");
    QProcess process;
    process.start(tool, all);
    // After 30 s without an exit, whatever output has arrived so far is returned.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void tst_testpagedrawing::textHoldsQueueAndSettings()
{
    const QList<QPair<QString, QString>> options = {
        {QStringLiteral("ColorModel"), QStringLiteral("Gray")},
        {QStringLiteral("Coll"), QStringLiteral("True")},
        {QStringLiteral("PageSize"), QStringLiteral("A4")},
        {QStringLiteral("Stpl"), QStringLiteral("TopLeft")},
    };
    const QByteArray pdf = TestPageDrawing::pdf(content(options));
    QVERIFY(pdf.startsWith("%PDF-"));
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {}, pdf);
    QVERIFY2(text.contains(QStringLiteral("Velora_Test-Queue")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Solvane Velora D1")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("2026")), qPrintable(text));
    for (const auto& option : options) {
        // Each option must appear as "key=value", for example "ColorModel=Gray".
        const QString pair = option.first + QLatin1Char('=') + option.second;
        QVERIFY2(text.contains(pair), qPrintable(pair + QStringLiteral(" not in: ") + text));
    }
}

void tst_testpagedrawing::sheetFollowsThePageSize_data()
{
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("points");

    QTest::newRow("A4") << "A4"
                        << "595 x 842";
    QTest::newRow("Letter") << "Letter"
                            << "612 x 792";
    QTest::newRow("A5") << "A5"
                        << "420 x 595";
    QTest::newRow("DL envelope") << "EnvDL"
                                 << "312 x 624";
    // A keyword with no size falls back to A4; so does "letter", because the keyword is matched
    // case by case and only "Letter" gives 612 x 792.
    QTest::newRow("unknown to Qt: A4") << "OficioMX"
                                       << "595 x 842";
    QTest::newRow("lower case is another keyword: A4") << "letter"
                                                       << "595 x 842";
    QTest::newRow("none: A4") << ""
                              << "595 x 842";
}

void tst_testpagedrawing::sheetFollowsThePageSize()
{
    QFETCH(QString, pageSize);
    QFETCH(QString, points);
    // Duplex None keeps the PDF to a single sheet.
    QList<QPair<QString, QString>> options = {{QStringLiteral("Duplex"), QStringLiteral("None")}};
    if (!pageSize.isEmpty())
        options.append({QStringLiteral("PageSize"), pageSize});
    const QString info =
        popplerOutput(QStringLiteral("pdfinfo"), {}, TestPageDrawing::pdf(content(options)));
    // The points are pasted into the pattern unescaped, which works because "595 x 842" holds no
    // special characters; \s+ takes pdfinfo's padding after the colon.
    const QRegularExpression size(QStringLiteral("Page size:\\s+") + points +
                                  QStringLiteral(" pts"));
    QVERIFY2(size.match(info).hasMatch(), qPrintable(info));
}

void tst_testpagedrawing::duplexGivesTwoPages_data()
{
    QTest::addColumn<QString>("duplex");
    QTest::addColumn<int>("pages");

    QTest::newRow("long edge") << "DuplexNoTumble" << 2;
    QTest::newRow("short edge") << "DuplexTumble" << 2;
    QTest::newRow("another author's on") << "LongEdge" << 2;
    QTest::newRow("None") << "None" << 1;
    QTest::newRow("Off") << "Off" << 1;
    QTest::newRow("False") << "False" << 1;
    // An empty value means the Duplex option is left out, which must give one page.
    QTest::newRow("no Duplex option") << "" << 1;
}

void tst_testpagedrawing::duplexGivesTwoPages()
{
    QFETCH(QString, duplex);
    QFETCH(int, pages);
    QList<QPair<QString, QString>> options = {{QStringLiteral("PageSize"), QStringLiteral("A4")}};
    if (!duplex.isEmpty())
        options.append({QStringLiteral("Duplex"), duplex});
    const QByteArray pdf = TestPageDrawing::pdf(content(options));
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {}, pdf);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY2(match.hasMatch(), qPrintable(info));
    QCOMPARE(match.captured(1).toInt(), pages);
    // Each side says which it is.
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {}, pdf);
    QVERIFY(text.contains(TestPageDrawing::tr("Front of the sheet, top edge")));
    // The back-side line must appear exactly when two pages are expected, and be absent on a
    // single page.
    QCOMPARE(text.contains(TestPageDrawing::tr("Back of the sheet, top edge")), pages == 2);
}

void tst_testpagedrawing::manySettingsAllShow()
{
    // More settings than one column holds on a small sheet.
    QList<QPair<QString, QString>> options = {{QStringLiteral("PageSize"), QStringLiteral("A5")}};
    // Ninety options, Option00 to Option89: the key is padded to two digits (7 becomes
    // "Option07"), and its value is not ("Choice7").
    for (int i = 0; i < 90; ++i)
        options.append({QStringLiteral("Option%1").arg(i, 2, 10, QLatin1Char('0')),
                        QStringLiteral("Choice%1").arg(i)});
    // With -layout the lines keep their places on the page, and each pair must still read whole
    // within them.
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout")},
                                       TestPageDrawing::pdf(content(options)));
    for (const auto& option : qAsConst(options)) {
        const QString pair = option.first + QLatin1Char('=') + option.second;
        QVERIFY2(text.contains(pair), qPrintable(pair));
    }
}

QTEST_MAIN(tst_testpagedrawing)
#include "tst_testpagedrawing.moc"
