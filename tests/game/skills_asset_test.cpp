// The shipped catalogue must keep the layout the code relies on: list sizes, tier marks in
// every language, the Latin letters of active names, and the passive values.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/format.hpp"
#include "game/player/active_effects.hpp"
#include "game/skills/passive_bonus.hpp"

namespace {

using json = nlohmann::json;

// Reads the file afresh on each call. If it cannot be opened, the text stays empty and json::parse
// throws, which fails the calling test.
json shipped() {
    std::ifstream in(std::string(DAWNRPG_ASSETS_DIR) + "/skills.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return json::parse(ss.str());
}

// The size check comes first because the unsigned subtraction would wrap for a name shorter than
// the ending.
bool ends_with(const std::string& s, const std::string& e) {
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

TEST(SkillsAsset, PassiveRecordsFollowTheFamilyLayout) {
    json passive = shipped()["passiveskill"];
    // Stops the test before the loop indexes records that do not exist.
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
            // A name ending in III also ends in II, so three tests cover all four higher marks.
            bool tier_one_clean = !ends_with(name, "II") && !ends_with(name, "IV") && !ends_with(name, "V");
            if (tier == 0) {
                EXPECT_TRUE(tier_one_clean) << name;
            } else {
                // The leading space in the mark matters: a name ending in " III" ends in "II" but
                // not in " II", so neighbouring tiers cannot be confused.
                EXPECT_TRUE(ends_with(name, marks[tier])) << name;
            }
            if (tier == 4) {
                EXPECT_FALSE(ends_with(name, "IV")) << name;
            }
        }
        double lv;
        ASSERT_TRUE(dawn::parse_decimal(r["Lv1"].get<std::string>(), lv));
        // The placeholder is not compared with the bonus table. For ids 1 to 85 the lookup is
        // dereferenced unchecked, so each needs an entry there.
        if (id > 0) {
            EXPECT_FLOAT_EQ(static_cast<float>(lv), dawn::game::passive_bonus(id)->value);
        }
    }
}

TEST(SkillsAsset, ActiveRecordsCarryTheirTierMarkAndLetter) {
    json active = shipped()["activeskill"];
    ASSERT_EQ(active.size(), 76u);
    const char* marks[] = {"(C)", "(B)", "(A)"};
    // Starts at 1 because the placeholder carries no mark; it gets its own check after the loop.
    for (int i = 1; i < 76; ++i) {
        SCOPED_TRACE("active " + std::to_string(9000 + i));
        // Tiers repeat in threes: 9001 is C, 9002 is B, 9003 is A and 9004 is C again.
        int tier = (i - 1) % 3;
        for (const char* lang : {"TC", "EN", "JP"}) {
            std::string name = active[i]["Name_" + std::string(lang)];
            EXPECT_TRUE(ends_with(name, marks[tier])) << name;
            EXPECT_FALSE(active[i]["Function_" + std::string(lang)].get<std::string>().empty());
        }
        std::string tc = active[i]["Name_TC"];
        // Grouping searches the whole Chinese name for the letter, so a stray B or A outside the
        // mark would put the skill in the wrong tier.
        EXPECT_EQ(tc.find('B') != std::string::npos, tier == 1) << tc;
        EXPECT_EQ(tc.find('A') != std::string::npos, tier == 2) << tc;
    }
    std::string placeholder = active[0]["Name_TC"];
    EXPECT_EQ(placeholder.find_first_of("AB"), std::string::npos);
}

// Whether the text names `value` percent ("5%", "+50%", "-20%"), not a longer number ending in it.
bool names_percent(const std::string& text, float value) {
    // The fraction is cut off, so 50.0 is looked for as "50%". A negative value brings its own
    // minus sign into the search.
    const std::string wanted = std::to_string(static_cast<int>(value)) + "%";
    // For 5 in "25%, then 5%" the first hit follows the digit 2 and is passed over, and the search
    // goes on to the second, which counts.
    for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1))
        if (at == 0 || !std::isdigit(static_cast<unsigned char>(text[at - 1]))) return true;
    return false;
}

// The effect table says what the catalogue tells the player: each row's amount (and cap) is
// the percent the English description names; copies and multipliers count one a copy.
TEST(SkillsAsset, ActiveEffectRowsMatchTheDescriptions) {
    json active = shipped()["activeskill"];
    const auto rows = dawn::game::active_effects();
    for (int id = 9001; id <= 9075; ++id) {
        SCOPED_TRACE("active " + std::to_string(id));
        // Active ids start at 9000, so id 9001 is the record at index 1.
        const std::string text = active[id - 9000]["Function_EN"];
        const bool blessing = id >= 9028 && id <= 9030;  // counts the other slots instead
        // These rows add a count for each copy, so their amount is 1 and not a percentage from the
        // text.
        const bool per_copy = (id >= 9013 && id <= 9015) || (id >= 9067 && id <= 9069);
        int found = 0;
        for (const auto& row : rows) {
            if (row.id != id) continue;
            ++found;
            if (!row.field) {
                EXPECT_TRUE(row.flag) << "a row without a field sets a flag";
            } else if (per_copy) {
                EXPECT_EQ(row.amount, 1) << text;
            } else {
                EXPECT_TRUE(names_percent(text, row.amount)) << row.amount << " in " << text;
                // A row that grows with a stat also has an upper limit, and the description has to
                // name both numbers.
                if (row.per_growth != dawn::game::GrowthStat::none) {
                    EXPECT_TRUE(names_percent(text, row.cap)) << "cap " << row.cap << " in " << text;
                }
            }
        }
        // Works in both directions: a skill without a row fails, and so does a blessing that has
        // one.
        EXPECT_EQ(found > 0, !blessing);
    }
    // Equal neighbours are allowed because one skill may have several rows.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1].id, rows[i].id) << "rows by id";
}

}  // namespace
