/*
 * Tests of CustomWatermarkStore's record text, a name, an equals sign and seven integers, and of
 * how records pass through UserSettings. The attributes helper builds the maps the rows compare.
 * Single records go through record and readRecord, and lists go through records and readRecords.
 * namesSurviveTheSettingsFile writes records with writePrinterSettings and reads them back with
 * storedValues, three times over. initTestCase points SOLVANE_DATA_DIR at a temporary directory
 * before any test runs, and cleanup clears the printer settings path after each test.
 */
#include "model/CustomWatermarkStore.h"
#include "model/UserSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The stored form of the custom watermarks: awkward names survive the record
// and the settings file unchanged, malformed records are skipped.
class tst_customwatermarkstore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void knownRecords_data();
    void knownRecords();
    void malformedRecordsAreSkipped_data();
    void malformedRecordsAreSkipped();
    void unstorableNamesGiveNoRecord_data();
    void unstorableNamesGiveNoRecord();
    void laterRecordReplacesEarlier();
    void missingAttributesAreZero();
    void namesSurviveTheSettingsFile();

private:
    // This temporary directory lives as long as the test object and is removed with it; the data
    // directory variable points into it.
    QTemporaryDir m_root;
};

using Attributes = CustomWatermarkStore::Attributes;
// The map is registered so it can serve as a QTest column and be read through QFETCH.
Q_DECLARE_METATYPE(Attributes)

namespace {
// Arguments follow the order in which a record writes them, as knownRecords confirms: "Mine=0 8 3
// 23 0 0 1" reads as font 0, size 8, color 3, angle 23, style 0, fill 0, repeat 1.
Attributes attributes(int font, int size, int color, int angle, int style, int fill, int repeat)
{
    return {{"font", font},   {"size", size}, {"color", color},  {"angle", angle},
            {"style", style}, {"fill", fill}, {"repeat", repeat}};
}

// Names a user can type (the line edit refuses only a leading blank, "#"
// after the first character and line breaks), and a few from hand-edited
// files.
const QStringList awkwardNames = {
    QStringLiteral("Mine"),
    QStringLiteral("A B!"),
    QStringLiteral("%1%2 %8"),
    QStringLiteral("a;b;c"),
    QStringLiteral("x=y"),
    QStringLiteral("ends with ="),
    QStringLiteral("="),
    QStringLiteral("x\\y"),
    QStringLiteral("\\\\server\\share\\"),
    QStringLiteral("say \"hi\""),
    QStringLiteral("it's $5 @ #1"),
    QStringLiteral("trailing blank "),
    QStringLiteral("tab\there"),
    QStringLiteral("Entwurf – vertraulich"),
    QStringLiteral("機密 ✓"),
    QStringLiteral("#first"),
};
} // namespace

void tst_customwatermarkstore::initTestCase()
{
    QVERIFY(m_root.isValid());
    // The variable stays set for the whole run, so every test's settings file lands under the
    // temporary directory.
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_root.path()));
}

void tst_customwatermarkstore::cleanup()
{
    // The path is reset after each test, so a path set in one test does not carry into the next.
    UserSettings::setPrinterSettingsPath(QString());
}

void tst_customwatermarkstore::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Attributes>("values");
    // Every awkward name gets the same values, and each row is titled with the name itself.
    for (const QString& name : awkwardNames)
        QTest::newRow(qPrintable(name)) << name << attributes(1, 8, 3, 23, 0, 1, 1);
    // Negative values must survive the round trip too.
    QTest::newRow("no current item")
        << QStringLiteral("Gone") << attributes(-1, -1, 0, 36, 1, 0, 0);
    // The int extremes check that no digit or sign is lost. INT_MIN is written as -2147483647 - 1
    // because 2147483648 alone does not fit an int.
    QTest::newRow("large") << QStringLiteral("Big")
                           << attributes(2147483647, -2147483647 - 1, 0, 0, 0, 0, 1);
}

void tst_customwatermarkstore::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(Attributes, values);
    const QString text = CustomWatermarkStore::record(name, values);
    // The record begins with the name exactly as given, followed by the equals sign, so the name
    // is stored verbatim.
    QVERIFY(text.startsWith(name + QLatin1Char('=')));

    QString readName;
    Attributes readValues;
    // When the read fails, the record text appears in the failure message.
    QVERIFY2(CustomWatermarkStore::readRecord(text, &readName, &readValues), qPrintable(text));
    QCOMPARE(readName, name);
    QCOMPARE(readValues, values);
}

