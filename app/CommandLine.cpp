/*
 * Runs the program as a command-line tool with no window. run sets up a core application, a
 * translator and UTF-8 streams, and execute then parses the arguments into a Request, checks them,
 * and hands them to one Runner method. isCommand decides from the raw argv whether this path is
 * taken at all. Each Runner command that works on a queue builds a QueueModel, which makes that
 * queue's option set and settings file current for the command and clears both when destroyed.
 * Results go to standard output as text, or as JSON with --json. Reasons go to standard error, and
 * the exit code is Done, Refused or WrongUsage.
 */
#include "app/CommandLine.h"

#include "app/Startup.h"
#include "desktop/DesktopSettings.h"
#include "model/ConstraintReason.h"
#include "model/FeatureModelBuilder.h"
#include "model/OptionChoice.h"
#include "model/PrintQueues.h"
#include "model/PrinterOptionSet.h"
#include "model/ProfileFile.h"
#include "model/ProfileTransfer.h"
#include "model/SettingsApplier.h"
#include "model/SettingsEditor.h"
#include "model/UserSettings.h"
#include "model/kOption.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// Used both by isCommand and by execute's parser. A command must also have an entry in shapes to
// get its operand count checked. A name missing from the dispatch at the end of execute falls
// through to importProfile.
const char* const kCommands[] = {"--list",           "--show",           "--set", "--apply-profile",
                                 "--export-profile", "--import-profile", "--help"};
// Only isCommand reads this list. Here "-h" counts as a command-line request, while isCommandName
// does not know it, so execute matches it separately.
const char* const kSwitches[] = {"--json", "--queue", "--force", "--replace", "-h"};

// Exact, case-sensitive match against kCommands.
bool isCommandName(const QString& argument)
{
    for (const char* command : kCommands) {
        if (argument == QLatin1String(command))
            return true;
    }
    return false;
}

// What the arguments ask for.
struct Request
{
    QString command;
    QStringList operands;
    // Meaningful only when hasQueue is true. The separate flag lets execute tell an empty value
    // (refused) apart from an absent --queue.
    QString queue;
    bool hasQueue = false;
    // The three flags are checked against the command in execute: --force only goes with
    // --apply-profile, and --replace only with the export and import commands.
    bool json = false;
    bool force = false;
    bool replace = false;
};

// The texts the window shows for the same events: one wording, one
// translation.
QString windowText(const char* source)
{
    return QCoreApplication::translate("SolDialog", source);
}

QString programName()
{
    return QStringLiteral("optidesk");
}

void printJson(QTextStream& out, const QJsonValue& value)
{
    // Callers pass only arrays or objects. Anything that is not an array is written as an object.
    const QJsonDocument document =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    out << QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}

// A reason of several lines on one line.
QString oneLine(const QString& text)
{
    // Empty lines are dropped, so "a\n\nb" becomes "a; b".
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral("; "));
}

// The option set of one of the maker's queues, made the current set with the
// queue's settings file selected, as selecting the queue in the window does.
class QueueModel
{
public:
    // Empty `error` and a set, or the reason why there is none.
    QueueModel(const QString& queue, QString* error)
    {
        // Building is only tried for a queue of the maker. When the constructor returns with an
        // error, set() stays null, and callers test that instead of the error text.
        if (!PrintQueues::listMakerQueues().contains(queue)) {
            *error = CommandLine::tr("Unknown queue: %1").arg(queue);
            return;
        }
        m_set = FeatureModelBuilder::buildForQueue(queue);
        if (!m_set) {
            *error = CommandLine::tr("The printer description of %1 cannot be read.").arg(queue);
            return;
        }
        // This global state is what the window's queue selection also sets. The settings path is
        // userDirectory() and the queue name joined directly, with ".cfg" appended and no
        // separator added.
        PrinterOptionSet::setCurrentOptionSet(m_set);
        UserSettings::setPrinterSettingsPath(UserSettings::userDirectory() + queue +
                                             QStringLiteral(".cfg"));
    }
    ~QueueModel()
    {
        // Only a constructor that got this far changed the global state, so the failure paths
        // leave it untouched.
        if (m_set) {
            UserSettings::setPrinterSettingsPath(QString());
            PrinterOptionSet::setCurrentOptionSet(nullptr);
        }
    }
    // A copy would run this destructor twice and clear the state while the original is still in
    // use.
    QueueModel(const QueueModel&) = delete;
    QueueModel& operator=(const QueueModel&) = delete;

