// The repository's scripts read their arguments before they install, build or run anything: an
// argument they do not know ends them at once with exit 2 and the usage on standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "support/run_binary.hpp"

using namespace dawn::test;
namespace fs = std::filesystem;

namespace {

// A refusal or a help text comes at once; the work they must not start takes minutes.
constexpr double kAtOnce = 10;

// The script copied alone into an empty tree: whatever work it started would need the rest of
// the repository, and would leave files behind or fail some other way.
struct LoneScript {
    explicit LoneScript(const std::string& name) {
        fs::create_directory(tree.file("scripts"));
        path = tree.file("scripts/" + name);
        fs::copy_file(fs::path(DAWNRPG_SOURCE_DIR) / "scripts" / name, path);
    }
    // What the script leaves in its tree besides itself.
    std::set<std::string> left_behind() const {
        std::set<std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(tree.path))
            if (entry.path() != path && entry.path() != fs::path(tree.file("scripts")))
                out.insert(entry.path());
        return out;
    }
    TempDir tree;
    std::string path;
};

// Runs `bash SCRIPT ARGS` keeping only one of its streams: 1 standard output, 2 standard error.
RunResult one_stream(int stream, const std::string& script, const std::vector<std::string>& args) {
    std::vector<std::string> argv{
        "sh", "-c", stream == 2 ? "bash \"$@\" 2>&1 >/dev/null" : "bash \"$@\" 2>/dev/null", "sh", script};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_command(argv, kAtOnce);
}

struct Refusal {
    const char* script;
    std::vector<std::string> args;
    const char* message;  // the first line on standard error
};

const Refusal kRefusals[] = {
    {"reliability", {"--no-such-flag"}, "scripts/reliability: unknown argument \"--no-such-flag\""},
    {"reliability", {"--fast", "extra"}, "scripts/reliability: unknown argument \"extra\""},
    {"play", {"--no-such-flag"}, "scripts/play: unknown argument \"--no-such-flag\""},
    {"play", {"--headless", "--run-for"}, "scripts/play: --run-for needs a value"},
    {"test", {"--no-such-flag"}, "scripts/test: unknown argument \"--no-such-flag\""},
};

TEST(Scripts, AnUnknownArgumentIsRefusedBeforeAnyWork) {
    for (const Refusal& c : kRefusals) {
        SCOPED_TRACE(std::string(c.script) + " " + c.args.back());
        LoneScript s(c.script);
        RunResult r = one_stream(2, s.path, c.args);
        EXPECT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 2) << r.output;
        EXPECT_EQ(r.output.rfind(std::string(c.message) + "\nusage: scripts/" + c.script, 0), 0u) << r.output;
        EXPECT_EQ(s.left_behind(), std::set<std::string>{});
    }
}

TEST(Scripts, HelpPrintsTheUsageAndStartsNoWork) {
    for (const char* script : {"reliability", "play", "test"}) {
        SCOPED_TRACE(script);
        LoneScript s(script);
        RunResult r = one_stream(1, s.path, {"--help"});
        EXPECT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_EQ(r.output.rfind(std::string("usage: scripts/") + script, 0), 0u) << r.output;
        EXPECT_EQ(s.left_behind(), std::set<std::string>{});
    }
}

TEST(Scripts, ABadJobCountIsRefusedAsScriptsTestRefusesIt) {
    for (const char* script : {"reliability", "play", "test"}) {
        SCOPED_TRACE(script);
        const std::string path = std::string(DAWNRPG_SOURCE_DIR) + "/scripts/" + script;
        RunResult r = run_command({"env", "DAWNRPG_JOBS=0", "bash", path}, kAtOnce);
        EXPECT_EQ(r.exit_code, 2) << r.output;
        EXPECT_EQ(r.output, std::string("scripts/") + script +
                                ": DAWNRPG_JOBS must be a positive whole number, got \"0\"\n");
    }
}

// scripts/play passes on the game's own options: each option of `dawnrpg --help` is one it
// knows (its help lists them), so a new option of the game is not refused by the script.
TEST(Scripts, PlayKnowsEveryOptionOfTheGame) {
    RunResult game = run_dawnrpg({"--help"});
    ASSERT_EQ(game.exit_code, 0) << game.output;
    const std::string options = game.output.substr(0, game.output.find("script verbs:"));
    RunResult play = one_stream(1, std::string(DAWNRPG_SOURCE_DIR) + "/scripts/play", {"--help"});
    ASSERT_EQ(play.exit_code, 0) << play.output;
    const std::regex option("--[a-z][a-z-]*");
    int seen = 0;
    for (auto it = std::sregex_iterator(options.begin(), options.end(), option); it != std::sregex_iterator();
         ++it, ++seen) {
        const std::string name = it->str();
        EXPECT_TRUE(std::regex_search(play.output, std::regex(name + "( |\n)"))) << name << "\n"
                                                                                 << play.output;
    }
    EXPECT_GE(seen, 10) << options;
}

}  // namespace
