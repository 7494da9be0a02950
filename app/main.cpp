#include "app/CommandLine.h"
#include "app/Startup.h"

#include <cstring>

int main(int argc, char** argv)
{
    // Help wins over everything else, the consent switch included, and
    // needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            char help[] = "--help";
            char* arguments[] = {argv[0], help, nullptr};
            return CommandLine::run(2, arguments);
        }
    }
    return Startup::run(argc, argv);
}
