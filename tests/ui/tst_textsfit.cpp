/*
 * Checks that no text is cut off on the Printer, Publishing, Job and Watermark tabs of the 800 x
 * 735 window. There is one row for each of six languages and three PPDs. For each row
 * buildLocalized builds the printer's options in that language on a worker thread, and the
 * matching Qt catalogue is installed. Each tab is then driven through the states that show more
 * text: test-page answers and job states, covers and inserts, every entry of the job boxes, a
 * refused paste. cutOff describes every visible label, button or combo box that leaves the tab,
 * whose wrapped text needs more height, or that is narrower than its size hint. Problems are
 * collected for all tabs and reported in one verdict; cleanup removes the dialog and the global
 * state each row sets.
 */
#include "model/FeatureModelBuilder.h"
#include "model/PrinterOptionSet.h"
#include "model/TestPageJob.h"
#include "model/UserSettings.h"
#include "tabs/JobTab.h"
#include "tabs/PrinterTab.h"
#include "tabs/PublishingTab.h"
#include "tabs/TestPagePanel.h"
#include "tabs/WatermarkTab.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowFixture.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolDialog.h"
#include "ui/SolTabWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <clocale>
#include <cups/ppd.h>
#include <memory>
#include <thread>
#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the Printer, Publishing, Job and Watermark tabs inside the
// 800 x 735 main window, in every language, with the printer's texts in that
// language: no caption, check box, button or list entry is cut off. With
// SOL_SCREENSHOT_DIR set, each case also saves the window as a PNG file there
// (run under a real display server to see what users see).
class tst_textsfit : public QObject
{
    Q_OBJECT

private slots:
    // Skips when run as root, points SOLVANE_DATA_DIR at a temporary folder, starts from a fresh
    // user folder, and sets Fusion and, offscreen, a 9 pt font, so sizes do not depend on the
    // machine's theme.
    void initTestCase();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();

private:
    static std::unique_ptr<PrinterOptionSet> buildLocalized(const QString& ppdPath,
                                                            const QByteArray& locale);
    // The widgets of `page` (those inside `only`, when given) whose text
    // does not fit, described.
    static QStringList cutOff(QWidget* page, const QWidget* only = nullptr);
    // The same for the Printer tab with every line the test page shows.
    static QStringList testPageLinesCutOff(PrinterTab* tab);
    void screenshot(const QString& name);

    // Temporary folder given to the panel as SOLVANE_DATA_DIR for the whole run.
    QTemporaryDir m_data;
    // Created by everyTextFits for each row and deleted by cleanup.
    SolDialog* m_dialog = nullptr;
};

void tst_textsfit::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(SchedulerEnvironment::apply());
    QVERIFY(m_data.isValid());
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_data.path()));
    QVERIFY(WindowFixture::freshUserFolder());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The offscreen platform has no desktop theme and falls back to a 12 pt
    // font; a desktop session gives the panel the generic theme's 9 pt one.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
}

void tst_textsfit::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    // Clears the option set everyTextFits made current, so the next row starts without one.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
}

std::unique_ptr<PrinterOptionSet> tst_textsfit::buildLocalized(const QString& ppdPath,
                                                               const QByteArray& locale)
{
    // libcups settles on a language once per thread, from LC_MESSAGES or,
    // when that is "C", from the environment: each language gets a thread.
    const QByteArray savedAll = qgetenv("LC_ALL");
    // setlocale's returned string may be overwritten by the next setlocale call, so it is copied
    // into a QByteArray first.
    const QByteArray savedMessages = setlocale(LC_MESSAGES, nullptr);
    setlocale(LC_MESSAGES, "C");
    // With LC_MESSAGES at "C", libcups reads the language from LC_ALL, for example "de_DE.UTF-8".
    qputenv("LC_ALL", locale);
    std::unique_ptr<PrinterOptionSet> set;
    const QByteArray path = QFile::encodeName(ppdPath);
    // The lambda captures path and set by reference, and join() returns before the environment is
    // restored, so the thread sees the row's language for its whole life.
    std::thread worker([&] {
        ppd_file_t* ppd = ppdOpenFile(path.constData());
        // If the PPD cannot be opened, set stays null and everyTextFits fails at QVERIFY(set).
        if (!ppd)
            return;
        set = std::make_unique<PrinterOptionSet>();
        FeatureModelBuilder::buildOptionSet(ppd, set.get());
        set->setPrinterName(QStringLiteral("Queue"));
        ppdClose(ppd);
    });
    worker.join();
    qputenv("LC_ALL", savedAll);
    setlocale(LC_MESSAGES, savedMessages.constData());
    return set;
}

