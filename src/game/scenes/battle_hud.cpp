#include "game/battle/game_manager.hpp"
#include "game/player/player_data_.hpp"
#include "game/scenes/battle_parts.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/ui/text_table.hpp"

namespace dawn::game {

namespace {
constexpr Color kPanel{16, 20, 34, 210};
constexpr Color kButton{58, 84, 140, 255};

Label& localized(Engine& e, GameObject& parent, const std::string& name, Vec2 at, Vec2 size, int font,
                 const TextTable& texts, const std::string& key) {
    Label& l = make_label(e, parent, name, at, size, font, "");
    texts.localize(l.object(), key);
    return l;
}
}  // namespace

void build_battle_hud(Engine& e, player_data_& pd, game_manager& gm, const TextTable& texts) {
    GameObject& canvas = make_canvas(e, "battle_canvas");
    // Equipped skills, top left.
    make_image(e, canvas, "skills_box", {250, 250}, {440, 420}, kPanel).corner = 16;
    localized(e, canvas, "skills_title", {250, 75}, {400, 50}, 30, texts, "skills_title");
    for (int i = 0; i < 6; ++i) {
        Label& l = make_label(e, canvas, "skillname_UGUI[" + std::to_string(i) + "]",
                              {250, 135.f + 58.f * float(i)}, {400, 52}, 28, "");
        pd.skillname_UGUI.emplace_back(&l);
    }

    // Meters, top right.
    make_image(e, canvas, "meters_box", {1650, 110}, {520, 150}, kPanel).corner = 16;
    Label& encounter = make_label(e, canvas, "encounterUGUI", {1500, 70}, {200, 50}, 30, "");
    encounter.align = Align::left;
    pd.encounterUGUI.reset(&encounter);
    GameObject& meter = e.create("arlet_Zone", &canvas);
    meter.set_position({1760, 70});
    Scrollbar& bar = meter.add<Scrollbar>();
    bar.size = {260, 26};
    bar.bar_size = 0;
    bar.back_sheet = "ui_bar_back";
    bar.handle_sheet = "ui_bar_alert";
    gm.arlet_Zone.reset(&bar);
    Label& chance = make_label(e, canvas, "battlechanceUGUI", {1570, 140}, {340, 50}, 30, "");
    chance.rich = false;
    chance.align = Align::left;
    pd.battlechanceUGUI.reset(&chance);
    gm.Battle_CountDown_text.reset(
        &make_label(e, canvas, "Battle_CountDown_text", {1840, 140}, {100, 50}, 34, ""));

    // The zone banner with the zone's level, shown while inside a zone.
    GameObject& banner = e.create("meet_enemy_GO", &canvas);
    banner.set_position({960, 300});
    make_image(e, banner, "meet_enemy_GO_box", {960, 320}, {900, 150}, kPanel).corner = 20;
    Label& zone = make_label(e, banner, "enterenemyzoneUGUI", {960, 290}, {860, 64}, 40, "");
    pd.enterenemyzoneUGUI.reset(&zone);
    gm.meet_enemy_GO_lv.reset(&make_label(e, banner, "meet_enemy_GO_lv", {960, 350}, {400, 50}, 36, ""));
    gm.meet_enemy_GO.reset(&banner);
    banner.set_active(false);

    // The on-screen stick, bottom left, over its shadow (shown and hidden with it).
    Image& shadow = make_image(e, canvas, "joystick_B", {268, 986}, {290, 44}, {0, 0, 0, 110});
    shadow.corner = 22;
    gm.joystick_B.reset(&shadow.object());
    GameObject& stick = e.create("joystick", &canvas);
    stick.set_position({260, 820});
    Joystick& joystick = stick.add<Joystick>();
    joystick.size = {320, 320};
    joystick.back_sheet = "ui_joystick_back";
    joystick.handle_sheet = "ui_joystick_handle";
    gm.joystick_obj.reset(&joystick);
    gm.joystick_A.reset(&stick);

    // Stats and tips buttons, bottom right.
    Button& stats = make_button(e, canvas, "stats_button", {1560, 990}, {260, 90}, "");
    stats.color = kButton;
    texts.localize(caption_of(stats), "stats_button");
    Button& tips = make_button(e, canvas, "tips_button", {1800, 990}, {200, 90}, "");
    tips.color = kButton;
    texts.localize(caption_of(tips), "tips_button");
    // Early settlement: asks first (the ask panel is built with the result panels).
    Button& settle = make_button(e, canvas, "提早結算button", {1290, 990}, {260, 90}, "");
    settle.color = kButton;
    texts.localize(caption_of(settle), "settle_button");
    gm.提早結算button.reset(&settle);
}

}  // namespace dawn::game
