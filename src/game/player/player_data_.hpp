// The player's character for one run of the battle scene: class, level and experience, the
// six stats, the bonuses of the equipped skills, and the panels that show them.
//
// The duties are split by concern:
//   player_data_stats.cpp   class growth, stat recomputation, crit and experience curves
//   player_data_skills.cpp  the equipped skills' effect values and standing totals
//   player_data_panels.cpp  the stats panel, the battle-result columns, the fixed texts
//   player_data_exp.cpp     experience, the animated bar and level-ups
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/common/characterclass.hpp"

namespace dawn::game {

class player_savedata;
class skill_manager;

class player_data_ : public Behaviour {
  public:
    // --- class, level and stats
    characterclass myclass = characterclass::soldier;
    float playerMaxhp = 0, playerCurHp = 0, playerDef = 0, playerAttack = 0, playerSpeed = 0, playerLuk = 0;
    int curlevel = 0;
    float max_exp = 0, cur_exp = 0;
    bool counting = false;  // the player's action bar runs
    float actionbar = 0;
    float crit = 0, crit_damage = 0;  // percent
    float HP_growthRate = 0, Attack_growthRate = 0, Def_growthRate = 0, Spd_growthRate = 0,
          Luk_growthRate = 0;
    float EXP_getRate = 0;  // class experience rate, percent
    // Passive bonuses: rates in percentage points, flat values, growth per level.
    float Exp_rate = 0, Gold_rate = 0;
    float Hp_rate_percent = 0, Atk_rate_percent = 0, Def_rate_percent = 0, Spd_rate_percent = 0,
          Luk_rate_percent = 0;
    float Hp_rate = 0, Atk_rate = 0, Def_rate = 0, Spd_rate = 0, Luk_rate = 0;
    float Hp_growth = 0, Atk_growth = 0, Def_growth = 0, Spd_growth = 0, Luk_growth = 0;
    float expMultiplier = 0;   // experience bonus from luck, percent
    float playerspeed_sp = 0;  // speed as the battle uses it
    int timescale_modify = 1;
    int origin_hp = 0, origin_atk = 0, origin_def = 0, origin_spd = 0, origin_luk = 0;  // level-0 bases
    int old_level = 0, old_hp = 0, old_atk = 0, old_def = 0, old_spd = 0, old_luk = 0;  // level-up snapshot
    std::vector<int>* skillID = nullptr;  // the save record's equip slots themselves
    ObjRef<skill_manager> skill_library;
    ObjRef<player_savedata> psd;

    // --- active skill effects (percent unless a flag or a count)
    float A_skill_900123_溢出之血 = 0;
    bool A_skill_9004_破釜沉舟C = false, A_skill_9005_破釜沉舟B = false, A_skill_9006_破釜沉舟A = false;
    float A_skill_9004_破釜沉舟C_pluspercent = 0, A_skill_9005_破釜沉舟B_pluspercent = 0,
          A_skill_9006_破釜沉舟A_pluspercent = 0;
    bool A_skill_9007_精力豐沛C = false, A_skill_9008_精力豐沛B = false, A_skill_9009_精力豐沛A = false;
    float A_skill_9007_精力豐沛C_pluspercent = 0, A_skill_9008_精力豐沛B_pluspercent = 0,
          A_skill_9009_精力豐沛A_pluspercent = 0;
    bool A_skill_9010_復生C = false, A_skill_9011_復生B = false, A_skill_9012_復生A = false;
    float A_skill_9013_血戰C = 0, A_skill_9014_血戰B = 0, A_skill_9015_血戰A = 0;
    float A_skill_90161718_戰鬥狂 = 0;
    bool A_skill_90192021_先手必勝bool = false;
    float A_skill_90192021_先手必勝 = 0;
    float A_skill_9022_戰士成長C_增傷率 = 0, A_skill_9023_戰士成長B_增傷率 = 0,
          A_skill_9024_戰士成長A_增傷率 = 0;
    float A_skill_90252627_鬥士奇才_增傷率 = 0;
    float A_skill_90282930_弱者祝福增傷 = 0;
    float A_skill_90313233_堅若磐石pluspercent = 0;
    float A_skill_9034_盾兵成長C_增傷率 = 0, A_skill_9035_盾兵成長B_增傷率 = 0,
          A_skill_9036_盾兵成長A_增傷率 = 0;
    float A_skill_90373839_荊棘反彈數值 = 0;
    float A_skill_90404142_防護_防禦值提高比例 = 0;
    float A_skill_90434446_吸收反擊_減傷加成攻擊 = 0;
    float A_skill_90464748_星爆 = 0;
    float A_skill_90495051_差額打擊 = 0;
    float A_skill_90525354_刺客天賦 = 0;
    float A_skill_9055_敏捷成長C_攻擊增傷 = 0, A_skill_9056_敏捷成長B_攻擊增傷 = 0,
          A_skill_9057_敏捷成長A_攻擊增傷 = 0;
    float A_skill_90585960_額外祝福_敏捷額外提高比例 = 0;
    float A_skill_90616263_傷口加深_暴擊傷害增加 = 0;
    float A_skill_90646566_利弊衡量_降低傷害 = 0;
    float A_skill_90646566_利弊衡量_增加暴擊傷害 = 0;
    float A_skill_9067_幸運者_amount = 0, A_skill_9068_幸運者_amount = 0, A_skill_9069_幸運者_amount = 0;
    // Lucky one's crit points gained so far in this run; every player attack raises them.
    float A_skill_9067_幸運者_加成 = 0, A_skill_9068_幸運者_加成 = 0, A_skill_9069_幸運者_加成 = 0;
    float A_skill_9070_攻略成長C_暴擊傷害增加 = 0, A_skill_9071_攻略成長B_暴擊傷害增加 = 0,
          A_skill_9072_攻略成長A_暴擊傷害增加 = 0;
    float A_skill_90737475_刺客祝福_暴擊率增加 = 0;
    float A_skill_90737475_刺客祝福_暴擊傷害增加 = 0;
    // Standing totals, set at the end of checkSkill.
    float A_skill攻擊常駐加成率 = 0, A_skill暴擊率常駐加成 = 0, A_skill暴擊傷害常駐加成 = 0,
          A_skill傷害自降常駐加成 = 0;
    std::vector<ObjRef<Label>> skillname_UGUI;  // one per shown equip slot

