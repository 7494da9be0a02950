#include "app/Startup.h"

#include <cstdio>
#include <cstring>

// Printed for --help before anything needs a display.
static const char kUsage[] =
    "Usage: optidesk [--telemetry True|False]\n"
    "\n"
    "Print settings for Solvane printers. Without options the panel opens.\n"
    "\n"
    "  -t, --telemetry True|False  record whether usage data may be collected and\n"
    "                              exit without opening a window\n"
    "  -h, --help                  show this help and exit\n";

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    return Startup::run(argc, argv);
}
