#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QTextStream;

// The commands for administrators and scripts: list the maker's queues, show
// and change a queue's settings, apply, export and import profiles. They run
// without a window (a QCoreApplication, no display) and go through the same
// model, constraint network and write path as the window's Apply.
//
// Exit status: 0 done, 1 refused (the reason on standard error, nothing
// written), 2 wrong usage.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum Status
    {
        Done = 0,
        Refused = 1,
        WrongUsage = 2,
    };

    // True when the arguments name one of the commands (or one of their
    // switches): the program then runs them instead of the window. Decided
    // before any application object exists.
    static bool isCommand(int argc, char** argv);

    // Creates the application object without a display, installs the
    // translation of the system language and runs the command.
    static int run(int argc, char** argv);

    // Runs the command of `arguments` (without the program name); the
    // application object and translator exist already.
    static int execute(const QStringList& arguments, QTextStream& out, QTextStream& err);

    // The usage text of --help.
    static QString helpText();
};