    PrinterOptionSet* set() const { return m_set; }

private:
    PrinterOptionSet* m_set = nullptr;
};

class Runner
{
    // Gives Runner a tr that uses the CommandLine context, so its strings share a catalogue
    // context with CommandLine::tr.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    Runner(const Request& request, QTextStream& output, QTextStream& errors)
        : r(request), out(output), err(errors)
    {
    }

    int list();
    int show();
    int set();
    int applyProfile();
    int exportProfile();
    int importProfile();

private:
    // Every failure that is not a usage error goes through here: the reason goes to standard error
    // and the code is Refused.
    int refuse(const QString& reason)
    {
        err << reason << '\n';
        return CommandLine::Refused;
    }
    // Checks, writes and reports the edited settings of the queue.
    int applyEdited(const QueueModel& model, SettingsEditor& editor, const QString& doneText,
                    const QStringList& changedKeys);
    QString changeError(SettingsEditor::Change change, const kOption* option, const QString& queue,
                        const QString& keyword, const QString& choice) const;
    QString transferError(ProfileTransfer::Result result, const QString& name,
                          const QString& file) const;

    // These are references, so a Runner must not outlive the request and the streams. execute
    // keeps all three as locals.
    const Request& r;
    QTextStream& out;
    QTextStream& err;
};

int Runner::list()
{
    bool reached = false;
    // The returned queue list is discarded. The call is made only to learn whether the print
    // system answered.
    PrintQueues::queueInfos(&reached);
    if (!reached)
        return refuse(tr("The print system cannot be reached."));
    const QStringList names = PrintQueues::listMakerQueues();
    // With --json, no queues gives an empty array rather than the text message.
    if (r.json) {
        QJsonArray queues;
        for (const QString& name : names) {
            const PrintQueues::QueueInfo info = PrintQueues::listedQueue(name);
            queues.append(QJsonObject{{QStringLiteral("name"), name},
                                      {QStringLiteral("status"), PrintQueues::statusWord(info)},
                                      {QStringLiteral("deviceUri"), info.deviceUri}});
        }
        printJson(out, queues);
        return CommandLine::Done;
    }
    if (names.isEmpty()) {
        out << tr("No printer queues of the maker.") << '\n';
        return CommandLine::Done;
    }
    // The rows are collected first so the widths are known before printing. For example, names "A"
    // and "Bcd" give a width of 3, so "A" is padded to "A  ".
    QList<QStringList> rows;
    int nameWidth = 0;
    int statusWidth = 0;
    for (const QString& name : names) {
        const PrintQueues::QueueInfo info = PrintQueues::listedQueue(name);
        const QString status = PrintQueues::translatedStatus(PrintQueues::statusWord(info));
        rows.append({name, status, info.deviceUri});
        nameWidth = qMax(nameWidth, name.size());
        statusWidth = qMax(statusWidth, status.size());
    }
    for (const QStringList& row : qAsConst(rows)) {
        out << row.at(0).leftJustified(nameWidth) << QStringLiteral("  ")
            << row.at(1).leftJustified(statusWidth) << QStringLiteral("  ") << row.at(2) << '\n';
    }
    return CommandLine::Done;
}

