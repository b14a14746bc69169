/*
 * Enters a player world and compares the panel's texts with whole expected columns in several
 * languages. The left column holds the names with the growth per level in brackets, the right one
 * the numbers in the same order, cut to whole values. Language 0 is Chinese, 1 English and 2
 * Japanese, and 7 reads Japanese too.
 */
#include <gtest/gtest.h>

#include "support/player_fixture.hpp"

using namespace dawn;
using namespace dawn::game;
using dawn::test::PlayerWorld;

namespace {

TEST(StatsPanel, SoldierColumnsInEnglish) {
    PlayerWorld w;
    w.enter(characterclass::soldier, {}, 1);
    EXPECT_EQ(
        w.text("player_UGUI_L"),
        "LV\nHP(3)\nATK(1.2)\nDEF(0.8)\nAGI(1.5)\nLUK(0.2)\nCrit\nCrit Dmg\nExp Rate\nSPoint Rate\nEXP");
    EXPECT_EQ(w.text("stateTMP"),
              "LV\nHP(3)\nATK(1.2)\nDEF(0.8)\nAGI(1.5)\nLUK(0.2)\nCrit\nCrit Dmg\nExp Rate\nSPoint Rate");
    // HP is 100 plus 3 for one level. A crit of 0.25 % is cut to 0, and luck 5 adds 2.002 to the
    // 100 % of the experience rate.
    EXPECT_EQ(w.text("player_UGUI_R"), "1\n103\n11\n10\n11\n5\n0%\n150%\n102%\n100%\n0/40");
    // On entering, the snapshot still holds the bases without level 1's growth, so HP is 100 here
    // and 103 in the right column.
    EXPECT_EQ(w.text("beforeTMP"), "1 →\n100 →\n10 →\n10 →\n10 →\n5 →");
    EXPECT_EQ(w.text("afterTMP"), "");
    EXPECT_EQ(w.text("next_Exp_UGUI"), "Next Lvl: 40");
}

TEST(StatsPanel, JapaneseFullPanelAgainstTheResultLayout) {
    PlayerWorld w;
    player_data_& p = w.enter(characterclass::soldier, {}, 2);
    EXPECT_EQ(w.text("player_UGUI_L"),
              "レベル\nHP（3）\n攻撃（1.2）\n防御（0.8）\n敏捷（1.5）\n幸運（0."
              "2）\nクリティカル率\nクリティカルダメージ\n"
              "経験値倍率\nポイント倍率\n経験値");
    // The result layout drops the crit and rate rows and uses plain brackets where the full
    // Japanese panel has full-width ones.
    p.playerUGUI_L_battleresult();
    EXPECT_EQ(w.text("player_UGUI_L"), "LV\nHP(3)\n攻撃(1.2)\n防御(0.8)\n敏捷(1.5)\n幸運(0.2)\nEXP");
    EXPECT_EQ(w.text("stateTMP"), "LV\nHP(3)\n攻撃(1.2)\n防御(0.8)\n敏捷(1.5)\n幸運(0.2)");
}

TEST(StatsPanel, HighLuckAndOtherLanguages) {
    PlayerWorld w;
    player_data_& p = w.enter(characterclass::soldier, {}, 7);
    // Luck is written straight into the field; playerUGUI_R then works out crit and rate from it,
    // and 100 + 550.3 shows as 650%.
    p.playerLuk = 1500;
    p.playerUGUI_R();
    EXPECT_EQ(w.text("player_UGUI_R"), "1\n103\n11\n10\n11\n1500\n74%\n150%\n650%\n100%\n0/40");
    EXPECT_FLOAT_EQ(p.crit, 74.549f);
    EXPECT_EQ(w.text("player_UGUI_L").rfind("レベル\nHP（", 0), 0u) << "language 7 shows Japanese";
}

TEST(StatsPanel, GoblinRateInChinese) {
    PlayerWorld g;
    g.enter(characterclass::goblin, {1}, 0);
    EXPECT_EQ(g.text("player_UGUI_R"), "1\n101\n10\n10\n10\n5\n0%\n150%\n10101%\n100%\n0/40");
    EXPECT_EQ(g.text("player_UGUI_L").rfind("等級\n生命(1)", 0), 0u);
}

TEST(FixedTexts, OneTipPanelAndNineLabelsFollowTheLanguage) {
    struct Case {
        int language;
        const char* shown;
        const char* suffix;
    };
    for (Case c : {Case{0, "tips_TC", "_TC"}, Case{1, "tips_EN", "_EN"}, Case{2, "tips_JP", "_JP"},
                   Case{7, "tips_JP", "_JP"}}) {
        PlayerWorld w;
        player_data_& p = w.enter(characterclass::soldier, {}, c.language, false);
        std::vector<GameObject*> tips;
        for (const char* n : {"tips_TC", "tips_EN", "tips_JP"}) tips.push_back(&w.engine().create(n));
        p.tips_TC.reset(tips[0]);
        p.tips_EN.reset(tips[1]);
        p.tips_JP.reset(tips[2]);
        Label& label = w.engine().create("battlechanceUGUI").add<Label>();
        p.battlechanceUGUI.reset(&label);
        p.battlechance_TC = "TC";
        p.battlechance_EN = "EN";
        p.battlechance_JP = "JP";
        p.check_Tips_Language();
        // The active state is compared for all three panels, so a second visible one fails just as
        // a missing one does.
        for (GameObject* t : tips) EXPECT_EQ(t->active_self(), t->name() == c.shown) << t->name();
        EXPECT_EQ(label.text(), std::string(c.suffix).substr(1));
    }
}

}  // namespace
