// The main window's reactions at 10, 50 and 200 queues, each figure paired
// in the same run with the anchor it is judged against. This program starts
// two private schedulers (tools/private-cups): one without queues and one
// whose queues all carry the largest fixture (Velora_C6020 among them, the
// rest named Maker_NNN), grown to each size in turn.
//
//   StartUp/N        a new window shown, up to the full list with statuses
//                    (construction, show, the events it posted). Counters:
//                    empty_ms   the same start-up on the scheduler without
//                               queues;
//                    floor_ms   cupsGetDests() plus one `lpstat -p` child;
//                    x_floor    start-up / floor;
//                    goal       (start-up - empty) / floor: at most 2.
//                    bare_ms    a bare Qt window of the same size (a
//                               QDialog with a QTabWidget and a
//                               QTableWidget) to its first frame;
//                    x_bare     start-up / bare: at most 1.5.
//   StartUpCold/N    the same after the user's cache folder was emptied
//                    (the first start after a change of every queue).
//   SelectQueue/N    the Printer tab's row changes to Velora_C6020 (from
//                    another maker queue) until the window is ready.
//                    anchor_ms  `lpoptions -p Velora_C6020 -l` as a child
//                    process; goal = selection / anchor: at most 1.5.
//   Apply/N          the Apply button clicked, up to "Settings applied."
//                    appearing. anchor_ms  `lpoptions -p Q -o PageSize=...`
//                    plus `find HOME`; goal = apply / anchor: at most 1.3.
//   ClickMediaType/N the Basic tab's media type combo box changes (Plain <->
//                    Transparency, which conflicts with duplex and
//                    finishing): markOption, the constraint pass with its
//                    repeats and installed-printers checks, then the events
//                    the change posted. goal = click / 16 ms: at most 1.
//   ClickDuplex/N    the duplex group's buttons clicked in turn.
//   ClickEveryWidget/N  every enabled option widget of every tab clicked
//                    in turn (check boxes, radio and check buttons twice,
//                    combo boxes to their next item and back), ten rounds;
//                    each click timed up to the end of the events it posted.
//                    Counters: median_ms, p90_ms, p99_ms over all clicks,
//                    over16 (clicks over one frame), widgets; goal =
//                    worst widget median / 8 ms: at most 1. The slowest
//                    widgets (median of their clicks) go to standard error.
//   AllQueueNames/N  one installed-printers query (allQueueNames).
//   QueueStatus/N    one queue's status (queueStatus).
//
// The window refuses root: run as an ordinary user with a display or
// QT_QPA_PLATFORM=offscreen, for example
//   QT_QPA_PLATFORM=offscreen build/bench/bench_mainwindow
//       --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
// SOL_BENCH_SIZES (for example "10,50") chooses other sizes.

#include "model/CupsHandles.h"
#include "model/PrintQueues.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "tabs/PrinterTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolDialog.h"
#include "ui/Tab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

const QString source = QStringLiteral(SOL_SOURCE_DIR);
const QString queue = QStringLiteral("Velora_C6020");
const QString other = QStringLiteral("Maker_001");
const QString largest = source + QStringLiteral("/tests/data/ppd/solvane-velora-c6020.ppd");

QString g_root;     // the temporary folder
QString g_emptyDir; // the scheduler without queues
QString g_mainDir;  // the scheduler with the queues
int g_queues = 0;   // queues on the main scheduler
SolDialog* window = nullptr;
int g_windowSize = -1; // queue count the window was opened with