QStringList tst_textsfit::cutOff(QWidget* page, const QWidget* only)
{
    QStringList problems;
    // The tab's own rectangle, in its own coordinates; each widget is mapped into the same
    // coordinates below.
    const QRect visible = page->rect();
    const auto describe = [](QWidget* widget, const QString& text, const QString& why) {
        return QStringLiteral("%1 %2 \"%3\": %4")
            .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text,
                 why);
    };
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // Skips hidden widgets, a combo box's popup container and a combo box's own children, and,
        // when `only` is given, everything outside it.
        if (!widget->isVisibleTo(page) || widget->inherits("QComboBoxPrivateContainer") ||
            (widget->parentWidget() && widget->parentWidget()->inherits("QComboBox")) ||
            (only && widget != only && !only->isAncestorOf(widget)))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            text = box->currentText();
        else
            continue;
        // Empty labels and buttons have nothing to cut off, but a combo box is checked even when
        // empty, against its size hint.
        if (text.isEmpty() && !qobject_cast<QComboBox*>(widget))
            continue;

        const QRect area(widget->mapTo(page, QPoint(0, 0)), widget->size());
        // contains() needs the whole widget inside the tab; a widget one pixel past the edge is
        // reported.
        if (!visible.contains(area))
            problems << describe(widget, text, QStringLiteral("outside the tab"));
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->wordWrap()) {
            // A wrapped label is judged by the height its text needs at its present width, for
            // example 48 px needed in a 32 px label, not by its width.
            if (label->heightForWidth(label->width()) > label->height())
                problems << describe(widget, text, QStringLiteral("wrapped text cut off"));
            continue;
        }
        // A combo box's size hint holds its widest entry.
        if (widget->width() < widget->sizeHint().width())
            problems << describe(widget, text,
                                 QStringLiteral("%1 px wide, needs %2")
                                     .arg(widget->width())
                                     .arg(widget->sizeHint().width()));
    }
    return problems;
}

QStringList tst_textsfit::testPageLinesCutOff(PrinterTab* tab)
{
    QStringList problems;
    TestPagePanel* panel = tab->testPage();
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    const QString name = set->printerName();
    // A long queue name, as administrators give them.
    set->setPrinterName(QStringLiteral("Velora_C6020_Accounting_Second_Floor"));
    panel->setSettingsAllowed(true);
    // processEvents after printing lets the panel show its first state before the first check.
    panel->printTestPage();
    QCoreApplication::processEvents();
    problems << cutOff(tab, panel);

    // Every answer and every state of the job, as the page's job reports them.
    using Outcome = TestPageJob::Outcome;
    using State = TestPageJob::State;
    // Every faked answer and progress report carries the request number of the job started above.
    const int request = panel->job()->currentRequest();
    const auto answer = [&](Outcome outcome, bool paused) {
        TestPageJob::Result result;
        result.request = request;
        result.outcome = outcome;
        result.jobId = 123456;
        result.queuePaused = paused;
        result.error = QStringLiteral("client-error-document-format-not-supported");
        // sendFinished is invoked by name, as if the job had answered, and the panel is checked
        // after each answer.
        QMetaObject::invokeMethod(panel, "sendFinished", Q_ARG(TestPageJob::Result, result));
        QCoreApplication::processEvents();
        problems << cutOff(tab, panel);
    };
    // Four failing outcomes on a running queue, then a sent job on a paused queue: five answers.
    for (Outcome outcome :
         {Outcome::NotAccepting, Outcome::NoSuchQueue, Outcome::NoAnswer, Outcome::Failed})
        answer(outcome, false);
    answer(Outcome::Sent, true);
    // Eight states, each with the queue running and paused, give sixteen reports; the paused ones
    // carry no message, so both forms of each line are checked.
    for (State state : {State::Pending, State::Held, State::Processing, State::Stopped,
                        State::Cancelled, State::Aborted, State::Completed, State::Gone}) {
        for (bool paused : {false, true}) {
            TestPageJob::Progress progress;
            progress.request = request;
            progress.jobId = 123456;
            progress.state = state;
            progress.queuePaused = paused;
            progress.reasons = QStringList{QStringLiteral("media-jam")};
            progress.message = paused ? QString() : QStringLiteral("Paper jam in tray 2");
            QMetaObject::invokeMethod(panel, "jobProgressed",
                                      Q_ARG(TestPageJob::Progress, progress));
            QCoreApplication::processEvents();
            problems << cutOff(tab, panel);
        }
    }
    set->setPrinterName(name);
    return problems;
}

