/*
 * Checks the sample PPDs in the test data. Each *.ppd file must open with libcups and name a
 * manufacturer, and between them they must carry each option, choice and attribute in the data
 * tables. initTestCase opens every file once into m_ppds. optionIsSomewhere and
 * attributeIsSomewhere search that list and pass on the first PPD that matches. cleanupTestCase
 * empties the list, and translationsForEveryLanguage reads one PPD as raw text instead.
 */
#include "model/CupsHandles.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <vector>

// The sample PPDs stand in for the maker's real ones: together they must hold
// every option, choice and attribute that the panel's tabs and rules look
// for, and each must be a PPD that libcups opens.
class tst_fixtureppds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyFixtureOpens_data();
    void everyFixtureOpens();
    void optionIsSomewhere_data();
    void optionIsSomewhere();
    void attributeIsSomewhere_data();
    void attributeIsSomewhere();
    void translationsForEveryLanguage();

private:
    // One entry per sample PPD that opened, in file-name order. It is filled in initTestCase and
    // emptied in cleanupTestCase.
    std::vector<PpdFilePtr> m_ppds;
};

static QStringList fixtureFiles()
{
    // Returns full paths of the *.ppd files sorted by name, so the data rows keep a stable order.
    // A missing directory gives an empty list.
    const QDir dir(TestPaths::testData(QStringLiteral("ppd")));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.ppd")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

void tst_fixtureppds::initTestCase()
{
    for (const QString& file : fixtureFiles()) {
        // Files that fail to open are skipped here. everyFixtureOpens reports each of them by file
        // name.
        if (ppd_file_t* ppd = ppdOpenFile(QFile::encodeName(file).constData()))
            m_ppds.emplace_back(ppd);
    }
    // The search tests run over whatever opened, so fewer than five open files stops the run
    // before they start.
    QVERIFY(m_ppds.size() >= 5);
}

void tst_fixtureppds::cleanupTestCase()
{
    m_ppds.clear();
}

void tst_fixtureppds::everyFixtureOpens_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : fixtureFiles())
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void tst_fixtureppds::everyFixtureOpens()
{
    QFETCH(QString, file);
    const PpdFilePtr ppd(ppdOpenFile(QFile::encodeName(file).constData()));
    // On failure, the message is libcups' text for its last error; passing nullptr skips the line
    // number.
    QVERIFY2(ppd, ppdErrorString(ppdLastError(nullptr)));
    // Every sample must declare a manufacturer.
    QVERIFY(ppd->manufacturer);
}

void tst_fixtureppds::optionIsSomewhere_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("choice"); // empty: the option alone

    // Options the tabs bind or read, the installable hardware and the
    // options named by the constraint rules.
    const QStringList options{"PageSize",     "PageRegion",
                              "MediaType",    "InputSlot",
                              "OutputBin",    "Coll",
                              "Duplex",       "ColorModel",
                              "Resolution",   "SVBooklet",
                              "Fold",         "FldA",
                              "FldB",         "FldC",
                              "FldD",         "BiFldB",
                              "BFpS",         "Pnch",
                              "Stpl",         "Scnt",
                              "Sep",          "Rotate",
                              "Trap",         "SVGlossmode",
                              "CIE",          "KSCREENMODE",
                              "Tnlt",         "Cadj",
                              "CaColorSpace", "CaHueMaster",
                              "CaHr",         "CaHy",
                              "CaHg",         "CaHc",
                              "CaHb",         "CaHm",
                              "Cast",         "Cabt",
                              "Cact",         "CaCR",
                              "CaMG",         "CaYB",
                              "Madj",         "Malt",
                              "Mact",         "Crep",
                              "RCM",          "Smoothing",
                              "GBTn",         "KMoirePrevention",
                              "CvrM",         "BackCvrM",
                              "Pmed",         "Tmed",
                              "SVCollate1",   "VrManagment",
                              "JobName",      "JobDate",
                              "Wren",         "Wtxt",
                              "Wfnt",         "Wsze",
                              "Wclr",         "Wang",
                              "Wtrans",       "Wtyp",
                              "Wflg",         "SVSuperWatermark",
                              "Option17",     "Option8",
                              "Option18",     "Option19",
                              "Option20",     "Option21",
                              "Option22",     "Option23",
                              "Option24",     "Option25",
                              "Option26",     "Option27",
                              "Option28",     "Option01"};
    // One row per option, with an empty choice, so only the option's presence is tested.
    for (const QString& option : options)
        QTest::newRow(qPrintable(option)) << option << QString();

    // Choices named by the tabs and the rules.
    const QList<QPair<QString, QStringList>> choices{
        {"PageSize", {"Custom",     "A3",        "SRA3",    "A4",          "A5",       "A6",
                      "B4",         "B5",        "ISOB5",   "B6",          "OficioII", "Folio",
                      "Statement",  "P8K",       "P16K",    "OficioMX",    "P12X18",   "Letter",
                      "Legal",      "Executive", "Tabloid", "EnvPersonal", "Env9",     "Env10",
                      "EnvMonarch", "EnvDL",     "EnvC5",   "EnvC4",       "OficioI"}},
        {"MediaType", {"Transparency"}},
        {"Coll", {"True", "False"}},
        {"Duplex", {"None", "DuplexNoTumble", "DuplexTumble"}},
        {"ColorModel", {"CMYK", "RGB", "Gray"}},
        {"Tnlt", {"Off", "On", "Level1", "Level2", "Level3", "Level4", "Level5"}},
        {"SVBooklet", {"None", "Left", "Right"}},
        {"Fold", {"False", "True"}},
        {"FldA", {"None", "Bifold", "Trifold", "Zfold", "EngrFold"}},
        {"Sep", {"Jog", "Rot"}},
        {"Rotate", {"False", "True"}},
        {"Pnch", {"None"}},
        {"Stpl", {"None", "Front", "Rear", "Center"}},
        {"Cadj", {"False", "True"}},
        {"CaColorSpace", {"0", "1", "-1"}},
        {"Madj", {"False", "True"}},
        {"CvrM", {"Inserter1", "Inserter2"}},
        {"BackCvrM", {"Inserter1", "Inserter2"}},
        {"Pmed", {"Inserter1", "Inserter2"}},
        {"Tmed", {"Inserter1", "Inserter2"}},
        {"SVCollate1", {"None", "JobStorage", "Custom1", "Custom2"}},
        {"Option18", {"None", "SSDrive", "HardDisk"}},
        {"Option22", {"False", "True"}},
        {"VrManagment", {"Default"}},
        {"JobName", {"off"}},
        {"JobDate", {"false"}},
        {"Wren", {"False", "True"}},
        {"Wflg", {"False", "True"}},
        {"Wclr", {"Red", "Green", "Blue"}},
        {"Wtxt", {"Confidential", "Original", "Copy", "DoNotPhotoCopy", "Draft", "Final", "Proof"}},
        {"SVSuperWatermark", {"None", "AllUF", "AllSF"}},
    };
    for (const auto& entry : choices) {
        for (const QString& choice : entry.second)
            QTest::newRow(qPrintable(entry.first + " " + choice)) << entry.first << choice;
    }
}

