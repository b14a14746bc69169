// The cards of the battle scene's moments: a region's name on arrival, the way a beaten boss
// opened, a boss's name plate, and the defeat card. Each sits on its own canvas: the map's
// cards over the map's controls and under the battle view, the plate over the battle view, the
// defeat card over everything but the screen transition.
#include "game/battle/battle_moments.hpp"

#include "engine/engine.hpp"
#include "game/map/player_movement.hpp"
#include "game/map/region_names.hpp"
#include "game/scenes/battle_parts.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
constexpr int kMapCardsOrder = 4, kBossPlateOrder = 6, kDefeatOrder = 35;
constexpr Color kGold{255, 214, 90, 255};
constexpr Color kDefeatRed{255, 110, 100, 255};
constexpr float kArrivalSeconds = 2.5f, kWaySeconds = 3.5f, kPlateSeconds = 2.2f, kDefeatSeconds = 2.4f;
constexpr int kBossLevels[] = {25, 40, 50, 150, 180, 200, 499, 999};

moment_card& card_root(Engine& e, GameObject& canvas, const std::string& name, float seconds) {
    GameObject& root = e.create(name, &canvas);
    moment_card& card = root.add<moment_card>();
    card.seconds = seconds;
    root.set_active(false);
    return card;
}

Image& card_box(Engine& e, GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    Image& box = make_image(e, parent, name, at, size, kCardFill);
    box.corner = 18;
    box.outline = kCardOutline;
    return box;
}

void build_region_cards(Engine& e, region_names& names, const TextTable& texts) {
    for (auto& r : names.regions) r.name = three_texts(texts, r.key);
    names.way_to = three_texts(texts, "way_to");
    GameObject& canvas = make_canvas(e, "map_cards_canvas", kMapCardsOrder);

    moment_card& arrival = card_root(e, canvas, "region_card", kArrivalSeconds);
    card_box(e, arrival.object(), "region_card_box", {960, 200}, {760, 110});
    Label& name = make_label(e, arrival.object(), "region_card_name", {960, 200}, {720, 96}, 64, "");
    name.color = kGold;
    name.wrap = false;
    names.arrival_card.reset(&arrival);
    names.arrival_name.reset(&name);

    moment_card& way = card_root(e, canvas, "way_card", kWaySeconds);
    // Below the meters and the skills, clear of the player in the middle of the screen.
    card_box(e, way.object(), "way_card_box", {960, 300}, {1100, 170});
    Label& title = make_label(e, way.object(), "way_card_title", {960, 260}, {1040, 64}, 48, "");
    title.color = kGold;
    texts.localize(title.object(), "way_opened");
    Label& line = make_label(e, way.object(), "way_card_line", {960, 335}, {1040, 60}, 36, "");
    line.wrap = false;
    names.way_card.reset(&way);
    names.way_line.reset(&line);
}

void build_boss_plate(Engine& e, const TextTable& texts) {
    GameObject& canvas = make_canvas(e, "boss_intro_canvas", kBossPlateOrder);
    boss_intro& intro = canvas.add<boss_intro>();
    moment_card& card = card_root(e, canvas, "boss_intro_plate", kPlateSeconds);
    // The band reaches far enough below the level's line that its rule never cuts the letters.
    // Each in two parts that open around the boss when it shows (boss_intro::show).
    for (const char* side : {"", "_right"}) {
        auto& parts = *side ? intro.right_parts : intro.left_parts;
        parts.emplace_back(&make_image(e, card.object(), std::string("boss_intro_band") + side, {960, 352},
                                       {1920, 194}, {10, 8, 20, 220}));
        for (float y : {256.0f, 448.0f})
            parts.emplace_back(&make_image(e, card.object(), std::string("boss_intro_rule") + side, {960, y},
                                           {1920, 4}, kGold));
    }
    Label& title = make_label(e, card.object(), "boss_intro_title", {960, 290}, {600, 50}, 36, "");
    title.color = kGold;
    texts.localize(title.object(), "boss_title");
    Label& name = make_label(e, card.object(), "boss_intro_name", {960, 348}, {1400, 84}, 68, "");
    name.wrap = false;
    name.rim = {0, 0, 0, 200};
    Label& level = make_label(e, card.object(), "boss_intro_level", {960, 412}, {400, 40}, 32, "");
    level.color = kGold;
    intro.card.reset(&card);
    intro.name_line.reset(&name);
    intro.level_line.reset(&level);
    for (int lv : kBossLevels) intro.names[lv] = three_texts(texts, "boss_name_" + std::to_string(lv));
}

void build_defeat_card(Engine& e, const TextTable& texts) {
    GameObject& canvas = make_canvas(e, "defeat_canvas", kDefeatOrder);
    defeat_card& defeat = canvas.add<defeat_card>();
    moment_card& card = card_root(e, canvas, "defeat_card", kDefeatSeconds);
    card.hold_player = [&e](bool on) {
        if (auto* mov = e.find<player_movement>()) mov->held = on;
    };
    make_image(e, card.object(), "defeat_card_shade", {960, 540}, {1920, 1080}, {0, 0, 0, 170});
    // The whole screen closes it early: a tap, Enter or Escape.
    Button& close = make_button(e, card.object(), "defeat_card_close", {960, 540}, {1920, 1080}, "");
    close.sheet.clear();
    close.color = colors::clear;
    close.cancel = true;
    close.bind(card, "hide");
    card_box(e, card.object(), "defeat_card_box", {960, 540}, {900, 400});
    Label& title = make_label(e, card.object(), "defeat_card_title", {960, 440}, {820, 110}, 88, "");
    title.color = kDefeatRed;
    texts.localize(title.object(), "defeat_title");
    Label& cost = make_label(e, card.object(), "defeat_card_cost", {960, 550}, {820, 56}, 40, "");
    texts.localize(cost.object(), "defeat_cost");
    Label& left = make_label(e, card.object(), "defeat_card_left", {960, 625}, {820, 56}, 40, "");
    left.color = kGold;
    defeat.card.reset(&card);
    defeat.left_line.reset(&left);
    defeat.left = three_texts(texts, "defeat_left");
    defeat.none_left = three_texts(texts, "defeat_none_left");
}
}  // namespace

void build_battle_moments(Engine& e, const TextTable& texts) {
    if (auto* names = e.find<region_names>()) build_region_cards(e, *names, texts);
    build_boss_plate(e, texts);
    build_defeat_card(e, texts);
}

}  // namespace dawn::game
