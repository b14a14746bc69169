// Sorts the catalogue into tier lists for the gacha and numbers the slot controls.
#pragma once

#include <vector>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "game/skills/skillslot_.hpp"
#include "game/skills/upgradeskill_slot.hpp"

namespace dawn::game {

class skills_ : public Behaviour {
  public:
    std::vector<ObjRef<skillslot_>> skills;
    std::vector<ObjRef<upgradeskill_slot>> upgradeskills;
    std::vector<int> skill_I, skill_II, skill_III, skill_IV, skill_V;  // passive indices by tier
    std::vector<int> a_skill_C, a_skill_B, a_skill_A;                  // active indices by tier

    void awake() override;
    void setSkillgroup();
    void setSkillButton();
    void setUpgradebuttonID();
    void randomSetPlayerskill();
    void setGatchaSkill() {}  // bound to a control; it has nothing to do
};

}  // namespace dawn::game