int Runner::show()
{
    // execute has already ensured exactly one operand.
    const QString queue = r.operands.value(0);
    QString error;
    const QueueModel model(queue, &error);
    if (!model.set())
        return refuse(error);
    PrinterOptionSet* set = model.set();
    SettingsEditor editor(set);
    editor.loadStored();
    // Run before the options and choices are read. show does not use the returned conflict list.
    editor.markAndCheck();

    const auto shownValue = [&editor](const kOption* option) {
        const QString stored = editor.storedValue(option->keyword());
        // A stored value wins. The editor's current choice is shown only when nothing non-empty is
        // stored.
        return stored.isEmpty() ? editor.currentChoice(option) : stored;
    };
    // The secret value itself is never printed. It counts as set when its first value is
    // non-empty. JSON gets the untranslated word, so its output does not change with the locale.
    const auto secretState = [](const QStringList& values, bool translated) {
        const bool isSet = !values.isEmpty() && !values.constFirst().isEmpty();
        if (!translated)
            return isSet ? QStringLiteral("set") : QStringLiteral("not set");
        return isSet ? tr("set") : tr("not set");
    };

    if (r.json) {
        QJsonArray options;
        for (const kOption* option : editor.editableOptions()) {
            QJsonArray choices;
            for (const OptionChoice* choice : option->choices()) {
                QJsonObject entry{{QStringLiteral("keyword"), choice->keyword()},
                                  {QStringLiteral("text"), choice->text()},
                                  {QStringLiteral("allowed"), !choice->isConstrained()}};
                // The reason key is present only for choices that are not allowed.
                if (choice->isConstrained())
                    entry.insert(QStringLiteral("reason"), oneLine(ConstraintReason::of(choice)));
                choices.append(entry);
            }
            options.append(QJsonObject{
                {QStringLiteral("keyword"), option->keyword()},
                {QStringLiteral("text"), option->text()},
                {QStringLiteral("current"), shownValue(option)},
                {QStringLiteral("default"), option->defaultChoice()
                                                ? QJsonValue(option->defaultChoice()->keyword())
                                                : QJsonValue()},
                {QStringLiteral("choices"), choices}});
        }
        QJsonObject settings;
        for (const QString& key : editor.otherKeys()) {
            const QStringList values = editor.values(key);
            if (SettingsEditor::isSecretKey(key))
                settings.insert(key, secretState(values, false));
            else if (values.size() == 1)
                settings.insert(key, values.constFirst());
            else
                settings.insert(key, QJsonArray::fromStringList(values));
        }
        printJson(out, QJsonObject{{QStringLiteral("queue"), queue},
                                   {QStringLiteral("model"), set->modelName()},
                                   {QStringLiteral("options"), options},
                                   {QStringLiteral("settings"), settings}});
        return CommandLine::Done;
    }

    out << tr("Queue %1 (%2)").arg(queue, set->modelName()) << '\n';
    for (const kOption* option : editor.editableOptions()) {
        out << '\n'
            << option->keyword() << QStringLiteral(" (") << option->text() << QStringLiteral(")\n");
        const QString current = shownValue(option);
        out << QStringLiteral("  ")
            << tr("Current: %1").arg(current.isEmpty() ? tr("none") : current) << '\n';
        out << QStringLiteral("  ")
            << tr("Printer default: %1")
                   .arg(option->defaultChoice() ? option->defaultChoice()->keyword() : tr("none"))
            << '\n';
        QStringList keywords;
        for (const OptionChoice* choice : option->choices())
            keywords.append(choice->keyword());
        out << QStringLiteral("  ") << tr("Choices: %1").arg(keywords.join(QStringLiteral(", ")))
            << '\n';
        for (const OptionChoice* choice : option->choices()) {
            if (choice->isConstrained())
                out << QStringLiteral("  ") << choice->keyword() << QStringLiteral(": ")
                    << oneLine(ConstraintReason::of(choice)) << '\n';
        }
    }
    const QStringList others = editor.otherKeys();
    if (!others.isEmpty()) {
        out << '\n' << tr("Other settings:") << '\n';
        for (const QString& key : others) {
            const QStringList values = editor.values(key);
            out << QStringLiteral("  ") << key << QStringLiteral(": ")
                << (SettingsEditor::isSecretKey(key) ? secretState(values, true)
                                                     : values.join(QStringLiteral(", ")))
                << '\n';
        }
    }
    return CommandLine::Done;
}

