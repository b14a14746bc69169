/*
 * Puts skill ids into the equip slots, enters the world and checks the effect fields, the totals
 * built from them, the logged lines and the names shown. Entering is what computes the effects, so
 * the fields can be read right after it. The same id in two slots counts once per copy.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "support/player_fixture.hpp"

using namespace dawn;
using namespace dawn::game;
using dawn::test::PlayerWorld;

namespace {

TEST(SkillEffects, GrowthMeasureRows) {
    struct Case {
        characterclass cls;
        std::vector<int> slots;
        // A pointer to member lets a row name the field it checks; p.*c.field then reads it from
        // that row's player.
        float player_data_::*field;
        float expected;
    };
    using P = player_data_;
    // For the growth skills the expected number is the growth times 10, cut to a whole measure,
    // times a factor, up to a limit per copy. 9022 gives 10 a measure: knight's 0.1 is measure 1
    // and gives 10, soldier's 1.2 would be 12 but stops at 100, and two copies give 200. 9034 to
    // 9036 go by defence: soldier's 0.8 is measure 8, times 5, 7 and 10. Rows that expect 0 hold
    // classes which get nothing from the skill in their slot.
    const Case cases[] = {
        {characterclass::soldier, {9022}, &P::A_skill_9022_戰士成長C_增傷率, 100},
        {characterclass::soldier, {9023}, &P::A_skill_9023_戰士成長B_增傷率, 150},
        {characterclass::soldier, {9024}, &P::A_skill_9024_戰士成長A_增傷率, 200},
        {characterclass::soldier, {9022, 9022}, &P::A_skill_9022_戰士成長C_增傷率, 200},
        {characterclass::knight, {9022}, &P::A_skill_9022_戰士成長C_增傷率, 10},
        {characterclass::knight, {9023}, &P::A_skill_9023_戰士成長B_增傷率, 15},
        {characterclass::knight, {9024}, &P::A_skill_9024_戰士成長A_增傷率, 20},
        {characterclass::knight, {9025}, &P::A_skill_90252627_鬥士奇才_增傷率, 50},
        {characterclass::akuma, {9025}, &P::A_skill_90252627_鬥士奇才_增傷率, 0},
        {characterclass::akuma, {9027}, &P::A_skill_90252627_鬥士奇才_增傷率, 0},
        {characterclass::soldier, {9027}, &P::A_skill_90252627_鬥士奇才_增傷率, 150},
        {characterclass::soldier, {9034}, &P::A_skill_9034_盾兵成長C_增傷率, 40},
        {characterclass::soldier, {9035}, &P::A_skill_9035_盾兵成長B_增傷率, 56},
        {characterclass::soldier, {9036}, &P::A_skill_9036_盾兵成長A_增傷率, 80},
        {characterclass::wolf, {9070}, &P::A_skill_9070_攻略成長C_暴擊傷害增加, 40},
        {characterclass::wolf, {9071}, &P::A_skill_9071_攻略成長B_暴擊傷害增加, 60},
        {characterclass::wolf, {9072}, &P::A_skill_9072_攻略成長A_暴擊傷害增加, 60},
        {characterclass::soldier, {9070}, &P::A_skill_9070_攻略成長C_暴擊傷害增加, 8},
        {characterclass::soldier, {9072}, &P::A_skill_9072_攻略成長A_暴擊傷害增加, 8},
        {characterclass::knight,
         {82, 9070},
         &P::A_skill_9070_攻略成長C_暴擊傷害增加,
         40},  // luck growth 1 + 0.5
        {characterclass::knight, {82, 9071}, &P::A_skill_9071_攻略成長B_暴擊傷害增加, 60},
        {characterclass::knight, {82, 9072}, &P::A_skill_9072_攻略成長A_暴擊傷害增加, 60},
        // 0.2 + 0.5 in single precision is 0.69999999: the measure is 6, not 7.
        {characterclass::soldier, {82, 9070}, &P::A_skill_9070_攻略成長C_暴擊傷害增加, 24},
        {characterclass::soldier, {66, 9022}, &P::A_skill_9022_戰士成長C_增傷率, 100},
        {characterclass::goblin, {66, 9022}, &P::A_skill_9022_戰士成長C_增傷率, 30},  // 0.1 + 0.25 -> 3
        {characterclass::soldier, {9058}, &P::A_skill_90585960_額外祝福_敏捷額外提高比例, 20},
        {characterclass::wolf, {9058}, &P::A_skill_90585960_額外祝福_敏捷額外提高比例, 0},
        {characterclass::soldier, {9040}, &P::A_skill_90404142_防護_防禦值提高比例, 50},
        {characterclass::knight, {9042}, &P::A_skill_90404142_防護_防禦值提高比例, 0},
    };
    for (const Case& c : cases) {
        // The message shows only the last slot, which is the skill under test; a passive that
        // raises the growth stands before it.
        SCOPED_TRACE(testing::Message()
                     << "class " << static_cast<int>(c.cls) << " slots " << c.slots.back());
        PlayerWorld w;
        player_data_& p = w.enter(c.cls, c.slots, 1, false);
        EXPECT_FLOAT_EQ(p.*c.field, c.expected);
    }
}

TEST(SkillEffects, BlessingOfTheWeakCountsOtherIdsAndTheTotalsAreLogged) {
    PlayerWorld w;
    w.engine().log().clear_entries();
    player_data_& p = w.enter(characterclass::soldier, {9028, 9016, 9016, 9029}, 1, false);
    EXPECT_FLOAT_EQ(p.A_skill_90282930_弱者祝福增傷, 125);
    // The total is the blessing's 125 plus 40, which is what the two copies of 9016 bring.
    EXPECT_FLOAT_EQ(p.A_skill攻擊常駐加成率, 165);
    std::vector<std::string> lines;
    for (auto& e : w.engine().log().entries()) lines.push_back(e.line);
    // The log was cleared before enter, so this compares every line that entering writes, in order
    // and with its leading spaces.
    EXPECT_EQ(lines, (std::vector<std::string>{" A_skill攻擊常駐加成率 = 165",
                                               " A_skill暴擊率常駐加成 = 0，A_skill暴擊傷害常駐加成 = 0",
                                               "  A_skill傷害自降常駐加成 = 0", "playerspeed =0"}));
}

TEST(SkillEffects, CritTotalsAddTheirFamilies) {
    PlayerWorld w;
    w.engine().log().clear_entries();
    player_data_& p = w.enter(characterclass::wolf, {9064, 9064, 9075, 9063, 9071, 9002}, 1, false);
    // The two copies of 9064 feed two fields at once, 40 in each, and both fields go on into the
    // totals below.
    EXPECT_FLOAT_EQ(p.A_skill_90646566_利弊衡量_降低傷害, 40);
    EXPECT_FLOAT_EQ(p.A_skill_90646566_利弊衡量_增加暴擊傷害, 40);
    EXPECT_FLOAT_EQ(p.A_skill暴擊率常駐加成, 15);
    // Of the 260, the two copies of 9064 bring 40 and 9071 brings 60, the value the table above
    // has for wolf.
    EXPECT_FLOAT_EQ(p.A_skill暴擊傷害常駐加成, 100 + 40 + 60 + 60);
    EXPECT_FLOAT_EQ(p.A_skill傷害自降常駐加成, 40);
    EXPECT_FLOAT_EQ(p.A_skill_900123_溢出之血, 10);
    EXPECT_EQ(w.engine().log().count(" A_skill暴擊率常駐加成 = 15，A_skill暴擊傷害常駐加成 = 260"), 1);
    EXPECT_EQ(w.engine().log().count("  A_skill傷害自降常駐加成 = 40"), 1);
}

TEST(SkillEffects, NoSkillsLeavesEveryEffectAtZero) {
    PlayerWorld w;
    player_data_& p = w.enter(characterclass::mace, {}, 0);
    EXPECT_EQ(p.A_skill攻擊常駐加成率 + p.A_skill暴擊率常駐加成 + p.A_skill暴擊傷害常駐加成 +
                  p.A_skill傷害自降常駐加成,
              0);
    EXPECT_FALSE(p.A_skill_9010_復生C || p.A_skill_90192021_先手必勝bool);
    // A slot without a skill gets a word of its own and not an empty text.
    EXPECT_EQ(w.text("skillname_UGUI[3]"), "無");
}

TEST(SkillEffects, NamesFollowTheLanguage) {
    struct Case {
        int language;
        const char* slot0;
        const char* slot1;
    };
    // Language 5 takes the Japanese names. The two slots cover both kinds of id, a passive (1) and
    // an active (9005).
    for (Case c : {Case{0, "求知之心", "破釜沉舟(B)"}, Case{1, "Thirst for Knowledge", "No Retreat (B)"},
                   Case{5, "探求の心", "背水の陣(B)"}}) {
        PlayerWorld w;
        w.enter(characterclass::soldier, {1, 9005}, c.language);
        EXPECT_EQ(w.text("skillname_UGUI[0]"), c.slot0);
        EXPECT_EQ(w.text("skillname_UGUI[1]"), c.slot1);
    }
}

}  // namespace
