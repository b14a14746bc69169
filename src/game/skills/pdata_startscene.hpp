// The start scene's stats panel: what the equipped passive skills add to each stat (flat,
// percentage and growth), the experience and point rates, and the skill-point balance.
#pragma once

#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class player_savedata;

class pdata_startscene : public Behaviour {
  public:
    ObjRef<player_savedata> pd;
    std::vector<int>* skillID = nullptr;  // the save record's equip slots themselves
    ObjRef<Label> player_UGUI_L;          // label column
    ObjRef<Label> player_UGUI_R;          // value column
    std::string playeruguir_TC, playeruguir_EN, playeruguir_JP;
    float Exp_rate = 0, Gold_rate = 0;
    float Hp_rate_percent = 0, Atk_rate_percent = 0, Def_rate_percent = 0, Spd_rate_percent = 0,
          Luk_rate_percent = 0;
    float Hp_rate = 0, Atk_rate = 0, Def_rate = 0, Spd_rate = 0, Luk_rate = 0;
    float Hp_growth = 0, Atk_growth = 0, Def_growth = 0, Spd_growth = 0, Luk_growth = 0;
    ObjRef<Label> skillpointUGUI;  // the balance
    ObjRef<Label> gainUGUI;        // "+N" beside it while points just paid count in

    void start() override;
    // Sums the passive bonuses of the equipped slots, then redraws the value column.
    void checkSkill();
    void setUGUI();
    void checkskillpoint();
    void set_language();
    void checkingugui_language() { set_language(); }
    void resetdata();
    // The two rates as the panel shows them, in percent of the usual gain.
    float exp_rate_shown() const { return Exp_rate + 100; }
    float gold_rate_shown() const { return Gold_rate + 100; }

  private:
    player_savedata* save();
    // The balance counts up through the record's unseen gain, then the gain is seen.
    Sequence count_up_(int gain);
    int still_counting_ = 0;  // points of the gain not yet shown
};

}  // namespace dawn::game