QString Runner::changeError(SettingsEditor::Change change, const kOption* option,
                            const QString& queue, const QString& keyword,
                            const QString& choice) const
{
    // Done maps to an empty string. Callers only pass other results.
    switch (change) {
    case SettingsEditor::Change::UnknownOption:
        return tr("Unknown option for %1: %2").arg(queue, keyword);
    case SettingsEditor::Change::InstalledOption:
        return tr("%1 is an installed option of the printer; change it in the window.")
            .arg(keyword);
    case SettingsEditor::Change::UnknownChoice: {
        QStringList keywords;
        for (const OptionChoice* each : option->choices())
            keywords.append(each->keyword());
        return tr("Unknown choice for %1: %2 (choices: %3)")
            .arg(keyword, choice, keywords.join(QStringLiteral(", ")));
    }
    case SettingsEditor::Change::Done:
        break;
    }
    return QString();
}

int Runner::applyEdited(const QueueModel& model, SettingsEditor& editor, const QString& doneText,
                        const QStringList& changedKeys)
{
    PrinterOptionSet* set = model.set();
    // Any conflict refuses the whole edit, each one listed first. Returning here means no settings
    // are written.
    const QList<SettingsEditor::Conflict> conflicts = editor.markAndCheck();
    if (!conflicts.isEmpty()) {
        for (const SettingsEditor::Conflict& conflict : conflicts)
            err << tr("%1=%2 is not possible: %3")
                       .arg(conflict.keyword, conflict.choice, oneLine(conflict.reason))
                << '\n';
        return refuse(tr("Nothing was changed."));
    }

    const QMultiHash<QString, QString> settings = editor.settings();
    // Both failures are reported with the window's own wording for the same events.
    switch (SettingsApplier::apply(*set, settings)) {
    case SettingsApplier::Result::SettingsNotSaved:
        return refuse(windowText("Error: The settings could not be saved."));
    case SettingsApplier::Result::DefaultsNotApplied:
        return refuse(windowText("Error: Printer does not exist or lpoptions failed."));
    case SettingsApplier::Result::Applied:
        break;
    }
    // Runs only after a successful apply.
    DesktopSettings::syncDesktopSettings(SettingsApplier::pageSize(settings));

    if (r.json) {
        QJsonObject changed;
        for (const QString& key : changedKeys) {
            const QStringList values = editor.values(key);
            // Each changed key shows only its first value, with secret keys reduced to "set" or
            // "not set".
            changed.insert(key,
                           SettingsEditor::isSecretKey(key)
                               ? QJsonValue(values.value(0).isEmpty() ? QStringLiteral("not set")
                                                                      : QStringLiteral("set"))
                               : QJsonValue(values.value(0)));
        }
        printJson(out, QJsonObject{{QStringLiteral("queue"), set->printerName()},
                                   {QStringLiteral("status"), QStringLiteral("applied")},
                                   {QStringLiteral("settings"), changed}});
    } else {
        out << doneText << '\n';
    }
    return CommandLine::Done;
}

int Runner::set()
{
    const QString queue = r.operands.value(0);
    QString error;
    const QueueModel model(queue, &error);
    if (!model.set())
        return refuse(error);
    SettingsEditor editor(model.set());
    editor.loadStored();

    QStringList changedKeys;
    for (const QString& pair : r.operands.mid(1)) {
        // execute has already checked that every pair has '=' after at least one character, with
        // no repeated key. So "Duplex=None" splits at 6 into "Duplex" and "None", and "A=b=c"
        // gives "A" and "b=c".
        const int equals = pair.indexOf(QLatin1Char('='));
        const QString keyword = pair.left(equals);
        const QString choice = pair.mid(equals + 1);
        const SettingsEditor::Change change = editor.change(keyword, choice);
        // Stops at the first rejected pair, before applyEdited, so earlier accepted pairs are not
        // written either.
        if (change != SettingsEditor::Change::Done)
            return refuse(
                changeError(change, model.set()->option(keyword), queue, keyword, choice));
        changedKeys.append(keyword);
    }
    return applyEdited(model, editor, windowText("Settings applied."), changedKeys);
}