bool privateCups(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(source + QStringLiteral("/tools/private-cups"), arguments);
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

void useScheduler(const QString& dir)
{
    const QByteArray socket = QFile::encodeName(dir + QStringLiteral("/sock"));
    qputenv("CUPS_SERVER", socket);
    cupsSetServer(socket.constData());
}

bool addQueue(const QString& name)
{
    QProcess lpadmin;
    lpadmin.start(QStringLiteral("lpadmin"),
                  {"-p", name, "-E", "-v", "file:/dev/null", "-P", largest});
    return lpadmin.waitForFinished(60000) && lpadmin.exitCode() == 0;
}

// The main scheduler holds `count` queues (it only grows).
bool ensureQueues(int count)
{
    useScheduler(g_mainDir);
    while (g_queues < count) {
        const QString name =
            g_queues == 0 ? queue
                          : QStringLiteral("Maker_%1").arg(g_queues, 3, 10, QLatin1Char('0'));
        if (!addQueue(name))
            return false;
        ++g_queues;
    }
    return true;
}

void clearCache()
{
    QDir(g_root + QStringLiteral("/cache")).removeRecursively();
}

int rowOf(const QString& name)
{
    QTableWidget* table = window->printerPage()->table();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0) && table->item(row, 0)->text() == name)
            return row;
    }
    return -1;
}

bool selectQueue(const QString& name)
{
    const int row = rowOf(name);
    if (row < 0)
        return false;
    window->printerPage()->table()->setCurrentCell(row, 0);
    QCoreApplication::processEvents();
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    return set && set->printerName() == name;
}

void closeWindow()
{
    delete window;
    window = nullptr;
    g_windowSize = -1;
}

// A window on the main scheduler with `count` queues and the largest
// fixture selected.
bool prepareWindow(benchmark::State& state, int count)
{
    if (!ensureQueues(count)) {
        state.SkipWithError("cannot add the queues");
        return false;
    }
    if (window && g_windowSize == count)
        return true;
    closeWindow();
    window = new SolDialog;
    window->show();
    QCoreApplication::processEvents();
    g_windowSize = count;
    // The first selection writes the queue's settings file; later ones
    // find it, as on every start after the first.
    if (!selectQueue(other) || !selectQueue(queue)) {
        state.SkipWithError("cannot select the queues");
        return false;
    }
    return true;
}

template <class T> T* findWidget(const QString& objectName)
{
    for (Tab* tab : window->allTabs()) {
        for (T* widget : tab->findChildren<T*>()) {
            if (widget->objectName() == objectName)
                return widget;
        }
    }
    return nullptr;
}

double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

double runChild(const QString& program, const QStringList& arguments, bool* ok)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000) && process.exitCode() == 0;
    const double ms = msSince(timer);
    if (!finished)
        *ok = false;
    return ms;
}

// Construction, show and the posted events of a new window.
double timedStartUp()
{
    QElapsedTimer timer;
    timer.start();
    auto* fresh = new SolDialog;
    fresh->show();
    QCoreApplication::processEvents();
    const double ms = msSince(timer);
    delete fresh;
    QCoreApplication::processEvents();
    return ms;
}

// The anchor: what the toolkit needs for a window of this size with a tab
// strip and a list, up to its first frame.
double timedBareStartUp()
{
    QElapsedTimer timer;
    timer.start();
    auto* dialog = new QDialog;
    dialog->setFixedSize(800, 735);
    auto* layout = new QVBoxLayout(dialog);
    auto* strip = new QTabWidget(dialog);
    strip->setTabPosition(QTabWidget::West);
    auto* table = new QTableWidget(0, 3, strip);
    strip->addTab(table, QStringLiteral("Printer"));
    layout->addWidget(strip);
    dialog->show();
    QCoreApplication::processEvents();
    dialog->repaint();
    const double ms = msSince(timer);
    delete dialog;
    QCoreApplication::processEvents();
    return ms;
}

void StartUp(benchmark::State& state, bool cold)
{
    const int count = int(state.range(0));
    closeWindow();
    if (!ensureQueues(count)) {
        state.SkipWithError("cannot add the queues");
        return;
    }
    double empty = 0, floor = 0, startUp = 0, bare = 0;
    bool ok = true;
    for (auto _ : state) {
        bare += timedBareStartUp();
        useScheduler(g_emptyDir);
        empty += timedStartUp();
        useScheduler(g_mainDir);
        if (cold)
            clearCache();
        const double ms = timedStartUp();
        startUp += ms;
        state.SetIterationTime(ms / 1000.0);

        QElapsedTimer timer;
        timer.start();
        const int n = DestsOwner::all().count();
        const double dests_ms = msSince(timer);
        floor += dests_ms + runChild(QStringLiteral("lpstat"), {QStringLiteral("-p")}, &ok);
        if (n < count)
            ok = false;
    }
    if (!ok)
        state.SkipWithError("the floor's commands failed");
    const double runs = double(state.iterations());
    state.counters["empty_ms"] = empty / runs;
    state.counters["floor_ms"] = floor / runs;
    state.counters["x_floor"] = startUp / floor;
    state.counters["goal"] = (startUp - empty) / floor;
    state.counters["bare_ms"] = bare / runs;
    state.counters["x_bare"] = startUp / bare;
}

