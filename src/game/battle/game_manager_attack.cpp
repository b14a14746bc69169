// The player's attack: the attack stat shaped by every equipped effect in a fixed order, the
// crit roll, the floating number, and the enemy's hit.
#include <algorithm>

#include "engine/format.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "game/battle/battle_lines.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/game_manager.hpp"
#include "game/battle/hit_rules.hpp"
#include "game/player/player_data_.hpp"
#include "game/ui/animation_destroyme.hpp"

namespace dawn::game {

namespace {
constexpr float kHitSeconds = 0.3f;
// Where the numbers float, from the anchor: the combo tip, and the damage within a box.
constexpr Vec2 kComboTipOffset{1.25f, -0.5f};
constexpr float kNumberLeft = -1, kNumberRight = 1, kNumberLow = 3.5f, kNumberHigh = 4;
}  // namespace

GameObject* game_manager::spawn_number(const Template& tpl, Vec2 offset, std::optional<float> shown) {
    GameObject* anchor = dmg_parent_target.get();
    if (!tpl || !anchor) return nullptr;
    GameObject& o = engine().instantiate(tpl, object().position(), anchor->parent());
    o.set_local_position(anchor->local_position() + offset);
    o.set_local_scale({1, 1});
    if (auto* d = o.get<animation_destroyme>(); d && shown)
        if (Label* l = d->tA.get()) l->set_text(float_text(*shown));
    return &o;
}

void game_manager::activate_random_hit_effect() {
    if (attackEff.empty()) return;
    const int i = engine().random().range(0, static_cast<int>(attackEff.size()));
    if (GameObject* eff = attackEff[static_cast<size_t>(i)].get()) {
        eff->set_active(false);  // shown again: its animation plays from the start
        eff->set_active(true);
    }
}

void game_manager::playerAttack() {
    if (enemydead || !pdata) return;
    player_data_& p = *pdata;
    if (playercombo > 0) spawn_number(combotipsTemplate, kComboTipOffset, std::nullopt);
    battle_playeratk_count += 1;
    playercombo += 1;

    const int roll = engine().random().range(0, kCritRollRange);
    const PlayerHit hit =
        compute_player_hit(p, {battle_playeratk_count, playercombo, skill43_吸收減傷值}, roll);
    if (hit.pays_hp) {
        p.playerCurHp = hit.hp_after;
        playerHP_change();
    }
    if (hit.firm_bonus) engine().log().log("堅若磐石加成傷害 = " + int_text(*hit.firm_bonus));
    if (hit.spends_absorbed) skill43_吸收減傷值 = 0;
    p.A_skill_9067_幸運者_加成 = hit.lucky[0];
    p.A_skill_9068_幸運者_加成 = hit.lucky[1];
    p.A_skill_9069_幸運者_加成 = hit.lucky[2];

    start_sequence(enemy_GetHurt_(cut_to_int(hit.damage), hit.critical));
    if (hit.critical) {
        Random& r = engine().random();
        const float dx = r.range(kNumberLeft, kNumberRight);
        const float dy = r.range(kNumberLow, kNumberHigh);
        spawn_number(critdamageTemplate, {dx, dy}, hit.damage);
        if (auto* rig = battle_Player_rig.get()) rig->play("2_Attack_Normal");
    } else {
        呼叫一般傷害特效(hit.damage);
    }
}

void game_manager::呼叫一般傷害特效(float dmge) {
    Random& r = engine().random();
    const float dx = r.range(kNumberLeft, kNumberRight);
    const float dy = r.range(kNumberLow, kNumberHigh);
    spawn_number(damageTemplate, {dx, dy}, dmge);
    if (auto* rig = battle_Player_rig.get()) rig->play("2_Attack_Normal");
}

void game_manager::enemy_GetHurt(int damage, bool playercrit) {
    start_sequence(enemy_GetHurt_(damage, playercrit));
}

Sequence game_manager::enemy_GetHurt_(int damage, bool playercrit) {
    activate_random_hit_effect();
    if (edata)
        edata->enemyCurHp = std::clamp(edata->enemyCurHp - static_cast<float>(damage), 0.0f,
                                       std::max(edata->enemyMaxhp, 0.0f));
    enemyHP_change();
    std::string line = battle_line(BattleLine::player_hit, log_language(), damage);
    add_battleData(playercrit ? kCritPrefix + line : line);
    play_sound(SoundEffect::enemy_hit);
    if (playercrit) play_sound(SoundEffect::crit);
    co_await wait(kHitSeconds);
    if (edata && edata->enemyCurHp <= 0)
        start_sequence(Enemy_dead_());
    else
        start_sequence(battlePhase());
}

}  // namespace dawn::game
