// Owned copies at the int maximum: whatever would add one more (an unequip, an upgrade, a draw)
// is refused and takes nothing, so no count wraps to a negative value that the next launch
// would repair to 0.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "support/run_binary.hpp"

using namespace dawn::test;
using json = nlohmann::json;

namespace {

// Each case seeds a save, clicks through one action in the real binary and quits. The seeded save
// doubles as the expected result: its keys must come back unchanged and the points label must
// still show its giftpoint. The log must also name the refusal, since clicks that did nothing
// would leave the save just as intact.
constexpr int kMax = INT_MAX;

TEST(SaturatingCounts, AFullCountRefusesTheCopyAndTakesNothing) {
    // A draw may land on different skills, so every count is full and whichever comes up must be
    // refused.
    json every_count_full = {{"giftpoint", 20000}, {"language", 1}, {"languagechosen", 1}};
    for (int i = 0; i < 86; ++i) every_count_full["skill_" + std::to_string(i)] = kMax;
    for (int i = 0; i < 76; ++i) every_count_full["ac_skill_" + std::to_string(i)] = kMax;
    struct Case {
        const char* name;
        json save;
        std::vector<std::string> clicks;
    };
    // Unequipping would return skill 1 to a full count; the upgrade has two copies of skill 1 to
    // spend, but skill 2 is full.
    const Case cases[] = {
        {"unequip",
         {{"giftpoint", 0}, {"skill_1", kMax}, {"equit_skill0", 1}, {"language", 1}, {"languagechosen", 1}},
         {"click menu_skills", "click playerskill_UGUI[0]", "click unload"}},
        {"upgrade",
         {{"giftpoint", 0}, {"skill_1", 2}, {"skill_2", kMax}, {"language", 1}, {"languagechosen", 1}},
         {"click menu_skills", "click upgrade_open", "click upgradeskills[0]", "click upgradeskills[0]"}},
        {"single and ten-draw",
         every_count_full,
         {"click menu_gacha", "click onegatcha_button", "click tengatcha_button"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::vector<std::string> lines;
        double at = 3.0;
        // The time advances before it is printed: three clicks run at 3.2, 3.4 and 3.6, the dump
        // at 7.6.
        for (const std::string& click : c.clicks) lines.push_back(std::to_string(at += 0.2) + " " + click);
        lines.push_back(std::to_string(at + 4) + " texts " + dir.file("texts.txt"));
        lines.push_back(std::to_string(at + 4.1) + " quit");
        auto r = play_script(dir, c.save.dump(), lines);
        ASSERT_EQ(r.exit_code, 0) << r.output;
        json saved = json::parse(read_file(dir.file("data/Dawnrpg.json")));
        // A key missing from the written save reads as null here, so it fails too.
        for (auto it = c.save.begin(); it != c.save.end(); ++it)
            EXPECT_EQ(saved[it.key()], it.value()) << it.key() << " is as it was";
        EXPECT_EQ(read_dump(dir.file("texts.txt"))["skillpointUGUI"],
                  std::to_string(c.save["giftpoint"].get<int>()));
        EXPECT_NE(read_file(dir.file("log.txt")).find("the bag holds the most copies"), std::string::npos);
    }
}

}  // namespace
