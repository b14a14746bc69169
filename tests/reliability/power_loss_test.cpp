// Power loss: the real binary saves every kind of change (language, volumes, draws, class
// purchases, equipping, a run's result) as fast as it can while it is killed with SIGKILL, at
// random moments and while a save is being written. After every kill the file holds the state
// before a save or after it, never a torn, empty or lost one, and a full launch finds it.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "reliability/save_checks.hpp"
#include "support/run_binary.hpp"

using namespace dawn::test;
namespace fs = std::filesystem;

namespace {

// One script that saves without pause: each round changes the language and both volumes,
// draws once, buys the next class, equips a skill, and every few rounds plays a run to its
// settled result (which saves its reward).
std::string saving_script() {
    std::ostringstream s;
    double t = 2.9;
    auto at = [&](double dt, const std::string& line) {
        t += dt;
        s << t << ' ' << line << '\n';
    };
    at(0, "click languagepanel_keep");
    for (int round = 0; round < 30; ++round) {
        at(0.05, "call classselection changelanguage " + std::to_string(round % 3));
        at(0.05, std::string("call classselection bgmm ") + (round % 2 ? "true" : "false"));
        at(0.05, std::string("call classselection sfxx ") + (round % 2 ? "false" : "true"));
        at(0.05, "call skill_controller_startscene oneGatcha");
        at(1.3, "call classselection nextpage true");
        at(0.05, "call classselection purchaseCharacter");
        at(0.05, "click menu_skills");
        at(0.2, "click skillslot[0]");
        at(0.1, "click equit");
        at(0.1, "key Escape");
        if (round % 5 == 4) {
            at(0.3, "click menu_classes");
            at(0.3, "click startbutton");
            at(3.0, "click 提早結算button");
            at(0.6, "click endgame_settle");
            at(9.0, "click getreward_button");
            at(3.0, "key Escape");
        }
    }
    at(0.5, "quit");
    return s.str();
}

bool save_being_written(const std::string& dir) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().rfind("Dawnrpg.json.tmp", 0) == 0) return true;
    return false;
}

struct LaneResult {
    int kills = 0, inside_saves = 0;
    std::vector<std::string> faults;
};

// One data directory killed `kills` times in a row, each kill followed by a full launch.
LaneResult run_lane(int lane, int kills, const std::string& script_path) {
    LaneResult out;
    TempDir d, scratch;
    std::mt19937 random(static_cast<unsigned>(1000 + lane));
    // Rich enough that draws and purchases go on for many launches.
    write_file(d.file("Dawnrpg.json"),
               R"({"giftpoint":2000000000,"language":1,"bgm":2,"sfx":2,"languagechosen":1})");
    // How long one run lasts unkilled here, so random moments fall inside runs.
    RunResult whole =
        run_dawnrpg({"--headless", "--seed", "1", "--data-dir", d.path, "--script", script_path});
    const auto span_us = static_cast<unsigned>(std::max(1e4, whole.seconds * 1e6));
    for (int k = 0; out.kills < kills && k < kills * 3; ++k) {
        Process p(dawnrpg_command(
            {"--headless", "--seed", std::to_string(k + 1), "--data-dir", d.path, "--script", script_path}));
        const bool inside_save = random() % 2 == 0;
        if (inside_save) {
            // Kill at the n-th sighting of a save in progress.
            int sightings = static_cast<int>(random() % 40);
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (p.running() && std::chrono::steady_clock::now() < give_up)
                if (save_being_written(d.path) && sightings-- == 0) break;
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % span_us));
        }
        const bool killed = p.running();
        p.signal(SIGKILL);
        p.wait();
        if (!killed) continue;  // it ended first: no kill to count
        ++out.kills;
        out.inside_saves += inside_save;
        if (std::string fault = save_fault(d.file("Dawnrpg.json")); !fault.empty()) {
            out.faults.push_back("kill " + std::to_string(k) + ": " + fault);
            break;
        }
        const std::string before = read_file(d.file("Dawnrpg.json"));
        // A full launch: past the logo into the start scene, which shows the skill points.
        const std::string home = scratch.file("home.txt");
        write_file(scratch.file("launch.txt"), "2.9 texts " + home + "\n3 quit\n");
        fs::remove(home);
        RunResult launch =
            run_dawnrpg({"--headless", "--data-dir", d.path, "--script", scratch.file("launch.txt")}, 30);
        if (launch.exit_code != 0 || !read_dump(home).count("skillpointUGUI"))
            out.faults.push_back("kill " + std::to_string(k) +
                                 ": the launch after it failed: " + launch.output);
        if (read_file(d.file("Dawnrpg.json")) != before)
            out.faults.push_back("kill " + std::to_string(k) +
                                 ": the launch did not find the state the kill left");
        for (const auto& e : fs::directory_iterator(d.path))
            if (e.path().filename().string().find(".damaged") != std::string::npos)
                out.faults.push_back("kill " + std::to_string(k) + ": a launch found a damaged save");
        if (!out.faults.empty()) break;
    }
    return out;
}

TEST(PowerLoss, EveryKillLeavesTheStateBeforeOrAfterASaveAndTheNextLaunchFindsIt) {
    const int total = count_from_env("DAWNRPG_KILLS", 24);
    const int lanes = 4;
    TempDir scratch;
    write_file(scratch.file("saving.txt"), saving_script());
    std::vector<LaneResult> results(lanes);
    std::vector<std::thread> threads;
    for (int lane = 0; lane < lanes; ++lane)
        threads.emplace_back([&, lane] {
            results[lane] = run_lane(lane, (total + lanes - 1) / lanes, scratch.file("saving.txt"));
        });
    for (auto& t : threads) t.join();
    int kills = 0, inside = 0;
    for (const auto& r : results) {
        kills += r.kills;
        inside += r.inside_saves;
        for (const auto& f : r.faults) ADD_FAILURE() << f;
    }
    std::printf("[ reliability ] kills survived: %d (%d while a save was written)\n", kills, inside);
    EXPECT_GE(kills, total) << "most runs must still be going when their kill comes";
}

}  // namespace