    // --- panels (scene data)
    ObjRef<Label> stateTMP, player_UGUI_L, player_UGUI_R;
    ObjRef<GameObject> tips_TC, tips_EN, tips_JP;
    ObjRef<Label> normalgetrewardUGUI, doublegetrewardUGUI, enterenemyzoneUGUI, resulttextUGUI,
        resulttitleUGUI, encounterUGUI, battlechanceUGUI, endgamerewardUGUI, egrbackUGUI;
    std::string getreward_TC, getreward_EN, getreward_JP;
    std::string getdoublereward_TC, getdoublereward_EN, getdoublereward_JP;
    std::string eez_TC, eez_EN, eez_JP;
    std::string resulttext_TC, resulttext_EN, resulttext_JP;
    std::string resulttitle_TC, resulttitle_EN, resulttitle_JP;
    std::string encounter_TC, encounter_EN, encounter_JP;
    std::string battlechance_TC, battlechance_EN, battlechance_JP;
    std::string egr_TC, egr_EN, egr_JP;
    std::string egrb_TC, egrb_EN, egrb_JP;
    // The nine fixed labels with their texts (TC, EN, JP) and the base name of those texts.
    struct FixedText {
        const char* name;
        ObjRef<Label>* label;
        std::string* texts[3];
    };
    std::array<FixedText, 9> fixed_texts();

    // --- experience display (scene data)
    ObjRef<Label> beforeTMP, afterTMP, get_Exp_UGUI, next_Exp_UGUI;
    // The captions before the experience to the next level, per language (TC, EN, JP).
    std::string nextlevel[3] = {"Next Lvl: ", "Next Lvl: ", "Next Lvl: "};
    std::string nextlevelexp[3] = {"Next Lvl Exp: ", "Next Lvl Exp: ", "Next Lvl Exp: "};
    ObjRef<Slider> expbar;
    ObjRef<GameObject> okbutton;
    Template uplevelTips;
    ObjRef<GameObject> uplevelTips_parent;

    // --- life cycle
    void awake() override;
    void start() override;

    // --- stats
    void checkclass();
    void comfirmNewState();
    float 計算crit() const;
    float 計算expmultiplier() const;
    void setplayerspeed();
    // crit, crit_damage and expMultiplier from the luck as it stands.
    void refresh_luck_effects();

    // --- skills
    void checkSkill();

    // --- panels
    void playerUGUI_L();
    void playerUGUI_R();
    void playerUGUI_L_battleresult();
    void check_Tips_Language();

    // --- experience
    void get_Exp_(float exp);
    Sequence get_EXP(float exp);
    void UpdateMaxExp();
    void LevelUp();
    void UpdateExpText();
    void open_Player_data();
    void showup_Joystick();

  private:
    int language() const;
    int caption_language() const;
    void write_left_column(bool battle_result);
    std::string snapshot_with_arrows() const;
    std::string level_and_stats_with_exp() const;
    // One counting step of an experience sequence into the bar; true when it levelled up.
    bool count_in(int step, int& remaining);
    // Experience sequences still counting: the result's confirmation waits for all of them.
    int exp_counts_running_ = 0;
};

}  // namespace dawn::game
