// The pieces that carry the journal onto the screens: the "next goal" line (home menu and a
// run's start), the journal page of the home menu, the map overview and its edge pointer, and
// the refusal note both scenes use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/map/world_map.hpp"

namespace dawn::game {

class TextTable;
class goal_line;
class refusal_note;
struct StartScene;

// The class prices from assets/classes.json (a fault of the file is an error line, and that
// class is free); pictures go to `sprites` when given.
std::vector<int> read_class_prices(Engine& e, std::vector<std::string>* sprites = nullptr);
// The world map's data read once for a scene's goal lines and journal page; none (with the
// reason in the log) when it cannot be read.
std::shared_ptr<const MapData> read_world_map(Engine& e);
// The next-goal line: its label with the goal_line that fills it, from the map's bosses and
// the class prices (without a map, the goal names a class or the best run).
goal_line& make_goal_line(Engine& e, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                          int font, const std::vector<int>& prices, const MapData* map);
// The note that says why a control cannot be used, on a canvas of its own.
refusal_note& build_refusal_note(Engine& e, int canvas_order);
// The journal page behind the home menu's `menu_journal`.
void build_journal_page(StartScene& s, GameObject& panel, const MapData* map);
// The HUD's map control, the overview it opens and the pointer at the screen's edge.
void build_map_overview(Engine& e, const WorldMap& world, const TextTable& battle_texts);
// The next goal, shown for a moment as the run starts.
void build_run_goal_card(Engine& e, const MapData* map);

}  // namespace dawn::game
