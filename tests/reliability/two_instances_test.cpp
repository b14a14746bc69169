// Two launches at once on one data directory, many times over: exactly one plays and the
// other refuses with its line, and the save is never empty.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "reliability/save_checks.hpp"
#include "support/run_binary.hpp"

using namespace dawn::test;

TEST(TwoInstances, PairsStartedTogetherLeaveOnePlayingAndTheSaveWhole) {
    const int pairs = count_from_env("DAWNRPG_INSTANCE_PAIRS", 10);
    int refused = 0;
    for (int i = 0; i < pairs; ++i) {
        TempDir d;
        // Every other pair starts from a played save, the rest from a first launch.
        if (i % 2)
            write_file(d.file("Dawnrpg.json"), R"({"giftpoint":4321,"language":2,"languagechosen":1})");
        // Both would play for a long time: the one that refuses ends at once, the other is
        // stopped once its save is on disk.
        const std::vector<std::string> args{"--headless", "--data-dir", d.path,  "--frame-time",
                                            "0.0001",     "--run-for",  "100000"};
        Process a(dawnrpg_command(args)), b(dawnrpg_command(args));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (a.running() && b.running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Process& loser = a.running() ? b : a;
        Process& winner = a.running() ? a : b;
        RunResult lost = loser.wait(5);
        while (save_fault(d.file("Dawnrpg.json")) != "" && winner.running() &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(winner.running()) << "pair " << i << ": one plays on\n" << winner.output();
        winner.signal(SIGKILL);
        winner.wait();
        const std::string line = "another dawnrpg is using " + d.path;
        const bool refused_cleanly = lost.output.find(line) != std::string::npos;
        EXPECT_TRUE(refused_cleanly) << "pair " << i << ": the other refuses with its line\n" << lost.output;
        EXPECT_EQ(lost.exit_code, 1);
        refused += refused_cleanly;
        EXPECT_EQ(save_fault(d.file("Dawnrpg.json")), "") << "pair " << i;
        if (i % 2) {
            EXPECT_NE(read_file(d.file("Dawnrpg.json")).find("\"giftpoint\":4321"), std::string::npos);
        }
    }
    std::printf("[ reliability ] instance pairs: %d (%d refused cleanly)\n", pairs, refused);
}