void tst_fixtureppds::optionIsSomewhere()
{
    QFETCH(QString, keyword);
    QFETCH(QString, choice);
    // The choice is looked up inside the option found in the same PPD, so option and choice must
    // come from one file.
    for (const PpdFilePtr& owned : m_ppds) {
        ppd_file_t* ppd = owned.get();
        ppd_option_t* option = ppdFindOption(ppd, keyword.toUtf8().constData());
        if (option && (choice.isEmpty() || ppdFindChoice(option, choice.toUtf8().constData())))
            return;
    }
    // Reached only when no opened PPD has the option, or the choice under it.
    QFAIL("no fixture PPD has it");
}

void tst_fixtureppds::attributeIsSomewhere_data()
{
    QTest::addColumn<QString>("name");
    // valuePart is a substring that must appear; empty means the attribute's presence is enough.
    QTest::addColumn<QString>("valuePart");
    QTest::newRow("SupportsUserLogin") << "SupportsUserLogin" << QString();
    QTest::newRow("JobFinishNotice") << "JobFinishNotice" << QString();
    QTest::newRow("SupportsCustomJobName") << "SupportsCustomJobName" << QString();
    QTest::newRow("SupportsPrivatePrint True") << "SupportsPrivatePrint"
                                               << "True";
    QTest::newRow("SupportsPrivatePrint False") << "SupportsPrivatePrint"
                                                << "False";
    QTest::newRow("SupportsPrivatePrint other") << "SupportsPrivatePrint"
                                                << "Enhanced";
    QTest::newRow("SupportsCustomBox") << "SupportsCustomBox" << QString();
    QTest::newRow("1284DeviceID maker") << "1284DeviceID"
                                        << "MFG:Solv";
    QTest::newRow("cupsUIConstraints") << "cupsUIConstraints"
                                       << "*FldA Trifold";
    QTest::newRow("cupsUIConstraints staple") << "cupsUIConstraints"
                                              << "*Stpl";
}

void tst_fixtureppds::attributeIsSomewhere()
{
    QFETCH(QString, name);
    QFETCH(QString, valuePart);
    const QByteArray key = name.toUtf8();
    for (const PpdFilePtr& owned : m_ppds) {
        ppd_file_t* ppd = owned.get();
        // Walks every attribute with this name, because names such as cupsUIConstraints occur many
        // times in one PPD.
        for (ppd_attr_t* attr = ppdFindAttr(ppd, key.constData(), nullptr); attr;
             attr = ppdFindNextAttr(ppd, key.constData(), nullptr)) {
            // Joins value and spec, with a null value read as empty, so valuePart may match in
            // either part. For example "*FldA Trifold" can match inside a constraint's value.
            const QString text =
                QString::fromUtf8(attr->value ? attr->value : "") + QString::fromUtf8(attr->spec);
            if (valuePart.isEmpty() || text.contains(valuePart))
                return;
        }
    }
    QFAIL("no fixture PPD has it");
}

void tst_fixtureppds::translationsForEveryLanguage()
{
    // ppdOpenFile keeps the strings of the current language only, so the
    // file itself is read.
    QFile file(TestPaths::testData(QStringLiteral("ppd/solvane-velora-c6020.ppd")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    for (const char* language : {"fr", "de", "it", "pt", "es"}) {
        for (const char* keyword : {"PageSize", "Duplex", "ColorModel", "Stpl", "General"}) {
            // The leading newline anchors the match at the start of a line, for example
            // "\n*fr.Translation PageSize/".
            const QByteArray line = "\n*" + QByteArray(language) + ".Translation " + keyword + "/";
            QVERIFY2(content.contains(line), line.constData());
        }
        // Each language must also translate the Letter choice of PageSize.
        QVERIFY(content.contains("\n*" + QByteArray(language) + ".PageSize Letter/"));
    }
}

QTEST_GUILESS_MAIN(tst_fixtureppds)
#include "tst_fixtureppds.moc"