QString Runner::transferError(ProfileTransfer::Result result, const QString& name,
                              const QString& file) const
{
    switch (result) {
    case ProfileTransfer::Result::BadName:
        return tr("Not a possible profile name: %1").arg(name);
    case ProfileTransfer::Result::NoSuchProfile:
        return tr("Unknown profile: %1").arg(name);
    case ProfileTransfer::Result::Unreadable:
        return tr("The file cannot be read: %1").arg(file);
    case ProfileTransfer::Result::TooLarge:
        // The size limit in the message comes from UserSettings::maxFileSize.
        return tr("The file is too large: %1 (at most %2 bytes)")
            .arg(file)
            .arg(UserSettings::maxFileSize);
    case ProfileTransfer::Result::NotAProfile:
        return tr("Not a profile file: %1").arg(file);
    case ProfileTransfer::Result::Exists:
        return tr("%1 exists already; add --replace to replace it.").arg(file);
    case ProfileTransfer::Result::Taken:
        return tr("%1 is taken by something that is not a profile.").arg(file);
    case ProfileTransfer::Result::TooMany:
        return tr("There are %1 profiles already, the most there can be.")
            .arg(ProfileFile::maxProfiles);
    case ProfileTransfer::Result::NotWritten:
        return tr("The file could not be written: %1").arg(file);
    case ProfileTransfer::Result::Done:
        break;
    }
    return QString();
}

int Runner::applyProfile()
{
    const QString name = r.operands.value(0);
    // Rejected before any file is touched.
    if (!ProfileFile::isAcceptableName(name, {}))
        return refuse(transferError(ProfileTransfer::Result::BadName, name, QString()));
    const QString path = ProfileFile::profilePath(name);
    ProfileFile::Contents contents;
    // A path held by something other than a profile, an unreadable file and contents that are not
    // a profile are all reported as an unknown profile.
    if (ProfileFile::occupant(path) != ProfileFile::Occupant::Profile ||
        !ProfileFile::read(path, &contents) || !contents.isProfile)
        return refuse(transferError(ProfileTransfer::Result::NoSuchProfile, name, QString()));

    QString error;
    const QueueModel model(r.queue, &error);
    if (!model.set())
        return refuse(error);
    PrinterOptionSet* set = model.set();
    const QString profileModel = ProfileFile::modelNameOf(contents.modelLine);
    // A profile without a model line never counts as the same model, even when the printer's model
    // name is empty.
    const bool sameModel = !contents.modelLine.isEmpty() && profileModel == set->modelName();
    // --force lets a profile of another or unknown model through. The filter below then applies.
    if (!sameModel && !r.force)
        return refuse(tr("The profile %1 was saved for %2, but %3 is a %4; add --force to apply "
                         "it anyway.")
                          .arg(name, profileModel.isEmpty() ? tr("an unknown model") : profileModel,
                               r.queue, set->modelName()));

    // A profile of another model keeps only what this printer offers: the
    // tabs show a value it lacks as its default, and Apply writes that.
    QList<SettingsEditor::Entry> entries;
    QStringList keys;
    for (const auto& entry : contents.entries) {
        const kOption* option = set->option(entry.first);
        // Installed options are always skipped, whatever the model. The const_cast only matches
        // the pointer type the list holds.
        if (option && set->installedOptions().contains(const_cast<kOption*>(option)))
            continue;
        // Entries for options this printer does not have at all (option is null) are kept.
        if (!sameModel && option && !option->choiceByKeyword(entry.second))
            continue;
        entries.append(entry);
        // keys keeps each option once, in first-seen order, for the JSON report.
        if (!keys.contains(entry.first))
            keys.append(entry.first);
    }
    SettingsEditor editor(set);
    editor.loadEntries(entries);
    return applyEdited(model, editor, tr("Profile %1 applied to %2.").arg(name, r.queue), keys);
}