void SelectQueue(benchmark::State& state)
{
    if (!prepareWindow(state, int(state.range(0))))
        return;
    QTableWidget* table = window->printerPage()->table();
    const int row = rowOf(queue);
    const int from = rowOf(other);
    double select = 0, anchor = 0;
    bool ok = row >= 0 && from >= 0;
    for (auto _ : state) {
        if (!ok)
            break;
        table->setCurrentCell(from, 0);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        table->setCurrentCell(row, 0);
        QCoreApplication::processEvents();
        const double ms = msSince(timer);
        select += ms;
        state.SetIterationTime(ms / 1000.0);
        anchor += runChild(QStringLiteral("lpoptions"), {"-p", queue, "-l"}, &ok);
    }
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!ok || !set || set->printerName() != queue) {
        state.SkipWithError("the queue was not selected");
        return;
    }
    state.counters["anchor_ms"] = anchor / double(state.iterations());
    state.counters["goal"] = select / anchor;
}

// Records when a "Settings applied." box appears and closes it.
class AppliedWatcher : public QObject
{
public:
    QElapsedTimer timer;
    double shownAfter = -1;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(object)) {
                if (box->text() == QLatin1String("Settings applied."))
                    shownAfter = msSince(timer);
                QTimer::singleShot(0, box, &QMessageBox::accept);
            }
        }
        return false;
    }
};

void Apply(benchmark::State& state)
{
    if (!prepareWindow(state, int(state.range(0))))
        return;
    QAbstractButton* apply = window->buttons()->button(QDialogButtonBox::Apply);
    AppliedWatcher watcher;
    qApp->installEventFilter(&watcher);
    double applied = 0, anchor = 0;
    bool ok = true;
    const QString home = QString::fromLocal8Bit(qgetenv("HOME"));
    for (auto _ : state) {
        watcher.shownAfter = -1;
        watcher.timer.start();
        apply->click();
        QCoreApplication::processEvents();
        if (watcher.shownAfter < 0) {
            ok = false;
            break;
        }
        applied += watcher.shownAfter;
        state.SetIterationTime(watcher.shownAfter / 1000.0);
        anchor += runChild(QStringLiteral("lpoptions"), {"-p", queue, "-o", "PageSize=A4"}, &ok) +
                  runChild(QStringLiteral("find"), {home}, &ok);
    }
    qApp->removeEventFilter(&watcher);
    if (!ok) {
        state.SkipWithError("no \"Settings applied.\"");
        return;
    }
    state.counters["anchor_ms"] = anchor / double(state.iterations());
    state.counters["goal"] = applied / anchor;
}

void ClickMediaType(benchmark::State& state)
{
    if (!prepareWindow(state, int(state.range(0))))
        return;
    auto* combo = findWidget<ComboBoxEx>(QStringLiteral("cmbBxMediaType"));
    const int plain = combo ? combo->findText(QStringLiteral("Plain")) : -1;
    const int transparency = combo ? combo->findText(QStringLiteral("Transparency")) : -1;
    if (plain < 0 || transparency < 0) {
        state.SkipWithError("no media type combo box");
        return;
    }
    combo->setCurrentIndex(plain);
    QCoreApplication::processEvents();
    bool toTransparency = true;
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        combo->setCurrentIndex(toTransparency ? transparency : plain);
        QCoreApplication::processEvents();
        const double ms = msSince(timer);
        total += ms;
        state.SetIterationTime(ms / 1000.0);
        toTransparency = !toTransparency;
    }
    combo->setCurrentIndex(plain);
    QCoreApplication::processEvents();
    state.counters["goal"] = total / double(state.iterations()) / 16.0;
}

