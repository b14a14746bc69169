// Encounters: the meter's checks, the map enemies' touches, the start of a battle and the
// enemy's figure and stats.
#include <algorithm>
#include <cstdint>

#include "engine/format.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/random.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/audio/music_tracks.hpp"
#include "game/battle/battle_lines.hpp"
#include "game/battle/battle_moments.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/enemy_onmap.hpp"
#include "game/battle/game_manager.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::game {

namespace {
constexpr float kCheckSeconds = 0.5f;  // a check waits this long before its roll
constexpr int kRollCertain = 100;      // a roll of 100 always starts a battle

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }
// A draw in [trunc(base x 0.9), trunc(base x 1.1)).
float around(Random& random, long long base) {
    const float b = static_cast<float>(base);
    // The upper end is excluded: a base of 50 draws from 45 to 54.
    return static_cast<float>(random.range(cut_to_int(b * 0.9f), cut_to_int(b * 1.1f)));
}
}  // namespace

void game_manager::setmeetenemy_GO(bool actives, const std::string& levelstring) {
    if (!meet_enemy_GO) return;
    meet_enemy_GO->set_active(actives);
    if (meet_enemy_GO_lv) meet_enemy_GO_lv->set_text("LV " + levelstring);
}

// update calls this while no check is pending; raising meetingenemy before the wait keeps later
// frames from starting a second check.
void game_manager::meetEnemy() {
    if (run_result_started) return;
    if (!arlet_count || !arlet_zone) return;
    meetingenemy = true;
    start_sequence(meetEnemy_());
}

Sequence game_manager::meetEnemy_() {
    if (auto* anim = enemy_anim.get()) anim->play("enemy_idle");
    co_await wait(kCheckSeconds);
    // A map enemy may have been touched, or the run's result begun, during the wait.
    if (battle_locked()) co_return;
    if (arlet_count) {
        // The bound is excluded, so rolls run from 0 to 100. With the meter at 30, rolls 0 to 30
        // and the certain 100 start a battle: 32 of 101.
        const int r = engine().random().range(0, kRollCertain + 1);
        if (arlet_percent >= static_cast<float>(r) || r == kRollCertain) {
            // Has to come before StartBattle, or the turn sequence started there would be stopped
            // as well.
            stop_all_sequences();
            StartBattle(false);
        } else {
            meetingenemy = false;
        }
    } else if (arlet_percent >= 100) {
        // A full meter starts the battle even though the player stopped during the wait; below 100
        // the check is dropped and the meter keeps its value.
        arlet_percent = 0;
        StartBattle(false);
    } else {
        meetingenemy = false;
    }
}

bool game_manager::touch_map_enemy(enemy_onmap& enemy) {
    // Two enemies touched in one physics step, or a touch after the run's end, start nothing.
    if (battle_locked()) return false;
    enemy.istouched = true;
    engine().log().log("touchedddd");
    // Saved before the enemy's own values replace them. If random encounters stood at level 10 and
    // this is a level 50 boss, restore_after_map_enemy brings back 10 and the old boss flag.
    enemyLv_before_touch = enemyLv;
    bossfight_before_touch = bossfight;
    map_enemy_battle = true;
    portal = enemy.portal;
    currentBoss.reset(&enemy);
    bossfight = enemy.is_boss;
    enemyLv = enemy.enemyLevel;
    battle_region = enemy.region;
    // Copied whether or not they apply; set_enemy zeroes them when extraplus is false.
    enemy_ExtraHP = enemy.e_hp;
    enemy_ExtraAtk = enemy.e_atk;
    enemy_ExtraDef = enemy.e_def;
    enemy_ExtraExp = enemy.e_exp;
    enemy_ExtraSpd = enemy.e_spd;
    StartBattle(enemy.extraplus);
    return true;
}

void game_manager::restore_after_map_enemy() {
    // After a random encounter nothing was saved, so the level must stay as it is. Clearing the
    // flag also makes a second call do nothing.
    if (!map_enemy_battle) return;
    map_enemy_battle = false;
    enemyLv = enemyLv_before_touch;
    bossfight = bossfight_before_touch;
}