int Runner::exportProfile()
{
    const QString name = r.operands.value(0);
    const QString file = r.operands.value(1);
    // --replace is passed on, and ProfileTransfer decides whether an existing file may be
    // overwritten.
    const ProfileTransfer::Result result = ProfileTransfer::exportProfile(name, file, r.replace);
    if (result != ProfileTransfer::Result::Done)
        return refuse(transferError(result, name, file));
    if (r.json)
        printJson(out, QJsonObject{{QStringLiteral("profile"), name},
                                   {QStringLiteral("file"), file},
                                   {QStringLiteral("status"), QStringLiteral("exported")}});
    else
        out << tr("Profile %1 written to %2.").arg(name, file) << '\n';
    return CommandLine::Done;
}

int Runner::importProfile()
{
    const QString file = r.operands.value(0);
    QString name;
    // name is filled in by the import; it is the name derived from the file.
    const ProfileTransfer::Result result = ProfileTransfer::importProfile(file, r.replace, &name);
    // The Exists case is worded about the profile name, not the file.
    if (result == ProfileTransfer::Result::Exists)
        return refuse(
            tr("A profile named %1 exists already; add --replace to replace it.").arg(name));
    if (result == ProfileTransfer::Result::Taken)
        return refuse(transferError(result, name, name));
    if (result != ProfileTransfer::Result::Done)
        return refuse(transferError(result, name, file));
    if (r.json)
        printJson(out, QJsonObject{{QStringLiteral("profile"), name},
                                   {QStringLiteral("file"), file},
                                   {QStringLiteral("status"), QStringLiteral("imported")}});
    else
        out << tr("Profile %1 imported.").arg(name) << '\n';
    return CommandLine::Done;
}

// The usage error: the reason, then where the usage is.
int wrongUsage(QTextStream& err, const QString& reason)
{
    err << reason << '\n'
        << CommandLine::tr("Run \"%1 --help\" for the usage.").arg(programName()) << '\n';
    return CommandLine::WrongUsage;
}

} // namespace

bool CommandLine::isCommand(int argc, char** argv)
{
    // Scans from the first real argument, and the first match decides. "-t --list" gives false,
    // while "--list -t" gives true. Plain operands alone give false.
    for (int i = 1; i < argc; ++i) {
        // The consent switch is handled first, and what follows it is its own.
        if (std::strcmp(argv[i], "--telemetry") == 0 || std::strcmp(argv[i], "-t") == 0)
            return false;
        for (const char* command : kCommands) {
            if (std::strcmp(argv[i], command) == 0)
                return true;
        }
        for (const char* name : kSwitches) {
            if (std::strcmp(argv[i], name) == 0)
                return true;
        }
    }
    return false;
}

int CommandLine::run(int argc, char** argv)
{
    // No display: a core application, never a window system connection.
    QCoreApplication application(argc, argv);
    QTranslator translator;
    // The catalogue follows the system locale. If it cannot be loaded, tr returns the source
    // texts.
    translator.load(Startup::catalogueFor(Startup::languageOf(QLocale::system().name())));
    QCoreApplication::installTranslator(&translator);

    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");
    // mid(1) drops the program name.
    const int status = execute(QCoreApplication::arguments().mid(1), out, err);
    // The streams are locals, so they are flushed before the status is returned.
    out.flush();
    err.flush();
    return status;
}

