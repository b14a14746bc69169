// The enemy's attack: its raw attack cut by the player's defence curve, absorption, the
// player's hit with revival and thorns.
#include <algorithm>

#include "engine/format.hpp"
#include "engine/random.hpp"
#include "engine/sequence.hpp"
#include "game/battle/battle_lines.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/game_manager.hpp"
#include "game/battle/hit_rules.hpp"
#include "game/player/player_data_.hpp"

namespace dawn::game {

namespace {
constexpr float kHitSeconds = 0.3f;
// The scatter of the damage number about the player's head.
constexpr float kNumberLeft = -0.5f, kNumberRight = 0.6f;
}  // namespace

void game_manager::enemyTurn() {
    if (playerDead || !pdata || !edata) return;
    enemycombo += 1;
    const EnemyHit hit = compute_enemy_hit(*pdata, edata->enemyAttack);
    if (hit.absorbed) {
        skill43_吸收減傷值 += *hit.absorbed;
        play_sound(SoundEffect::absorbed);
    }
    if (bossfight)
        if (auto* boss = boss_figure(enemyLv))
            if (GameObject* o = boss->get())
                if (auto* anim = o->get<Animator>()) anim->play(boss_attack_state(enemyLv));
    start_sequence(player_GetHurt_(hit.damage, hit.raw));
    const float dx = engine().random().range(kNumberLeft, kNumberRight);
    // A hit the defence partly absorbed for the next attack shows it.
    const bool absorbed = hit.absorbed && *hit.absorbed > 0 && absorbTemplate;
    show_hit(absorbed ? absorbTemplate : damageTemplate, false, {dx, 0}, static_cast<float>(hit.damage),
             absorbed ? HitLook::absorbed : HitLook::plain);
    if (auto* rig = battle_Player_rig.get()) rig->play("3_Debuff_Stun");
}

void game_manager::player_GetHurt(int damage, int origindmg) {
    start_sequence(player_GetHurt_(damage, origindmg));
}

Sequence game_manager::player_GetHurt_(int damage, int origindmg) {
    if (!pdata || !edata) co_return;
    player_data_& p = *pdata;
    p.playerCurHp =
        std::clamp(p.playerCurHp - static_cast<float>(damage), 0.0f, std::max(p.playerMaxhp, 0.0f));
    playerHP_change();
    add_battleData(battle_line(BattleLine::enemy_hit, log_language(), damage));
    play_sound(SoundEffect::hurt);
    co_await wait(kHitSeconds);

    if (p.playerCurHp <= 0) {
        // Strongest revival first; each counter saves the player once per battle.
        if (skill_9012_rebirth > 0) {
            skill_9012_rebirth -= 1;
            p.playerCurHp = p.playerMaxhp * kRevivalHpShare[0];
        } else if (skill_9011_rebirth > 0) {
            skill_9011_rebirth -= 1;
            p.playerCurHp = static_cast<float>(cut_to_int(p.playerMaxhp * kRevivalHpShare[1]));
        } else if (skill_9010_rebirth > 0) {
            skill_9010_rebirth -= 1;
            p.playerCurHp = static_cast<float>(cut_to_int(p.playerMaxhp * kRevivalHpShare[2]));
        } else {
            start_sequence(Player_dead_());
            co_return;
        }
        playerHP_change();
        play_sound(SoundEffect::revival);
        start_sequence(battlePhase());
        co_return;
    }

    if (p.A_skill_90373839_荊棘反彈數值 > 0) {
        // Thorns send back a share of the raw attack, not of what got through.
        const int reflected = reflected_damage(p, origindmg);
        activate_random_hit_effect();
        enemy_data_& e = *edata;
        e.enemyCurHp =
            std::clamp(e.enemyCurHp - static_cast<float>(reflected), 0.0f, std::max(e.enemyMaxhp, 0.0f));
        enemyHP_change();
        number_over_enemy(reflectTemplate ? reflectTemplate : damageTemplate, static_cast<float>(reflected),
                          HitLook::reflected);
        add_battleData(battle_line(BattleLine::reflected, log_language(), reflected));
        play_sound(SoundEffect::reflected);
        if (e.enemyCurHp <= 0) {
            start_sequence(Enemy_dead_());
            co_return;
        }
    }
    start_sequence(battlePhase());
}

}  // namespace dawn::game
