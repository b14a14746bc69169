// The scenes' figures show the frames of the state their animator plays, and HP bars ease
// toward the value the rules set.
#include "game/ui/sheet_figures.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sprite_sheet.hpp"
#include "engine/ui.hpp"
#include "game/ui/eased_follow.hpp"
#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;

namespace {

// Compares the frame the animator yields at the current game time with the frames the sheet lists
// for the state, so two states sharing a frame cannot be told apart here. An Image takes
// precedence over a SpriteRenderer, and the object must have one of them. An unknown sheet or
// state gives false, which makes a missing drawing fail the test.
bool shows_state(Engine& e, const GameObject& o, const std::string& state) {
    const Image* image = o.get<Image>();
    const SpriteRenderer* sprite = o.get<SpriteRenderer>();
    const std::string& name = image ? image->sheet : sprite->sheet;
    const SpriteSheet* sheet = game::find_sheet(e, name);
    if (!sheet || !sheet->state(state)) return false;
    const int frame = sheet_frame(*sheet, o.get<Animator>(), e.time().game_time);
    const auto& frames = sheet->state(state)->frames;
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

TEST(SheetFigures, FramesFollowTheStatesTheGamePlays) {
    BattleWorld w(game::characterclass::knight);
    Engine& e = w.engine();
    GameObject& knight = *w.object("bpknight_");
    EXPECT_EQ(knight.get<Image>()->sheet, "class_knight_battle");
    Animator& rig = *knight.get<Animator>();
    w.gm().world_BattlePage_->set_active(true);
    knight.set_active(true);
    for (const char* state : {"2_Attack_Normal", "3_Debuff_Stun"}) {
        rig.play(state);
        w.frame();
        EXPECT_TRUE(shows_state(e, knight, state)) << state;
        // Nothing else is played here: half a second is enough for either state to end and fall
        // back to idle by itself.
        w.run(0.5f);
        EXPECT_TRUE(shows_state(e, knight, "idle")) << "after " << state;
    }

    // A boss plays its own attack and death states, with frames of those names.
    for (int lv : {25, 50, 999}) {
        GameObject& boss = *w.object("boss_LV" + std::to_string(lv));
        Animator& a = *boss.get<Animator>();
        // The names come from the rules' own functions, so a state renamed there without matching
        // frames in the boss's sheet fails here.
        for (const char* state :
             {game::game_manager::boss_attack_state(lv), game::game_manager::boss_death_state(lv)}) {
            a.play(state);
            w.frame();
            EXPECT_TRUE(shows_state(e, boss, state)) << lv << " " << state;
        }
    }

    // The map character runs while its animator's "Run" is true.
    GameObject& map_knight = *w.object("knight");
    // Scripted input stands in for the player and holds until it is replaced, so the axes must be
    // zeroed below before the character can return to idle.
    w.engine().ui().set_scripted_axes({1, 0});
    w.run(0.2f);
    EXPECT_TRUE(shows_state(e, map_knight, "Run"));
    w.engine().ui().set_scripted_axes({0, 0});
    w.run(0.2f);
    EXPECT_TRUE(shows_state(e, map_knight, "idle"));
}

TEST(SheetFigures, StrongerEnemiesAreDrawnBigger) {
    BattleWorld w;
    const float small = w.object("enemies_LV1[0]")->get<Image>()->size.y;
    const float big = w.object("enemies_LV900[0]")->get<Image>()->size.y;
    const float boss = w.object("boss_LV999")->get<Image>()->size.y;
    EXPECT_LT(small, big);
    EXPECT_LT(big, boss);
}

TEST(SheetFigures, ACritFlashesAtTheFiguresScale) {
    BattleWorld w;
    Engine& e = w.engine();
    auto& gm = w.gm();
    gm.battle_Page->set_active(true);
    GameObject* anchor = gm.dmg_parent_target.get();
    GameObject& number = e.instantiate(gm.critdamageTemplate, anchor->position(), anchor->parent());
    // Fixes the scale, so that the width measured below does not depend on the one the number was
    // created with.
    number.set_local_scale({1, 1});
    GameObject* burst = nullptr;
    for (GameObject* c : number.children())
        if (c->name() == "burst") burst = c;
    // Stops the test here, since the lines below dereference the child.
    ASSERT_NE(burst, nullptr);
    const SpriteSheet* flash = game::find_sheet(e, burst->get<Image>()->sheet);
    const SpriteSheet* figure = game::find_sheet(e, "class_soldier_battle");
    ASSERT_TRUE(flash && figure);
    // Drawn width divided by the sheet's frame width is the size of one sheet pixel: a 32-pixel
    // frame drawn 96 wide gives 3. Comparing these instead of the widths lets flash and figure
    // have frames of different sizes.
    const float flash_pixel = burst->get<Image>()->rect().w / float(flash->frame_width);
    const float figure_pixel = w.object("bpsoldier_")->get<Image>()->rect().w / float(figure->frame_width);
    EXPECT_FLOAT_EQ(flash_pixel, figure_pixel);
    EXPECT_TRUE(shows_state(e, *burst, "play"));
}

TEST(SheetFigures, TheBattleStandsOnTheBackdropOfItsRegion) {
    BattleWorld w;
    auto& gm = w.gm();
    Image& sky = *w.object("battle_sky")->get<Image>();
    for (int region : {3, 8, 0}) {
        SCOPED_TRACE(region);
        // The region is set before the page is switched on, and the page is switched off at the
        // end of each pass, so that every region gets its own activation.
        gm.battle_region = region;
        gm.world_BattlePage_->set_active(true);
        EXPECT_EQ(sky.sheet, "battle_backdrop_" + std::to_string(region));
        gm.world_BattlePage_->set_active(false);
    }
}

// Two bars are involved: the rules' bar jumps to its new place at once, and the shown fill eases
// after it. Each pass uses a fresh world at its own time scale and keeps the length of the first
// step, so the two can be compared at the end.
TEST(SheetFigures, HpBarsEaseInGameTimeAndSettleOnTheValue) {
    float first_step[2] = {};
    const float scales[2] = {1, 4};
    for (int i = 0; i < 2; ++i) {
        const float scale = scales[i];
        BattleWorld w;
        w.engine().time().time_scale = scale;
        auto& gm = w.gm();
        GameObject& fill = *w.object("player_Hp_fill");
        gm.battle_Page->set_active(true);
        // A quarter of the health leaves the bar three quarters of its travel to the left, hence
        // -0.75 below.
        w.pd().playerCurHp = w.pd().playerMaxhp / 4;
        gm.playerHP_change();
        const float to = gm.player_Hp_bar->local_position().x;
        EXPECT_FLOAT_EQ(to, -0.75f * game::game_manager::kBarTravel) << "the rules' bar moves at once";
        w.frame();
        const float after_one = fill.local_position().x;
        // After one frame the fill must lie strictly between full, at 0, and the target: it has
        // started but not arrived.
        EXPECT_LT(after_one, 0) << scale;
        EXPECT_GT(after_one, to) << "the shown fill eases, at scale " << scale;
        first_step[i] = -after_one;
        // Both passes get two seconds of game time: 2 real seconds at scale 1, half a second at
        // scale 4.
        w.run(2.0f / scale);
        // An exact comparison, so an ease that only keeps approaching the target without landing
        // on it fails.
        EXPECT_EQ(fill.local_position().x, to) << "settled exactly, at scale " << scale;
        w.frame();
        EXPECT_EQ(fill.local_position().x, to) << "and stays still";
        EXPECT_FLOAT_EQ(w.object("player_Hp_shown")->get<Image>()->fill_amount, 0.25f)
            << "the bar shows it as a fill a quarter long, in place";
    }
    EXPECT_GT(first_step[1], first_step[0]) << "a faster game eases faster";
}

}  // namespace