void tst_customwatermarkstore::knownRecords_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Attributes>("values");
    QTest::newRow("plain") << "Mine=0 8 3 23 0 0 1"
                           << "Mine" << attributes(0, 8, 3, 23, 0, 0, 1);
    // A record splits at its last equals sign, so a name may contain = while the number part may
    // not.
    QTest::newRow("split at the last =") << "A=B=1 2 3 4 5 6 1"
                                         << "A=B" << attributes(1, 2, 3, 4, 5, 6, 1);
    QTest::newRow("negative") << "X=-1 8 -1 23 0 0 0"
                              << "X" << attributes(-1, 8, -1, 23, 0, 0, 0);
    // Leading zeros are read as decimal, not octal: 007 is 7 and 08 is 8.
    QTest::newRow("leading zeros") << "Z=007 08 3 23 0 0 1"
                                   << "Z" << attributes(7, 8, 3, 23, 0, 0, 1);
}

void tst_customwatermarkstore::knownRecords()
{
    QFETCH(QString, record);
    QFETCH(QString, name);
    QFETCH(Attributes, values);
    QString readName;
    Attributes readValues;
    QVERIFY(CustomWatermarkStore::readRecord(record, &readName, &readValues));
    QCOMPARE(readName, name);
    QCOMPARE(readValues, values);
}

void tst_customwatermarkstore::malformedRecordsAreSkipped_data()
{
    QTest::addColumn<QString>("record");
    // Each row breaks one rule of a record. The name must be non-empty and free of line breaks.
    // The numbers must be exactly seven, separated by single blanks, made of digits with an
    // optional leading minus, and within int range.
    QTest::newRow("empty") << QString();
    QTest::newRow("no =") << "Mine 0 8 3 23 0 0 1";
    QTest::newRow("empty name") << "=0 8 3 23 0 0 1";
    QTest::newRow("no numbers") << "Mine=";
    QTest::newRow("six numbers") << "Mine=0 8 3 23 0 0";
    QTest::newRow("eight numbers") << "Mine=0 8 3 23 0 0 1 1";
    QTest::newRow("double blank") << "Mine=0  8 3 23 0 0 1";
    QTest::newRow("trailing blank") << "Mine=0 8 3 23 0 0 1 ";
    QTest::newRow("leading blank") << "Mine= 0 8 3 23 0 0 1";
    QTest::newRow("tab") << "Mine=0\t8 3 23 0 0 1";
    QTest::newRow("word") << "Mine=0 8 red 23 0 0 1";
    QTest::newRow("plus sign") << "Mine=0 +8 3 23 0 0 1";
    QTest::newRow("lone minus") << "Mine=0 - 3 23 0 0 1";
    QTest::newRow("hexadecimal") << "Mine=0x1 8 3 23 0 0 1";
    QTest::newRow("decimal point") << "Mine=0 8.5 3 23 0 0 1";
    // 2147483648 is one past the largest int, so the record is rejected rather than wrapped.
    QTest::newRow("too large") << "Mine=0 8 3 2147483648 0 0 1";
    // Two hundred nines form a single token that is far beyond int, and there are not seven
    // numbers.
    QTest::newRow("long number part") << "Mine=" + QString(200, QLatin1Char('9'));
    QTest::newRow("line break in name") << "Mi\nne=0 8 3 23 0 0 1";
    QTest::newRow("carriage return in name") << "Mi\rne=0 8 3 23 0 0 1";
    QTest::newRow("binary junk") << QString::fromLatin1(QByteArray::fromHex("00ff3d0131fe2020"));
    QTest::newRow("name only") << "Mine";
}

void tst_customwatermarkstore::malformedRecordsAreSkipped()
{
    QFETCH(QString, record);
    // The outputs are preset so the test can confirm that a failed read leaves them untouched.
    QString name = QStringLiteral("untouched");
    Attributes values{{"font", 42}};
    QVERIFY(!CustomWatermarkStore::readRecord(record, &name, &values));
    QCOMPARE(name, QStringLiteral("untouched"));
    QCOMPARE(values, (Attributes{{"font", 42}}));

    // In a list, only the good records count.
    const CustomWatermarkStore::Watermarks read = CustomWatermarkStore::readRecords(
        {QStringLiteral("Before=1 2 3 4 5 6 0"), record, QStringLiteral("After=0 8 3 23 0 0 1")});
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.value("Before"), attributes(1, 2, 3, 4, 5, 6, 0));
    QCOMPARE(read.value("After"), attributes(0, 8, 3, 23, 0, 0, 1));
}

