/*
 * Lists the skills held at least twice and turns two copies of one into a copy of the next record
 * in its list. checkpassive picks the kind for both drawing and upgrading, so it has to be set
 * before either runs. A draw fills can_Upgradeskill, writes the current page into the slots of the
 * skills_ object and ends any hold. A tap upgrades the pair at once but leaves the drawn list
 * standing until update() draws it again. Of the code here only upgrade_pair changes the counts,
 * and it checks the index again because the drawn list can be older than they are.
 */
#include <algorithm>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skill_count.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/skills/skill_texts.hpp"
#include "game/skills/skills_.hpp"

namespace dawn::game {

void skill_controller_startscene::setUpgradeSkill() {
    checkpassive = true;
    last_upgrade = -1;
    checkcurrentskillslot();
}

void skill_controller_startscene::swipecheckUpgradeSkill() {
    checkpassive = !checkpassive;
    checkcurrentskillslot();
}

void skill_controller_startscene::checkcurrentskillslot() {
    if (checkpassive)
        checkUpgradeSkill();
    else
        checkUpgradeSkill_active();
}

void skill_controller_startscene::checkUpgradeSkill() { draw_upgrade_list(true); }

void skill_controller_startscene::checkUpgradeSkill_active() { draw_upgrade_list(false); }

void skill_controller_startscene::draw_upgrade_list(bool passive) {
    can_Upgradeskill.clear();
    // Cleared before the early returns below, so a missing save or catalogue does not make
    // update() try again on every frame.
    upgrade_held_until_ = -1;
    upgrade_taps_held_.clear();
    player_savedata* record = save();
    skill_manager* sm = catalogue();
    if (!record || !sm) return;
    const auto& plist = sm->mypassiveskilllist.passiveskill;
    const auto& alist = sm->myactiveskilllist.activeskill;
    const std::vector<int>& counts = passive ? record->skill_ : record->ac_skill_;
    const int records = static_cast<int>(passive ? plist.size() : alist.size());
    for (int i = 0; i < static_cast<int>(counts.size()) && i < records; ++i) {
        if (counts[i] < 2) continue;
        bool top_tier;
        if (passive) {
            const std::string& n = plist[i].Name_TC;
            // A name ending in "IV" also ends in "V"; the second test keeps that tier upgradable,
            // and only a plain "V" ends the family.
            top_tier = ends_with(n, "V") && n.find("IV") == std::string::npos;
        } else {
            engine().log().log(fill_args("curremt active skill I is {0}", int_text(i)));
            top_tier = ends_with(alist[i].Name_TC, "(A)");
        }
        // The last record of a list has no next record to become.
        if (!top_tier && i + 1 < records) can_Upgradeskill.push_back(i);
    }
    const int entries = static_cast<int>(can_Upgradeskill.size());
    UP_maxpage = entries / kUpgradePage;
    auto* groups = engine().find<skills_>();
    if (!groups) return;
    const int language = record->language;
    for (int j = 0; j < static_cast<int>(groups->upgradeskills.size()); ++j) {
        upgradeskill_slot* slot = groups->upgradeskills[j].get();
        if (!slot) continue;
        // The page is an offset into can_Upgradeskill: with 20 to a page, slot 3 of page 1 takes
        // entry 23 and stays hidden unless there are at least 24 entries.
        const int k = UP_currentpage * kUpgradePage + j;
        const bool shown = j < entries && k < entries;
        slot->object().set_active(shown);
        if (!shown) continue;
        slot->myskillID = can_Upgradeskill[k];
        // Undoes the grey-out that hold_upgrade_entry left on this slot's button.
        if (Button* b = slot->object().get<Button>()) b->interactable = true;
        // The slot shows the name of what the pair becomes, while myskillID keeps the index of the
        // pair that is used up. The filter above guarantees that this next record exists.
        const int next = can_Upgradeskill[k] + 1;
        std::string text;
        if (passive) {
            const std::string& n = name_in(plist[next], language);
            text = coloured(passive_tier_tag(n), n);
        } else {
            const std::string& n = name_in(alist[next], language);
            text = coloured(active_upgrade_tag(n), n);
        }
        if (Label* l = slot->UGUI_text.get()) l->set_text(text);
    }
    tell_redrawn();
}

// Wraps at both ends, using the UP_maxpage of the last draw: with 2 as the last page, next from 2
// goes to 0 and back from 0 goes to 2.
void skill_controller_startscene::UP_nextpage(bool next) {
    if (next)
        UP_currentpage = UP_currentpage + 1 > UP_maxpage ? 0 : UP_currentpage + 1;
    else
        UP_currentpage = UP_currentpage - 1 < 0 ? UP_maxpage : UP_currentpage - 1;
    checkcurrentskillslot();
}

void skill_controller_startscene::upgrade(int index) {
    upgrade_pair(index);
    checkcurrentskillslot();
}

void skill_controller_startscene::tap_upgrade(int index) {
    if (std::find(upgrade_taps_held_.begin(), upgrade_taps_held_.end(), index) != upgrade_taps_held_.end()) {
        engine().log().log("skills: entry " + int_text(index) +
                           " was tapped a moment ago; the tap is ignored");
        return;
    }
    // The result is not looked at: a refused pair is held like an upgraded one, and its entry is
    // judged afresh at the next draw.
    upgrade_pair(index);
    hold_upgrade_entry(index);
    tell_redrawn();
}

// The list stays as drawn; the tapped entry greys out and takes no tap until it is drawn again.
void skill_controller_startscene::hold_upgrade_entry(int index) {
    upgrade_taps_held_.push_back(index);
    // Each accepted tap restarts the wait for the whole list: a tap at 10.0 holds it until 10.6,
    // and another entry tapped at 10.4 moves that to 11.0.
    upgrade_held_until_ = engine().time().real_time + kUpgradeHold;
    auto* groups = engine().find<skills_>();
    if (!groups) return;
    // Hidden slots keep the myskillID of an earlier draw, so only an active slot counts as a
    // match.
    for (const ObjRef<upgradeskill_slot>& ref : groups->upgradeskills)
        if (upgradeskill_slot* slot = ref.get();
            slot && slot->myskillID == index && slot->object().active_self())
            if (Button* b = slot->object().get<Button>()) b->interactable = false;
}

bool skill_controller_startscene::finger_on_upgrade_list() {
    const Button* pressed = engine().ui().pressed();
    return pressed && pressed->object().get<upgradeskill_slot>();
}

// A held upgrade list is drawn again once its moment has passed and no finger rests on it.
// Real time: the hold answers a finger, which the game's time scale does not speed up.
void skill_controller_startscene::update() {
    if (!upgrade_list_held() || engine().time().real_time < upgrade_held_until_) return;
    if (finger_on_upgrade_list()) return;
    checkcurrentskillslot();
}

bool skill_controller_startscene::upgrade_pair(int index) {
    player_savedata* record = save();
    skill_manager* sm = catalogue();
    if (!record || !sm) return false;
    engine().log().log(fill_args("skill, {0} , is begin click , so delete {1} -=2 , then renew this",
                                 int_text(index), int_text(index)));
    std::vector<int>& counts = *counts_of(checkpassive);
    const int records = static_cast<int>(checkpassive ? sm->mypassiveskilllist.passiveskill.size()
                                                      : sm->myactiveskilllist.activeskill.size());
    // A list drawn before the counts last changed may offer a pair that is gone, and the
    // next record must exist: then nothing changes.
    if (index < 0 || index + 1 >= static_cast<int>(counts.size()) || index + 1 >= records ||
        counts[index] < 2)
        return false;
    // The next record's count is full: the pair stays as it is.
    if (!can_add_copy(counts[index + 1])) {
        engine().log().log_error("skills: the bag holds the most copies of the upgrade of " +
                                 int_text(index) + " it can; nothing is upgraded");
        return false;
    }
    // Counts of 5 and 0 become 3 and 1, and the pair is offered again at the next draw; 3 copies
    // become 1 and the entry drops out, moving later ones up.
    counts[index] -= 2;
    counts[index + 1] += 1;
    last_upgrade = index;
    last_upgrade_passive = checkpassive;
    // Saved after both counts have changed, so the record written holds the finished exchange.
    record->Save();
    return true;
}

}  // namespace dawn::game