QString CommandLine::helpText()
{
    const QString name = programName();
    struct Line
    {
        QString synopsis;
        QString text;
    };
    // The synopses repeat those in execute's shapes table, and the two are kept separately.
    const Line lines[] = {
        {name, tr("Opens the window.")},
        {name + QStringLiteral(" --list [--json]"),
         tr("Lists the maker's printer queues: name, state and device URI.")},
        {name + QStringLiteral(" --show QUEUE [--json]"),
         tr("Shows every option of the queue: the current choice, the printer default, the "
            "choices, and why a choice is not available now.")},
        {name + QStringLiteral(" --set QUEUE KEY=VALUE... [--json]"),
         tr("Changes the queue's settings as Apply does in the window; refuses unknown options "
            "and choices and combinations the printer forbids, and then changes nothing.")},
        {name + QStringLiteral(" --apply-profile NAME --queue QUEUE [--force] [--json]"),
         tr("Applies a saved profile to the queue; a profile of another printer model only "
            "with --force.")},
        {name + QStringLiteral(" --export-profile NAME FILE [--replace] [--json]"),
         tr("Copies a profile into a file; an existing file only with --replace.")},
        {name + QStringLiteral(" --import-profile FILE [--replace] [--json]"),
         tr("Adds the profile of a file, named after the file; an existing profile only with "
            "--replace.")},
        {name + QStringLiteral(" --telemetry true|false"),
         tr("Records the answer to the usage data question.")},
        {name + QStringLiteral(" --help"), tr("Shows this help.")},
    };
    QString text = tr("Usage:") + QLatin1Char('\n');
    for (const Line& line : lines)
        text += QStringLiteral("  ") + line.synopsis + QStringLiteral("\n      ") + line.text +
                QLatin1Char('\n');
    text += tr("--json prints listings and results as JSON.") + QLatin1Char('\n');
    text += tr("Exit status: 0 done, 1 refused (the reason on standard error), 2 wrong usage.") +
            QLatin1Char('\n');
    return text;
}

