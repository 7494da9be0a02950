#include "model/FeatureModelBuilder.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/BookletTab.h"
#include "tabs/GeneralTab.h"
#include "tests/support/TestPaths.h"
#include "ui/SolButtonGroup.h"

#include <QTranslator>
#include <QtTest>

#include <clocale>
#include <cups/ppd.h>
#include <memory>
#include <thread>

// The Basic and Layout tabs show some PPD options as rows of buttons whose
// texts are the tabs' own translations; a button finds its choice by the
// choice's localised text. The maker's PPDs translate those choices with the
// very same texts, so in every language each button that finds a choice in
// English finds one in the user's language too, and no caption mixes the two.
class tst_localizedchoices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsFindTheirChoices_data();
    void buttonsFindTheirChoices();

private:
    static std::unique_ptr<PrinterOptionSet> buildLocalized(const QString& ppdPath,
                                                            const QByteArray& locale);
};

namespace {

// The button groups of the two tabs and the options they stand for.
struct BoundGroup
{
    const char* tab;
    const char* objectName;
    const char* keyword;
};

const BoundGroup boundGroups[] = {
    {"GeneralTab", "butGroupCol", "Coll"},
    {"GeneralTab", "butGroupDuplex", "Duplex"},
    {"GeneralTab", "butGroupColorModelGeneral", "ColorModel"},
    {"BookletTab", "butGroupSVBooklet", "SVBooklet"},
};

// The tabs of one language: created while that language's catalogue is
// installed, as the panel creates them once at start-up.
struct Tabs
{
    QWidget parent;
    GeneralTab* general = new GeneralTab(&parent);
    BookletTab* booklet = new BookletTab(&parent);

    SolButtonGroup* group(const BoundGroup& bound)
    {
        QWidget* tab = qstrcmp(bound.tab, "GeneralTab") == 0 ? static_cast<QWidget*>(general)
                                                             : static_cast<QWidget*>(booklet);
        return tab->findChild<SolButtonGroup*>(QString::fromLatin1(bound.objectName));
    }
    void refresh()
    {
        general->refresh();
        booklet->refresh();
    }
};

} // namespace

std::unique_ptr<PrinterOptionSet> tst_localizedchoices::buildLocalized(const QString& ppdPath,
                                                                       const QByteArray& locale)
{
    // libcups settles on a language once per thread, from LC_MESSAGES or, when
    // that is "C", from the environment; ppdOpenFile already drops the strings
    // of other languages. So each language gets a fresh thread.
    const QByteArray savedAll = qgetenv("LC_ALL");
    const QByteArray savedMessages = setlocale(LC_MESSAGES, nullptr);
    setlocale(LC_MESSAGES, "C");
    qputenv("LC_ALL", locale);
    std::unique_ptr<PrinterOptionSet> set;
    const QByteArray path = QFile::encodeName(ppdPath);
    std::thread worker([&] {
        ppd_file_t* ppd = ppdOpenFile(path.constData());
        if (!ppd)
            return;
        set = std::make_unique<PrinterOptionSet>();
        FeatureModelBuilder::buildOptionSet(ppd, set.get());
        ppdClose(ppd);
    });
    worker.join();
    qputenv("LC_ALL", savedAll);
    setlocale(LC_MESSAGES, savedMessages.constData());
    return set;
}

void tst_localizedchoices::init()
{
    UserSettings::setPrinterSettingsPath(QString()); // no stored values
}

void tst_localizedchoices::cleanup()
{
    PrinterOptionSet::setCurrentOptionSet(nullptr);
}

void tst_localizedchoices::buttonsFindTheirChoices_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("catalogue");

    const struct
    {
        const char* locale;
        const char* catalogue;
    } languages[] = {{"fr_FR.UTF-8", "french"},
                     {"de_DE.UTF-8", "german"},
                     {"it_IT.UTF-8", "italian"},
                     {"pt_PT.UTF-8", "portuguese"},
                     {"es_ES.UTF-8", "spanish"}};
    for (const char* fixture :
         {"solvane-velora-c6020.ppd", "solvane-velora-m2010.ppd", "dxmero-brio-c3.ppd"}) {
        for (const auto& language : languages) {
            QTest::addRow("%s %s", fixture, language.catalogue)
                << QString::fromLatin1(fixture) << QByteArray(language.locale)
                << QString::fromLatin1(language.catalogue);
        }
    }
}

void tst_localizedchoices::buttonsFindTheirChoices()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, locale);
    QFETCH(QString, catalogue);

    const QString path = TestPaths::testData(QStringLiteral("ppd/") + fixture);
    const std::unique_ptr<PrinterOptionSet> english = buildLocalized(path, "C");
    const std::unique_ptr<PrinterOptionSet> localized = buildLocalized(path, locale);
    QVERIFY(english);
    QVERIFY(localized);
    // The language reached libcups: the option names are translated.
    QVERIFY(localized->option(QStringLiteral("Coll")));
    QVERIFY(localized->option(QStringLiteral("Coll"))->text() !=
            english->option(QStringLiteral("Coll"))->text());

    Tabs englishTabs;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/strings/") + catalogue));
    QCoreApplication::installTranslator(&translator);
    Tabs translatedTabs;
    QCoreApplication::removeTranslator(&translator);

    PrinterOptionSet::setCurrentOptionSet(localized.get());
    translatedTabs.refresh();

    int found = 0;
    for (const BoundGroup& bound : boundGroups) {
        const QString keyword = QString::fromLatin1(bound.keyword);
        kOption* englishOption = english->option(keyword);
        kOption* localizedOption = localized->option(keyword);
        QCOMPARE(!localizedOption, !englishOption);
        if (!englishOption)
            continue;
        SolButtonGroup* englishGroup = englishTabs.group(bound);
        SolButtonGroup* translatedGroup = translatedTabs.group(bound);
        QVERIFY(englishGroup && translatedGroup);
        const QStringList englishNames = englishGroup->buttonNames();
        // Translated names, as the buttons carry them before any printer.
        const QStringList translatedNames = [&] {
            QStringList names;
            for (const QString& name : englishNames)
                names << translator.translate(bound.tab, name.toUtf8().constData());
            return names;
        }();
        const QStringList shownNames = translatedGroup->buttonNames();
        QCOMPARE(shownNames.size(), englishNames.size());
        for (int i = 0; i < englishNames.size(); ++i) {
            if (!englishOption->choiceByText(englishNames.at(i)))
                continue; // no such choice on this printer in any language
            const QString where = QStringLiteral("%1 button \"%2\" -> \"%3\"")
                                      .arg(keyword, englishNames.at(i), translatedNames.at(i));
            QVERIFY2(!translatedNames.at(i).isEmpty(), qPrintable(where));
            QVERIFY2(localizedOption->choiceByText(translatedNames.at(i)), qPrintable(where));
            QVERIFY2(localizedOption->choiceByText(translatedNames.at(i))->keyword() ==
                         englishOption->choiceByText(englishNames.at(i))->keyword(),
                     qPrintable(where));
            QCOMPARE(shownNames.at(i), translatedNames.at(i));
            ++found;
        }
    }
    QVERIFY(found > 0);
}

QTEST_MAIN(tst_localizedchoices)
#include "tst_localizedchoices.moc"
