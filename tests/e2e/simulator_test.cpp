// dawnrpg-sim's command line: the outputs it writes or says it cannot, the skills it is given,
// the workers it starts.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

// The smallest reports of each mode: a second or less.
const std::vector<std::string> kBattles{"battles", "--class", "wolf", "--battles", "1"};
const std::vector<std::string> kRuns{"runs", "--runs", "3"};
const std::vector<std::string> kCareer{"career", "--careers", "1", "--runs", "2"};

RunResult sim(std::vector<std::string> args, const std::vector<std::string>& more = {}) {
    args.insert(args.begin(), DAWNRPG_SIM);
    args.insert(args.end(), more.begin(), more.end());
    return run_command(args);
}

// Whether the run played its report: each mode says on standard error how long it took.
bool worked(const RunResult& r) { return r.output.find(" in ") != std::string::npos; }

struct Unwritable {
    const char* what;
    std::vector<std::string> mode;
    const char* option;
    std::string path;
    bool tried_before_the_work;  // a full disk shows only when the file is written
};

TEST(Simulator, AnOutputItCannotWriteFailsTheRunNamingThePath) {
    TempDir d;
    std::filesystem::create_directory(d.file("dir"));
    const Unwritable cases[] = {
        {"a missing directory", kBattles, "--csv", "/proc/no/x.csv", true},
        {"a missing directory", kRuns, "--chart", d.file("no/runs.svg"), true},
        {"a directory", kCareer, "--csv", d.file("dir"), true},
        {"a directory", kBattles, "--chart", d.file("dir"), true},
        {"a full disk", kBattles, "--csv", "/dev/full", false},
        {"a full disk", kRuns, "--chart", "/dev/full", false},
        {"a full disk", kCareer, "--chart", "/dev/full", false},
    };
    for (const Unwritable& c : cases) {
        SCOPED_TRACE(c.mode[0] + " " + c.option + " on " + c.what);
        RunResult r = sim(c.mode, {c.option, c.path});
        EXPECT_EQ(r.exit_code, 1) << r.output;
        EXPECT_NE(r.output.find("dawnrpg-sim: cannot write " + c.path + ": "), std::string::npos) << r.output;
        EXPECT_EQ(worked(r), !c.tried_before_the_work) << r.output;
    }
    EXPECT_FALSE(std::filesystem::exists(d.file("no")));
}

TEST(Simulator, EachModeWritesTheOutputsItIsAskedFor) {
    TempDir d;
    struct Written {
        std::vector<std::string> mode;
        const char* csv_header;  // its first line
        const char* chart_title;
    };
    const Written cases[] = {
        {kBattles, "class,enemy_level,boss,", "Win rate against enemy level"},
        {kRuns, "run,class,level,", "Levels reached in a first run"},
        {kCareer, "career,milestone,run", "Career milestones"},
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(c.mode[0]);
        RunResult r =
            sim(c.mode, {"--csv", d.file(c.mode[0] + ".csv"), "--chart", d.file(c.mode[0] + ".svg")});
        ASSERT_EQ(r.exit_code, 0) << r.output;
        const std::string csv = read_file(d.file(c.mode[0] + ".csv"));
        EXPECT_EQ(csv.rfind(c.csv_header, 0), 0u) << csv;
        EXPECT_GT(std::count(csv.begin(), csv.end(), '\n'), 1) << "rows below the header\n" << csv;
        const std::string svg = read_file(d.file(c.mode[0] + ".svg"));
        EXPECT_EQ(svg.rfind("<svg", 0), 0u) << svg;
        EXPECT_NE(svg.find(c.chart_title), std::string::npos) << svg;
        EXPECT_NE(svg.find("<polyline"), std::string::npos) << "a line drawn\n" << svg;
    }
    // The soak and the band check keep no rows: asked for a file, they say so instead of ending
    // without one.
    for (std::string mode : {"soak", "bands"}) {
        RunResult r = sim({mode, "--runs", "1", "--csv", d.file(mode + ".csv")});
        EXPECT_EQ(r.exit_code, 2) << r.output;
        EXPECT_NE(r.output.find(mode + " writes no CSV or chart"), std::string::npos) << r.output;
        EXPECT_FALSE(std::filesystem::exists(d.file(mode + ".csv")));
    }
    // The band check plays its own profiles and classes: an option that would change them is
    // refused, not ignored.
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"bands", "--profile", "grinder"},
                                               {"bands", "--speed", "4"},
                                               {"bands", "--ad"},
                                               {"bands", "--class", "wolf"}}) {
        RunResult r = sim(args);
        EXPECT_EQ(r.exit_code, 2) << args[1] << "\n" << r.output;
        EXPECT_NE(r.output.find("is not for it"), std::string::npos) << r.output;
    }
}

TEST(Simulator, TheBandCheckPrintsAVerdictPerTargetAndFailsWhenOneFails) {
    // Two careers of two runs reach neither the last gate nor all five classes: those bands
    // fail, so the check must end with 1.
    RunResult r = sim({"bands", "--careers", "2", "--runs", "2", "--battles", "8"});
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_NE(r.output.find("\nbest points per real minute: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("x a normal run"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\nthe last gate: not reached"), std::string::npos) << r.output;
    int verdicts = 0;
    for (size_t at = r.output.find("   band "); at != std::string::npos;
         at = r.output.find("   band ", at + 1))
        ++verdicts;
    EXPECT_EQ(verdicts, 17) << r.output;
    EXPECT_NE(r.output.find(" of 17 bands pass\n"), std::string::npos) << r.output;
}

TEST(Simulator, ASkillIdThatNamesNoSkillIsRefusedWithTheId) {
    // 9000 and 0 begin the two lists: 9000 is the active list's placeholder, 0 an empty slot.
    for (const char* id : {"77777", "9000", "9999"}) {
        SCOPED_TRACE(id);
        RunResult r = sim(kBattles, {"--skills", std::string("9016,") + id});
        EXPECT_EQ(r.exit_code, 2) << r.output;
        EXPECT_EQ(r.output, std::string("dawnrpg-sim: --skills: no skill has the id ") + id + "\n");
    }
    RunResult r = sim(kBattles, {"--skills", "9016,0,1"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("skills 9016 0 1\n"), std::string::npos) << r.output;
}

TEST(Simulator, ByDefaultItStartsAWorkerForEachCpuItMayUse) {
    RunResult r =
        run_command({"taskset", "-c", "0", DAWNRPG_SIM, "battles", "--class", "wolf", "--battles", "1"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find(" on 1 workers\n"), std::string::npos) << r.output;
}

}  // namespace
