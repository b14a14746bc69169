/*
 * Shows the owned skills page by page and moves copies between the bag and the equip slots. The
 * save record holds the counts and the slots; setBag() condenses the counts of the kind on show
 * into two parallel lists, which clicks and page turns then index. Equit() and Unload() change the
 * record first and leave the redraw and the save to after_change(). The bag works with list
 * indexes, while a slot stores a skill id, with 0 for an empty slot.
 */
#include <algorithm>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/log.hpp"
#include "game/common/skill_ids.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/pdata_startscene.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skill_count.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/skills/skill_texts.hpp"

namespace dawn::game {

namespace {
void set_text(const ObjRef<Label>& label, const std::string& text) {
    if (Label* l = label.get()) l->set_text(text);
}
void set_interactable(const ObjRef<Button>& button, bool on) {
    if (Button* b = button.get()) b->interactable = on;
}
// The size is cast to int so that a negative index is compared as a negative number and refused.
template <class List>
bool has(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}
}  // namespace

player_savedata* skill_controller_startscene::save() {
    if (!pdata) pdata.reset(engine().find<player_savedata>());
    return pdata.get();
}

skill_manager* skill_controller_startscene::catalogue() {
    if (!skillmag) skillmag.reset(engine().find<skill_manager>());
    return skillmag.get();
}

// Points into the record itself, so a change through it changes the owned counts. It is null only
// while there is no record.
std::vector<int>* skill_controller_startscene::counts_of(bool passive) {
    player_savedata* record = save();
    if (!record) return nullptr;
    return passive ? &record->skill_ : &record->ac_skill_;
}

void skill_controller_startscene::awake() {
    save();
    catalogue();
}

void skill_controller_startscene::on_enable() {
    set_text(skill_text, "");
    currentpage = 0;
    // A selection made on another visit may name an entry the bag no longer shows.
    selectedskill = 0;
    set_interactable(equit, false);
    setBag();
    setplayerSkill();
    // The current slot stands chosen with its skill: it can be unequipped without a tap on it.
    player_savedata* record = save();
    set_interactable(unload, record && has(record->equit_skill, currentskillSlot) &&
                                 record->equit_skill[currentskillSlot] != 0);
}

void skill_controller_startscene::start() { currentskillbag_state = skillbag_state::passive; }

// Rebuilds both lists from the record: counts {0, 2, 0, 1} give the names {1, 3} and the amounts
// {2, 1}. The lists are cleared before the early return, so without a record or catalogue no click
// finds an entry. It also blanks skill_text, so a caller that wants a description on screen has to
// write it afterwards. selectedskill is left alone and is the caller's to clear or keep.
void skill_controller_startscene::setBag() {
    currentbagskillname.clear();
    currentbagskillamount.clear();
    bool passive = currentskillbag_state == skillbag_state::passive;
    std::vector<int>* counts = counts_of(passive);
    skill_manager* sm = catalogue();
    if (!counts || !sm) return;
    for (int i = 0; i < static_cast<int>(counts->size()); ++i)
        if ((*counts)[i] >= 1) {
            currentbagskillname.push_back(i);
            currentbagskillamount.push_back((*counts)[i]);
        }
    const int entries = static_cast<int>(currentbagskillname.size());
    maxpage = entries / kBagPage;
    engine().log().log(fill_args("包包有{0}個技能，maxpage是{1}。", int_text(entries), int_text(maxpage)));
    // save() cannot be null here, since counts came from the same record.
    const int language = save()->language;
    for (int i = 0; i < static_cast<int>(skillslot.size()); ++i) {
        skillslot_* slot = skillslot[i].get();
        if (!slot) continue;
        // Slot 3 of page 2 shows entry 2 * kBagPage + 3. Slots past the last entry are hidden
        // before the lists are read.
        int k = currentpage * kBagPage + i;
        slot->object().set_active(k < entries);
        if (k >= entries) continue;
        int index = currentbagskillname[k];
        // The name stays empty for an index the catalogue does not hold; the slot then shows just
        // its count.
        std::string name;
        if (passive && has(sm->mypassiveskilllist.passiveskill, index)) {
            const std::string& n = name_in(sm->mypassiveskilllist.passiveskill[index], language);
            name = coloured(passive_tier_tag(n), n);
        } else if (!passive && has(sm->myactiveskilllist.activeskill, index)) {
            const std::string& n = name_in(sm->myactiveskilllist.activeskill[index], language);
            name = coloured(active_bag_tag(n), n);
        }
        set_text(slot->skillname, name + fill_args("({0})", int_text(currentbagskillamount[k])));
    }
    set_text(skill_text, "");
    set_text(page_text, fill_args("{0}/{1}", int_text(currentpage), int_text(maxpage)));
    check_equit_data();
    tell_redrawn();
}

// Pages wrap at both ends: with maxpage 3, forward from 3 gives 0 and back from 0 gives 3.
void skill_controller_startscene::page(bool plus) {
    if (plus)
        currentpage = currentpage + 1 > maxpage ? 0 : currentpage + 1;
    else
        currentpage = currentpage - 1 < 0 ? maxpage : currentpage - 1;
    // The selection named an entry of the page left behind.
    selectedskill = 0;
    set_interactable(equit, false);
    setBag();
}

void skill_controller_startscene::switchbag_style() {
    // The two kinds have different numbers of entries, so the old page may not exist in the other
    // one.
    currentpage = 0;
    currentskillbag_state =
        currentskillbag_state == skillbag_state::passive ? skillbag_state::active : skillbag_state::passive;
    // A selection of the other kind must not be equipped as this one.
    selectedskill = 0;
    set_interactable(equit, false);
    setBag();
}

// id is the slot's position on the page. A click on a slot without an entry returns before
// anything changes, so an earlier selection stays.
void skill_controller_startscene::clickbutton(int id) {
    const int k = currentpage * kBagPage + id;
    player_savedata* record = save();
    std::string text;
    if (!record || !selection_text(k, text)) return;
    if (currentskillbag_state == skillbag_state::active)
        engine().log().log(fill_args("id{0} , k {1} ", int_text(id), int_text(currentpage * kBagPage)));
    // Kept as the skill's list index and not as a position in the bag, so that keep_selection()
    // can find it again after the entries have moved.
    selectedskill = currentbagskillname[k];
    set_text(skill_text, text);
    set_interactable(equit, true);
    // Whether unload is enabled depends on the chosen equip slot, not on the skill just tapped.
    set_interactable(
        unload, has(record->equit_skill, currentskillSlot) && record->equit_skill[currentskillSlot] != 0);
    tell_redrawn();
}

// Builds the title and description of bag entry k for clickbutton() and keep_selection(). text is
// written only when the result is true. k counts through the whole bag, not within the page, and
// the lists must be those of the kind now shown.
bool skill_controller_startscene::selection_text(int k, std::string& text) {
    skill_manager* sm = catalogue();
    player_savedata* record = save();
    if (!sm || !record || !has(currentbagskillname, k)) return false;
    const int index = currentbagskillname[k];
    const int language = record->language;
    std::string title, body;
    if (currentskillbag_state == skillbag_state::active) {
        if (!has(sm->myactiveskilllist.activeskill, index)) return false;
        const auto& r = sm->myactiveskilllist.activeskill[index];
        title = coloured(active_bag_tag(name_in(r, language)), name_in(r, language));
        body = description_in(r, language);
    } else {
        if (!has(sm->mypassiveskilllist.passiveskill, index)) return false;
        const auto& r = sm->mypassiveskilllist.passiveskill[index];
        title = coloured(passive_tier_tag(name_in(r, language)), name_in(r, language)) +
                fill_args("({0})", int_text(currentbagskillamount[k]));
        body = with_values(description_in(r, language), r.Lv1);
    }
    text = title + "\n" + body;
    return true;
}

// An equip or unload rebuilds the bag and its entries move (a copy leaves, one comes back):
// the selection stays on its skill, on the page the skill moved to, while the bag holds a copy.
void skill_controller_startscene::keep_selection() {
    const auto at = std::find(currentbagskillname.begin(), currentbagskillname.end(), selectedskill);
    // 0 means no selection, so it is turned away even if the bag lists an entry 0. When the last
    // copy has just been equipped the skill is gone from the list, and equit goes off with it.
    if (selectedskill < 1 || at == currentbagskillname.end()) {
        selectedskill = 0;
        set_interactable(equit, false);
        return;
    }
    const int k = static_cast<int>(at - currentbagskillname.begin());
    // If the selected skill was first on page 1 and an entry before it vanished, k is now kBagPage
    // - 1 and the page becomes 0. The bag is drawn again just for such a move; the text follows
    // because setBag() blanks it.
    if (k / kBagPage != currentpage) {
        currentpage = k / kBagPage;
        setBag();
    }
    std::string text;
    if (selection_text(k, text)) set_text(skill_text, text);
    tell_redrawn();
}

// Both buttons go off first. unload comes back at once if the slot holds a skill, equit with the
// next tap on a bag entry.
void skill_controller_startscene::changeSkillSlot(int slotid) {
    player_savedata* record = save();
    if (!record || !has(record->equit_skill, slotid)) return;
    currentskillSlot = slotid;
    set_interactable(unload, false);
    set_interactable(equit, false);
    check_equit_data();
    if (record->equit_skill[slotid] != 0) set_interactable(unload, true);
    tell_redrawn();
}

// Describes the skill in the chosen slot. The slot's id covers both kinds, so record_of() decides
// whether it is active or passive, whatever kind the bag is showing.
void skill_controller_startscene::check_equit_data() {
    player_savedata* record = save();
    skill_manager* sm = catalogue();
    if (!record || !sm || !has(record->equit_skill, currentskillSlot)) return;
    const int id = record->equit_skill[currentskillSlot];
    const int language = record->language;
    if (id == 0) {
        set_text(current_equit, kNoSkillMark);
        return;
    }
    std::string name, description;
    const skill_manager::Record skill = sm->record_of(id);
    if (skill.active) {
        const auto& r = *skill.active;
        name = coloured(active_bag_tag(name_in(r, language)), name_in(r, language));
        description = description_in(r, language);
    } else if (skill.passive) {
        const auto& r = *skill.passive;
        name = coloured(passive_tier_tag(name_in(r, language)), name_in(r, language));
        // A value that is not one number leaves the description as written.
        description = with_value(description_in(r, language), r.Lv1);
    } else {
        return;
    }
    set_text(current_equit, fill_args("{0} {1} {2} ", name, "\n", description));
}

// Stops at the shorter of the two lists, so extra labels or extra slots are left alone. An id that
// is found in neither kind shows the same mark as an empty slot.
void skill_controller_startscene::setplayerSkill() {
    player_savedata* record = save();
    skill_manager* sm = catalogue();
    if (!record || !sm) return;
    const int language = record->language;
    for (int i = 0;
         i < static_cast<int>(record->equit_skill.size()) && i < static_cast<int>(playerskill_UGUI.size());
         ++i) {
        const int id = record->equit_skill[i];
        std::string name = kNoSkillMark;
        const skill_manager::Record r = id == 0 ? skill_manager::Record{} : sm->record_of(id);
        if (r.active)
            name = name_in(*r.active, language);
        else if (r.passive)
            name = name_in(*r.passive, language);
        set_text(playerskill_UGUI[i], name);
    }
    tell_redrawn();
}

// Finds the bag count that belongs to a slot's id, in the active or the passive list. The record
// must exist, which the callers check. The pointer leads into the record's vector and is good only
// until that vector is resized.
int* skill_controller_startscene::count_of_id(int id) {
    player_savedata* record = save();
    std::vector<int>& counts = is_active_skill_id(id) ? record->ac_skill_ : record->skill_;
    return has(counts, skill_list_index(id)) ? &counts[skill_list_index(id)] : nullptr;
}

// An id without a count also gives true: there is nothing to overfill, so the slot can still be
// emptied, and give_back() then adds nothing.
bool skill_controller_startscene::can_give_back(int id) {
    const int* count = count_of_id(id);
    return !count || can_add_copy(*count);
}

void skill_controller_startscene::give_back(int id) {
    if (int* count = count_of_id(id); count && can_add_copy(*count)) ++*count;
}

// Swaps the selected skill into the chosen slot. With skill 7 in the slot and passive 12 selected,
// the count of 7 goes from 0 to 1, the slot becomes 12 and the count of 12 goes from 2 to 1. Every
// check comes before the first change, so a refusal leaves the record as it was.
void skill_controller_startscene::Equit() {
    player_savedata* record = save();
    if (!record || !has(record->equit_skill, currentskillSlot)) return;
    const bool passive = currentskillbag_state == skillbag_state::passive;
    std::vector<int>& counts = *counts_of(passive);
    // Only a real entry of the kind shown that still has a copy in the bag can be equipped:
    // never the placeholder, never a selection left from another page or kind.
    if (selectedskill < 1 || !has(counts, selectedskill) || counts[selectedskill] < 1) return;
    int& slot = record->equit_skill[currentskillSlot];
    if (!bag_takes_back(slot)) return;
    // slot is a reference into the record, so the old id has to be given back before the next line
    // overwrites it.
    if (slot != 0) give_back(slot);
    // A passive's list index is its id; an active's index has to be turned into one.
    slot = passive ? selectedskill : active_skill_id(selectedskill);
    --counts[selectedskill];
    after_change();
}

// Emptying a slot that is already empty gives nothing back but still redraws and saves.
void skill_controller_startscene::Unload() {
    player_savedata* record = save();
    if (!record || !has(record->equit_skill, currentskillSlot)) return;
    int& slot = record->equit_skill[currentskillSlot];
    if (!bag_takes_back(slot)) return;
    if (slot != 0) give_back(slot);
    slot = 0;
    after_change();
}

bool skill_controller_startscene::bag_takes_back(int slot_id) {
    if (slot_id == 0 || can_give_back(slot_id)) return true;
    // The slot keeps its skill: the bag could not take the copy back.
    engine().log().log_error("skills: the bag holds the most copies of skill " + int_text(slot_id) +
                             " it can; the slot keeps it");
    return false;
}

// Called once the record has changed, with a valid currentskillSlot. setBag() runs before
// keep_selection(), which searches the rebuilt lists. The stats panel reads the equip slots
// through its own pointer, so it only needs telling to add them up again.
void skill_controller_startscene::after_change() {
    setBag();
    keep_selection();
    setplayerSkill();
    if (auto* panel = engine().find<pdata_startscene>()) panel->checkSkill();
    player_savedata* record = save();
    record->Save();
    set_interactable(unload, record->equit_skill[currentskillSlot] != 0);
}

}  // namespace dawn::game