// Stops the walker and disables the stick for the battle; joystickshowUP later gives both back.
// The velocity is cleared as well, since a body could otherwise keep drifting.
void game_manager::lock_map() {
    if (auto* mov = player_mov.get()) {
        mov->canMov = false;
        if (auto* body = mov->rig.get()) body->set_velocity({0, 0});
        mov->horizontalMove = 0;
        mov->verticalMove = 0;
        mov->enabled = false;
    }
    if (auto* p = player.get()) p->set_active(false);
    if (auto* j = joystick_obj.get()) j->handle_range = 0;
    if (auto* a = joystick_A.get()) a->set_active(false);
    if (auto* b = joystick_B.get()) b->set_active(false);
}

void game_manager::show_class_figure() {
    if (!psd) return;
    // Indexed by the player's class number, so the order here must match the values of that type,
    // 0 to 5.
    ObjRef<GameObject>* figures[] = {&bpsoldier_, &bphero_, &bpknight_, &bpmace_, &bpwolf_, &bpgoblin};
    const int cls = static_cast<int>(psd->playerclass);
    if (cls < 0 || cls > 5) return;
    if (GameObject* figure = figures[cls]->get()) {
        figure->set_active(true);
        // The rig kept here plays the attack poses and tells player_figure whom the numbers rise
        // over.
        if (auto* anim = figure->get<Animator>()) battle_Player_rig.reset(anim);
    }
}

// Shared by random encounters and map enemies. Level, boss flag and bonuses must be set
// beforehand; this clears the last battle's state, builds the enemy, swaps the map for the battle
// view and starts the turns.
void game_manager::StartBattle(bool extraplus) {
    if (run_result_started) return;
    if (auto* b = 提早結算button.get()) b->interactable = false;
    // All six are hidden first, as an earlier battle may have left one showing.
    for (auto* f : {&bpsoldier_, &bphero_, &bpknight_, &bpmace_, &bpwolf_, &bpgoblin})
        if (GameObject* o = f->get()) o->set_active(false);
    if (pdata) {
        // Each revival skill the player owns is refilled to one use per battle.
        if (pdata->A_skill_9010_復生C) skill_9010_rebirth = 1;
        if (pdata->A_skill_9011_復生B) skill_9011_rebirth = 1;
        if (pdata->A_skill_9012_復生A) skill_9012_rebirth = 1;
    }
    battle_playeratk_count = 0;
    skill43_吸收減傷值 = 0;
    add_battleData(battle_line(BattleLine::encounter, log_language()));
    set_enemy(extraplus);
    playerDead = false;
    enemydead = false;
    lock_map();
    show_class_figure();
    if (auto* w = world_BattlePage_.get()) w->set_active(true);
    // Stops the meter from filling in update while the battle runs.
    arlet_count = false;
    meetingenemy = false;
    if (auto* b = battle_Page.get()) b->set_active(true);
    if (auto* header = engine().find<enemy_header>()) header->show(enemyLv, bossfight);
    if (bossfight) {
        if (auto* intro = engine().find<boss_intro>()) intro->show(enemyLv);
        if (aum) aum->fight_music(kBossMusic);
    }
    // From here battle_locked refuses further touches and ends a check still waiting.
    battle_ing = true;
    if (player_mov)
        if (auto* body = player_mov->rig.get()) body->set_velocity({0, 0});
    arlet_percent = 0;
    // Started last, once HP, flags and both figures are ready for the turns to use.
    start_sequence(StartBattle_());
}

