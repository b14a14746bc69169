// The player's attack: the attack stat shaped by every equipped effect in a fixed order, the
// crit roll, the floating number, and the enemy's hit.
#include <algorithm>
#include <climits>

#include "engine/format.hpp"
#include "game/battle/battle_lines.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/game_manager.hpp"
#include "game/player/player_data_.hpp"
#include "game/ui/animation_destroyme.hpp"

namespace dawn::game {

namespace {
constexpr float kHitSeconds = 0.3f;
constexpr int kEnemyHitSound = 5;

int sat(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
int cut(float v) { return cut_to_int(v); }
float pct(float p) { return p / 100; }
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
    if (playercombo > 0) spawn_number(combotipsTemplate, {1.25f, -0.5f}, std::nullopt);
    battle_playeratk_count += 1;
    playercombo += 1;

    const float cur = p.playerCurHp, max = p.playerMaxhp;
    const int A =
        sat(static_cast<long long>(cut(p.playerAttack)) + cut(cur * pct(p.A_skill_900123_溢出之血)));

    // Burn the boats: the product comes first, then the division.
    long long b = 0;
    if (cur <= 0.5f * max && p.A_skill_9004_破釜沉舟C)
        b += cut(static_cast<float>(A) * p.A_skill_9004_破釜沉舟C_pluspercent / 100);
    if (cur <= 0.65f * max && p.A_skill_9005_破釜沉舟B)
        b += cut(static_cast<float>(A) * p.A_skill_9005_破釜沉舟B_pluspercent / 100);
    if (cur <= 0.9f * max && p.A_skill_9006_破釜沉舟A)
        b += cut(static_cast<float>(A) * p.A_skill_9006_破釜沉舟A_pluspercent / 100);
    const int A2 = sat(A + b);

    // Abundant energy: paid with HP while above half.
    long long e = 0;
    if (cur > 0.5f * max) {
        long long cost = 0;
        const float a2 = static_cast<float>(A2);
        if (p.A_skill_9007_精力豐沛C) {
            cost += cut(max * 0.1f);
            e += cut(a2 * p.A_skill_9007_精力豐沛C_pluspercent / 100);
        }
        if (p.A_skill_9008_精力豐沛B) {
            cost += cut(max * 0.08f);
            e += cut(a2 * p.A_skill_9008_精力豐沛B_pluspercent / 100);
        }
        if (p.A_skill_9009_精力豐沛A) {
            cost += cut(max * 0.05f);
            e += cut(a2 * p.A_skill_9009_精力豐沛A_pluspercent / 100);
        }
        p.playerCurHp = cur - static_cast<float>(cost);
        playerHP_change();
    }
    const float A3 = static_cast<float>(sat(A2 + e));

    // Blood battle grows with the HP lost before the cost.
    const float m = (1 - cur / max) * 0.99f;
    const float g = p.A_skill_9013_血戰C * static_cast<float>(cut(m * A3)) +
                    p.A_skill_9014_血戰B * static_cast<float>(cut(2 * m * A3)) +
                    p.A_skill_9015_血戰A * static_cast<float>(cut(3 * m * A3));
    const float D1 = g + A3;
    const float D2 = D1 + static_cast<float>(cut(D1 * pct(p.A_skill_90161718_戰鬥狂)));
    const float o = (p.A_skill_90192021_先手必勝bool && battle_playeratk_count < 4)
                        ? static_cast<float>(cut(pct(p.A_skill_90192021_先手必勝) * D2))
                        : 0.0f;
    const float D3 = (D2 + o) + static_cast<float>(cut((D2 + o) * pct(p.A_skill攻擊常駐加成率)));
    const int q = cut(D3 * pct(p.A_skill_90313233_堅若磐石pluspercent));
    if (p.A_skill_90313233_堅若磐石pluspercent > 0) engine().log().log("堅若磐石加成傷害 = " + int_text(q));
    const float D4 = D3 + static_cast<float>(q);
    int u = 0;
    if (p.A_skill_90434446_吸收反擊_減傷加成攻擊 > 0 && skill43_吸收減傷值 > 0) {
        u = cut(pct(p.A_skill_90434446_吸收反擊_減傷加成攻擊) * skill43_吸收減傷值);
        skill43_吸收減傷值 = 0;
    }
    const float D5 = D4 + static_cast<float>(u);
    const float v = static_cast<float>(cut(D5 * pct(p.A_skill_90464748_星爆)));
    const long long streak = static_cast<long long>(playercombo);
    const float w =
        streak % 5 == 0 ? static_cast<float>(cut((D5 + v) * pct(p.A_skill_90495051_差額打擊))) : 0.0f;
    const float B = D5 + v + w;
    const float t = static_cast<float>(
        cut(B * (static_cast<float>(cut(pct(p.A_skill_90525354_刺客天賦) * p.playerspeed_sp)) / 100)));

    // Weighing the odds never heals the enemy, and never stops a hit that would land.
    const float F = B + t;
    float damage = F - static_cast<float>(cut(F * pct(p.A_skill_90646566_利弊衡量_降低傷害)));
    damage = std::max(damage, F >= 1 ? 1.0f : 0.0f);

    // Lucky one: every attack makes later crits likelier.
    const float k = static_cast<float>(cut(p.playerLuk / 10));
    p.A_skill_9067_幸運者_加成 += p.A_skill_9067_幸運者_amount * std::min(k * 0.5f, 10.0f);
    p.A_skill_9068_幸運者_加成 += p.A_skill_9068_幸運者_amount * std::min(k, 10.0f);
    p.A_skill_9069_幸運者_加成 += p.A_skill_9069_幸運者_amount * std::min(k * 1.5f, 15.0f);

    const int N = engine().random().range(0, 100);
    const float rate = p.A_skill暴擊率常駐加成 + p.A_skill_9067_幸運者_加成 + p.A_skill_9068_幸運者_加成 +
                       p.A_skill_9069_幸運者_加成 + p.crit;
    if (rate >= static_cast<float>(N)) {
        damage = static_cast<float>(cut(damage * pct(p.A_skill暴擊傷害常駐加成 + p.crit_damage)));
        start_sequence(enemy_GetHurt_(cut(damage), true));
        Random& r = engine().random();
        const float dx = r.range(-1.0f, 1.0f);
        const float dy = r.range(3.5f, 4.0f);
        spawn_number(critdamageTemplate, {dx, dy}, damage);
        if (auto* rig = battle_Player_rig.get()) rig->play("2_Attack_Normal");
    } else {
        start_sequence(enemy_GetHurt_(cut(damage), false));
        呼叫一般傷害特效(damage);
    }
}

void game_manager::呼叫一般傷害特效(float dmge) {
    Random& r = engine().random();
    const float dx = r.range(-1.0f, 1.0f);
    const float dy = r.range(3.5f, 4.0f);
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
    play_sound(kEnemyHitSound);
    co_await wait(kHitSeconds);
    if (edata && edata->enemyCurHp <= 0)
        start_sequence(Enemy_dead_());
    else
        start_sequence(battlePhase());
}

}  // namespace dawn::game
