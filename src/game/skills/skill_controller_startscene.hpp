// The skill screens of the start scene: the bag of owned skills with its pages and the equip
// slots, the upgrade list, and the gacha.
//
// The duties are split by concern:
//   skill_controller_bag.cpp      the bag, selection, equip slots, equipping and unloading
//   skill_controller_upgrade.cpp  the upgrade list and the upgrade of a pair
//   skill_controller_gacha.cpp    the single draw, the ten-draw and its reveal
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"
#include "game/skills/Gatcha_skill_slot.hpp"
#include "game/skills/skillslot_.hpp"

namespace dawn::game {

class player_savedata;
class skill_manager;
class skills_;

enum class skillbag_state { passive = 0, active = 1 };

class skill_controller_startscene : public Behaviour {
  public:
    static constexpr int kBagPage = 18;         // bag entries to a page
    static constexpr int kUpgradePage = 20;     // upgrade entries to a page
    static constexpr int kOnePrice = 1000;      // a single draw
    static constexpr int kTenPrice = 9000;      // a ten-draw
    static constexpr float kRevealStep = 0.3f;  // game time between the ten-draw's slots
    // Real seconds the upgrade list holds still after a tap: longer than a double tap's half
    // second, so the second tap lands where the first did.
    static constexpr double kUpgradeHold = 0.6;
    // An empty equip slot's name, and the current slot's text when it is empty.
    static constexpr const char* kNoSkillMark = "-";

    int maxpage = 0;
    int currentpage = 0;
    ObjRef<skill_manager> skillmag;
    std::vector<ObjRef<skillslot_>> skillslot;
    std::vector<int> currentbagskillname;    // list indices of the bag entries
    std::vector<int> currentbagskillamount;  // copies of each entry
    ObjRef<player_savedata> pdata;
    ObjRef<Label> skill_text, page_text, current_equit;
    int selectedskill = 0;  // list index of the selected entry; 0 (the placeholder) is none
    int currentskillSlot = 0;
    ObjRef<Button> equit, unload;
    std::vector<ObjRef<Label>> playerskill_UGUI;  // one name label per equip slot
    std::vector<int> can_Upgradeskill;
    int UP_maxpage = 0;
    int UP_currentpage = 0;
    skillbag_state currentskillbag_state = skillbag_state::passive;
    ObjRef<Button> onegatcha_button, tengatcha_button;
    ObjRef<GameObject> back_button;
    bool checkpassive = false;
    std::vector<ObjRef<Gatcha_skill_slot>> gatchaslot;
    ObjRef<Behaviour> reveal_host;  // where the ten-draw's reveal runs (the gacha screen)
    // The gacha cards' line of what an active skill does, per active family, in the three
    // languages (scene data); a passive card shows its description with its values.
    std::vector<std::array<std::string, 3>> active_card_lines;
    // The screens' own marks beside the rules' texts (icons, the filter shown, the page counted
    // from 1, the selection): redrawn by the scene after every change the controller draws.
    std::function<void()> redrawn;
    // The pair last upgraded on the upgrade screen (list index, kind); -1 for none since it opened.
    int last_upgrade = -1;
    bool last_upgrade_passive = true;

    // --- life cycle
    void awake() override;
    void on_enable() override;
    void start() override;
    void update() override;

    // --- bag and equip slots
    void setBag();
    void page(bool plus);
    void switchbag_style();
    void clickbutton(int id);
    void changeSkillSlot(int slotid);
    void check_equit_data();
    void setplayerSkill();
    void Equit();
    void Unload();
    void change_Skill_() {}  // bound to a control; it has nothing to do

    // --- upgrade
    void setUpgradeSkill();
    void swipecheckUpgradeSkill();
    void checkcurrentskillslot();
    void checkUpgradeSkill();
    void checkUpgradeSkill_active();
    void UP_nextpage(bool next);
    // Two copies of `index` of the kind shown become one of the next; the list is drawn again.
    void upgrade(int index);
    // A player's tap on an upgrade entry: the same upgrade, but the list holds still for
    // kUpgradeHold and while a finger rests on one of its entries, and the tapped entry takes no
    // second tap meanwhile, so a quick second tap never reaches the entry that moves into its
    // place. The list is drawn again once the moment has passed.
    void tap_upgrade(int index);
    bool upgrade_list_held() const { return upgrade_held_until_ >= 0; }

    // --- gacha
    void checkgatcha_page();
    // The screen opening: checkgatcha_page, then the results the player left (a ten-draw's
    // reveal cut short included) shown whole in the current language, with the way back.
    void open_gacha_page();
    void oneGatcha();
    void tenGatcha();
    Sequence tenGatcha_();

    // Found by type when first needed: the controller may be asked before its screen opened.
    player_savedata* save();
    skill_manager* catalogue();

  private:
    std::vector<int>* counts_of(bool passive);
    int* count_of_id(int id);  // the owned count of a skill id; none for 0 or an unknown id
    bool can_give_back(int id);
    void give_back(int id);
    // Whether the bag can take back the skill in a slot; false, with a log line, when its count is full.
    bool bag_takes_back(int slot_id);
    void after_change();
    // The title and body of bag entry k of the kind shown; false when there is no such entry.
    bool selection_text(int k, std::string& text);
    void keep_selection();
    void tell_redrawn() {
        if (redrawn) redrawn();
    }
    void draw_upgrade_list(bool passive);
    bool upgrade_pair(int index);  // true when two copies became one of the next
    void hold_upgrade_entry(int index);
    bool finger_on_upgrade_list();
    void enable_draws_by_balance();
    void stop_reveal();
    bool pick(const std::vector<int>& tier, int& index);
    std::string result_name(bool passive, int index, const std::string& tag);
    void set_result(Gatcha_skill_slot& slot, bool passive, int index, const std::string& tag);
    // The card of a result: its icon, line, tier colours and "New" mark; `fresh` when the
    // player owned no copy of the skill before this result.
    void dress_card(Gatcha_skill_slot& slot, bool passive, int index, int rank, bool fresh);
    void write_card_line(Gatcha_skill_slot& slot, bool passive, int index);
    bool owned(bool passive, int index);
    void flourish_best();
    bool revealing_ = false;
    double upgrade_held_until_ = -1;      // real time at which a held upgrade list is drawn again
    std::vector<int> upgrade_taps_held_;  // entries tapped since the list was last drawn
};

}  // namespace dawn::game
