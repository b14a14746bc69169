#include <algorithm>

#include "engine/format.hpp"
#include "game/player/passive_bonus.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/skill_ids.hpp"
#include "game/skills/skill_manager.hpp"

namespace dawn::game {

namespace {

// About ten times the growth per level: the single-precision sum, divided by 0.1 in double
// precision and cut toward zero (0.2 + 0.5 gives 6).
int growth_measure(float growth, float bonus) {
    float sum = growth + bonus;
    return cut_to_int(static_cast<double>(sum) / 0.1);
}

bool growth_below_two(float growth, float bonus) { return growth + bonus < 2; }

float capped(float value, float cap) { return std::min(value, cap); }

}  // namespace

void player_data_::checkSkill() {
    if (!skillID) return;
    const std::vector<int>& slots = *skillID;

    // Passive bonuses.
    add_passive_bonuses(*this, slots);

    // Active effects, once per equipped copy. The growth rows see the growth bonuses above;
    // their whole-number measures scale float percentages.
    const auto t_atk = float(growth_measure(Attack_growthRate, Atk_growth));
    const auto t_def = float(growth_measure(Def_growthRate, Def_growth));
    const auto t_spd = float(growth_measure(Spd_growthRate, Spd_growth));
    const auto t_luk = float(growth_measure(Luk_growthRate, Luk_growth));
    for (int id : slots) {
        switch (id) {
            case 9001: A_skill_900123_溢出之血 += 5; break;
            case 9002: A_skill_900123_溢出之血 += 10; break;
            case 9003: A_skill_900123_溢出之血 += 20; break;
            case 9004:
                A_skill_9004_破釜沉舟C = true;
                A_skill_9004_破釜沉舟C_pluspercent += 50;
                break;
            case 9005:
                A_skill_9005_破釜沉舟B = true;
                A_skill_9005_破釜沉舟B_pluspercent += 50;
                break;
            case 9006:
                A_skill_9006_破釜沉舟A = true;
                A_skill_9006_破釜沉舟A_pluspercent += 50;
                break;
            case 9007:
                A_skill_9007_精力豐沛C = true;
                A_skill_9007_精力豐沛C_pluspercent += 60;
                break;
            case 9008:
                A_skill_9008_精力豐沛B = true;
                A_skill_9008_精力豐沛B_pluspercent += 60;
                break;
            case 9009:
                A_skill_9009_精力豐沛A = true;
                A_skill_9009_精力豐沛A_pluspercent += 70;
                break;
            case 9010: A_skill_9010_復生C = true; break;
            case 9011: A_skill_9011_復生B = true; break;
            case 9012: A_skill_9012_復生A = true; break;
            case 9013: A_skill_9013_血戰C += 1; break;
            case 9014: A_skill_9014_血戰B += 1; break;
            case 9015: A_skill_9015_血戰A += 1; break;
            case 9016: A_skill_90161718_戰鬥狂 += 20; break;
            case 9017: A_skill_90161718_戰鬥狂 += 30; break;
            case 9018: A_skill_90161718_戰鬥狂 += 40; break;
            case 9019:
                A_skill_90192021_先手必勝bool = true;
                A_skill_90192021_先手必勝 += 50;
                break;
            case 9020:
                A_skill_90192021_先手必勝bool = true;
                A_skill_90192021_先手必勝 += 100;
                break;
            case 9021:
                A_skill_90192021_先手必勝bool = true;
                A_skill_90192021_先手必勝 += 200;
                break;
            case 9022: A_skill_9022_戰士成長C_增傷率 += capped(10.0f * t_atk, 100); break;
            case 9023: A_skill_9023_戰士成長B_增傷率 += capped(15.0f * t_atk, 150); break;
            case 9024: A_skill_9024_戰士成長A_增傷率 += capped(20.0f * t_atk, 200); break;
            case 9025:
            case 9026:
            case 9027:
                if (growth_below_two(Attack_growthRate, Atk_growth))
                    A_skill_90252627_鬥士奇才_增傷率 += id == 9025 ? 50 : id == 9026 ? 100 : 150;
                break;
            case 9031: A_skill_90313233_堅若磐石pluspercent += 20; break;
            case 9032: A_skill_90313233_堅若磐石pluspercent += 40; break;
            case 9033: A_skill_90313233_堅若磐石pluspercent += 60; break;
            case 9034: A_skill_9034_盾兵成長C_增傷率 += capped(5.0f * t_def, 50); break;
            case 9035: A_skill_9035_盾兵成長B_增傷率 += capped(7.0f * t_def, 140); break;
            case 9036: A_skill_9036_盾兵成長A_增傷率 += capped(10.0f * t_def, 200); break;
            case 9037: A_skill_90373839_荊棘反彈數值 += 20; break;
            case 9038: A_skill_90373839_荊棘反彈數值 += 40; break;
            case 9039: A_skill_90373839_荊棘反彈數值 += 60; break;
            case 9040:
            case 9041:
            case 9042:
                if (growth_below_two(Def_growthRate, Def_growth))
                    A_skill_90404142_防護_防禦值提高比例 += id == 9040 ? 50 : id == 9041 ? 100 : 150;
                break;
            case 9043: A_skill_90434446_吸收反擊_減傷加成攻擊 += 50; break;
            case 9044: A_skill_90434446_吸收反擊_減傷加成攻擊 += 80; break;
            case 9045: A_skill_90434446_吸收反擊_減傷加成攻擊 += 120; break;
            case 9046: A_skill_90464748_星爆 += 10; break;
            case 9047: A_skill_90464748_星爆 += 20; break;
            case 9048: A_skill_90464748_星爆 += 30; break;
            case 9049: A_skill_90495051_差額打擊 += 50; break;
            case 9050: A_skill_90495051_差額打擊 += 75; break;
            case 9051: A_skill_90495051_差額打擊 += 100; break;
            case 9052: A_skill_90525354_刺客天賦 += 20; break;
            case 9053: A_skill_90525354_刺客天賦 += 40; break;
            case 9054: A_skill_90525354_刺客天賦 += 60; break;
            case 9055: A_skill_9055_敏捷成長C_攻擊增傷 += capped(5.0f * t_spd, 50); break;
            case 9056: A_skill_9056_敏捷成長B_攻擊增傷 += capped(7.0f * t_spd, 140); break;
            case 9057: A_skill_9057_敏捷成長A_攻擊增傷 += capped(10.0f * t_spd, 200); break;
            case 9058:
            case 9059:
            case 9060:
                if (growth_below_two(Spd_growthRate, Spd_growth))
                    A_skill_90585960_額外祝福_敏捷額外提高比例 += id == 9058 ? 20 : id == 9059 ? 40 : 80;
                break;
            case 9061: A_skill_90616263_傷口加深_暴擊傷害增加 += 30; break;
            case 9062: A_skill_90616263_傷口加深_暴擊傷害增加 += 50; break;
            case 9063: A_skill_90616263_傷口加深_暴擊傷害增加 += 100; break;
            case 9064:
                A_skill_90646566_利弊衡量_降低傷害 += 20;
                A_skill_90646566_利弊衡量_增加暴擊傷害 += 20;
                break;
            case 9065:
                A_skill_90646566_利弊衡量_降低傷害 += 20;
                A_skill_90646566_利弊衡量_增加暴擊傷害 += 35;
                break;
            case 9066:
                A_skill_90646566_利弊衡量_降低傷害 += 10;
                A_skill_90646566_利弊衡量_增加暴擊傷害 += 50;
                break;
            case 9067: A_skill_9067_幸運者_amount += 1; break;
            case 9068: A_skill_9068_幸運者_amount += 1; break;
            case 9069: A_skill_9069_幸運者_amount += 1; break;
            case 9070: A_skill_9070_攻略成長C_暴擊傷害增加 += capped(4.0f * t_luk, 40); break;
            case 9071: A_skill_9071_攻略成長B_暴擊傷害增加 += capped(4.0f * t_luk, 60); break;
            case 9072: A_skill_9072_攻略成長A_暴擊傷害增加 += capped(4.0f * t_luk, 60); break;
            case 9073:
                A_skill_90737475_刺客祝福_暴擊率增加 += 2;
                A_skill_90737475_刺客祝福_暴擊傷害增加 += 20;
                break;
            case 9074:
                A_skill_90737475_刺客祝福_暴擊率增加 += 8;
                A_skill_90737475_刺客祝福_暴擊傷害增加 += 40;
                break;
            case 9075:
                A_skill_90737475_刺客祝福_暴擊率增加 += 15;
                A_skill_90737475_刺客祝福_暴擊傷害增加 += 60;
                break;
            default: break;
        }
    }

    // Blessing of the weak: each copy counts the other slots of the 9016-9030 families that
    // hold a different id.
    struct Blessing {
        int id;
        float base, per_slot;
    };
    for (int id : slots) {
        for (Blessing b : {Blessing{9028, 15, 10}, Blessing{9029, 20, 20}, Blessing{9030, 30, 30}}) {
            if (id != b.id) continue;
            int n = static_cast<int>(std::count_if(slots.begin(), slots.end(), [&](int other) {
                return other >= 9016 && other <= 9030 && other != id;
            }));
            A_skill_90282930_弱者祝福增傷 += b.base + b.per_slot * static_cast<float>(n);
        }
    }

    // Names of the equipped skills.
    if (skill_manager* lib = skill_library.get()) {
        const auto& passive = lib->mypassiveskilllist.passiveskill;
        const auto& active = lib->myactiveskilllist.activeskill;
        int lang = language();
        for (size_t i = 0; i < skillname_UGUI.size() && i < slots.size(); ++i) {
            Label* label = skillname_UGUI[i].get();
            if (!label) continue;
            int id = slots[i];
            const std::string *tc = nullptr, *en = nullptr, *jp = nullptr;
            if (id > 999) {
                size_t index = static_cast<size_t>(id - kActiveIdBase);
                if (index >= active.size()) continue;
                tc = &active[index].Name_TC, en = &active[index].Name_EN, jp = &active[index].Name_JP;
            } else {
                if (id < 0 || static_cast<size_t>(id) >= passive.size()) continue;
                tc = &passive[id].Name_TC, en = &passive[id].Name_EN, jp = &passive[id].Name_JP;
            }
            label->set_text(lang == 0 ? *tc : lang == 1 ? *en : *jp);
        }
    }

    // Standing totals.
    A_skill攻擊常駐加成率 =
        A_skill_90161718_戰鬥狂 + A_skill_9022_戰士成長C_增傷率 + A_skill_9023_戰士成長B_增傷率 +
        A_skill_9024_戰士成長A_增傷率 + A_skill_90252627_鬥士奇才_增傷率 + A_skill_90282930_弱者祝福增傷 +
        A_skill_9034_盾兵成長C_增傷率 + A_skill_9035_盾兵成長B_增傷率 + A_skill_9036_盾兵成長A_增傷率 +
        A_skill_9055_敏捷成長C_攻擊增傷 + A_skill_9056_敏捷成長B_攻擊增傷 + A_skill_9057_敏捷成長A_攻擊增傷;
    A_skill暴擊率常駐加成 = A_skill_90737475_刺客祝福_暴擊率增加;
    A_skill暴擊傷害常駐加成 = A_skill_90616263_傷口加深_暴擊傷害增加 +
                              A_skill_90646566_利弊衡量_增加暴擊傷害 + A_skill_9070_攻略成長C_暴擊傷害增加 +
                              A_skill_9071_攻略成長B_暴擊傷害增加 + A_skill_9072_攻略成長A_暴擊傷害增加 +
                              A_skill_90737475_刺客祝福_暴擊傷害增加;
    A_skill傷害自降常駐加成 = A_skill_90646566_利弊衡量_降低傷害;
    Log& log = engine().log();
    log.log(fill_args(" A_skill攻擊常駐加成率 = {0}", float_text(A_skill攻擊常駐加成率)));
    log.log(fill_args(" A_skill暴擊率常駐加成 = {0}，A_skill暴擊傷害常駐加成 = {1}",
                      float_text(A_skill暴擊率常駐加成), float_text(A_skill暴擊傷害常駐加成)));
    log.log(fill_args("  A_skill傷害自降常駐加成 = {0}", float_text(A_skill傷害自降常駐加成)));
    playerspeed_sp = playerSpeed + playerSpeed * A_skill_90585960_額外祝福_敏捷額外提高比例 / 100;
    log.log("playerspeed =" + float_text(playerSpeed));
}

}  // namespace dawn::game
