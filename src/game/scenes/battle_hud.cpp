#include "game/battle/game_manager.hpp"
#include "game/map/map_speed.hpp"
#include "game/player/player_data_.hpp"
#include "game/scenes/battle_parts.hpp"
#include "game/ui/hidden_under.hpp"
#include "game/ui/skill_strip.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/three_texts.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
constexpr Color kPanel{16, 20, 34, 210};
constexpr Color kButton{58, 84, 140, 255};
constexpr float kZoneBannerSeconds = 3.5f;  // on entering a zone; the meters go on showing it
constexpr float kStripX = 52, kStripTop = 96, kStripStep = 78, kStripIcon = 60;  // the skills' icons

// Equipped skills: a column of icons at the left edge, a name beside an icon on focus or tap.
void build_skill_strip(Engine& e, GameObject& canvas, player_data_& pd) {
    GameObject& strip_root = e.create("skill_strip", &canvas);
    skill_strip& strip = strip_root.add<skill_strip>();
    ObjRef<skill_strip> strip_ref(&strip);
    for (int i = 0; i < 6; ++i) {
        const float y = kStripTop + kStripStep * static_cast<float>(i);
        GameObject& icon = e.create("skill_icon[" + std::to_string(i) + "]", &strip_root);
        icon.set_position({kStripX, y});
        Button& b = icon.add<Button>();
        b.size = {kStripIcon + 12, kStripIcon + 12};
        b.color = kPanel;
        b.listeners.push_back([strip_ref, i] {
            if (skill_strip* s = strip_ref.get()) s->toggle(i);
        });
        Image& picture = make_image(e, b.object(), "skill_icon[" + std::to_string(i) + "]_picture",
                                    {kStripX, y}, {kStripIcon, kStripIcon}, colors::white);
        Label& l = make_label(e, strip_root, "skillname_UGUI[" + std::to_string(i) + "]",
                              {kStripX + kStripIcon / 2 + 16 + 190, y}, {380, 52}, 28, "");
        l.align = Align::left;
        l.rim = {16, 12, 28, 255};
        l.object().set_active(false);
        pd.skillname_UGUI.emplace_back(&l);
        strip.icons.emplace_back(&b);
        strip.pictures.emplace_back(&picture);
        strip.names.emplace_back(&l.object());
    }
}

}  // namespace

void build_battle_hud(Engine& e, player_data_& pd, game_manager& gm, const TextTable& texts) {
    GameObject& canvas = make_canvas(e, "battle_canvas");
    build_skill_strip(e, canvas, pd);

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

    // The zone banner with the zone's level, shown for a few seconds on entering a zone.
    // Under the ad's strip, above the player; it hides while a dialog is open over the map and
    // waits while a region's card stands in its place.
    GameObject& banner = e.create("meet_enemy_GO", &canvas);
    banner.set_position({960, 205});
    GameObject& body = e.create("meet_enemy_GO_body", &banner);
    body.set_position({960, 205});
    // Clear of the meters' box at the top right, and above the run's goal card.
    make_image(e, body, "meet_enemy_GO_box", {960, 205}, {820, 112}, kPanel).corner = 20;
    Label& zone = make_label(e, body, "enterenemyzoneUGUI", {960, 180}, {780, 60}, 40, "");
    pd.enterenemyzoneUGUI.reset(&zone);
    gm.meet_enemy_GO_lv.reset(&make_label(e, body, "meet_enemy_GO_lv", {960, 233}, {400, 50}, 36, ""));
    hidden_under& brief = banner.add<hidden_under>();
    brief.body.reset(&body);
    brief.seconds = kZoneBannerSeconds;
    gm.meet_enemy_GO.reset(&banner);
    banner.set_active(false);

    // The on-screen stick, bottom left, over its shadow (shown and hidden with it): one piece
    // of the screen.
    GameObject& stand = e.create("joystick_stand", &canvas);
    Image& shadow = make_image(e, stand, "joystick_B", {268, 986}, {290, 44}, {0, 0, 0, 110});
    shadow.corner = 22;
    gm.joystick_B.reset(&shadow.object());
    GameObject& stick = e.create("joystick", &stand);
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

    // The speed, beside the map control under the meters: the one time scale, which a
    // battle's speed buttons also set.
    Button& speed = make_button(e, canvas, "map_speed", {1570, 222}, {190, 60}, "");
    speed.color = kButton;
    map_speed& control = speed.object().add<map_speed>();
    control.button.reset(&speed);
    control.caption.reset(caption_of(speed).get<Label>());
    control.pattern = three_texts(texts, "map_speed");
    speed.bind(control, "cycle");
}

}  // namespace dawn::game
