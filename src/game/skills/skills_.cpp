/*
 * Sorts passive and active records into lists of their catalogue indices by the tier mark in
 * Name_TC, and gives slot controls their position as a number. Grouping runs on awake and rebuilds
 * the lists in full, so it can be run again after the catalogue has changed.
 */
#include "game/skills/skills_.hpp"

#include "engine/engine.hpp"
#include "engine/random.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/skills/skill_texts.hpp"

namespace dawn::game {

void skills_::awake() {
    // The catalogue holds its lists from its creation: grouping now lets a draw made before
    // any screen was opened draw from full tier lists.
    setSkillgroup();
}

void skills_::setSkillgroup() {
    // Clearing first keeps a second run from listing indices twice; without a catalogue the lists
    // stay empty.
    for (auto* list :
         {&skill_I, &skill_II, &skill_III, &skill_IV, &skill_V, &a_skill_C, &a_skill_B, &a_skill_A})
        list->clear();
    auto* catalogue = engine().find<skill_manager>();
    if (!catalogue) return;
    const auto& passive = catalogue->mypassiveskilllist.passiveskill;
    for (int i = 0; i < static_cast<int>(passive.size()); ++i) {
        const std::string& n = passive[i].Name_TC;
        // The tests stand in the same order as in passive_tier_tag, so colour and list agree.
        // Index 0 is left out only when its name has no mark from II to V.
        if (ends_with(n, "II") && !ends_with(n, "III"))
            skill_II.push_back(i);
        else if (ends_with(n, "III"))
            skill_III.push_back(i);
        else if (ends_with(n, "IV"))
            skill_IV.push_back(i);
        else if (ends_with(n, "V"))
            skill_V.push_back(i);
        else if (i != 0)
            skill_I.push_back(i);
    }
    const auto& active = catalogue->myactiveskilllist.activeskill;
    for (int i = 0; i < static_cast<int>(active.size()); ++i) {
        const std::string& n = active[i].Name_TC;
        // The letter counts anywhere in the name, and B is tested first, so a name with both goes
        // to the B list.
        if (n.find('B') != std::string::npos)
            a_skill_B.push_back(i);
        else if (n.find('A') != std::string::npos)
            a_skill_A.push_back(i);
        else if (i != 0)
            a_skill_C.push_back(i);
    }
}

void skills_::setSkillButton() {
    // An empty reference is skipped but still uses up its number: with slot 1 empty, slot 2 keeps
    // buttonID 2.
    for (size_t i = 0; i < skills.size(); ++i)
        if (auto* s = skills[i].get()) s->buttonID = static_cast<int>(i);
}

void skills_::setUpgradebuttonID() {
    for (size_t i = 0; i < upgradeskills.size(); ++i)
        if (auto* s = upgradeskills[i].get()) s->slotID = static_cast<int>(i);
}

void skills_::randomSetPlayerskill() {
    auto* save = engine().find<player_savedata>();
    if (!save) return;
    // A test fill of the bag; it never reaches past the passive list.
    size_t n = std::min(skills.size(), save->skill_.size());
    for (size_t i = 0; i < n; ++i) save->skill_[i] = engine().random().range(0, 2);
}

}  // namespace dawn::game
