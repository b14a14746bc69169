#include "game/battle/game_manager.hpp"

#include <climits>

#include "engine/format.hpp"
#include "engine/physics.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::game {

namespace {
// An HP value saturated at the int range is the float nearest INT_MAX, 2147483648: it reads as
// the int it stands for.
std::string hp_text(float v) { return v == static_cast<float>(INT_MAX) ? int_text(INT_MAX) : float_text(v); }

// "current/max" and the bar slid left by the missing share of its travel.
void show_hp(Label* text, GameObject* bar, float cur, float max) {
    if (text) text->set_text(hp_text(cur) + "/" + hp_text(max));
    if (bar && max > 0)
        bar->set_local_position({cur / max * game_manager::kBarTravel - game_manager::kBarTravel, 0});
}
}  // namespace

void game_manager::awake() {
    psd = player_savedata::instance;
    if (!psd) psd.reset(engine().find<player_savedata>());
    aum.reset(engine().find<audiomanager_>());
}

void game_manager::start() {
    playerDead = false;
    defaultTimeScale = 1;
    pdata.reset(engine().find<player_data_>());
    edata.reset(engine().find<enemy_data_>());
    if (pdata && p_hp) p_hp->set_text(hp_text(pdata->playerCurHp) + "/" + hp_text(pdata->playerMaxhp));
    if (edata && e_hp) e_hp->set_text(hp_text(edata->enemyCurHp) + "/" + hp_text(edata->enemyMaxhp));
    player_mov.reset(engine().find_implementing<map_walker>());
    refresh_countdown();
}

void game_manager::update() {
    if (!arlet_count || !arlet_zone) return;
    arlet_percent += 10 * frame_time();
    if (arlet_Zone && arlet_percent_max != 0) arlet_Zone->bar_size = arlet_percent / arlet_percent_max;
    if (!meetingenemy) meetEnemy();
}

void game_manager::playerHP_change() {
    if (pdata) show_hp(p_hp.get(), player_Hp_bar.get(), pdata->playerCurHp, pdata->playerMaxhp);
}

void game_manager::enemyHP_change() {
    if (edata) show_hp(e_hp.get(), enemy_Hp_bar.get(), edata->enemyCurHp, edata->enemyMaxhp);
}

void game_manager::play_sound(SoundEffect effect) {
    if (aum) aum->play(effect);
}

void game_manager::refresh_countdown() {
    if (Battle_CountDown_text) Battle_CountDown_text->set_text(int_text(Battle_CountDown));
}

Sequence game_manager::joystickshowUP() {
    // It may run on another object (the experience display starts it on the player), so it
    // checks that the controller is still there after its wait.
    ObjRef<game_manager> self(this);
    co_await wait(0.1f);
    if (!self) co_return;
    if (auto* mov = player_mov.get()) {
        mov->enabled = true;
        mov->horizontalMove = 0;
        mov->verticalMove = 0;
        if (auto* body = mov->rig.get()) body->set_velocity({0, 0});
        mov->canMov = true;
    }
    battle_ing = false;
    arlet_count = true;
    if (auto* a = joystick_A.get()) a->set_active(true);
    if (auto* b = joystick_B.get()) b->set_active(true);
    if (auto* j = joystick_obj.get()) j->handle_range = 1;
}

}  // namespace dawn::game
