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
    // The map is drawn by the map's own objects; until then a field stands for it.
    make_image(e, canvas, "battle_background", {960, 540}, {1920, 1080}, {44, 78, 52, 255});

    // Equipped skills, top left.
    make_image(e, canvas, "skills_box", {250, 250}, {440, 420}, kPanel).corner = 16;
    localized(e, canvas, "skills_title", {250, 75}, {400, 50}, 30, texts, "skills_title");
    for (int i = 0; i < 6; ++i) {
        Label& l = make_label(e, canvas, "skillname_UGUI[" + std::to_string(i) + "]", {250, 135.f + 58 * i}, {400, 52},
                              28, "");
        pd.skillname_UGUI.emplace_back(&l);
    }

    // Meters, top right.
    make_image(e, canvas, "meters_box", {1650, 110}, {480, 150}, kPanel).corner = 16;
    Label& encounter = make_label(e, canvas, "encounterUGUI", {1650, 70}, {440, 50}, 32, "");
    pd.encounterUGUI.reset(&encounter);
    Label& chance = make_label(e, canvas, "battlechanceUGUI", {1650, 140}, {440, 50}, 32, "");
    chance.rich = false;
    pd.battlechanceUGUI.reset(&chance);
    Label& zone = make_label(e, canvas, "enterenemyzoneUGUI", {960, 300}, {1200, 70}, 44, "");
    pd.enterenemyzoneUGUI.reset(&zone);
    zone.object().set_active(false);  // the zone banner shows when a zone is entered

    // The on-screen stick, bottom left.
    GameObject& stick = e.create("joystick", &canvas);
    stick.set_position({260, 820});
    Joystick& joystick = stick.add<Joystick>();
    joystick.size = {320, 320};
    gm.joystick_obj.reset(&joystick);

    // Stats and tips buttons, bottom right.
    Button& stats = make_button(e, canvas, "stats_button", {1560, 990}, {260, 90}, "");
    stats.color = kButton;
    texts.localize(caption_of(stats), "stats_button");
    Button& tips = make_button(e, canvas, "tips_button", {1800, 990}, {200, 90}, "");
    tips.color = kButton;
    texts.localize(caption_of(tips), "tips_button");
}

}  // namespace dawn::game
