// The battle controller of the battle scene: the encounter meter and its checks, the start of
// a battle and the enemy's generation, the speed pools that pick who acts, both attack
// directions, the battle log, the end of a battle and the run's result.
//
// One class, split by concern:
//   game_manager.cpp               life cycle, HP display, the hand-back to the map
//   game_manager_encounter.cpp     meter, checks, StartBattle, enemy generation, figures
//   game_manager_turns.cpp         speed pools, opening, battle phase, time scale
//   game_manager_attack.cpp        the player's attack and the enemy's hit
//   game_manager_enemy_attack.cpp  the enemy's attack, defence curve, revival, thorns
//   game_manager_log.cpp           the five-line battle log in three languages
//   game_manager_result.cpp        victory, defeat, explorations, the run's result, the ad reward
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"
#include "game/audio/sound_effect.hpp"
#include "game/battle/hit_look.hpp"
#include "game/battle/hit_rules.hpp"
#include "game/battle/map_walker.hpp"
#include "game/player/battle_handback.hpp"

namespace dawn::game {

class player_savedata;
class audiomanager_;
class player_data_;
class enemy_data_;
class enemy_onmap;

// The points of a run's result, before the point rate.
struct RunPoints {
    int level = 0, wins = 0, bosses = 0, clear = 0, result = 0;
};
// level 1 gives no level points; halfend gives no clear bonus. Saturates instead of wrapping.
RunPoints run_points(int curlevel, int wintime, int bosstime, int countdown, bool halfend,
                     int extra_point_plus);
// giftpoint additions stop at the int maximum.
int add_saturating(int a, int b);

class game_manager : public Behaviour, public battle_handback {
  public:
    static constexpr float kBarTravel = 456;  // HP bars slide this far from full to empty

    // --- encounter meter
    ObjRef<Scrollbar> arlet_Zone;      // shows the meter
    float arlet_percent_max = 100;     // the meter's full scale
    float arlet_percent = 0;           // the meter
    bool arlet_zone = false;           // inside an encounter zone
    bool arlet_count = false;          // the player is moving
    bool meetingenemy = false;         // an encounter check is pending
    bool battle_ing = false;           // a battle is in progress
    ObjRef<Animator> enemy_anim;       // may be absent
    ObjRef<GameObject> meet_enemy_GO;  // the zone banner, may be absent
    ObjRef<Label> meet_enemy_GO_lv;

    // --- the next or current enemy
    int enemyLv = 1;
    bool bossfight = false;
    int battle_region = 0;  // the map region the battle is met in: the backdrop it stands on
    int enemy_ExtraHP = 0, enemy_ExtraAtk = 0, enemy_ExtraDef = 0, enemy_ExtraExp = 0, enemy_ExtraSpd = 0;
    int curenemy_rad = 0;             // the figure drawn from the level's table
    ObjRef<enemy_onmap> currentBoss;  // the map enemy being fought, or none
    ObjRef<GameObject> portal;        // shown when that map enemy is beaten

    // --- enemy figures: sixteen level tables and eight bosses
    std::vector<ObjRef<GameObject>> enemies_LV1, enemies_LV5, enemies_LV10, enemies_LV20, enemies_LV30,
        enemies_LV40, enemies_LV80, enemies_LV100, enemies_LV125, enemies_LV150, enemies_LV175, enemies_LV200,
        enemies_LV600, enemies_LV700, enemies_LV800, enemies_LV900;
    ObjRef<GameObject> boss_LV25, boss_LV40, boss_LV50, boss_LV150, boss_LV180, boss_LV200, boss_LV499,
        boss_LV999;

    // --- the battle view
    ObjRef<GameObject> battle_Page, world_BattlePage_;  // its two layers
    ObjRef<GameObject> player;                          // the player's figure on the map
    ObjRef<GameObject> bpsoldier_, bphero_, bpknight_, bpmace_, bpwolf_, bpgoblin;
    ObjRef<Animator> battle_Player_rig;  // inside the class figure shown
    ObjRef<Joystick> joystick_obj;
    ObjRef<GameObject> joystick_A, joystick_B;  // the stick's two images
    ObjRef<Button> 提早結算button;              // settles the run early

    // --- battle flags and counters
    bool playerDead = false, enemydead = false;
    float skill_9010_rebirth = 0, skill_9011_rebirth = 0, skill_9012_rebirth = 0;  // revivals left
    float battle_playeratk_count = 0;  // player attacks in this battle
    float skill43_吸收減傷值 = 0;      // absorbed damage, spent by the next player attack

    // --- HP display
    ObjRef<Label> e_hp, p_hp;
    ObjRef<GameObject> enemy_Hp_bar, player_Hp_bar;

    // --- links found at start-up
    ObjRef<player_savedata> psd;
    ObjRef<audiomanager_> aum;
    ObjRef<player_data_> pdata;
    ObjRef<enemy_data_> edata;
    ObjRef<map_walker> player_mov;

    // --- speed pools
    float remainning_PlayerSpd = 0, remainning_EnemySpd = 0;
    float playercombo = 0, enemycombo = 0;  // streak lengths
    std::vector<ObjRef<Button>> playerbutton;
    int defaultTimeScale = 1;

    // --- attack presentation
    Template combotipsTemplate, damageTemplate, critdamageTemplate;
    Template reflectTemplate, absorbTemplate;  // a reflected blow's number, an absorbed hit's
    ObjRef<GameObject> dmg_parent_target;  // the combo tip floats near it; the numbers rise over the struck
    std::vector<ObjRef<GameObject>> attackEff;