void tst_textsfit::screenshot(const QString& name)
{
    // Without SOL_SCREENSHOT_DIR nothing is saved.
    const QString dir = qEnvironmentVariable("SOL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    // The file is named from shotName, for example "french-job-enhanced-job.png" for
    // "variants/job-enhanced.ppd", since completeBaseName drops the folder and ".ppd".
    QVERIFY(m_dialog->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

void tst_textsfit::everyTextFits_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("ppd");

    // Six languages by three PPDs make 18 rows, named for example "german publishing-lisbon.ppd".
    const struct
    {
        const char* locale;
        const char* catalogue;
    } languages[] = {
        {"C", "english"},           {"fr_FR.UTF-8", "french"},     {"de_DE.UTF-8", "german"},
        {"it_IT.UTF-8", "italian"}, {"pt_PT.UTF-8", "portuguese"}, {"es_ES.UTF-8", "spanish"}};
    for (const auto& language : languages) {
        for (const char* ppd :
             {"solvane-velora-c6020.ppd", "publishing-lisbon.ppd", "variants/job-enhanced.ppd"}) {
            QTest::addRow("%s %s", language.catalogue, ppd)
                << QByteArray(language.locale) << QString::fromLatin1(language.catalogue)
                << QString::fromLatin1(ppd);
        }
    }
}

void tst_textsfit::everyTextFits()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, catalogue);
    QFETCH(QString, ppd);

    std::unique_ptr<PrinterOptionSet> set =
        buildLocalized(TestPaths::testData(QStringLiteral("ppd/") + ppd), locale);
    QVERIFY(set);
    QTranslator translator;
    // The catalogue comes from the resource ":/strings/<catalogue>"; if it does not load, the row
    // fails before the window opens.
    QVERIFY(translator.load(QStringLiteral(":/strings/") + catalogue));
    QCoreApplication::installTranslator(&translator);
    // The guard removes the local translator however the function ends, including an early return
    // from a failed QVERIFY.
    const auto removeTranslator =
        qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    m_dialog = new SolDialog;
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    // Texts are judged against this size, so a window of any other size fails the row instead of
    // measuring a different layout.
    QCOMPARE(m_dialog->size(), QSize(800, 735));
    auto* tabWidget = m_dialog->findChild<SolTabWidget*>();
    QVERIFY(tabWidget);

    // Each tab is retranslated and refreshed below, after this set is current.
    PrinterOptionSet::setCurrentOptionSet(set.get());
    const QString shotName = catalogue + QLatin1Char('-') + QFileInfo(ppd).completeBaseName();
    QStringList allProblems;
    for (Tab* tab : m_dialog->allTabs()) {
        const bool publishing = qobject_cast<PublishingTab*>(tab);
        auto* job = qobject_cast<JobTab*>(tab);
        auto* watermark = qobject_cast<WatermarkTab*>(tab);
        auto* printer = qobject_cast<PrinterTab*>(tab);
        if (!publishing && !job && !watermark && !printer)
            continue;
        const int index = tabWidget->indexOf(tab);
        tab->retranslateUi();
        // A tab unavailable for this PPD is disabled and not checked.
        tabWidget->setTabEnabled(index, tab->isAvailable());
        if (!tab->isAvailable())
            continue;
        tab->refresh();
        tabWidget->setCurrentIndex(index);
        // processEvents lays the new tab out before it is measured.
        QCoreApplication::processEvents();

        QStringList problems;
        if (printer) {
            problems << testPageLinesCutOff(printer);
            screenshot(shotName + QStringLiteral("-printer"));
        } else if (publishing) {
            auto* page = static_cast<PublishingTab*>(tab);
            page->coverButton()->setChecked(true);
            page->frontAndBackCovers()->setChecked(true);
            page->pageInsertButton()->setChecked(true);
            QCoreApplication::processEvents();
            problems << cutOff(tab);
            screenshot(shotName + QStringLiteral("-publishing"));
        } else if (job) {
            // Every storage entry, with the fields it shows.
            auto* storage = tab->findChild<SolCheckBoxButton*>(QStringLiteral("chkButSVCollate1"));
            QVERIFY(storage);
            // The storage check box is ticked only when enabled, which brings in the storage
            // fields checked next.
            if (storage->isEnabled())
                storage->setChecked(true);
            ComboBoxEx* items = job->storageComboBox();
            // Each storage entry shows its own fields, so the tab is checked once per entry.
            for (int i = 0; i < items->count(); ++i) {
                items->setCurrentIndex(i);
                QCoreApplication::processEvents();
                problems << cutOff(tab);
            }
            // The same for every entry of three more boxes, which fails if any of them is missing.
            for (const char* name : {"cmbBxOverwrite", "cmbBxJobName", "cmbBxVrManagment"}) {
                auto* box = tab->findChild<ComboBoxEx*>(QString::fromLatin1(name));
                QVERIFY(box);
                for (int i = 0; i < box->count(); ++i) {
                    box->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                    problems << cutOff(tab);
                }
            }
            screenshot(shotName + QStringLiteral("-job"));
        } else if (watermark) {
            // The name field's message, shown by a refused keystroke.
            auto* name = tab->findChild<QLineEdit*>(QStringLiteral("lnEditCustomWatermark"));
            QVERIFY(name);
            // The text to paste holds a tab character between two letters and goes in through
            // Ctrl+V in the focused field.
            QApplication::clipboard()->setText(QStringLiteral("a\tb"));
            name->setFocus();
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
            problems << cutOff(tab);
            screenshot(shotName + QStringLiteral("-watermark"));
        }
        // A widget cut off in several of the states above is listed once.
        problems.removeDuplicates();
        for (const QString& problem : qAsConst(problems))
            allProblems << tab->tabName() + QStringLiteral(": ") + problem;
    }
    // Every tab is checked before this verdict, so a single failure message names all of them.
    QVERIFY2(allProblems.isEmpty(), qPrintable(allProblems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_textsfit)
#include "tst_textsfit.moc"
