#include "game/scenes/touch_layouts.hpp"

#include "game/flow/scene_index.hpp"

namespace dawn::game {

namespace {
constexpr float kSide = kThumbSide;
constexpr float kPitch = kThumbSide + kThumbGap;  // from one row (or column) of controls to the next
constexpr float kBottomRow = 1080 - kThumbGap / 2 - kSide / 2;  // a row along the screen's foot
}  // namespace

// The start scene: the home menu in two columns (the journal beside the options), every page's controls a
// thumb high, the skill bag's slots in three columns beside the equip slots in two.
TouchTable start_touch_table() {
    TouchTable t;
    auto& p = t.places;
    // The home menu: three rows under the title, two columns.
    const float menu_top = 470;
    p.push_back({"menu_classes", {660, menu_top}, {560, kSide}});
    p.push_back({"menu_skills", {1260, menu_top}, {560, kSide}});
    p.push_back({"menu_gacha", {660, menu_top + kPitch}, {560, kSide}});
    p.push_back({"menu_stats", {1260, menu_top + kPitch}, {560, kSide}});
    p.push_back({"menu_options", {660, menu_top + 2 * kPitch}, {560, kSide}});
    p.push_back({"menu_journal", {1260, menu_top + 2 * kPitch}, {560, kSide}});
    p.push_back({"journal_close", {960, kBottomRow}, {320, kSide}});
    // The first launch's language panel.
    for (int i = 0; i < 3; ++i)
        p.push_back(
            {"languagepanel_" + std::to_string(i), {560 + 400 * static_cast<float>(i), 540}, {340, kSide}});
    p.push_back({"languagepanel_keep", {960, 540 + kPitch + 20}, {1140, kSide}});
    p.push_back({"quit_yes", {760, 620}, {300, kSide}});
    p.push_back({"quit_no", {1160, 620}, {300, kSide}});
    // The class pages.
    p.push_back({"class_previous", {150, 470}, {kSide, 160}});
    p.push_back({"class_next", {1770, 470}, {kSide, 160}});
    p.push_back({"class_back", {300, kBottomRow}, {340, kSide}});
    p.push_back({"startbutton", {1620, kBottomRow}, {420, kSide}});
    p.push_back({"buybutton", {1250, 860}, {460, kSide}});
    p.push_back({"unlock_yes", {760, 630}, {340, kSide}});
    p.push_back({"unlock_no", {1160, 630}, {340, kSide}});
    // The gacha.
    p.push_back({"onegatcha_button", {500, 390}, {520, kSide}});
    p.push_back({"tengatcha_button", {1420, 390}, {520, kSide}});
    p.push_back({"gacha_close", {1700, kBottomRow}, {300, kSide}});
    p.push_back({"back_button", {960, kBottomRow}, {420, kSide}});
    // The bonuses and the options.
    p.push_back({"stats_close", {960, kBottomRow}, {360, kSide}});
    for (int i = 0; i < 3; ++i)
        p.push_back(
            {"language_" + std::to_string(i), {960 + 320 * static_cast<float>(i), 250}, {290, kSide}});
    p.push_back({"bgm_down", {960, 420}, {kSide, kSide}});
    p.push_back({"bgm_up", {1280, 420}, {kSide, kSide}});
    p.push_back({"sfx_down", {960, 420 + kPitch}, {kSide, kSide}});
    p.push_back({"sfx_up", {1280, 420 + kPitch}, {kSide, kSide}});
    p.push_back({"options_return", {960, kBottomRow}, {360, kSide}});
    // The skill bag: its slots left in three columns; right, under their title, the equip
    // slots in three columns and what the chosen one holds, the equip, upgrade and page rows,
    // and at the foot what the chosen bag entry does (its place under the bag the slots took).
    add_touch_grid(t, "skillslot", 18, 3, {194, 222}, {340, kSide}, {kThumbGap, kThumbGap});
    const float right_left = 1120, right_width = 1900 - right_left;
    const Vec2 third{(right_width - 2 * kThumbGap) / 3, kSide}, half{(right_width - kThumbGap) / 2, kSide};
    const float first_third = right_left + third.x / 2, first_half = right_left + half.x / 2;
    p.push_back({"equitingUGUI", {right_left + right_width / 2, 115}, {}});
    add_touch_grid(t, "playerskill_UGUI", 6, 3, {first_third, 216}, third, {kThumbGap, kThumbGap});
    p.push_back({"current_equit", {right_left + right_width / 2, 486}, {right_width, 80}});
    const float equip_row = 600;
    p.push_back({"equit", {first_half, equip_row}, half});
    p.push_back({"unload", {first_half + half.x + kThumbGap, equip_row}, half});
    p.push_back({"upgrade_open", {first_half, equip_row + kPitch}, half});
    p.push_back({"skill_return", {first_half + half.x + kThumbGap, equip_row + kPitch}, half});
    const float page_row = equip_row + 2 * kPitch;
    p.push_back({"bag_previous", {right_left + 80, page_row}, {160, kSide}});
    p.push_back({"bag_kind", {right_left + right_width / 2, page_row}, {380, kSide}});
    p.push_back({"bag_next", {1900 - 80, page_row}, {160, kSide}});
    p.push_back({"skill_text", {right_left + right_width / 2, 1024}, {right_width, 80}});
    // The page counter, whose place between the page controls the slots took, beside the
    // equip slots' title.
    p.push_back({"page_text", {1820, 115}, {}});
    // The upgrade: four columns of pairs, the page row, the way back.
    add_touch_grid(t, "upgradeskills", 12, 4, {281, 237}, {442, kSide}, {kThumbGap, kThumbGap});
    p.push_back({"upgrade_previous", {560, 850}, {160, kSide}});
    p.push_back({"upgrade_kind", {960, 850}, {420, kSide}});
    p.push_back({"upgrade_next", {1360, 850}, {160, kSide}});
    p.push_back({"upgrade_back", {960, 850 + kPitch}, {420, kSide}});
    return t;
}

// The battle scene: on the map the joystick floats under the left thumb, the settle, stats and
// tips buttons sit under the right one and the skill icons stand in a column at the left edge;
// in a fight the speed buttons stand at the right edge.
TouchTable battle_touch_table() {
    TouchTable t;
    auto& p = t.places;
    const float strip_x = kThumbGap + kSide / 2;
    for (int i = 0; i < 6; ++i) {
        const float y = 90 + kPitch * static_cast<float>(i);
        p.push_back({"skill_icon[" + std::to_string(i) + "]", {strip_x, y}, {kSide, kSide}});
        // A skill's name beside its icon, clear of the wider column.
        p.push_back({"skillname_UGUI[" + std::to_string(i) + "]", {strip_x + kSide / 2 + 16 + 190, y}, {}});
    }
    // The stick's home, and the area where a thumb brings it: the screen's left half, right of
    // the icons and under the region's name.
    p.push_back({"joystick", {420, 800}, {320, 320}});
    p.push_back({"joystick_B", {420, 966}, {}});
    const float area_left = strip_x + kSide / 2 + kThumbGap;
    t.sticks.push_back({"joystick", {area_left, 300, 960 - area_left, 780}});
    const float right_edge = 1920 - kThumbGap / 2;
    p.push_back({"tips_button", {right_edge - 125, kBottomRow}, {250, kSide}});
    p.push_back({"stats_button", {right_edge - 125 - 250 - kThumbGap, kBottomRow}, {250, kSide}});
    p.push_back({"提早結算button", {right_edge - 125 - 2 * (250 + kThumbGap), kBottomRow}, {250, kSide}});
    // The fight's speed buttons, a column at the right edge with their title above.
    for (int i = 0; i < 3; ++i) {
        const char* names[] = {"timescale_1x", "timescale_2x", "timescale_4x"};
        p.push_back(
            {names[i], {right_edge - 95, kBottomRow - kPitch * static_cast<float>(2 - i)}, {190, kSide}});
    }
    p.push_back({"timescale_title", {right_edge - 95, kBottomRow - 2 * kPitch - kSide / 2 - 26}, {}});
    // The overview's button under the alert box at the top right, its close at the foot, and
    // the map's speed beside it.
    p.push_back({"map_overview", {1790, 192 + kSide / 2}, {220, kSide}});
    p.push_back({"map_speed", {1790 - 110 - kThumbGap - 100, 192 + kSide / 2}, {200, kSide}});
    p.push_back({"map_overview_close", {1780, kBottomRow}, {240, kSide}});
    // The panels over the map and the fight.
    p.push_back({"stats_close", {960, 860}, {300, kSide}});
    p.push_back({"tips_close", {960, 860}, {300, kSide}});
    p.push_back({"okbutton", {960, 900}, {320, kSide}});
    // The settle question: its title higher in its box, to leave the two answers their rows.
    p.push_back({"endgame_ask_title", {960, 380}, {}});
    p.push_back({"endgame_settle", {960, 505}, {760, kSide}});
    p.push_back({"endgame_back", {960, 505 + kPitch}, {760, kSide}});
    p.push_back({"leave_yes", {700, 660}, {420, kSide}});
    p.push_back({"leave_no", {1220, 660}, {420, kSide}});
    p.push_back({"getreward_button", {650, 900}, {420, kSide}});
    p.push_back({"doublereward_button", {1200, 900}, {560, kSide}});
    p.push_back({"house_ad_close", {1770, kThumbGap + kSide / 2}, {260, kSide}});
    return t;
}

void add_touch_layout(Engine& engine, int scene) {
    if (!engine.services().touch_layout) return;
    TouchTable table;
    if (scene == kStartScene)
        table = start_touch_table();
    else if (scene == kBattleScene)
        table = battle_touch_table();
    else
        return;
    engine.create("touch_layout").add<touch_layout>().table = std::move(table);
}

}  // namespace dawn::game
