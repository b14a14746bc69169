// The journal and the map overview reached through real input in each language: the home
// menu's next goal, the empty journal, the overview on the map HUD, its refusal during a
// battle, the first boss beaten (the developer's experience and warp make the character
// strong enough and bring it to the boss), the run collected, and the journal naming the boss.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

// A texts dump as NAME -> TEXT.
std::map<std::string, std::string> read_texts(const std::string& path) {
    std::map<std::string, std::string> out;
    std::istringstream in(read_file(path));
    for (std::string line; std::getline(in, line);)
        if (auto tab = line.find('\t'); tab != std::string::npos)
            out[line.substr(0, tab)] = line.substr(tab + 1);
    return out;
}

std::string at(double t, const std::string& command) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f ", t);
    return buf + command + "\n";
}

struct Language {
    int index;
    const char* first_goal;   // the home menu's goal before any boss
    const char* beaten_line;  // the journal's line for the first boss, beaten
    const char* next_goal;    // the goal once it is beaten
    const char* refused;      // the map control during a battle
};

const Language kLanguages[] = {
    {0, "下一個目標：擊敗草地的守護者「史萊姆王」（LV 25）", "史萊姆王（LV 25）　首次擊敗：士兵 LV",
     "下一個目標：擊敗花之原野的守護者「獸人督軍」（LV 40）", "戰鬥中無法打開地圖"},
    {1, "Next goal: beat the Grassland's guardian, King Slime (LV 25)",
     "King Slime (LV 25)   first beaten: Soldier LV",
     "Next goal: beat the Meadow's guardian, Orc Warlord (LV 40)",
     "The map cannot be opened during a battle"},
    {2, "次の目標：草原の守護者「キングスライム」を倒す（LV 25）",
     "キングスライム（LV 25）　初撃破：ソルジャー LV",
     "次の目標：花の野原の守護者「オークの将軍」を倒す（LV 40）", "戦闘中はマップを開けません"},
};

TEST(JournalPlay, TheOverviewOpensAndTheJournalNamesTheFirstBossBeatenInEachLanguage) {
    for (const Language& lang : kLanguages) {
        SCOPED_TRACE(lang.index);
        TempDir dir;
        write_file(dir.file("Dawnrpg.json"), "{\"giftpoint\":500,\"language\":" + std::to_string(lang.index) +
                                                 ",\"languagechosen\":1}");
        auto dump = [&](const char* name) { return "texts " + dir.file(name); };
        std::string s = at(3.0, dump("home.txt")) + at(3.1, "click menu_journal") +
                        at(3.3, dump("empty.txt")) + at(3.4, "click journal_close") +
                        at(3.5, "click menu_classes") + at(3.6, "click startbutton") +
                        at(4.5, "click map_overview") + at(4.7, dump("overview.txt")) +
                        at(4.8, "key Escape") + at(4.9, dump("closed.txt")) + at(5.0, "key F9");
        double t = 5.1;
        for (int i = 0; i < 160; ++i, t += 0.6) s += at(t, "click developer_exp");
        // The last experience's panel counts up, then its OK hands the map back.
        for (int i = 0; i < 8; ++i) s += at(t + 0.5 * i, "click okbutton");
        t += 4;
        s += at(t, "key F9");
        t += 0.5;
        s += at(t, "call world_map_warp warp portal_lv25") + at(t, "joystick -1 0") +
             at(t + 1, "joystick 0 0");
        // A tap on the map control while the boss fight runs: refused, with the reason.
        s += at(t + 2, "tap 1790 222") + at(t + 2.1, dump("refused.txt"));
        t += 42;
        for (int i = 0; i < 6; ++i) s += at(t + 0.5 * i, "click okbutton");
        t += 4;
        s += at(t, "click 提早結算button") + at(t + 0.3, "click endgame_settle") +
             at(t + 8, "click getreward_button") + at(t + 9, "click menu_journal") +
             at(t + 9.3, dump("journal.txt")) + at(t + 9.4, "quit");
        write_file(dir.file("s.txt"), s);
        auto r = run_dawnrpg({"--headless", "--seed", "1", "--developer", "--data-dir", dir.path, "--script",
                              dir.file("s.txt")});
        ASSERT_FALSE(r.timed_out);

        EXPECT_EQ(read_texts(dir.file("home.txt"))["home_goal"], lang.first_goal);
        EXPECT_NE(read_texts(dir.file("empty.txt"))["journal_bosses_list"].find("25"), std::string::npos);
        auto overview = read_texts(dir.file("overview.txt"));
        EXPECT_EQ(overview["overview_boss_level[25]"], "LV 25") << "the overview opened on the first boss";
        EXPECT_EQ(overview.count("overview_boss_level[999]"), 1u);
        EXPECT_EQ(read_texts(dir.file("closed.txt")).count("overview_here"), 0u) << "Escape closed it";
        EXPECT_EQ(read_texts(dir.file("refused.txt"))["refusal_note_text"], lang.refused);
        auto journal = read_texts(dir.file("journal.txt"));
        EXPECT_EQ(journal["journal_bosses_list"].rfind(lang.beaten_line, 0), 0u)
            << journal["journal_bosses_list"];
        EXPECT_EQ(journal["journal_goal"], lang.next_goal);
        EXPECT_NE(read_file(dir.file("Dawnrpg.journal.json")).find("\"level\":25"), std::string::npos);
    }
}

}  // namespace
