// The battle log: lines in three languages, five rows, emptying and cancelled refreshes.
#include <gtest/gtest.h>

#include "game/battle/battle_lines.hpp"
#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;
using game::battle_line;
using game::BattleLine;

namespace {

// Languages 0, 1 and 2 are Chinese, English and Japanese. An index outside them has no common
// fallback: the player's phase at 7 gives English, while the defeat at -1 gives Japanese. The
// number is shown even when it is 0, as in the enemy's hit, and lines without a place for it
// ignore it.
TEST(BattleLog, LinesByLanguage) {
    struct Case {
        BattleLine line;
        int language;
        long long n;
        const char* text;
    };
    const Case cases[] = {
        {BattleLine::encounter, 0, 0, "<color=#93FF93>遭遇敵人</color>。"},
        {BattleLine::opening_enemy, 2, 0, "<color=#FF8040>敵の攻撃！</color>"},
        {BattleLine::phase_enemy, 2, 0, "<color=#FF8040>敵が攻撃を仕掛けてきた</color>。"},
        {BattleLine::phase_player, 7, 0, "<color=#79FF79>You launched an attack</color>."},
        {BattleLine::player_hit, 1, 55,
         "<color=#80FFFF>You</color> inflicted <color=#FFE153>55</color> damage on the "
         "<color=#FFAF60>enemy</color>."},
        {BattleLine::enemy_hit, 0, 0,
         "<color=#FFAF60>敵人</color>對<color=#80FFFF>你</color>造成【<color=#FFE153>0</color>】的傷害。"},
        {BattleLine::reflected, 2, 20,
         "<color=#53FF53>反射</color>【<color=#FFE153>20</color>】ダメージを返した！"},
        {BattleLine::victory, 1, 306, "Enemy defeated. Earned 【306】 EXP."},
        {BattleLine::defeat, 0, 0, "你輸了。"},
        {BattleLine::defeat, 1, 0, "You were defeated."},
        {BattleLine::defeat, 2, 0, "あなたは敗北しました。"},
        {BattleLine::defeat, -1, 0, "あなたは敗北しました。"},
    };
    for (const Case& c : cases) EXPECT_EQ(battle_line(c.line, c.language, c.n), c.text) << c.language;
}

TEST(BattleLog, KeepsFiveLinesOldestFirst) {
    BattleWorld w;
    auto& gm = w.gm();
    for (int i = 0; i < 6; ++i) gm.add_battleData("line " + std::to_string(i));
    EXPECT_EQ(gm.battlecontentlist.size(), 6u) << "appended at once";
    // A line's refresh comes 0.1 s after it was added, and 0.12 s is just past that.
    w.run(0.12f);
    ASSERT_EQ(gm.battlecontentlist.size(), 5u);
    EXPECT_EQ(gm.battlecontentlist.front(), "line 1");
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(w.object("battlecontent_GO[" + std::to_string(i) + "]")->active_self());
        EXPECT_EQ(w.text("battlecontent_UGUI[" + std::to_string(i) + "]"), "line " + std::to_string(i + 1));
    }
}

// Two lines are shown first, so that row 1 is visible and the emptying has something to hide.
TEST(BattleLog, AfterEmptyingTheFirstLineFillsRowZeroAndEmptyLinesHideTheirRow) {
    BattleWorld w;
    auto& gm = w.gm();
    gm.add_battleData("a");
    gm.add_battleData("b");
    w.run(0.12f);
    gm.reset_battle_word_Data();
    EXPECT_TRUE(gm.battlecontentlist.empty());
    // Checked without running the clock: emptying hides the rows at once, unlike adding, which
    // waits for its refresh.
    EXPECT_FALSE(w.object("battlecontent_GO[1]")->active_self());
    gm.add_battleData("c");
    // An empty line still takes its place in the list. It belongs to row 1, which stays hidden,
    // and does not move to another row.
    gm.add_battleData("");
    w.run(0.12f);
    EXPECT_EQ(w.text("battlecontent_UGUI[0]"), "c");
    EXPECT_TRUE(w.object("battlecontent_GO[0]")->active_self());
    EXPECT_FALSE(w.object("battlecontent_GO[1]")->active_self()) << "an empty line hides its row";
    EXPECT_EQ(w.text("battlecontent_UGUI[1]"), "");
    EXPECT_FALSE(w.object("battlecontent_GO[2]")->active_self());
}

// Counted from Enemy_dead: the late line is added at 1.2 s and would refresh at 1.3 s, but the
// victory empties the log at 1.25 s. The three new lines come at 1.27 s and are due at 1.37 s. At
// 1.31 s the rows must still be hidden, and at 1.41 s they are filled.
TEST(BattleLog, TheVictoryCancelsPendingRefreshesAndEmptiesTheLog) {
    BattleWorld w;
    auto& gm = w.gm();
    gm.StartBattle(false);
    // Stops the opening turns, so that no attack adds lines of its own to the log.
    gm.stop_all_sequences();
    gm.Enemy_dead();
    w.run(1.2f);
    gm.add_battleData("late");  // its refresh would come 0.05 s after the victory's 1.25 s
    w.run(0.07f);
    EXPECT_TRUE(gm.battlecontentlist.empty()) << "emptied when the battle view closed";
    for (int i = 0; i < 3; ++i) gm.add_battleData("next " + std::to_string(i));
    w.run(0.04f);
    // A refresh that survived the victory would show the new lines before their own refreshes.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(w.object("battlecontent_GO[" + std::to_string(i) + "]")->active_self()) << i;
    w.run(0.1f);
    EXPECT_EQ(w.text("battlecontent_UGUI[0]"), "next 0");
}

// The table above tests the text alone. Here the world's language setting has to reach the line
// that a real defeat writes.
TEST(BattleLog, TheDefeatLineForEnglishIsAnEnglishSentence) {
    BattleWorld w(game::characterclass::soldier, {}, 1);
    w.gm().StartBattle(false);
    w.gm().stop_all_sequences();
    w.gm().Player_dead();
    EXPECT_EQ(w.lines.back(), "You were defeated.");
}

}  // namespace
