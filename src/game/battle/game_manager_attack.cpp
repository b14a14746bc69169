// The player's attack: the attack stat shaped by every equipped effect in a fixed order, the
// crit roll, the floating number, and the enemy's hit.
#include <algorithm>

#include "engine/format.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "game/battle/battle_lines.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/figure_pose.hpp"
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
// Over the struck fighter the draws only scatter the number a little about its head.
constexpr float kOverHeadSpread = 0.4f;
constexpr float kOverHeadGap = 50;  // logical pixels between the figure's top and the number

// Where a number stands in its layer's units: over the figure's head, or at the anchor.
Vec2 number_base(const GameObject& anchor, const GameObject* over) {
    // Without a layer, a picture on the struck figure or a usable layer scale, the number falls
    // back to the anchor's own place.
    const GameObject* layer = anchor.parent();
    const Image* picture = over ? over->get<Image>() : nullptr;
    if (!layer || !picture) return anchor.local_position();
    // Position is the picture's centre, so half its height plus the gap reaches above the head: a
    // 200 high picture puts the number 150 above its centre.
    const Vec2 head = over->position() - Vec2{0, picture->size.y / 2 + kOverHeadGap};
    const Vec2 from = head - layer->position();
    const Vec2 scale = layer->local_scale();
    if (scale.x == 0 || scale.y == 0) return anchor.local_position();
    // Undoes the layer's scale, as the result is used as a local position: a distance of 100 in a
    // layer scaled by 2 becomes 50.
    return {from.x / scale.x, from.y / scale.y};
}
}  // namespace

// Returns null when the template or the anchor is absent. An empty `shown` leaves the template's
// own text, as the combo tip needs.
GameObject* game_manager::spawn_number(const Template& tpl, Vec2 offset, std::optional<float> shown,
                                       const GameObject* over) {
    GameObject* anchor = dmg_parent_target.get();
    if (!tpl || !anchor) return nullptr;
    GameObject& o = engine().instantiate(tpl, object().position(), anchor->parent());
    o.set_local_position(number_base(*anchor, over) + offset);
    o.set_local_scale({1, 1});
    if (auto* d = o.get<animation_destroyme>(); d && shown)
        if (Label* l = d->tA.get()) l->set_text(float_text(*shown));
    return &o;
}

GameObject* game_manager::enemy_figure() {
    if (bossfight) {
        // The figure is looked up again from the level and the boss flag, so changing either in
        // mid-battle would send the blow to another figure or to none.
        auto* boss = boss_figure(enemyLv);
        return boss ? boss->get() : nullptr;
    }
    auto* table = level_table(enemyLv);
    if (!table || curenemy_rad < 0 || curenemy_rad >= static_cast<int>(table->size())) return nullptr;
    return (*table)[static_cast<size_t>(curenemy_rad)].get();
}

GameObject* game_manager::player_figure() {
    Animator* rig = battle_Player_rig.get();
    return rig ? &rig->object() : nullptr;
}

GameObject* game_manager::show_hit(const Template& tpl, bool enemy_struck, Vec2 jitter, float shown,
                                   HitLook look) {
    GameObject* figure = enemy_struck ? enemy_figure() : player_figure();
    if (figure)
        if (auto* pose = figure->get<figure_pose>()) pose->struck(hit_colour(look));
    return spawn_number(tpl, jitter, shown, figure);
}

void game_manager::activate_random_hit_effect() {
    if (attackEff.empty()) return;
    // The upper bound is excluded, so the draw is a valid index; an empty list has to return
    // first.
    const int i = engine().random().range(0, static_cast<int>(attackEff.size()));
    if (GameObject* eff = attackEff[static_cast<size_t>(i)].get()) {
        eff->set_active(false);  // shown again: its animation plays from the start
        eff->set_active(true);
    }
}

// Computes one hit, writes its side effects back to the player and starts enemy_GetHurt_, which
// lowers the enemy's HP and carries the battle on. The number and the attack pose are display
// only.
void game_manager::playerAttack() {
    if (enemydead || !pdata) return;
    player_data_& p = *pdata;
    // Tested before the streak is raised, so the tip first appears on the second attack of a
    // streak.
    if (playercombo > 0) spawn_number(combotipsTemplate, kComboTipOffset, std::nullopt, player_figure());
    battle_playeratk_count += 1;
    playercombo += 1;

    const int roll = engine().random().range(0, kCritRollRange);
    // The counters already include this attack: the first one of a battle is computed with a count
    // of 1.
    const PlayerHit hit =
        compute_player_hit(p, {battle_playeratk_count, playercombo, skill43_吸收減傷值}, roll);
    if (hit.pays_hp) {
        p.playerCurHp = hit.hp_after;
        playerHP_change();
    }
    if (hit.firm_bonus) engine().log().log("堅若磐石加成傷害 = " + int_text(*hit.firm_bonus));
    // Cleared only after the hit was computed with it, so one attack spends the absorbed damage.
    if (hit.spends_absorbed) skill43_吸收減傷值 = 0;
    p.A_skill_9067_幸運者_加成 = hit.lucky[0];
    p.A_skill_9068_幸運者_加成 = hit.lucky[1];
    p.A_skill_9069_幸運者_加成 = hit.lucky[2];

    // The enemy loses the damage cut to an int, while the floating number below is given the uncut
    // float.
    start_sequence(enemy_GetHurt_(cut_to_int(hit.damage), hit.critical));
    if (hit.critical) {
        Random& r = engine().random();
        const float dx = r.range(kNumberLeft, kNumberRight);
        const float dy = r.range(kNumberLow, kNumberHigh);
        // Removing kNumberLow leaves a small scatter about the head: draws of 0.5 and 3.75 give an
        // offset of 0.2 and 0.25.
        show_hit(critdamageTemplate, true, {dx * kOverHeadSpread, dy - kNumberLow}, hit.damage,
                 HitLook::critical);
        if (auto* rig = battle_Player_rig.get()) rig->play("2_Attack_Normal");
    } else {
        呼叫一般傷害特效(hit.damage);
    }
}

void game_manager::呼叫一般傷害特效(float dmge) { number_over_enemy(damageTemplate, dmge, HitLook::plain); }

// Shows the number and plays the attack pose without touching HP; playerAttack starts the damage
// separately.
void game_manager::number_over_enemy(const Template& tpl, float dmge, HitLook look) {
    Random& r = engine().random();
    const float dx = r.range(kNumberLeft, kNumberRight);
    const float dy = r.range(kNumberLow, kNumberHigh);
    show_hit(tpl, true, {dx * kOverHeadSpread, dy - kNumberLow}, dmge, look);
    if (auto* rig = battle_Player_rig.get()) rig->play("2_Attack_Normal");
}

void game_manager::enemy_GetHurt(int damage, bool playercrit) {
    start_sequence(enemy_GetHurt_(damage, playercrit));
}

// Applies the damage at once, holds for kHitSeconds so the hit can be seen, then starts either the
// enemy's death or the next battle phase. Whichever starts keeps the battle moving.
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
    // HP is read after the wait, so a change made during it counts. With no enemy data the battle
    // simply goes on.
    if (edata && edata->enemyCurHp <= 0)
        start_sequence(Enemy_dead_());
    else
        start_sequence(battlePhase());
}

}  // namespace dawn::game
