// The gacha's ten-draw through the player's own taps, in each language: ten cards land, each
// with its name and a line of what it does, and the New mark stands on exactly the skills the
// player did not own before.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "support/run_binary.hpp"

using namespace dawn::test;
using json = nlohmann::json;

namespace {

class GachaCards : public testing::TestWithParam<int> {};

// Reads the landed cards back from a text dump and works out for each, from the skill list,
// whether it should carry the mark.
TEST_P(GachaCards, ATenDrawLandsTenCardsWithTheNewMarkOnSkillsNotOwnedBefore) {
    const int language = GetParam();
    const char* suffix = language == 1 ? "_EN" : language == 2 ? "_JP" : "_TC";
    TempDir dir;
    // Owned before: one copy of the first passive in the bag, the first active equipped.
    write_file(dir.file("Dawnrpg.json"),
               "{\"giftpoint\":9000,\"languagechosen\":1,\"language\":" + std::to_string(language) +
                   ",\"skill_1\":1,\"equit_skill0\":9001}");
    // The dump waits 3.7 seconds after the draw, time for all ten cards to be revealed.
    write_file(dir.file("s.txt"), "3.0 click menu_gacha\n3.3 click tengatcha_button\n7.0 texts " +
                                      dir.file("cards.txt") + "\n7.1 quit\n");
    auto r =
        run_dawnrpg({"--headless", "--seed", "5", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;

    const json skills = json::parse(read_file(std::string(DAWNRPG_ASSETS_DIR) + "/skills.json"));
    const json texts = json::parse(read_file(std::string(DAWNRPG_ASSETS_DIR) + "/texts/start.json"));
    auto dump = read_dump(dir.file("cards.txt"));
    // Pairs of passive or not and the index in that list, the same two skills the save above
    // holds.
    std::set<std::pair<bool, int>> owned{{true, 1}, {false, 1}};
    int marks = 0;
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const std::string card = "gatchaslot[" + std::to_string(k) + "]";
        ASSERT_EQ(dump.count(card), 1u) << "card " << k << " has landed";
        std::string name = dump[card];
        ASSERT_EQ(name.rfind("<color=", 0), 0u) << name;
        // The opening tag with a six-digit colour is 15 characters and the closing one 8: a
        // coloured Heal is 27 long, and 27 - 15 - 8 leaves 4. A tag of another length would cut
        // the name wrongly.
        name = name.substr(name.find('>') + 1, name.size() - 15 - 8);
        std::pair<bool, int> result{true, 0};
        for (bool passive : {true, false}) {
            const json& list = skills[passive ? "passiveskill" : "activeskill"];
            // Entry 0 is passed over, which lets index 0 mean that no skill has this name.
            for (size_t i = 1; i < list.size(); ++i)
                if (list[i][std::string("Name") + suffix] == name) result = {passive, static_cast<int>(i)};
        }
        ASSERT_NE(result.second, 0) << "no skill named " << name;
        EXPECT_FALSE(dump[card + "_line"].empty()) << "a line of what " << name << " does";
        // insert tells whether the skill was new and records it at once, so a skill drawn on cards
        // 2 and 7 is expected to be marked on card 2 only.
        const bool fresh = owned.insert(result).second;
        EXPECT_EQ(dump.count(card + "_new_text"), fresh ? 1u : 0u) << name;
        if (fresh) {
            EXPECT_EQ(dump[card + "_new_text"], texts[std::string("gacha_new") + suffix].get<std::string>());
            ++marks;
        }
    }
    // Keeps the test from passing on a draw that brought nothing new.
    EXPECT_GE(marks, 1);
    // The sum must be 1, so exactly one of the two names is in the dump.
    EXPECT_EQ(dump.count("back_button_text") + dump.count("backUGUI"), 1u) << "the way back shows at the end";
}

INSTANTIATE_TEST_SUITE_P(
    InEachLanguage, GachaCards, testing::Values(0, 1, 2), [](const testing::TestParamInfo<int>& i) {
        // The test names follow the same numbering as the suffixes: 0 Chinese, 1 English, 2
        // Japanese.
        return std::string(i.param == 0 ? "TraditionalChinese" : i.param == 1 ? "English" : "Japanese");
    });

}  // namespace
