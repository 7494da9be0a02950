#include "model/ChoiceMeaning.h"
#include "model/FeatureModelBuilder.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/JobTab.h"
#include "tests/support/TestPaths.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <clocale>
#include <cups/ppd.h>
#include <memory>
#include <thread>

namespace {

// Stands in for the main dialog: one constraint pass over the Job tab.
class PassStub : public QWidget
{
    Q_OBJECT

public:
    JobTab* tab = nullptr;

public slots:
    void setConstraints()
    {
        if (!tab || !PrinterOptionSet::currentOptionSet())
            return;
        for (int i = 0; i < 10; ++i) {
            tab->constraintShown = false;
            const bool changed = tab->enableOptions();
            tab->updateCustomConstraints();
            tab->clearConstraintMarks();
            tab->markCustomConstraints();
            tab->hasConstraint();
            if (!changed)
                break;
        }
    }
};

// The maker's model lists the off choice first; the Job fixture lists it
// last after JobStorage; another author keys it "Off", lists it last and
// calls the custom box a "Personal mailbox".
const QString velora = QStringLiteral("solvane-velora-c6020.ppd");
const QString enhanced = QStringLiteral("variants/job-enhanced.ppd");
const QString mailbox = QStringLiteral("variants/storage-mailbox.ppd");

} // namespace

// Job storage on PPDs that order and word their storage choices otherwise,
// in every language: switched off it sends the PPD's off choice; switched on
// every item stands for its choice keyword, and the access code and box
// number rules follow the keyword, not the text.
class tst_jobstorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void storageOffSendsTheOffChoice_data();
    void storageOffSendsTheOffChoice();
    void storageItemsStandForTheirKeywords_data();
    void storageItemsStandForTheirKeywords();

private:
    // The printer's set as libcups localises it for `locale`, and the tab
    // made while `catalogue` is installed, loaded from it.
    void open(const QString& ppd, const QByteArray& locale, const QString& catalogue);
    void pass() { m_stub->setConstraints(); }
    QStringList storedSvCollate() const;

    QTemporaryDir m_data;
    PrinterOptionSet* m_set = nullptr; // owned as the current set
    std::unique_ptr<QTranslator> m_translator;
    PassStub* m_stub = nullptr;
    JobTab* m_tab = nullptr;
    SolCheckBoxButton* m_switch = nullptr;
};

void tst_jobstorage::initTestCase()
{
    QVERIFY(m_data.isValid());
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_data.path()));
    UserSettings::setPrinterSettingsPath(QString()); // nothing stored
}

void tst_jobstorage::cleanup()
{
    delete m_stub;
    m_stub = nullptr;
    m_tab = nullptr;
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    m_set = nullptr;
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void tst_jobstorage::open(const QString& ppd, const QByteArray& locale, const QString& catalogue)
{
    // libcups settles on a language once per thread, from LC_MESSAGES or,
    // when that is "C", from the environment: each language gets a thread.
    const QByteArray savedAll = qgetenv("LC_ALL");
    const QByteArray savedMessages = setlocale(LC_MESSAGES, nullptr);
    setlocale(LC_MESSAGES, "C");
    qputenv("LC_ALL", locale);
    const QByteArray path = QFile::encodeName(TestPaths::testData(QStringLiteral("ppd/") + ppd));
    std::thread worker([&] {
        ppd_file_t* file = ppdOpenFile(path.constData());
        if (!file)
            return;
        ppdMarkDefaults(file);
        m_set = new PrinterOptionSet;
        FeatureModelBuilder::buildOptionSet(file, m_set);
        m_set->setPrinterName(QStringLiteral("Queue"));
        ppdClose(file);
    });
    worker.join();
    qputenv("LC_ALL", savedAll);
    setlocale(LC_MESSAGES, savedMessages.constData());
    QVERIFY(m_set);

    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(QStringLiteral(":/strings/") + catalogue));
    QCoreApplication::installTranslator(m_translator.get());
    PrinterOptionSet::setCurrentOptionSet(m_set);
    m_stub = new PassStub;
    m_tab = new JobTab(m_stub);
    QObject::connect(m_tab, &Tab::constraintPassRequested, m_stub, &PassStub::setConstraints);
    m_stub->tab = m_tab;
    m_tab->retranslateUi();
    m_tab->refresh();
    pass();
    m_switch = m_tab->findChild<SolCheckBoxButton*>(QStringLiteral("chkButSVCollate1"));
    QVERIFY(m_switch && m_switch->isEnabled());
}

// Every SVCollate1 value Apply would write, in the settings file's order.
QStringList tst_jobstorage::storedSvCollate() const
{
    const QMultiHash<QString, QString> settings = SolDialog::collectAllSettings({m_tab});
    return settings.values(QStringLiteral("SVCollate1"));
}

void tst_jobstorage::storageOffSendsTheOffChoice_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QString>("off");
    QTest::addColumn<bool>("switchedOnFirst");
    for (const bool on : {false, true}) {
        const char* how = on ? "switched on and off" : "never switched on";
        QTest::addRow("off choice first, %s", how) << velora << "None" << on;
        QTest::addRow("storage first, off last, %s", how) << enhanced << "None" << on;
        QTest::addRow("off keyed Off, mailbox first, %s", how) << mailbox << "Off" << on;
    }
}