void ClickDuplex(benchmark::State& state)
{
    if (!prepareWindow(state, int(state.range(0))))
        return;
    auto* group = findWidget<SolButtonGroup>(QStringLiteral("butGroupDuplex"));
    if (!group || group->count() < 2) {
        state.SkipWithError("no duplex group");
        return;
    }
    int index = 0;
    double total = 0;
    for (auto _ : state) {
        index = (index + 1) % group->count();
        QElapsedTimer timer;
        timer.start();
        group->button(index)->click();
        QCoreApplication::processEvents();
        const double ms = msSince(timer);
        total += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    group->button(0)->click();
    QCoreApplication::processEvents();
    state.counters["goal"] = total / double(state.iterations()) / 16.0;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(fraction * double(values.size() - 1) + 0.5);
    return values.at(std::min(index, values.size() - 1));
}

// One timed click: the change and the events it posted.
template <class Change> double timedClick(Change change)
{
    QElapsedTimer timer;
    timer.start();
    change();
    QCoreApplication::processEvents();
    return msSince(timer);
}

struct WidgetClicks
{
    QString name;
    std::vector<double> ms;
};

// Closes any window a click opens (a message, a question), so that no
// click waits for an answer.
class WindowCloser : public QObject
{
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object != window) {
            if (auto* dialog = qobject_cast<QDialog*>(object))
                QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

void ClickEveryWidget(benchmark::State& state)
{
    if (!prepareWindow(state, int(state.range(0))))
        return;
    WindowCloser closer;
    qApp->installEventFilter(&closer);
    std::vector<WidgetClicks> widgets;
    std::vector<double> all;
    for (auto _ : state) {
        widgets.clear();
        all.clear();
        for (Tab* tab : window->allTabs()) {
            // Buttons that open windows (Settings..., login) are left out:
            // only option widgets change a choice.
            QList<QWidget*> targets;
            for (QAbstractButton* button : tab->findChildren<QAbstractButton*>()) {
                if (button->isCheckable())
                    targets.append(button);
            }
            for (QComboBox* box : tab->findChildren<QComboBox*>())
                targets.append(box);
            for (QWidget* widget : targets) {
                // A switch's check box and a group's buttons are named by
                // the nearest named widget that holds them.
                QWidget* named = widget;
                while (named->objectName().isEmpty() && named->parentWidget() != tab)
                    named = named->parentWidget();
                QString name = named->objectName();
                const auto* captioned = qobject_cast<QAbstractButton*>(widget);
                if (named != widget && captioned && !captioned->text().isEmpty())
                    name += QLatin1Char('/') + captioned->text();
                WidgetClicks clicks{tab->tabName() + QLatin1Char('/') + name, {}};
                for (int round = 0; round < 10; ++round) {
                    if (!widget->isEnabled())
                        break;
                    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                        clicks.ms.push_back(timedClick([button] { button->click(); }));
                    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
                        if (box->count() < 2)
                            break;
                        const int from = box->currentIndex();
                        clicks.ms.push_back(timedClick(
                            [box, from] { box->setCurrentIndex((from + 1) % box->count()); }));
                        clicks.ms.push_back(
                            timedClick([box, from] { box->setCurrentIndex(from); }));
                    }
                }
                if (!clicks.ms.empty()) {
                    all.insert(all.end(), clicks.ms.begin(), clicks.ms.end());
                    widgets.push_back(clicks);
                }
            }
        }
        double total = 0;
        for (double ms : all)
            total += ms;
        state.SetIterationTime(total / 1000.0);
    }
    qApp->removeEventFilter(&closer);
    if (all.empty()) {
        state.SkipWithError("no enabled option widget");
        return;
    }
    std::sort(widgets.begin(), widgets.end(), [](const WidgetClicks& a, const WidgetClicks& b) {
        return percentile(a.ms, 0.5) > percentile(b.ms, 0.5);
    });
    std::fprintf(stderr, "slowest widgets at %d queues (median of their clicks):\n",
                 int(state.range(0)));
    for (std::size_t i = 0; i < widgets.size() && i < 10; ++i)
        std::fprintf(stderr, "  %-40s %6.2f ms\n", qPrintable(widgets.at(i).name),
                     percentile(widgets.at(i).ms, 0.5));
    state.counters["median_ms"] = percentile(all, 0.5);
    state.counters["p90_ms"] = percentile(all, 0.9);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["over16"] =
        double(std::count_if(all.begin(), all.end(), [](double ms) { return ms > 16.0; }));
    state.counters["clicks"] = double(all.size());
    state.counters["widgets"] = double(widgets.size());
    state.counters["goal"] = percentile(widgets.front().ms, 0.5) / 8.0;
}

void AllQueueNames(benchmark::State& state)
{
    if (!ensureQueues(int(state.range(0)))) {
        state.SkipWithError("cannot add the queues");
        return;
    }
    int count = 0;
    for (auto _ : state)
        count = PrintQueues::allQueueNames().size();
    state.counters["queues"] = count;
}

void QueueStatus(benchmark::State& state)
{
    if (!ensureQueues(int(state.range(0)))) {
        state.SkipWithError("cannot add the queues");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintQueues::queueStatus(queue).size());
}

QList<int> benchSizes()
{
    QList<int> sizes;
    const QString chosen = QString::fromLocal8Bit(qgetenv("SOL_BENCH_SIZES"));
    for (const QString& part : chosen.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (part.toInt() > 1)
            sizes.append(part.toInt());
    }
    if (sizes.isEmpty())
        sizes = {10, 50, 200};
    return sizes;
}

} // namespace