int CommandLine::execute(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // The settings are the user's own: root would write them into root's
    // folder and lpoptions file. Only the usage is shown to root, as to
    // anyone (an installation's check runs it).
    const bool helpOnly = arguments == QStringList{QStringLiteral("--help")} ||
                          arguments == QStringList{QStringLiteral("-h")};
    if (geteuid() == 0 && !helpOnly) {
        err << QCoreApplication::translate("SolDialog", "Please do not run %1 as root.")
                   .arg(QCoreApplication::translate("SolDialog", "Solvane Optidesk"))
            << '\n';
        return Refused;
    }

    Request request;
    bool operandsOnly = false;
    // Switches may come in any order around the operands. After "--", everything, even "--json",
    // is an operand. A lone "-" is an operand because of the size check.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (operandsOnly) {
            request.operands.append(argument);
        } else if (argument == QLatin1String("--")) {
            operandsOnly = true;
        } else if (argument == QLatin1String("--json")) {
            request.json = true;
        } else if (argument == QLatin1String("--force")) {
            request.force = true;
        } else if (argument == QLatin1String("--replace")) {
            request.replace = true;
        } else if (argument == QLatin1String("--queue")) {
            // The next argument is taken as the value as it is, so "--queue --json" makes the
            // queue "--json".
            if (request.hasQueue)
                return wrongUsage(err, tr("%1 is given twice.").arg(argument));
            if (i + 1 >= arguments.size())
                return wrongUsage(err, tr("%1 needs a value.").arg(argument));
            request.queue = arguments.at(++i);
            request.hasQueue = true;
        } else if (isCommandName(argument) || argument == QLatin1String("-h")) {
            const QString command =
                argument == QLatin1String("-h") ? QStringLiteral("--help") : argument;
            if (!request.command.isEmpty())
                return wrongUsage(
                    err,
                    tr("Only one command at a time: %1 and %2.").arg(request.command, command));
            request.command = command;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            return wrongUsage(err, tr("Unknown argument: %1").arg(argument));
        } else {
            request.operands.append(argument);
        }
    }

    const QString& command = request.command;
    if (command.isEmpty())
        return wrongUsage(err, tr("No command given."));
    // The compatibility checks run before the operand counts, so a misplaced switch is reported
    // first.
    if (request.hasQueue && command != QLatin1String("--apply-profile"))
        return wrongUsage(err,
                          tr("%1 does not go with %2.").arg(QStringLiteral("--queue"), command));
    if (request.force && command != QLatin1String("--apply-profile"))
        return wrongUsage(err,
                          tr("%1 does not go with %2.").arg(QStringLiteral("--force"), command));
    if (request.replace && command != QLatin1String("--export-profile") &&
        command != QLatin1String("--import-profile"))
        return wrongUsage(err,
                          tr("%1 does not go with %2.").arg(QStringLiteral("--replace"), command));

    // The operands each command takes: at least, at most (-1: no limit).
    struct Shape
    {
        const char* command;
        int least;
        int most;
        const char* synopsis;
    };
    // most is -1 for no limit. "--help" takes 0, so "--help foo" is a usage error.
    static const Shape shapes[] = {
        {"--help", 0, 0, "--help"},
        {"--list", 0, 0, "--list [--json]"},
        {"--show", 1, 1, "--show QUEUE [--json]"},
        {"--set", 2, -1, "--set QUEUE KEY=VALUE... [--json]"},
        {"--apply-profile", 1, 1, "--apply-profile NAME --queue QUEUE [--force] [--json]"},
        {"--export-profile", 2, 2, "--export-profile NAME FILE [--replace] [--json]"},
        {"--import-profile", 1, 1, "--import-profile FILE [--replace] [--json]"},
    };
    for (const Shape& shape : shapes) {
        if (command != QLatin1String(shape.command))
            continue;
        const int count = request.operands.size();
        if (count < shape.least || (shape.most >= 0 && count > shape.most))
            return wrongUsage(
                err, tr("Wrong number of arguments: %1")
                         .arg(programName() + QLatin1Char(' ') + QLatin1String(shape.synopsis)));
    }
    // Checked after the count, so "--apply-profile" with no operands reports the count first.
    if (command == QLatin1String("--apply-profile") && !request.hasQueue)
        return wrongUsage(err, tr("%1 needs %2.").arg(command, QStringLiteral("--queue QUEUE")));
    // Empty operands and an empty --queue value are refused before any command runs.
    for (const QString& operand : request.operands) {
        if (operand.isEmpty())
            return wrongUsage(err, tr("An argument is empty."));
    }
    if (request.hasQueue && request.queue.isEmpty())
        return wrongUsage(err, tr("An argument is empty."));
    if (command == QLatin1String("--set")) {
        QStringList keys;
        for (const QString& pair : request.operands.mid(1)) {
            const int equals = pair.indexOf(QLatin1Char('='));
            // equals is -1 without '=' and 0 for an empty key. Both are refused, so "=x" fails
            // while "k=" passes with an empty value.
            if (equals <= 0)
                return wrongUsage(err, tr("Not a KEY=VALUE pair: %1").arg(pair));
            const QString key = pair.left(equals);
            if (keys.contains(key))
                return wrongUsage(err, tr("%1 is given twice.").arg(key));
            keys.append(key);
        }
    }

    // Help needs no Runner and never touches the print system.
    if (command == QLatin1String("--help")) {
        out << helpText();
        return Done;
    }
    Runner runner(request, out, err);
    if (command == QLatin1String("--list"))
        return runner.list();
    if (command == QLatin1String("--show"))
        return runner.show();
    if (command == QLatin1String("--set"))
        return runner.set();
    if (command == QLatin1String("--apply-profile"))
        return runner.applyProfile();
    if (command == QLatin1String("--export-profile"))
        return runner.exportProfile();
    // The only command left after the checks above is --import-profile.
    return runner.importProfile();
}
