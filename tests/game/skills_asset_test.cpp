// The shipped catalogue must keep the layout the code relies on: list sizes, tier marks in
// every language, the Latin letters of active names, and the passive values.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/format.hpp"
#include "game/player/passive_bonus.hpp"

namespace {

using json = nlohmann::json;

json shipped() {
    std::ifstream in(std::string(DAWNRPG_ASSETS_DIR) + "/skills.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return json::parse(ss.str());
}

bool ends_with(const std::string& s, const std::string& e) {
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

TEST(SkillsAsset, PassiveRecordsFollowTheFamilyLayout) {
    json passive = shipped()["passiveskill"];
    ASSERT_EQ(passive.size(), 86u);
    const char* marks[] = {"", " II", " III", " IV", " V"};
    for (int id = 0; id < 86; ++id) {
        SCOPED_TRACE("passive " + std::to_string(id));
        const json& r = passive[id];
        for (const char* lang : {"TC", "EN", "JP"}) {
            std::string name = r["Name_" + std::string(lang)];
            std::string text = r["Function_" + std::string(lang)];
            EXPECT_NE(text.find("n1"), std::string::npos) << lang;
            int tier = id == 0 ? 0 : (id - 1) % 5;
            bool tier_one_clean = !ends_with(name, "II") && !ends_with(name, "IV") && !ends_with(name, "V");
            if (tier == 0) {
                EXPECT_TRUE(tier_one_clean) << name;
            } else {
                EXPECT_TRUE(ends_with(name, marks[tier])) << name;
            }
            if (tier == 4) {
                EXPECT_FALSE(ends_with(name, "IV")) << name;
            }
        }
        double lv;
        ASSERT_TRUE(dawn::parse_decimal(r["Lv1"].get<std::string>(), lv));
        if (id > 0) {
            EXPECT_FLOAT_EQ(static_cast<float>(lv), dawn::game::passive_bonus(id)->value);
        }
    }
}

TEST(SkillsAsset, ActiveRecordsCarryTheirTierMarkAndLetter) {
    json active = shipped()["activeskill"];
    ASSERT_EQ(active.size(), 76u);
    const char* marks[] = {"(C)", "(B)", "(A)"};
    for (int i = 1; i < 76; ++i) {
        SCOPED_TRACE("active " + std::to_string(9000 + i));
        int tier = (i - 1) % 3;
        for (const char* lang : {"TC", "EN", "JP"}) {
            std::string name = active[i]["Name_" + std::string(lang)];
            EXPECT_TRUE(ends_with(name, marks[tier])) << name;
            EXPECT_FALSE(active[i]["Function_" + std::string(lang)].get<std::string>().empty());
        }
        std::string tc = active[i]["Name_TC"];
        EXPECT_EQ(tc.find('B') != std::string::npos, tier == 1) << tc;
        EXPECT_EQ(tc.find('A') != std::string::npos, tier == 2) << tc;
    }
    std::string placeholder = active[0]["Name_TC"];
    EXPECT_EQ(placeholder.find_first_of("AB"), std::string::npos);
}

}  // namespace
