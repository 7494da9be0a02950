#pragma once

#include <QString>

// The process entry: the consent switch, then the application object, style,
// icon, translation and the main dialog.
class Startup
{
public:
    static int run(int argc, char** argv);

    // Handles "--telemetry"/"-t" before any application object exists.
    // Returns true when the switch was present: the process then exits 0.
    static bool handleConsentSwitch(int argc, char** argv);

    // Platform settings the panel chooses unless the user set them: no
    // OpenGL for the X11 windows (the panel draws none, and loading it costs
    // tens of megabytes). Runs before the application object exists.
    static void setPlatformDefaults();

    // "de_DE" -> "de"; the part of a locale name before the first "_".
    static QString languageOf(const QString& localeName);
    // The catalogue resource of a language; English for unknown languages.
    static QString catalogueFor(const QString& language);
};