    // --- battle log
    std::vector<std::string> battlecontentlist;  // oldest first
    std::vector<ObjRef<Label>> battlecontent_UGUI;
    std::vector<ObjRef<GameObject>> battlecontent_GO;
    std::function<void(const std::string&)> line_observer;  // sees every added line (tools, tests)

    // --- battle end and the run's result
    int wintime = 0, bosstime = 0;
    int Battle_CountDown = 10;  // explorations left
    ObjRef<Label> Battle_CountDown_text;
    bool halfend = false;
    int extra_point_plus = 0;
    int playerPoint = 0;  // the count-up starts here
    int totalgold = 0;    // the run's final reward, paid again by the ad
    ObjRef<GameObject> explosionEff, BattleResult, End_game_panel;
    ObjRef<Label> End_text_L, End_text_M, End_text_R, End_SkillPoint;
    ObjRef<GameObject> End_ok_button;
    // Captions of ours beside the result's figures: what each row is multiplied by, and the
    // clear bonus as 0 on the row where the result writes no clear line.
    ObjRef<Label> End_text_C, End_clear_zero;
    ObjRef<GameObject> End_double_offer, End_collect;  // no double offer on a reward of 0
    ObjRef<Animator> transition_anim, getexp_anim;

    // --- guards of a run
    bool run_result_started = false;  // the result has begun: nothing pays or starts again
    bool ad_reward_paid = false;      // the ad pays the reward a second time, once
    // A map enemy's level and boss flag hold for its own battle only: the values before the
    // touch come back when that battle has ended.
    bool map_enemy_battle = false;
    int enemyLv_before_touch = 1;
    bool bossfight_before_touch = false;

    // --- life cycle
    void awake() override;
    void start() override;
    void update() override;

    // --- encounters and the start of a battle
    void setmeetenemy_GO(bool actives, const std::string& levelstring);
    void meetEnemy();
    Sequence meetEnemy_();
    void StartBattle(bool extraplus);
    void set_enemy(bool extraplus);
    void Hp_reset();
    void set_the_e(int elevel, int hp, int atk, int def, int spd, int exp);
    void changeEnemylvl(int lv);
    // A map enemy's touch: takes its values and starts its battle; false when refused.
    bool touch_map_enemy(enemy_onmap& enemy);
    // No battle can start: one runs, or the run's result has begun.
    bool battle_locked() const { return battle_ing || run_result_started; }

    // --- speed pools and turns
    void resetSpeed();
    Sequence StartBattle_();
    Sequence battlePhase();
    void playerTurn();
    void playerclickButton(int buttonID);
    void setTimeScale(int time);
    void setDefaultTimeScale(int time);

    // --- the player's attack
    void playerAttack();
    void enemy_GetHurt(int damage, bool playercrit);
    Sequence enemy_GetHurt_(int damage, bool playercrit);
    void 呼叫一般傷害特效(float dmge);

    // --- the enemy's attack
    void enemyTurn();
    float GetDamageReduction(float defense) const { return damage_reduction(defense); }
    void player_GetHurt(int damage, int origindmg);
    Sequence player_GetHurt_(int damage, int origindmg);
    void playerHP_change();
    void enemyHP_change();

    // --- battle log
    void add_battleData(std::string content);
    Sequence add_battleData_(std::string content);
    void reset_battle_word_Data();
    int log_language() const;

    // --- battle end and result
    void Enemy_dead();
    void Player_dead();
    Sequence Enemy_dead_();
    Sequence Player_dead_();
    void closeallenemy();
    void closeboss();
    Sequence joystickshowUP();
    void start_joystickshowUP() { start_sequence(joystickshowUP()); }
    Animator* experience_display() override { return getexp_anim.get(); }
    Sequence hand_back_to_map() override { return joystickshowUP(); }
    void End_battle();
    void decreasce_Explore();
    void endgameresult();
    void EndGameResult();
    void half_EndGameResult();
    Sequence EndGameResult_();
    void Watch_AD_doubleReward();
    void AfterWatch_AD_getReward();
    void Get_result_backHome();
    void calltransition_anim();
    void getreward() {}
    void checkSkill() {}

    // --- figure tables
    std::vector<ObjRef<GameObject>>* level_table(int level);
    ObjRef<GameObject>* boss_figure(int level);
    static const char* boss_attack_state(int level);
    static const char* boss_death_state(int level);

  private:
    void play_sound(SoundEffect effect);
    void refresh_countdown();
    void lock_map();
    void show_class_figure();
    // A floating text near the anchor, or over the head of `over` when given (offset in the
    // numbers' units); `shown` goes into its text when given.
    GameObject* spawn_number(const Template& tpl, Vec2 offset, std::optional<float> shown,
                             const GameObject* over = nullptr);
    // A hit's number over the struck fighter, who takes the blow in the look's colour.
    GameObject* show_hit(const Template& tpl, bool enemy_struck, Vec2 jitter, float shown, HitLook look);
    // The enemy's number (plain, or the thorns' reflection) and the player's attack pose.
    void number_over_enemy(const Template& tpl, float dmge, HitLook look);
    GameObject* enemy_figure();
    GameObject* player_figure();
    void activate_random_hit_effect();
    void restore_after_map_enemy();
};

}  // namespace dawn::game
