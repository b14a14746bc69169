// A player's terminal: a normal run prints nothing; the debug log goes to --log FILE, and to
// standard error only with --verbose; error lines still reach standard error.
#include <gtest/gtest.h>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

bool has_line(const std::string& text, const std::string& line) {
    size_t at = 0;
    while ((at = text.find(line + "\n", at)) != std::string::npos) {
        if (at == 0 || text[at - 1] == '\n') return true;
        ++at;
    }
    return false;
}

TEST(Terminal, ANormalRunIsQuietAndTheLogGoesWhereItIsAskedFor) {
    // A first launch that saves, opens the options, saves again and walks into the battle scene.
    const std::string script =
        "3.0 click languagepanel_keep\n3.1 click menu_options\n3.2 click bgm_up\n3.3 click options_return\n"
        "3.4 click menu_classes\n3.5 click startbutton\n4.5 quit\n";
    struct Case {
        std::vector<std::string> options;
        bool log_on_terminal, log_in_file;
    };
    const Case cases[] = {{{}, false, false}, {{"--log", "LOG"}, false, true}, {{"--verbose"}, true, false}};
    for (const Case& c : cases) {
        TempDir dir;
        SCOPED_TRACE(c.options.empty() ? "plain" : c.options[0]);
        write_file(dir.file("s.txt"), script);
        std::vector<std::string> args = {"--headless", "--data-dir", dir.path, "--script", dir.file("s.txt")};
        for (const std::string& o : c.options) args.push_back(o == "LOG" ? dir.file("log.txt") : o);
        auto r = run_dawnrpg(args);
        ASSERT_EQ(r.exit_code, 0) << r.output;
        if (c.log_on_terminal) {
            EXPECT_TRUE(has_line(r.output, "save")) << r.output;
        } else {
            EXPECT_EQ(r.output, "");
        }
        if (c.log_in_file) {
            EXPECT_TRUE(has_line(read_file(dir.file("log.txt")), "save"));
        }
    }
}

TEST(Terminal, ErrorLinesStillReachStandardErrorWithThePrefix) {
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"), "{\"giftpoint\":");
    auto r = run_dawnrpg({"--headless", "--data-dir", dir.path, "--run-for", "3.5"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.rfind("dawnrpg: save file " + dir.file("Dawnrpg.json") + " is not JSON; kept as", 0),
              0u)
        << r.output;
    EXPECT_FALSE(has_line(r.output, "save")) << "only the error, not the debug lines";
}

}  // namespace
