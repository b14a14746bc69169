#include "engine/format.hpp"
#include "game/player/class_table.hpp"
#include "game/player/luck_curves.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/skill_manager.hpp"

namespace dawn::game {

namespace {
constexpr int kBaseHp = 100, kBaseAttack = 10, kBaseDef = 10, kBaseSpeed = 10, kBaseLuck = 5;
constexpr float kCritDamage = 150;  // percent, whatever the luck

// base = (growth + bonus) x level + origin; raised by the flat bonus, then by the percentage.
float stat(float growth, float growth_bonus, int level, int origin, float flat, float percent) {
    float base = (growth + growth_bonus) * static_cast<float>(level) + static_cast<float>(origin);
    float raised = flat + base;
    float final_value = raised + percent * raised / 100;
    return static_cast<float>(cut_to_int(final_value));
}
}  // namespace

void player_data_::awake() {
    psd.reset(engine().find<player_savedata>());
    skillID = psd ? &psd->equit_skill : nullptr;
    checkclass();
    skill_library.reset(engine().find<skill_manager>());
    checkSkill();
    check_Tips_Language();
}

void player_data_::start() {
    playerUGUI_L();
    curlevel = 1;
    UpdateMaxExp();
    origin_hp = kBaseHp;
    origin_atk = kBaseAttack;
    origin_def = kBaseDef;
    origin_spd = kBaseSpeed;
    origin_luk = kBaseLuck;
    old_level = curlevel;
    old_hp = kBaseHp;
    old_atk = kBaseAttack;
    old_def = kBaseDef;
    old_spd = kBaseSpeed;
    old_luk = kBaseLuck;
    if (auto* l = beforeTMP.get()) l->set_text(snapshot_with_arrows());
    if (auto* l = afterTMP.get()) l->set_text("");
    comfirmNewState();
    playerUGUI_R();
}

int player_data_::language() const { return psd ? psd->language : 0; }

void player_data_::checkclass() {
    if (!psd) return;
    myclass = psd->playerclass;
    int index = static_cast<int>(myclass);
    if (index < 0 || index > 5) return;
    const ClassGrowth& g = kClassTable[index];
    HP_growthRate = g.hp;
    Attack_growthRate = g.attack;
    Def_growthRate = g.def;
    Spd_growthRate = g.speed;
    Luk_growthRate = g.luck;
    EXP_getRate = g.exp_rate;
}

void player_data_::comfirmNewState() {
    playerMaxhp = stat(HP_growthRate, Hp_growth, curlevel, origin_hp, Hp_rate, Hp_rate_percent);
    playerCurHp = playerMaxhp;
    playerAttack = stat(Attack_growthRate, Atk_growth, curlevel, origin_atk, Atk_rate, Atk_rate_percent);
    playerDef = stat(Def_growthRate, Def_growth, curlevel, origin_def, Def_rate, Def_rate_percent);
    playerSpeed = stat(Spd_growthRate, Spd_growth, curlevel, origin_spd, Spd_rate, Spd_rate_percent);
    playerLuk = stat(Luk_growthRate, Luk_growth, curlevel, origin_luk, Luk_rate, Luk_rate_percent);
    refresh_luck_effects();
}

// Luck changes only here, with the class, the level or the equipped skills: the crit values and
// the experience bonus follow it at once, so the battle never runs on an earlier level's luck
// and opening the stats panel changes nothing.
void player_data_::refresh_luck_effects() {
    crit = 計算crit();
    crit_damage = kCritDamage;
    expMultiplier = 計算expmultiplier();
}

float player_data_::計算crit() const { return crit_from_luck(playerLuk); }

float player_data_::計算expmultiplier() const { return exp_multiplier_from_luck(playerLuk); }

void player_data_::setplayerspeed() {
    playerspeed_sp = playerSpeed + playerSpeed * (A_skill_90585960_額外祝福_敏捷額外提高比例 / 100);
}

}  // namespace dawn::game