int main(int argc, char** argv)
{
    if (geteuid() == 0) {
        std::fprintf(stderr, "run as an ordinary user: the window refuses root\n");
        return 1;
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir(QStringLiteral("/tmp/solbench.XXXXXX"));
    g_root = dir.path();
    g_emptyDir = dir.path() + QStringLiteral("/empty");
    g_mainDir = dir.path() + QStringLiteral("/cups");
    if (!dir.isValid() || !privateCups({"start", g_emptyDir}) ||
        !privateCups({"start", g_mainDir})) {
        std::fprintf(stderr, "cannot start the private schedulers\n");
        privateCups({"stop", g_emptyDir});
        return 1;
    }
    // libcups reads these once, at its first use.
    qputenv("CUPS_SERVERROOT", QFile::encodeName(g_mainDir));
    qputenv("HOME", QFile::encodeName(dir.path() + QStringLiteral("/home")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.path() + QStringLiteral("/cache")));
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    useScheduler(g_mainDir);
    QDir().mkpath(dir.path() + QStringLiteral("/home"));

    // The per-user folder with the consent file: no first-run question.
    const QString data = dir.path() + QStringLiteral("/data");
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(data));
    QDir().mkpath(UserSettings::userDirectory());
    QFile consent(UserSettings::globalSettingsPath());
    if (!consent.open(QIODevice::WriteOnly) || consent.write("Telemetry=False\n") < 0) {
        std::fprintf(stderr, "cannot write the consent file\n");
        return 1;
    }
    consent.close();

    // Sizes in turn, every reaction at one size before the next size: the
    // scheduler only grows.
    for (int size : benchSizes()) {
        const auto add = [size](const char* name, auto function) {
            return benchmark::RegisterBenchmark(name, function)
                ->Arg(size)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        };
        add("StartUp", [](benchmark::State& state) { StartUp(state, false); })->Iterations(1);
        add("StartUpCold", [](benchmark::State& state) { StartUp(state, true); })->Iterations(1);
        add("SelectQueue", SelectQueue)->Iterations(1);
        add("Apply", Apply)->Iterations(1);
        add("ClickMediaType", ClickMediaType)->Iterations(20);
        add("ClickDuplex", ClickDuplex)->Iterations(20);
        add("ClickEveryWidget", ClickEveryWidget)->Iterations(1);
        benchmark::RegisterBenchmark("AllQueueNames", AllQueueNames)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("QueueStatus", QueueStatus)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::RunSpecifiedBenchmarks();
    closeWindow();
    privateCups({"stop", g_mainDir});
    privateCups({"stop", g_emptyDir});
    return 0;
}
