// The "next goal" line: the bosses from the map, the classes' names and prices, the sentences
// from assets/texts/journal.json. The home menu shows it under its buttons; a run shows it for
// a moment as it starts.
#include "engine/log.hpp"
#include "game/map/overview_plan.hpp"
#include "game/map/world_map.hpp"
#include "game/scenes/journal_parts.hpp"
#include "game/ui/goal_line.hpp"
#include "game/ui/moment_card.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
constexpr int kRunGoalOrder = 4;  // with the map's cards: over the HUD, under the battle view
constexpr float kRunGoalSeconds = 5;

// The map's bosses with their names and the regions they guard.
std::vector<goal_line::Boss> map_bosses(const MapData* map, const TextTable& battle) {
    std::vector<goal_line::Boss> bosses;
    if (!map) return bosses;
    for (const MapEnemy& m : map->enemies) {
        if (!m.is_boss) continue;
        goal_line::Boss b;
        b.level = m.enemyLevel;
        b.name = three_texts(battle, "boss_name_" + std::to_string(m.enemyLevel));
        if (const MapRegion* r = region_holding(*map, m.area.centre)) b.region = three_texts(battle, r->name);
        bosses.push_back(std::move(b));
    }
    return bosses;
}
}  // namespace

std::shared_ptr<const MapData> read_world_map(Engine& e) {
    MapParse parsed = load_map_file(e, kWorldMapFile);
    if (!parsed.map) {
        e.log().log_error(parsed.error + "; the next goal names no boss");
        return nullptr;
    }
    return std::make_shared<const MapData>(std::move(*parsed.map));
}

goal_line& make_goal_line(Engine& e, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                          int font, const std::vector<int>& prices, const MapData* map) {
    const TextTable journal_texts = TextTable::load(e, "journal");
    const TextTable start_texts = TextTable::load(e, "start");
    const TextTable battle_texts = TextTable::load(e, "battle");
    Label& l = make_label(e, parent, name, centre, size, font, "");
    l.wrap = false;
    l.color = {255, 236, 170, 255};
    l.rim = {16, 12, 28, 255};
    goal_line& g = l.object().add<goal_line>();
    g.line.reset(&l);
    g.take_texts(journal_texts);
    g.bosses = map_bosses(map, battle_texts);
    g.prices = prices;
    for (size_t c = 0; c < prices.size(); ++c)
        g.class_names.push_back(three_texts(start_texts, "Classname" + std::to_string(c)));
    return g;
}

void build_run_goal_card(Engine& e, const MapData* map) {
    GameObject& canvas = make_canvas(e, "run_goal_canvas", kRunGoalOrder);
    GameObject& root = e.create("run_goal_card", &canvas);
    moment_card& card = root.add<moment_card>();
    card.seconds = kRunGoalSeconds;
    Image& box = make_image(e, root, "run_goal_card_box", {960, 300}, {1240, 70}, kCardFill);
    box.corner = 16;
    box.outline = kCardOutline;
    make_goal_line(e, root, "run_goal", {960, 300}, {1200, 60}, 34, read_class_prices(e), map);
    card.show();
}

}  // namespace dawn::game