void game_manager::set_enemy(bool extraplus) {
    if (!extraplus) enemy_ExtraHP = enemy_ExtraAtk = enemy_ExtraDef = enemy_ExtraExp = enemy_ExtraSpd = 0;
    Random& random = engine().random();
    if (bossfight) {
        // A level without a figure shows none, yet the stats below are still generated.
        if (auto* boss = boss_figure(enemyLv))
            if (GameObject* o = boss->get()) o->set_active(true);
    } else if (auto* table = level_table(enemyLv); table && !table->empty()) {
        // Remembered so that enemy_figure can find the same figure when it is struck.
        curenemy_rad = random.range(0, static_cast<int>(table->size()));
        if (GameObject* o = (*table)[static_cast<size_t>(curenemy_rad)].get()) o->set_active(true);
    }
    if (edata) {
        // Widened so that the products below are computed in long long and cannot overflow int at
        // high levels.
        const long long L = enemyLv;
        const int r = random.range(200, 350);
        // A level below 1 (or a negative HP bonus) would give a negative maximum: an enemy keeps 1.
        edata->enemyMaxhp = std::max(1.0f, around(random, enemy_ExtraHP + 20 * L + 30));
        // At level 10 without a bonus the base is 11 + 5 = 16, so the attack is drawn from 14 to
        // 16.
        edata->enemyAttack = around(
            random, enemy_ExtraAtk + static_cast<long long>(cut_to_int(static_cast<float>(L) * 1.1f)) + 5);
        // At level 10 without a bonus the base is 15 + 5 = 20, so the speed is drawn from 18 to
        // 21.
        edata->enemySpeed = around(
            random, enemy_ExtraSpd + static_cast<long long>(cut_to_int(static_cast<float>(L) * 1.5f)) + 5);
        // A draw of 300 at level 10 gives 3000 experience before the bonus; the sum stops at the
        // int limits.
        edata->exp = saturate(static_cast<long long>(r) * L + enemy_ExtraExp);
    }
    Hp_reset();
}

// Fills both sides to their maxima and empties their action bars. It has to follow the stat draws
// in set_enemy, or the enemy would start with the previous one's HP.
void game_manager::Hp_reset() {
    if (pdata) {
        pdata->counting = false;
        pdata->actionbar = 0;
        pdata->playerCurHp = pdata->playerMaxhp;
    }
    if (edata) {
        edata->counting = false;
        edata->actionbar = 0;
        edata->enemyCurHp = edata->enemyMaxhp;
    }
    playerHP_change();
    enemyHP_change();
}

// These bonuses last only if the next battle starts with extraplus true; otherwise set_enemy
// clears them.
void game_manager::set_the_e(int elevel, int hp, int atk, int def, int spd, int exp) {
    enemyLv = elevel;
    enemy_ExtraHP = hp;
    enemy_ExtraAtk = atk;
    enemy_ExtraDef = def;
    enemy_ExtraSpd = spd;
    enemy_ExtraExp = exp;
}

void game_manager::changeEnemylvl(int lv) { enemyLv = lv; }

// Levels match exactly, with no nearest table: level 7 gives null, which callers must check.
std::vector<ObjRef<GameObject>>* game_manager::level_table(int level) {
    switch (level) {
        case 1: return &enemies_LV1;
        case 5: return &enemies_LV5;
        case 10: return &enemies_LV10;
        case 20: return &enemies_LV20;
        case 30: return &enemies_LV30;
        case 40: return &enemies_LV40;
        case 80: return &enemies_LV80;
        case 100: return &enemies_LV100;
        case 125: return &enemies_LV125;
        case 150: return &enemies_LV150;
        case 175: return &enemies_LV175;
        case 200: return &enemies_LV200;
        case 600: return &enemies_LV600;
        case 700: return &enemies_LV700;
        case 800: return &enemies_LV800;
        case 900: return &enemies_LV900;
        default: return nullptr;
    }
}

// Levels 40, 150 and 200 also have an ordinary table, so the boss flag, not the level, decides
// which lookup applies.
ObjRef<GameObject>* game_manager::boss_figure(int level) {
    switch (level) {
        case 25: return &boss_LV25;
        case 40: return &boss_LV40;
        case 50: return &boss_LV50;
        case 150: return &boss_LV150;
        case 180: return &boss_LV180;
        case 200: return &boss_LV200;
        case 499: return &boss_LV499;
        case 999: return &boss_LV999;
        default: return nullptr;
    }
}

namespace {
// Bosses of levels 50, 200 and 499 use the second pair of states.
bool second_state_pair(int level) { return level == 50 || level == 200 || level == 499; }
}  // namespace

// Level 50 gives "2_Attack_Normal" and level 25 "AttackState"; figure_pose draws the same lunge
// for both.
const char* game_manager::boss_attack_state(int level) {
    return second_state_pair(level) ? "2_Attack_Normal" : "AttackState";
}

// Paired with boss_attack_state through the same test, so a boss's two states change together;
// figure_pose sinks and greys the body for either name.
const char* game_manager::boss_death_state(int level) {
    return second_state_pair(level) ? "4_Death" : "3_Death";
}

}  // namespace dawn::game
