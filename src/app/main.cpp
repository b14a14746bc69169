// dawnrpg: parses the command line and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/options.hpp"

// Any bad option stops the program here, before run_game is reached.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = dawn::app::parse_options(args, error);
    if (!options) {
        std::fprintf(stderr, "dawnrpg: %s\n", error.c_str());
        // Status 2 marks a refused command line.
        return 2;
    }
    // Help is tested before version, so when both are given only the usage is printed.
    if (options->help) {
        std::fputs(dawn::app::usage_text().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("dawnrpg %s\n", DAWNRPG_VERSION);
        return 0;
    }
    return dawn::app::run_game(*options);
}
