/*
 * Builds the start scene's skill screens: the bag and the equip slots on one panel, the upgrade
 * list on another. One controller serves both, and the controls are bound to its methods by name,
 * while the labels and slots are handed to it, to the front's caption fields or to the shared
 * groups through references. The order of the builders matters: the view comes last, because it
 * walks the slot lists and equip buttons that the others have filled.
 */
#include "engine/engine.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/start_parts.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skills_.hpp"
#include "game/skills/upgradeskill_slot.hpp"
#include "game/start/classselection.hpp"
#include "game/ui/flexibleGrid.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {

// A grid container with `count` slot controls, each a button with its label on the same
// object (the grid sizes both), named NAME[i]; laid out once with every slot in place.
template <class Slot, class Setup>
void make_slot_grid(Engine& e, GameObject& parent, const std::string& grid_name, const std::string& name,
                    Vec2 centre, Vec2 size, Vec2 spacing, int columns, int count, int font, Setup setup) {
    GameObject& holder = e.create(grid_name, &parent);
    holder.set_position(centre);
    flexibleGrid& grid = holder.add<flexibleGrid>();
    grid.size = size;
    grid.fitType = flexibleGrid::FitType::FixedColumns;
    grid.columns = columns;
    grid.fitX = grid.fitY = true;
    grid.spacing = spacing;
    for (int i = 0; i < count; ++i) {
        GameObject& o = e.create(name + "[" + std::to_string(i) + "]", &holder);
        // The references b and l are still used after later add calls on the same object, so this
        // relies on add leaving earlier components where they are.
        Button& b = o.add<Button>();
        b.color = kStartBox;
        Label& l = o.add<Label>();
        l.font_size = font;
        setup(o.add<Slot>(), b, l, i);
    }
    // The skill view later reads the buttons' widths to place its icons, so the grid has to have
    // sized them before that view is built.
    grid.layout();
}

// Points a field at the label inside the button, so that whatever writes through the field changes
// the button's caption.
void caption(Button& b, ObjRef<Label>& field) { field.reset(caption_of(b).get<Label>()); }

// The bag, left: its slots, page controls, the kind switch and the selection's text.
void build_bag(StartScene& s, GameObject& panel, skill_controller_startscene& c) {
    Engine& e = s.e;
    classselection& f = s.front;
    make_localized(s, panel, "bag_title", {560, 70}, {900, 70}, 44, "bagtitle");
    make_slot_grid<skillslot_>(e, panel, "skillslot_grid", "skillslot", {560, 460}, {1060, 600}, {12, 6}, 2,
                               skill_controller_startscene::kBagPage, 28,
                               [&](skillslot_& slot, Button& b, Label& l, int) {
                                   slot.skillname.reset(&l);
                                   b.bind(slot, "clickme");
                                   // The slot's place in this list decides what it shows: the view
                                   // pairs the i-th slot with the i-th entry of the current page.
                                   // The shared groups get the same slots in the same order.
                                   c.skillslot.emplace_back(&slot);
                                   s.groups.skills.emplace_back(&slot);
                               });
    // Called after the grid, once groups.skills holds the whole page of slots.
    s.groups.setSkillButton();
    Button& previous =
        make_captioned(s, panel, "bag_previous", {180, 860}, {140, 80}, "bag_previous_text", 48);
    caption_of(previous).get<Label>()->set_text("<");
    // Both page controls call the same method; the bound flag gives the direction, false for back
    // and true for forward.
    previous.bind(c, "page", false);
    // The one page counter, between the page controls.
    c.page_text.reset(&make_label(e, panel, "page_text", {420, 860}, {300, 48}, 34, ""));
    Button& next = make_captioned(s, panel, "bag_next", {660, 860}, {140, 80}, "bag_next_text", 48);
    caption_of(next).get<Label>()->set_text(">");
    next.bind(c, "page", true);
    Button& kind = make_captioned(s, panel, "bag_kind", {930, 860}, {320, 80}, "swipeUGUI", 28);
    kind.bind(c, "switchbag_style");
    caption(kind, f.swipeUGUI);
    Label& selected = make_label(e, panel, "skill_text", {560, 985}, {1060, 130}, 30, "");
    c.skill_text.reset(&selected);
}

