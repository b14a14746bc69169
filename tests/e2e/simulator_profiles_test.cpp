// dawnrpg-sim's players: the walker never grinds, the grinder meets each boss at the level shown
// over it, and a sitting ends a run after its real minutes at any speed. Read from the rows
// that `runs --csv` writes, on short sittings so that each case takes a fraction of a second.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

using Row = std::map<std::string, std::string>;

// Splits on every comma and knows no quoting, so a quoted value holding a comma would shift the
// columns after it. Empty fields in the middle are kept, but one after a last comma is dropped:
// "a,,b," gives a, an empty string and b.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');) out.push_back(f);
    return out;
}

// The rows of `runs` for these arguments, each by its column names.
std::vector<Row> runs(const std::vector<std::string>& args) {
    TempDir d;
    std::vector<std::string> argv = {DAWNRPG_SIM, "runs", "--class", "soldier", "--csv", d.file("runs.csv")};
    argv.insert(argv.end(), args.begin(), args.end());
    RunResult r = run_command(argv);
    // An ASSERT cannot stand in a function that returns a value, so a failed run is only recorded
    // here; the callers' own check of the row count is what stops their test.
    EXPECT_EQ(r.exit_code, 0) << r.output;
    std::stringstream in(read_file(d.file("runs.csv")));
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> names = fields(line);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> values = fields(line);
        Row row;
        // Pairs names and values up to the shorter of the two. A row cut short lacks its last
        // columns, and the tests' at() then throws rather than reading an empty value.
        for (size_t i = 0; i < names.size() && i < values.size(); ++i) row[names[i]] = values[i];
        rows.push_back(row);
    }
    return rows;
}

struct Meeting {
    int boss, level;
};
// The first battle with each boss in a run, from "25@16L 25@20W 40@41W".
std::vector<Meeting> first_meetings(const std::string& text) {
    std::vector<Meeting> out;
    std::stringstream in(text);
    for (std::string m; in >> m;) {
        // A lone dash holds no number, and stoi would throw on it.
        if (m == "-") break;
        // stoi stops at the first character that is no digit: "25@16L" gives boss 25, then "16L"
        // gives level 16.
        const int boss = std::stoi(m), level = std::stoi(m.substr(m.find('@') + 1));
        bool met = false;
        // Only the first meeting counts: 25@16L is kept and the later 25@20W dropped, since the
        // level may have risen in between.
        for (const Meeting& e : out) met |= e.boss == boss;
        if (!met) out.push_back({boss, level});
    }
    return out;
}

TEST(SimulatorProfiles, TheWalkerFightsBossesAtTheLevelTheRoadGaveAndNeverGrinds) {
    const std::vector<Row> rows =
        runs({"--runs", "6", "--profile", "walker", "--speed", "4", "--session-min", "4"});
    ASSERT_EQ(rows.size(), 6u);
    int below = 0;
    for (const Row& r : rows) {
        EXPECT_EQ(r.at("grind_walk_seconds"), "0.00") << r.at("run");
        // Adds one for each first meeting below the boss's level, over all six runs together; a
        // single one is enough.
        for (const Meeting& m : first_meetings(r.at("boss_meetings"))) below += m.level < m.boss;
    }
    EXPECT_GT(below, 0) << "a walker meets a boss below the level it shows";
}

TEST(SimulatorProfiles, TheGrinderStandsAtTheShownLevelWhenItFirstMeetsEachBoss) {
    const std::vector<Row> rows =
        runs({"--runs", "6", "--profile", "grinder", "--speed", "4", "--session-min", "4"});
    ASSERT_EQ(rows.size(), 6u);
    int met = 0;
    double ground = 0;
    for (const Row& r : rows) {
        ground += std::stod(r.at("grind_walk_seconds"));
        for (const Meeting& m : first_meetings(r.at("boss_meetings"))) {
            ++met;
            EXPECT_GE(m.level, m.boss) << "run " << r.at("run") << ": " << r.at("boss_meetings");
        }
    }
    EXPECT_GT(met, 0);
    EXPECT_GT(ground, 0) << "it got there by grinding";
}

TEST(SimulatorProfiles, ASittingEndsTheRunAfterItsRealMinutesAtEverySpeed) {
    constexpr double kSitting = 90;  // --session-min 1.5
    for (int speed : {1, 4}) {
        SCOPED_TRACE(speed);
        const std::vector<Row> rows = runs({"--runs", "4", "--profile", "grinder", "--speed",
                                            std::to_string(speed), "--session-min", "1.5"});
        ASSERT_EQ(rows.size(), 4u);
        int settled = 0;
        for (const Row& r : rows) {
            const double real = std::stod(r.at("real_seconds")), game = std::stod(r.at("game_seconds"));
            // One percent of the game time is allowed: 360 game seconds at speed 4 may be 3.6 away
            // from four times the real ones.
            EXPECT_NEAR(game, real * speed, 0.01 * game) << "the whole run at the profile's speed";
            if (r.at("end") != "settled") {
                EXPECT_LT(real, kSitting) << "a run that ended on its own ended inside the sitting";
                continue;
            }
            ++settled;
            EXPECT_GE(real, kSitting);
            EXPECT_LT(real, kSitting + 30) << "settled once the battle then on was over";
        }
        // Without a settled run the lower bound above would never have been tested.
        EXPECT_GT(settled, 0);
    }
}

TEST(SimulatorProfiles, AProfileItDoesNotKnowIsRefused) {
    for (std::vector<std::string> bad :
         {std::vector<std::string>{"--profile", "runner"}, {"--speed", "3"}, {"--session-min", "0"}}) {
        SCOPED_TRACE(bad[0] + " " + bad[1]);
        // The program and mode go in front, which moves the option to bad[2] and its value to
        // bad[3]; the trace above reads them before the move.
        bad.insert(bad.begin(), {DAWNRPG_SIM, "runs"});
        RunResult r = run_command(bad);
        EXPECT_EQ(r.exit_code, 2) << r.output;
        EXPECT_NE(r.output.find("bad value for " + bad[2] + ": " + bad[3]), std::string::npos) << r.output;
    }
}

}  // namespace
