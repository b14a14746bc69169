// Two launches at once on one data directory, many times over: exactly one plays and the
// other refuses with its line, and the save is never empty.
#include <gtest/gtest.h>

#include <string>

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
        // Short frames keep both alive long enough to overlap, past the first save of a new file.
        const std::vector<std::string> args{"--headless", "--data-dir", d.path, "--frame-time",
                                            "0.002",      "--run-for",  "4"};
        Process a(dawnrpg_command(args)), b(dawnrpg_command(args));
        RunResult ra = a.wait(30), rb = b.wait(30);
        const std::string line = "another dawnrpg is using " + d.path;
        const bool a_refused = ra.output.find(line) != std::string::npos;
        const bool b_refused = rb.output.find(line) != std::string::npos;
        EXPECT_NE(a_refused, b_refused) << "pair " << i << ": exactly one refuses\n"
                                        << ra.output << rb.output;
        EXPECT_EQ((a_refused ? ra : rb).exit_code, 1);
        EXPECT_EQ((a_refused ? rb : ra).exit_code, 0);
        refused += a_refused || b_refused;
        EXPECT_EQ(save_fault(d.file("Dawnrpg.json")), "") << "pair " << i;
        if (i % 2) {
            EXPECT_NE(read_file(d.file("Dawnrpg.json")).find("\"giftpoint\":4321"), std::string::npos);
        }
    }
    std::printf("[ reliability ] instance pairs: %d (%d refused cleanly)\n", pairs, refused);
}
