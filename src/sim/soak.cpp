/*
 * Plays many runs in batches, one long-lived engine per batch, and reports the rules it finds
 * broken. soak_main spreads the batches over workers; soak_engine takes its engine from the start
 * scene through a battle and back, calling check_result while the battle still exists and
 * check_save once it has been left. The checks add text to the batch's fault list instead of
 * throwing, so one report can hold many faults, whereas an exception from a run ends the whole
 * soak through run_jobs.
 */
#include "sim/soak.hpp"

#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform.hpp"
#include "engine/ui.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/game_manager.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "game/ui/ui_builders.hpp"
#include "sim/run_bot.hpp"
#include "sim/sim_engine.hpp"
#include "sim/workers.hpp"

namespace dawn::sim {

namespace {

// Runs one engine plays before a new one takes over: long enough that a leak across scene
// loads shows, short enough that the work spreads over the workers.
constexpr int kRunsPerEngine = 10;

// runs counts only the runs that got through both checks, so a batch cut short shows as a lower
// sum in soak_main.
struct SoakResult {
    int runs = 0, wins = 0, bosses = 0;
    std::vector<std::string> faults;
    long rss_after_first_kb = 0, rss_after_last_kb = 0;
};

// Takes the first word of each line of the Linux process status and skips the rest until the
// resident size turns up; 0 when the file cannot be opened or has no such line.
long resident_kb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void register_launch(Engine& e) {
    e.register_scene(game::kLogoScene, "soak", [](Engine& eng) { game::build_catalogue_and_save(eng); });
}

// What must hold at a run's result.
void check_result(Engine& e, int run, std::vector<std::string>& faults) {
    auto fault = [&](const std::string& what) {
        faults.push_back("run " + std::to_string(run) + ": " + what);
    };
    auto* gm = e.find<game::game_manager>();
    auto* pd = e.find<game::player_data_>();
    auto* enemy = e.find<game::enemy_data_>();
    // The checks below read through both pointers, so a missing one ends the function; a missing
    // enemy only skips its own test.
    if (!gm || !pd) return fault("no battle scene at the result");
    if (!(pd->playerCurHp >= 0 && pd->playerCurHp <= pd->playerMaxhp))
        fault("the hero's HP left 0 to its maximum");
    if (enemy && !(enemy->enemyCurHp >= 0 && enemy->enemyCurHp <= enemy->enemyMaxhp))
        fault("the enemy's HP left 0 to its maximum");
    if (gm->battlecontentlist.size() > 5) fault("the battle log holds more than five lines");
}

void check_save(Engine& e, int run, std::vector<std::string>& faults) {
    auto fault = [&](const std::string& what) {
        faults.push_back("run " + std::to_string(run) + ": " + what);
    };
    auto* save = e.find<game::player_savedata>();
    if (!save) return fault("the save record is gone");
    if (save->giftpoint < 0) fault("giftpoint below 0");
    for (const auto* counts : {&save->skill_, &save->ac_skill_})
        for (int c : *counts)
            if (c < 0) fault("a skill count below 0");
    // The file as the last save wrote it reads back into the same record, byte for byte.
    std::string error;
    const auto text = e.files().read(save->save_path(), kSaveReadCap, error);
    // Compared before Load() below replaces the record: afterwards both sides would come from the
    // file, and a missed save would go unnoticed.
    if (!text || *text != save->to_json()) return fault("the save file differs from the record");
    if (!nlohmann::json::accept(*text)) fault("the save does not parse");
    save->Load();
    if (save->to_json() != *text) fault("the save does not read back byte for byte");
}

SoakResult soak_engine(std::uint64_t seed, int first_run, int runs, const Options& o) {
    SoakResult out;
    auto e = make_engine(seed);
    register_launch(*e);
    e->load_scene_now(game::kLogoScene);
    for (int r = 0; r < runs; ++r) {
        const int run = first_run + r;
        auto* save = e->find<game::player_savedata>();
        // The run's number over the whole soak picks the class, so the rotation carries on across
        // engines: with three classes run 10, the first of the second engine, takes index 1. The
        // list must not be empty.
        save->playerclass = static_cast<game::characterclass>(o.classes[size_t(run) % o.classes.size()]);
        e->load_scene_now(game::kStartScene);
        for (int f = 0; f < Time::kFramesPerSecond; ++f) e->frame(kFrameSeconds);  // a second
        e->load_scene_now(game::kBattleScene);
        const WorldInfo* world = world_info(*e);
        if (!world) {
            out.faults.push_back("run " + std::to_string(run) + ": the world map cannot be read");
            break;
        }
        const RunRecord record =
            play_run(*e, *world, job_seed(seed, std::uint64_t(r)) ^ 0x50a4ull, o.profile);
        out.wins += record.wins;
        out.bosses += record.bosses;
        // Must come before the click below, since leaving the battle scene takes away the
        // game_manager this check looks for.
        check_result(*e, run, out.faults);
        // Back to the start scene as the result's button does.
        e->ui().click("End_ok_button");
        // The battle scene counts as left once its game_manager is gone. If game time stands still
        // meanwhile, the watchdog throws and the batch ends without a result.
        run_until(
            *e, [&] { return e->find<game::game_manager>() == nullptr; }, 120);
        check_save(*e, run, out.faults);
        ++out.runs;
        // Taken after one whole run, when the assets it read are already cached, so that later
        // growth stands out.
        if (r == 0) out.rss_after_first_kb = resident_kb();
    }
    out.rss_after_last_kb = resident_kb();
    return out;
}

}  // namespace

int soak_main(const Options& o) {
    const auto t0 = std::chrono::steady_clock::now();
    // Rounds up so that a remainder gets an engine of its own: 25 runs make (25 + 9) / 10 = 3
    // engines, playing 10, 10 and 5.
    const size_t engines = size_t((o.runs + kRunsPerEngine - 1) / kRunsPerEngine);
    std::vector<SoakResult> results = run_jobs<SoakResult>(engines, worker_count(o), "soak", [&](size_t i) {
        const int first = int(i) * kRunsPerEngine;
        return soak_engine(job_seed(o.seed, i), first, std::min(kRunsPerEngine, o.runs - first), o);
    });
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::fprintf(stderr, "%d runs in %.2f s on %d workers\n", o.runs, secs, worker_count(o));
    int runs = 0, faults = 0, wins = 0, bosses = 0;
    long first_rss = 0, last_rss = 0;
    for (const SoakResult& r : results) {
        runs += r.runs;
        wins += r.wins;
        bosses += r.bosses;
        faults += int(r.faults.size());
        for (const std::string& f : r.faults) std::printf("fault: %s\n", f.c_str());
        // Each reading covers the whole process, not one engine, so the lowest first and the
        // highest last are kept; 0 stands for no reading yet.
        first_rss = first_rss ? std::min(first_rss, r.rss_after_first_kb) : r.rss_after_first_kb;
        last_rss = std::max(last_rss, r.rss_after_last_kb);
    }
    // Resident memory depends on the threads' timing: standard error, with the timings.
    std::fprintf(stderr, "resident memory after the first run %ld kB, at the end %ld kB\n", first_rss,
                 last_rss);
    std::printf("soak: seed %llu, %d runs, %d battles won, %d bosses beaten, %d faults\n",
                (unsigned long long)o.seed, runs, wins, bosses, faults);
    return faults == 0 && runs == o.runs ? 0 : 1;
}

}  // namespace dawn::sim
