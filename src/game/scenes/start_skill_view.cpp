// What the skill screens show beside the rules' own texts, so that a player reads them at a
// glance: each entry's icon, the kind the bag shows, why a page is empty, the selected entry and
// the chosen slot, and what an upgrade made.
#include <memory>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "game/common/skill_ids.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/start_parts.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skill_icons.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/skills/skill_texts.hpp"
#include "game/skills/skills_.hpp"
#include "game/skills/upgradeskill_slot.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {

constexpr Color kSelected{96, 72, 156, 255};  // the selected bag entry
constexpr Color kFilterColour{255, 214, 90, 255};

// An icon at the left end of a slot control.
ObjRef<Image> icon_in(Engine& e, GameObject& slot, float half_width, float side) {
    GameObject& o = e.create(slot.name() + "_icon", &slot);
    // Keeps the icon 8 inside the slot's left edge. For an equip button 700 wide and an icon of
    // 52, x is -350 + 26 + 8 = -316, so the icon spans -342 to -290.
    o.set_local_position({-half_width + side / 2 + 8, 0});
    Image& i = o.add<Image>();
    i.size = {side, side};
    i.sheet = kSkillIconSheet;
    i.state = "none";
    return ObjRef<Image>(&i);
}

// Reads the controller's state and the save and turns them into icons, colours and short texts; it
// changes neither the save nor the selection. The controller keeps it alive through its redrawn
// callback, so the pointer back is a plain one and makes no ownership cycle.
struct SkillView {
    skill_controller_startscene* c = nullptr;
    TextTable texts;
    // Icons and buttons are matched by index: bag_icons[i] and bag_buttons[i] belong to the same
    // slot, so both lists must grow together.
    std::vector<ObjRef<Image>> bag_icons, slot_icons, upgrade_icons;
    std::vector<ObjRef<Button>> bag_buttons, slot_buttons;
    ObjRef<Label> filter, empty, made, upgrade_empty;

    // Each text has one key per language: "bag_empty" in column 1 is looked up as "bag_empty_EN".
    // The column indexes an array of three, so it must be 0 to 2.
    std::string text(const std::string& key, int language) const {
        static const char* const suffix[3] = {"_TC", "_EN", "_JP"};
        return texts.get(key + suffix[language_column(language, Language::english)]);
    }
    // Names a catalogue record, counted from 0, in the colour of its tag. An index outside the
    // list gives an empty text, so asking for the record after the last one is harmless. The
    // catalogue itself is not checked here; redraw does that first.
    std::string record_name(bool passive, int index, int language) const {
        const skill_manager* sm = c->catalogue();
        if (passive && index >= 0 && index < static_cast<int>(sm->mypassiveskilllist.passiveskill.size())) {
            const std::string& n = name_in(sm->mypassiveskilllist.passiveskill[index], language);
            return coloured(passive_tier_tag(n), n);
        }
        if (!passive && index >= 0 && index < static_cast<int>(sm->myactiveskilllist.activeskill.size())) {
            const std::string& n = name_in(sm->myactiveskilllist.activeskill[index], language);
            return coloured(active_upgrade_tag(n), n);
        }
        return "";
    }