void tst_jobstorage::storageOffSendsTheOffChoice()
{
    QFETCH(QString, ppd);
    QFETCH(QString, off);
    QFETCH(bool, switchedOnFirst);
    open(ppd, "C", QStringLiteral("english"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!m_switch->isChecked());
    if (switchedOnFirst) {
        m_switch->setChecked(true);
        pass();
        QVERIFY(!ChoiceMeaning::isOffKeyword(m_tab->storageComboBox()->currentKeyword()));
        m_switch->setChecked(false);
        pass();
    }
    QCOMPARE(m_tab->collectValues().value(QStringLiteral("SVCollate1")), off);
    QCOMPARE(storedSvCollate(), QStringList{off});
    QCOMPARE(m_set->option(QStringLiteral("SVCollate1"))->markedChoice()->keyword(), off);
    const QMultiHash<QString, QString> extra = m_tab->extraSettings();
    QVERIFY(!extra.contains(QStringLiteral("JobStorage")));
    QVERIFY(!extra.contains(QStringLiteral("AccessCode")));
    QVERIFY(!extra.contains(QStringLiteral("CustomBox")));
}

void tst_jobstorage::storageItemsStandForTheirKeywords_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("keyword");

    const struct
    {
        const char* locale;
        const char* catalogue;
    } languages[] = {
        {"C", "english"},           {"fr_FR.UTF-8", "french"},     {"de_DE.UTF-8", "german"},
        {"it_IT.UTF-8", "italian"}, {"pt_PT.UTF-8", "portuguese"}, {"es_ES.UTF-8", "spanish"}};
    for (const QString& ppd : {velora, enhanced, mailbox}) {
        for (const auto& language : languages) {
            for (const char* keyword : {"JobStorage", "ProofHold", "Custom1", "Custom2"}) {
                QTest::addRow("%s, %s, %s", qPrintable(ppd), language.catalogue, keyword)
                    << ppd << QByteArray(language.locale) << QString::fromLatin1(language.catalogue)
                    << QString::fromLatin1(keyword);
            }
        }
    }
}

void tst_jobstorage::storageItemsStandForTheirKeywords()
{
    QFETCH(QString, ppd);
    QFETCH(QByteArray, locale);
    QFETCH(QString, catalogue);
    QFETCH(QString, keyword);
    open(ppd, locale, catalogue);
    if (QTest::currentTestFailed())
        return;

    m_switch->setChecked(true);
    pass();
    ComboBoxEx* storage = m_tab->storageComboBox();
    // Only ways of storing are offered, each once, each with its keyword.
    QStringList keywords;
    for (int i = 0; i < storage->count(); ++i) {
        const QString itemKeyword = ComboBoxEx::keywordAt(storage, i);
        QVERIFY2(!itemKeyword.isEmpty(), qPrintable(storage->itemText(i)));
        QVERIFY2(!ChoiceMeaning::isOffKeyword(itemKeyword), qPrintable(storage->itemText(i)));
        QVERIFY2(!keywords.contains(itemKeyword), qPrintable(itemKeyword));
        keywords << itemKeyword;
    }
    const int index = storage->findKeyword(keyword);
    QVERIFY2(index >= 0, qPrintable(keywords.join(' ')));
    storage->setCurrentIndex(index);
    pass();
    QVERIFY(m_switch->isChecked());

    auto* code = m_tab->findChild<QLineEdit*>(QStringLiteral("lnEditJobStorage"));
    auto* box = m_tab->findChild<QLineEdit*>(QStringLiteral("lnEditBoxNumber"));
    QVERIFY(code && box);
    const bool takesCode =
        keyword == QLatin1String("JobStorage") || keyword == QLatin1String("Custom1");
    const bool takesBox = keyword == QLatin1String("Custom2");
    QCOMPARE(!code->isHidden(), takesCode);
    QCOMPARE(!box->isHidden(), takesBox);

    // Private print never goes without a code where one is required, and a
    // custom box never without its number: Apply stays blocked.
    const bool codeRequired =
        keyword == QLatin1String("Custom1") && m_set->option(QStringLiteral("cPrivatePrint"));
    if (codeRequired || takesBox)
        QVERIFY(m_tab->hasConstraint());
    if (takesCode)
        code->setText(QStringLiteral("1234"));
    if (takesBox)
        box->setText(QStringLiteral("7"));
    pass();
    QVERIFY(!m_tab->hasConstraint());

    QCOMPARE(storedSvCollate(), QStringList{keyword});
    const QMultiHash<QString, QString> extra = m_tab->extraSettings();
    QCOMPARE(extra.contains(QStringLiteral("AccessCode")), takesCode);
    QCOMPARE(extra.value(QStringLiteral("PrivatePrint")),
             keyword == QLatin1String("Custom1") ? QStringLiteral("True") : QString());
    QCOMPARE(extra.value(QStringLiteral("CustomBox")),
             takesBox ? QStringLiteral("0007") : QString());
    QCOMPARE(m_tab->collectValues().value(QStringLiteral("cJobStore")), QStringLiteral("True"));
}

QTEST_MAIN(tst_jobstorage)
#include "tst_jobstorage.moc"