void tst_customwatermarkstore::unstorableNamesGiveNoRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("line feed") << "one\ntwo";
    QTest::newRow("carriage return") << "one\rtwo";
    // Even a single trailing line break makes a name unstorable.
    QTest::newRow("final line break") << "one\n";
}

void tst_customwatermarkstore::unstorableNamesGiveNoRecord()
{
    QFETCH(QString, name);
    QVERIFY(!CustomWatermarkStore::isStorableName(name));
    // An unstorable name gives an empty record, and records leaves it out of the list instead of
    // writing an empty line.
    QVERIFY(CustomWatermarkStore::record(name, attributes(0, 8, 3, 23, 0, 0, 1)).isEmpty());
    CustomWatermarkStore::Watermarks watermarks;
    watermarks.insert(name, attributes(0, 8, 3, 23, 0, 0, 1));
    watermarks.insert("Kept", attributes(0, 8, 3, 23, 0, 0, 0));
    QCOMPARE(CustomWatermarkStore::records(watermarks), QStringList{"Kept=0 8 3 23 0 0 0"});
}

void tst_customwatermarkstore::laterRecordReplacesEarlier()
{
    const CustomWatermarkStore::Watermarks read = CustomWatermarkStore::readRecords(
        {"Mine=0 8 3 23 0 0 1", "Other=1 1 1 1 1 1 1", "Mine=2 4 0 0 1 1 0"});
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.value("Mine"), attributes(2, 4, 0, 0, 1, 1, 0));
}

void tst_customwatermarkstore::missingAttributesAreZero()
{
    // Only size and repeat are given, so the other five attributes are written as 0 in their fixed
    // places.
    QCOMPARE(CustomWatermarkStore::record("Mine", {{"size", 8}, {"repeat", 1}}),
             QStringLiteral("Mine=0 8 0 0 0 0 1"));
    // An empty map gives an empty list.
    QCOMPARE(CustomWatermarkStore::records({}), QStringList());
}

void tst_customwatermarkstore::namesSurviveTheSettingsFile()
{
    // The settings file doubles backslashes of these values and a key may
    // repeat; a name keeps exactly its characters however often the records
    // are read and written again.
    CustomWatermarkStore::Watermarks watermarks;
    // font differs for each name and fill alternates, so a name that ended up paired with another
    // name's values would fail the comparison.
    for (int i = 0; i < awkwardNames.size(); ++i)
        watermarks.insert(awkwardNames.at(i), attributes(i, 8, 3, 23, 0, i % 2, 1));

    const QString path = UserSettings::userDirectory() + QStringLiteral("Queue.cfg");
    // storedValues takes only a key, so it reads whichever file is set here.
    UserSettings::setPrinterSettingsPath(path);
    CustomWatermarkStore::Watermarks current = watermarks;
    // Each round writes what the previous round read. Any change a write and read made would
    // therefore accumulate and show by the second or third round.
    for (int round = 0; round < 3; ++round) {
        QMultiHash<QString, QString> settings;
        for (const QString& text : CustomWatermarkStore::records(current))
            settings.insert(QStringLiteral("CustomWatermarkStore"), text);
        // A single-backslash value under another key is written alongside, to check that an
        // ordinary value also keeps its backslash.
        settings.insert(QStringLiteral("CustomWatermarkSet"), QStringLiteral("x\\y"));
        QVERIFY(UserSettings::writePrinterSettings(path, settings));

        // The count comes first: there must be one stored line per name, with none merged or
        // dropped under the repeated key.
        QCOMPARE(UserSettings::storedValues(QStringLiteral("CustomWatermarkStore")).size(),
                 watermarks.size());
        current = CustomWatermarkStore::readRecords(
            UserSettings::storedValues(QStringLiteral("CustomWatermarkStore")));
        // QHash equality ignores order, so only the names and their values have to match.
        QCOMPARE(current, watermarks);
        QCOMPARE(UserSettings::storedValue(QStringLiteral("CustomWatermarkSet")),
                 QStringLiteral("x\\y"));
    }
}

QTEST_GUILESS_MAIN(tst_customwatermarkstore)
#include "tst_customwatermarkstore.moc"