    void bag(int language) {
        const bool passive = c->currentskillbag_state == skillbag_state::passive;
        const int entries = static_cast<int>(c->currentbagskillname.size());
        bool any = false;
        for (size_t i = 0; i < bag_icons.size(); ++i) {
            // Page and slot together give the entry: with 18 slots to a page, slot 3 on page 1
            // would be entry 21. A slot past the last entry counts as not shown and gets index 0.
            const int k = c->currentpage * skill_controller_startscene::kBagPage + static_cast<int>(i);
            const bool shown = k < entries;
            any = any || shown;
            const int index = shown ? c->currentbagskillname[k] : 0;
            if (Image* icon = bag_icons[i].get()) icon->state = skill_icon(passive, index);
            // The selection is matched by skill index, not by position, so it follows the skill to
            // another slot, and two entries with the same index would both light up.
            if (Button* b = bag_buttons[i].get())
                b->color = shown && index >= 1 && index == c->selectedskill ? kSelected : kStartBox;
        }
        set(filter, text(passive ? "bag_filter_passive" : "bag_filter_active", language));
        // A text appears only when the page shows no entry. With no entries and a skill of this
        // kind equipped, it says that all are equipped; in the other cases, including a page
        // beyond the last entry, it is the plain "bag_empty".
        const char* all_equipped = passive ? "bag_all_equipped_passive" : "bag_all_equipped_active";
        set(empty,
            any ? "" : text(entries == 0 && equips_kind(passive) ? all_equipped : "bag_empty", language));
    }
    // Whether an equip slot holds a skill of this kind: the bag's copies of it are all equipped.
    bool equips_kind(bool passive) const {
        // An id of 0 is an empty equip slot and must be skipped before its kind is asked. The
        // kinds match when the two flags differ: an active id gives true, which differs from
        // passive only when the bag shows actives.
        for (int id : c->save()->equit_skill)
            if (id != 0 && is_active_skill_id(id) != passive) return true;
        return false;
    }
    void slots(const player_savedata& record) {
        // The rules mark an empty current slot with a dash, which says nothing below the slots
        // that say it already.
        if (Label* l = c->current_equit.get()) {
            const bool shown = l->text() != skill_controller_startscene::kNoSkillMark;
            if (l->object().active_self() != shown) l->object().set_active(shown);
        }
        // Bounded by both lists, since the controls were counted once at building and the record
        // may hold fewer slots by now.
        for (size_t i = 0; i < slot_icons.size() && i < record.equit_skill.size(); ++i) {
            if (Image* icon = slot_icons[i].get()) icon->state = skill_icon_of_id(record.equit_skill[i]);
            if (Button* b = slot_buttons[i].get())
                b->color = static_cast<int>(i) == c->currentskillSlot ? kStartButton : kStartBox;
        }
    }
    void upgrades(int language) {
        auto* groups = c->engine().find<skills_>();
        if (!groups) return;
        bool any = false;
        for (size_t j = 0; j < upgrade_icons.size() && j < groups->upgradeskills.size(); ++j) {
            const upgradeskill_slot* slot = groups->upgradeskills[j].get();
            // The slot's own active flag tells whether it holds an entry, so the list must be
            // filled before this runs.
            const bool shown = slot && slot->object().active_self();
            any = any || shown;
            if (Image* icon = upgrade_icons[j].get())
                icon->state = shown ? skill_icon(c->checkpassive, slot->myskillID + 1) : "none";
        }
        set(upgrade_empty, any ? "" : text("upgrade_empty", language));
        // A negative last_upgrade means there is nothing to report. Otherwise the upgrade leads to
        // the next record: 4 names record 4 as the source and record 5 as what was made.
        if (c->last_upgrade < 0) return set(made, "");
        set(made, fill_args(text("upgrade_made", language),
                            record_name(c->last_upgrade_passive, c->last_upgrade, language),
                            record_name(c->last_upgrade_passive, c->last_upgrade + 1, language)));
    }
    void redraw() {
        const player_savedata* record = c->save();
        // The drawing methods use the save and the catalogue unchecked, so without either nothing
        // is drawn and the screen stays as it was.
        if (!record || !c->catalogue()) return;
        bag(record->language);
        slots(*record);
        upgrades(record->language);
    }
    // A mark with nothing to say stands hidden: no blank label on the screen.
    static void set(const ObjRef<Label>& l, const std::string& text) {
        Label* label = l.get();
        if (!label) return;
        label->set_text(text);
        // Acts only when the label's state is wrong: active with an empty text, or hidden with a
        // text to show.
        if (label->object().active_self() == text.empty()) label->object().set_active(!text.empty());
    }
};

}  // namespace

void build_skill_view(StartScene& s, GameObject& panel, GameObject& upgrade_panel,
                      skill_controller_startscene& c, const std::vector<ObjRef<Button>>& slot_buttons) {
    Engine& e = s.e;
    auto view = std::make_shared<SkillView>();
    view->c = &c;
    // The view keeps its own copy of the texts, and the callback holds no reference to the
    // StartScene, so redraws do not depend on how long that lives.
    view->texts = s.texts;
    for (auto& slot : c.skillslot)
        if (skillslot_* bag_slot = slot.get()) {
            GameObject& o = bag_slot->object();
            Button* b = o.get<Button>();
            // Added even when there is no button, so that the button and icon lists stay in step.
            view->bag_buttons.emplace_back(b);
            view->bag_icons.push_back(icon_in(e, o, b ? b->size.x / 2 : 260, 50));
        }
    view->slot_buttons = slot_buttons;
    for (auto& b : slot_buttons)
        if (Button* button = b.get())
            view->slot_icons.push_back(icon_in(e, button->object(), button->size.x / 2, 52));
    for (auto& u : s.groups.upgradeskills)
        if (upgradeskill_slot* slot = u.get()) {
            Button* b = slot->object().get<Button>();
            view->upgrade_icons.push_back(icon_in(e, slot->object(), b ? b->size.x / 2 : 210, 72));
        }

    Label& filter = make_label(e, panel, "bag_filter_text", {560, 128}, {900, 44}, 30, "");
    filter.color = kFilterColour;
    view->filter.reset(&filter);
    // Centred where the bag's grid is, so the text stands in the middle of the empty page.
    Label& empty = make_label(e, panel, "bag_empty_text", {560, 460}, {900, 120}, 40, "");
    empty.color = {200, 206, 230, 255};
    view->empty.reset(&empty);
    Label& made = make_label(e, upgrade_panel, "upgrade_made_text", {960, 810}, {1600, 56}, 38, "");
    made.color = kFilterColour;
    view->made.reset(&made);
    Label& none = make_label(e, upgrade_panel, "upgrade_empty_text", {960, 480}, {1400, 120}, 40, "");
    none.color = {200, 206, 230, 255};
    view->upgrade_empty.reset(&none);
    // Nothing is drawn yet: the icons stay at "none" and the labels blank until the controller
    // first calls this.
    c.redrawn = [view] { view->redraw(); };
}

}  // namespace dawn::game
