// The moments of a run that the player should feel: the defeat card, a boss's name plate and
// sound, the card of the way a beaten boss opened, a region's name on the first arrival, and
// the result's captions and its offer. None of them changes a rule.
#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/ui.hpp"
#include "game/audio/sound_synth.hpp"
#include "game/map/region_names.hpp"
#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;

namespace {

// Searches the sounds played since the world was created, so it tells that an effect was heard,
// not when or how often. The cast to a reference throws if the audio output is another type, which
// fails the test instead of reporting silence.
bool played(BattleWorld& w, int effect) {
    const auto& plays = dynamic_cast<SilentAudioOutput&>(w.engine().audio()).plays;
    const std::string& name = game::effect_clips()[size_t(effect)]->name;
    for (const auto& p : plays)
        if (p.clip == name) return true;
    return false;
}

void lose(BattleWorld& w) {
    w.gm().StartBattle(false);
    // Without this the battle would go on by itself and could add turns of its own to the defeat.
    w.gm().stop_all_sequences();
    w.gm().Player_dead();
}

// Two locks are told apart. At 1.45 s the rules already allow movement again, but the card, still
// open, keeps the player at rest. Four explorations minus the lost battle leave the 3 that the
// card shows.
TEST(DefeatCard, SaysWhatTheLossCostAndHoldsThePlayerUntilItGoes) {
    BattleWorld w;
    w.gm().Battle_CountDown = 4;
    lose(w);
    w.run(1.05f);
    EXPECT_TRUE(w.shown("defeat_card"));
    EXPECT_EQ(w.text("defeat_card_title"), "Defeated");
    EXPECT_EQ(w.text("defeat_card_cost"), "This battle cost 1 exploration");
    EXPECT_EQ(w.text("defeat_card_left"), "Explorations left: 3");
    w.run(0.4f);
    EXPECT_TRUE(w.mov().canMov) << "the rules hand the map back as they always did";
    // The input stays pushed to the right until the end, so the movement seen after the card has
    // gone needs no new input.
    w.engine().ui().set_scripted_axes({1, 0});
    w.run(0.2f);
    EXPECT_EQ(w.mov().rig->velocity().x, 0) << "the card holds the player";
    w.run(2);
    EXPECT_FALSE(w.shown("defeat_card"));
    w.run(0.1f);
    EXPECT_GT(w.mov().rig->velocity().x, 0) << "the map is back";
}

// With a single exploration the defeat uses up the last one. The line changes, and the result
// panel is already open beneath the card.
TEST(DefeatCard, ATapClosesItAndTheLastExplorationSaysTheAdventureEnds) {
    BattleWorld w;
    w.gm().Battle_CountDown = 1;
    lose(w);
    w.run(1.05f);
    EXPECT_EQ(w.text("defeat_card_left"), "No explorations left: the adventure ends");
    EXPECT_TRUE(w.shown("endgame_panel")) << "the result waits under the card";
    // The click is asserted because a missing button would otherwise look like a card that did not
    // close. No time runs afterwards: the tap closes the card at once.
    ASSERT_TRUE(w.engine().ui().click("defeat_card_close"));
    EXPECT_FALSE(w.shown("defeat_card"));
}

TEST(BossIntro, ABossBattleShowsItsNamePlateWithItsOwnSound) {
    {
        BattleWorld plain;
        plain.gm().StartBattle(false);
        plain.frame();
        EXPECT_FALSE(plain.shown("boss_intro_plate")) << "a common enemy has no plate";
    }
    BattleWorld w(game::characterclass::soldier, {}, 2);
    // The boss flag and the level are set before the start, which decides from them whether a
    // plate appears and whose name it carries.
    w.gm().bossfight = true;
    w.gm().enemyLv = 40;
    w.gm().StartBattle(false);
    w.frame();
    EXPECT_TRUE(w.shown("boss_intro_plate"));
    EXPECT_EQ(w.text("boss_intro_name"), "オークの将軍");
    EXPECT_EQ(w.text("boss_intro_level"), "LV 40");
    EXPECT_TRUE(played(w, game::sound_id(game::SoundEffect::boss_intro)));
    w.run(2.5f);
    EXPECT_FALSE(w.shown("boss_intro_plate"));
}

// The two parts of the band must leave the boss's width free. One may end where the boss begins or
// start where the boss ends, so touching edges still count as apart.
TEST(BossIntro, ThePlateOpensAroundTheBossWhoStandsInFrontOfItSeenWhole) {
    // The second level is far higher than the first, so the gap is measured around more than one
    // boss level.
    for (int level : {25, 999}) {
        SCOPED_TRACE(level);
        BattleWorld w;
        w.gm().bossfight = true;
        w.gm().enemyLv = level;
        w.gm().StartBattle(false);
        w.frame();
        const Rect boss = w.gm().boss_figure(level)->get()->get<Image>()->rect();
        for (const char* part : {"boss_intro_band", "boss_intro_band_right"}) {
            const Rect band = w.object(part)->get<Image>()->rect();
            const bool apart = band.x + band.w <= boss.x || band.x >= boss.x + boss.w;
            EXPECT_TRUE(apart) << part << " covers the boss";
        }
        const Rect left = w.object("boss_intro_band")->get<Image>()->rect();
        EXPECT_EQ(left.x, 0) << "the band still starts at the screen's edge";
    }
}

// The name depends on the level, the language and the kind of enemy. A boss's name is wrapped in a
// colour tag and a common enemy's is plain, so the comparison covers the tag as well.
TEST(EnemyHeader, TheBattleNamesItsEnemyInThePlayersLanguage) {
    struct Case {
        int language, level;
        bool boss;
        const char* name;
    };
    const Case cases[] = {
        {0, 1, false, "史萊姆"},
        {1, 1, false, "Slime"},
        {2, 100, false, "ゴーレム"},
        {1, 40, true, "<color=#FFD060>Orc Warlord</color>"},
        {2, 40, true, "<color=#FFD060>オークの将軍</color>"},
    };
    for (const Case& c : cases) {
        BattleWorld w(game::characterclass::soldier, {}, c.language);
        w.gm().bossfight = c.boss;
        w.gm().enemyLv = c.level;
        w.gm().StartBattle(false);
        w.frame();
        EXPECT_TRUE(w.shown("enemy_name"));
        EXPECT_EQ(w.text("enemy_name"), c.name);
    }
}

// At normal speed the plate is gone after 2.5 s. If it counted game time, fourfold speed would
// remove it in about 0.6 s, so still seeing it at 1.5 s proves that it counts real time.
TEST(BossIntro, TheCardHoldsRealSecondsAtEveryBattleSpeed) {
    BattleWorld w;
    w.engine().set_time_scale(4);
    w.gm().bossfight = true;
    w.gm().enemyLv = 25;
    w.gm().StartBattle(false);
    w.run(1.5f);
    EXPECT_TRUE(w.shown("boss_intro_plate")) << "1.5 s of real time at 4x";
    w.engine().set_time_scale(1);
}

// The world map, with its regions by name.
struct WorldRun {
    BattleWorld w{game::characterclass::soldier, {}, 1, 1, game::BattleMap::world};
    // The result of find is dereferenced unchecked, so this is only valid on a map that has the
    // component, as the world map does.
    game::region_names& names() { return *w.engine().find<game::region_names>(); }
};

// A card appears within 0.1 s of an arrival and is gone 3 s later. The visits to the two regions
// are spaced accordingly, so that a card seen belongs to the latest arrival.
TEST(RegionNames, TheFirstArrivalInARegionShowsItsNameOnce) {
    WorldRun r;
    ASSERT_EQ(r.names().regions.size(), 9u);
    r.w.run(0.1f);
    EXPECT_TRUE(r.w.shown("region_card"));
    EXPECT_EQ(r.w.text("region_card_name"), "Grassland");
    r.w.run(3);
    EXPECT_FALSE(r.w.shown("region_card"));
    // Into the second region and back: its name once, the first's not again.
    GameObject* meadow_pad = r.w.object("return_meadow");
    ASSERT_TRUE(meadow_pad);
    r.w.mov().rig->move_to(meadow_pad->position() + Vec2{3, 0});
    r.w.run(0.1f);
    EXPECT_EQ(r.w.text("region_card_name"), "Meadow");
    r.w.run(3);
    r.w.mov().rig->move_to(r.names().regions[0].area.centre);
    // Five times as long as the earlier arrivals needed, so a missing card is not merely a late
    // one.
    r.w.run(0.5f);
    EXPECT_FALSE(r.w.shown("region_card"));
    EXPECT_TRUE(r.names().seen("region_meadow"));
}

// The card has to wait until the result is confirmed and must appear for the first victory only.
// The second battle is a common one, started directly.
TEST(RegionNames, ABeatenBossesPortalNamesWhereItLeadsOnceTheMapIsBack) {
    WorldRun r;
    auto* boss = r.w.engine().find_object("boss_lv25")->get<game::enemy_onmap>();
    ASSERT_TRUE(boss && boss->portal);
    boss->on_trigger_enter(r.w.mov().object());
    ASSERT_TRUE(r.w.gm().battle_ing);
    // The attack is set again at each poll, so the player's next hit is deadly even if the stat
    // was recalculated in between. The comma passes on only enemydead as the condition, and the 20
    // limits the wait.
    ASSERT_TRUE(r.w.run_until([&] { return (r.w.pd().playerAttack = 1e6f), r.w.gm().enemydead; }, 20));
    r.w.run(1.5f);
    EXPECT_FALSE(r.w.shown("way_card")) << "not over the battle's result";
    // The click is the condition itself: it is tried again until the button exists and accepts it.
    ASSERT_TRUE(r.w.run_until([&] { return r.w.engine().ui().click("okbutton"); }, 30));
    r.w.run(0.3f);
    EXPECT_TRUE(r.w.shown("way_card"));
    EXPECT_EQ(r.w.text("way_card_line"), "The portal behind the boss leads to the Meadow");
    // Later victories show the portal again, but it opened only once.
    r.w.run(4);
    r.w.gm().StartBattle(false);
    ASSERT_TRUE(r.w.run_until([&] { return (r.w.pd().playerAttack = 1e6f), r.w.gm().enemydead; }, 20));
    r.w.run(1.5f);
    ASSERT_TRUE(r.w.run_until([&] { return r.w.engine().ui().click("okbutton"); }, 30));
    r.w.run(0.3f);
    EXPECT_FALSE(r.w.shown("way_card"));
}

// The captions and the figures share rows. The clear bonus belongs to the fifth, so an early
// settlement leaves that caption empty and shows a 0 there instead.
TEST(RunResult, CaptionsExplainTheFiguresAndTheClearBonusShowsZeroWhenThereIsNone) {
    struct Case {
        const char* what;
        bool halfend;
        std::string captions;
        bool zero;
    };
    const Case cases[] = {
        {"a gate with explorations left", false, "× 10\n× 5\n× 20\n\n× 200", false},
        {"settled early", true, "× 10\n× 5\n× 20\n\n", true},
    };
    for (const Case& c : cases) {
        BattleWorld w;
        w.pd().curlevel = 3;
        w.gm().Battle_CountDown = 4;
        // Both ways to the result start from the same level and explorations, so the differences
        // come from the way alone.
        c.halfend ? w.gm().half_EndGameResult() : w.gm().EndGameResult();
        EXPECT_EQ(w.text("End_text_C"), c.captions) << c.what;
        w.run(2.1f);
        EXPECT_EQ(w.shown("End_clear_zero"), c.zero) << c.what;
        // Four line breaks push the 0 down to the fifth row, the place of the "× 200". The text is
        // the same in both cases, and only its visibility changes.
        EXPECT_EQ(w.text("End_clear_zero"), "\n\n\n\n0");
        EXPECT_EQ(w.text("End_text_R").find("(Clear)") != std::string::npos, !c.zero) << c.what;
    }
}

// Level 1 without wins earns 0, and doubling that would offer nothing. Level 2 is the nearest case
// with a reward and shows that the offer is not hidden altogether.
TEST(RunResult, NoDoubleRewardIsOfferedForNothing) {
    for (int level : {1, 2}) {
        BattleWorld w;
        w.pd().curlevel = level;  // level 1, no wins and no bosses: settled, the reward is 0
        w.gm().half_EndGameResult();
        w.run(5);
        // The button's appearance shows that the result has been laid out in full. Before that, a
        // missing offer would prove nothing.
        ASSERT_TRUE(w.shown("End_ok_button"));
        EXPECT_EQ(w.shown("doublereward_button"), level > 1) << "level " << level;
        if (level == 1) {
            // With the offer gone the remaining button stands alone, and its position is checked
            // for this case only.
            EXPECT_EQ(w.object("getreward_button")->position().x, 960);
        }
    }
}

}  // namespace
