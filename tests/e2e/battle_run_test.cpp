/*
 * Plays one scripted battle in the real binary, settles it before its end and checks that the
 * points on the result page are exactly the points added to the save. One run does all the work:
 * its script writes text, control and picture dumps at set times, and the checks read them after
 * the process has ended.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

// The value of NAME in a text or control dump ("NAME<TAB>...").
std::string dumped(const std::string& dump, const std::string& name) {
    // The line break in front keeps a longer name that merely ends in this one from matching. The
    // first line of a dump has no break before it, so it is tested apart.
    auto at = dump.find("\n" + name + "\t");
    if (at == std::string::npos) at = dump.rfind(name + "\t", 0) == 0 ? 0 : std::string::npos;
    if (at == std::string::npos) return "";
    at = dump.find('\t', at + 1) + 1;
    // On the last line without a break the count is huge, and substr then takes the rest.
    return dump.substr(at, dump.find('\n', at) - at);
}

int giftpoint(const std::string& save) {
    // The searched key is 12 characters long with its quotes and colon, and stoi stops at the
    // first non-digit: "giftpoint":537, gives 537. A save without the key gives -1.
    auto at = save.find("\"giftpoint\":");
    return at == std::string::npos ? -1 : std::stoi(save.substr(at + 12));
}

TEST(BattleRun, ABattleThenSettlingPaysWhatTheResultShows) {
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"),
               "{\"giftpoint\":500,\"language\":1,\"bgm\":2,\"sfx\":2,\"languagechosen\":1}");
    write_file(dir.file("s.txt"),
               "3 call scenemanager goScene 2\n"
               "3.2 call game_manager changeEnemylvl 1\n"
               "3.2 call game_manager StartBattle false\n"
               "5.2 screenshot " +
                   dir.file("battle.png") +
                   "\n"
                   "5.2 texts " +
                   dir.file("battle.txt") +
                   "\n"
                   "16 call game_manager half_EndGameResult\n"
                   "20.5 texts " +
                   dir.file("result.txt") +
                   "\n"
                   "20.5 controls " +
                   dir.file("controls.txt") +
                   "\n"
                   "20.5 screenshot " +
                   dir.file("result.png") +
                   "\n"
                   "20.7 click getreward_button\n"
                   "21 texts " +
                   dir.file("home.txt") + "\n");
    // The script has no quit line, so the run time must reach past its last command at 21 seconds.
    auto r = run_dawnrpg({"--headless", "--data-dir", dir.path, "--seed", "7", "--run-for", "21.2",
                          "--script", dir.file("s.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;

    const std::string battle = read_file(dir.file("battle.txt"));
    EXPECT_NE(dumped(battle, "p_hp").find('/'), std::string::npos) << battle;
    EXPECT_NE(dumped(battle, "e_hp").find('/'), std::string::npos) << battle;
    EXPECT_NE(dumped(battle, "battlecontent_UGUI[0]"), "") << battle;
    EXPECT_NE(battle.find("\ntA\t"), std::string::npos) << "a damage number floats: " << battle;

    const std::string result = read_file(dir.file("result.txt"));
    const std::string shown = dumped(result, "End_SkillPoint");
    ASSERT_FALSE(shown.empty()) << result;
    // Checked before stoi, which throws on text without a number; the cast is there because
    // isdigit is undefined for negative values.
    ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(shown[0]))) << shown;
    EXPECT_EQ(shown.find('+'), std::string::npos) << "counted up to the end: " << shown;
    const int final_points = std::stoi(shown);
    EXPECT_GE(final_points, 5) << "one win at least: " << result;
    // A dump keeps each entry on one line, so a line break inside a text appears as a backslash
    // and an n.
    EXPECT_EQ(dumped(result, "End_text_L"), "Level\\nWins\\nBosses\\nPoint rate\\nClear bonus");
    EXPECT_EQ(dumped(result, "End_text_R").find("Clear"), std::string::npos) << "settled early";
    // The save began with 500 points, so a result of 37 must leave 537.
    EXPECT_EQ(giftpoint(read_file(dir.file("Dawnrpg.json"))), 500 + final_points);

    const std::string controls = read_file(dir.file("controls.txt"));
    EXPECT_NE(dumped(controls, "getreward_button").find("true"), std::string::npos) << controls;
    EXPECT_NE(dumped(controls, "doublereward_button").find("true"), std::string::npos) << controls;
    EXPECT_EQ(read_file(dir.file("home.txt")).find("End_SkillPoint"), std::string::npos)
        << "back in the start scene";

    for (const char* png : {"battle.png", "result.png"})
        EXPECT_GT(read_file(dir.file(png)).size(), 10000u) << png;
}

}  // namespace