// The equip slots, right, with the equip, unload, upgrade and return controls.
// The equip slots' buttons, for the view to mark the chosen one.
std::vector<ObjRef<Button>> build_equip_slots(StartScene& s, GameObject& panel, GameObject& upgrade_panel,
                                              skill_controller_startscene& c) {
    Engine& e = s.e;
    classselection& f = s.front;
    Label& equipped = make_label(e, panel, "equitingUGUI", {1490, 130}, {700, 60}, 40, "");
    f.equitingUGUI.reset(&equipped);
    auto* record = e.find<player_savedata>();
    // The save decides how many equip slots get a control, and without a save the default count
    // stands. The number is fixed here, so a record that grows later gains no new control.
    const int slots = record ? static_cast<int>(record->equit_skill.size()) : player_savedata::kDefaultSlots;
    std::vector<ObjRef<Button>> slot_buttons;
    for (int i = 0; i < slots; ++i) {
        GameObject& o = e.create("playerskill_UGUI[" + std::to_string(i) + "]", &panel);
        // Rows stand 72 apart and are 62 high, which leaves 10 between them. The sixth is centred
        // at 205 + 5 * 72 = 565 and ends at 596, above the current_equit text, whose top is at 705
        // - 75 = 630; a seventh would run into that text.
        o.set_position({1490, 205.f + 72 * static_cast<float>(i)});
        Button& b = o.add<Button>();
        b.size = {700, 62};
        b.color = i == 0 ? kStartButton : kStartBox;  // the current slot stands out
        Label& l = o.add<Label>();
        l.size = {680, 62};
        l.font_size = 30;
        b.bind(c, "changeSkillSlot", i);
        c.playerskill_UGUI.emplace_back(&l);
        // Button i stands for equit_skill[i]; the view relies on this order for the icons and for
        // marking the current slot.
        slot_buttons.emplace_back(&b);
    }
    Label& current = make_label(e, panel, "current_equit", {1490, 705}, {700, 150}, 28, "");
    c.current_equit.reset(&current);
    Button& equit = make_captioned(s, panel, "equit", {1320, 850}, {320, 84}, "equitUGUI", 38);
    equit.color = kStartAccent;
    // Equip and unload both start disabled; the controller gets a reference to each, through which
    // they can be switched on.
    equit.interactable = false;
    equit.bind(c, "Equit");
    caption(equit, f.equitUGUI);
    c.equit.reset(&equit);
    Button& unload = make_captioned(s, panel, "unload", {1660, 850}, {320, 84}, "unloadUGUI", 38);
    unload.interactable = false;
    unload.bind(c, "Unload");
    caption(unload, f.unloadUGUI);
    c.unload.reset(&unload);
    Button& open_upgrade =
        make_captioned(s, panel, "upgrade_open", {1320, 990}, {320, 84}, "ugradeskillUGUI", 36);
    // A tap has two effects: this one shows the upgrade panel, and the binding below has the
    // controller fill its list.
    on_tap_show(open_upgrade, upgrade_panel);
    // The list is drawn again each time its screen is shown.
    open_upgrade.bind(c, "setUpgradeSkill");
    caption(open_upgrade, f.ugradeskillUGUI);
    Button& back = make_closer(s, panel, "skill_return", {1660, 990}, {320, 84}, "returnUGUI", 36);
    caption(back, f.returnUGUI);
    return slot_buttons;
}

// The upgrade list on its own panel.
void build_upgrade_list(StartScene& s, GameObject& upgrade_panel, skill_controller_startscene& c) {
    Engine& e = s.e;
    classselection& f = s.front;
    Label& title = make_label(e, upgrade_panel, "canupgradeTitleUGUI", {960, 70}, {1000, 70}, 44, "");
    f.canupgradeTitleUGUI.reset(&title);
    make_slot_grid<upgradeskill_slot>(e, upgrade_panel, "upgradeskills_grid", "upgradeskills", {960, 480},
                                      {1800, 600}, {16, 16}, 4, skill_controller_startscene::kUpgradePage, 28,
                                      [&](upgradeskill_slot& slot, Button& b, Label& l, int) {
                                          slot.UGUI_text.reset(&l);
                                          b.bind(slot, "clickme");
                                          // These slots go only into the shared groups, where the
                                          // view looks them up at each redraw; the bag's slots are
                                          // also listed on the controller.
                                          s.groups.upgradeskills.emplace_back(&slot);
                                      });
    s.groups.setUpgradebuttonID();
    Button& up_previous = make_captioned(s, upgrade_panel, "upgrade_previous", {560, 880}, {140, 80},
                                         "upgrade_previous_text", 48);
    caption_of(up_previous).get<Label>()->set_text("<");
    up_previous.bind(c, "UP_nextpage", false);
    Button& swipe =
        make_captioned(s, upgrade_panel, "upgrade_kind", {960, 880}, {420, 80}, "技能中的切換文字UGUI", 32);
    // The upgrade list has its own kind, apart from the bag's: the view reads checkpassive for
    // this list and currentskillbag_state for the bag.
    swipe.bind(c, "swipecheckUpgradeSkill");
    caption(swipe, f.技能中的切換文字UGUI);
    Button& up_next =
        make_captioned(s, upgrade_panel, "upgrade_next", {1360, 880}, {140, 80}, "upgrade_next_text", 48);
    caption_of(up_next).get<Label>()->set_text(">");
    up_next.bind(c, "UP_nextpage", true);
    Button& up_back =
        make_closer(s, upgrade_panel, "upgrade_back", {960, 1000}, {420, 84}, "backbuttonUGUI", 36);
    // Back on the bag, which the upgrades may have changed.
    up_back.bind(c, "setBag");
    caption(up_back, f.backbuttonUGUI);
}

}  // namespace

void build_skill_screens(StartScene& s, GameObject& panel, GameObject& upgrade_panel) {
    // The controller sits on the bag's panel, yet the upgrade panel's controls are bound to it
    // too, so both panels depend on this one component.
    skill_controller_startscene& c = panel.add<skill_controller_startscene>();
    build_bag(s, panel, c);
    const std::vector<ObjRef<Button>> slot_buttons = build_equip_slots(s, panel, upgrade_panel, c);
    build_upgrade_list(s, upgrade_panel, c);
    build_skill_view(s, panel, upgrade_panel, c, slot_buttons);
}

}  // namespace dawn::game
