// dawnrpg-sim: the game's rules and scenes on headless engines, played by a bot as fast as the
// CPU goes, to measure battles, runs and careers.
#include <cstdio>
#include <exception>
#include <string>

#include "sim/bands.hpp"
#include "sim/battles.hpp"
#include "sim/career.hpp"
#include "sim/chart.hpp"
#include "sim/options.hpp"
#include "sim/runs.hpp"
#include "sim/sim_engine.hpp"
#include "sim/soak.hpp"

namespace {

int run_mode(const dawn::sim::Options& o) {
    if (o.mode == "battles") return dawn::sim::battles_main(o);
    if (o.mode == "runs") return dawn::sim::runs_main(o);
    if (o.mode == "soak") return dawn::sim::soak_main(o);
    if (o.mode == "bands") return dawn::sim::bands_main(o);
    return dawn::sim::career_main(o);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto o = dawn::sim::parse_options(argc, argv, error);
    if (!o) {
        std::fprintf(stderr, "dawnrpg-sim: %s\n%s", error.c_str(), dawn::sim::usage());
        return 2;
    }
    if (o->help) {
        std::fputs(dawn::sim::usage(), stdout);
        return 0;
    }
    if (auto id = dawn::sim::unknown_skill(o->skills)) {
        std::fprintf(stderr, "dawnrpg-sim: --skills: no skill has the id %d\n", *id);
        return 2;
    }
    // The outputs are tried before the work, which may take minutes.
    for (const std::string* path : {&o->csv, &o->chart}) {
        if (path->empty()) continue;
        if (!dawn::sim::can_write(*path, error)) {
            std::fprintf(stderr, "dawnrpg-sim: %s\n", error.c_str());
            return 1;
        }
    }
    try {
        return run_mode(*o);
    } catch (const std::exception& failure) {  // a stalled run, named by its job
        std::fprintf(stderr, "dawnrpg-sim %s: %s\n", o->mode.c_str(), failure.what());
        return 1;
    }
}
