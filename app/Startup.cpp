/*
 * Starts the process in a fixed order. The consent switch and the script commands are handled
 * first, before any application object or display connection exists, and the process exits there
 * when either matches. Otherwise the platform defaults are set while no application object exists
 * yet, and the application gets the Fusion style, the icon and a translator for the system
 * language. The main dialog's event loop then runs, and the objects are torn down afterwards.
 */
#include "app/Startup.h"

#include "app/CommandLine.h"
#include "model/UserSettings.h"
#include "ui/SolDialog.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>

#include <cstring>

// The standard buttons of every dialog button box are translated through
// these entries of each catalogue.
static const char* const kButtonBoxTexts[] = {
    QT_TRANSLATE_NOOP("QDialogButtonBox", "Apply"),
    QT_TRANSLATE_NOOP("QDialogButtonBox", "&Cancel"),
    QT_TRANSLATE_NOOP("QDialogButtonBox", "&OK"),
    // Qt 5 takes the texts of standard buttons from the platform theme:
    // the generic theme and the GNOME theme ask under these contexts.
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel"),
};

bool Startup::handleConsentSwitch(int argc, char** argv)
{
    int switchAt = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--telemetry") == 0 || std::strcmp(argv[i], "-t") == 0) {
            switchAt = i;
            break;
        }
    }
    if (switchAt < 0)
        return false;
    // A switch with nothing after it, as in "-t" alone, still counts as handled, so the process
    // exits 0 having written nothing.
    if (switchAt == argc - 1)
        return true;

    const QString directory = UserSettings::userDirectory();
    if (!QDir(directory).exists())
        QDir().mkdir(directory);

    const QByteArray value(argv[switchAt + 1]);
    QByteArray line;
    // Only these four exact spellings write a line; any other value, such as "yes" or "TRUE",
    // leaves the file untouched, yet the process still exits 0.
    if (value == "True" || value == "true")
        line = "Telemetry=True\n";
    else if (value == "False" || value == "false")
        line = "Telemetry=False\n";
    if (!line.isEmpty())
        UserSettings::writeFileAtomically(UserSettings::globalSettingsPath(), line);
    return true;
}

void Startup::setPlatformDefaults()
{
    // A value the user already set, even an empty one, is kept as it is.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

QString Startup::languageOf(const QString& localeName)
{
    // A name without "_", such as "C", comes back whole, because section returns the entire string
    // when no separator is found.
    return localeName.section(QLatin1Char('_'), 0, 0);
}

QString Startup::catalogueFor(const QString& language)
{
    static const struct
    {
        const char* language;
        const char* resource;
    } catalogues[] = {
        {"en", ":/strings/english"}, {"fr", ":/strings/french"},     {"de", ":/strings/german"},
        {"it", ":/strings/italian"}, {"pt", ":/strings/portuguese"}, {"es", ":/strings/spanish"},
    };
    // The match is exact on the language part, so "pt_BR" reduced to "pt" finds Portuguese, while
    // an empty or unlisted code falls through to English.
    for (const auto& entry : catalogues) {
        if (language == QLatin1String(entry.language))
            return QString::fromLatin1(entry.resource);
    }
    return QStringLiteral(":/strings/english");
}

int Startup::run(int argc, char** argv)
{
    Q_UNUSED(kButtonBoxTexts);
    if (handleConsentSwitch(argc, argv))
        return 0;
    // The commands for scripts need no display: decided before a window
    // system connection could be made.
    if (CommandLine::isCommand(argc, argv))
        return CommandLine::run(argc, argv);

    setPlatformDefaults();
    auto* application = new QApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/icons/appicon"))));

    auto* translator = new QTranslator;
    // For "fr_CA" this loads ":/strings/french"; a catalogue that fails to load leaves the
    // untranslated texts.
    translator->load(catalogueFor(languageOf(QLocale::system().name())));
    QApplication::installTranslator(translator);

    auto* dialog = new SolDialog;
    dialog->show();
    const int exitCode = QApplication::exec();

    // Deleted in the reverse order of creation, so the dialog goes before the application object
    // it depends on.
    delete dialog;
    delete translator;
    delete application;
    return exitCode;
}
