/*
 * Runs the real binary headless on a prepared save, with a timed script that clicks through a
 * battle, and judges it by what it leaves behind. The script dumps the texts on screen to files at
 * two moments, once with the stats panel open and once at the end. The test then searches the log
 * and both dumps for exact lines.
 */
#include <gtest/gtest.h>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

TEST(BattlePanels, EquippedSkillsAndThePanelsInTheRealBinary) {
    TempDir dir;
    // Slots 0-3 hold blessing of the weak, battle maniac twice and blessing of the weak (B).
    write_file(dir.file("Dawnrpg.json"),
               "{\"giftpoint\":500,\"equit_skill0\":9028,\"equit_skill1\":9016,\"equit_skill2\":9016,"
               "\"equit_skill3\":9029,\"language\":1,\"bgm\":2,\"sfx\":2,\"languagechosen\":1}");
    // Each line starts with its time in seconds. The stats are dumped before the panel is closed,
    // and the last dump at 6 leaves 0.2 seconds before the run ends at 6.2.
    write_file(dir.file("s.txt"),
               "3 call scenemanager goScene 2\n"
               "3.1 click skill_icon[1]\n"  // its name shows beside its icon
               "3.2 click stats_button\n"
               "3.3 texts " +
                   dir.file("stats.txt") +
                   "\n"
                   "3.4 click stats_close\n"
                   "3.5 call player_data_ get_Exp_ 200\n"
                   "3.5 key F9\n"
                   "3.6 click developer_exp\n"
                   "6 texts " +
                   dir.file("result.txt") + "\n");
    auto r = run_dawnrpg({"--headless", "--developer", "--data-dir", dir.path, "--run-for", "6.2", "--script",
                          dir.file("s.txt"), "--log", dir.file("log.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::string log = read_file(dir.file("log.txt"));
    // The newline put in front lets the pattern demand a whole line even if it is the log's first.
    EXPECT_NE(("\n" + log).find("\n A_skill攻擊常駐加成率 = 165\n"), std::string::npos) << log;
    std::string stats = read_file(dir.file("stats.txt"));
    // A dump line is the object's name, a tab and its text, with line breaks written as a
    // backslash and n. The closing real newline makes sure nothing follows 0/40.
    EXPECT_NE(stats.find("player_UGUI_R\t1\\n103\\n11\\n10\\n11\\n5\\n0%\\n150%\\n102%\\n100%\\n0/40\n"),
              std::string::npos)
        << stats;
    EXPECT_NE(stats.find("skillname_UGUI[1]\tWarmonger (C)"), std::string::npos) << stats;
    std::string result = read_file(dir.file("result.txt"));
    // Two gains of 200 (rated 204 each) count in side by side: 408 takes level 1 to 5, 8 of 200.
    EXPECT_NE(result.find("afterTMP\t5(+<color=#79FF79>4</color>)"), std::string::npos) << result;
    EXPECT_NE(result.find("next_Exp_UGUI\tNext Lvl: 200"), std::string::npos) << result;
    EXPECT_NE(result.find("okbutton_text\tOK"), std::string::npos) << "the result can be confirmed again";
}

}  // namespace
