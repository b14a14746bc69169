// The pieces of the battle scene, built in this order by build_battle_scene.
#pragma once

#include "engine/object.hpp"
#include "engine/widgets.hpp"
#include "game/map/map_scale.hpp"
#include "game/map/world_map.hpp"

namespace dawn {
class Engine;
}

namespace dawn::game {

class player_data_;
class game_manager;
class functionbattlescene;
class scenemanager;
class TextTable;
class enemy_data_;
class player_movement;

// The map screen's heads-up display: skill names, meters, the stats and tips buttons.
void build_battle_hud(Engine& e, player_data_& pd, game_manager& gm, const TextTable& texts);
// The stats panel with its two columns.
void build_stats_panel(Engine& e, player_data_& pd, const TextTable& texts);
// The battle result panel: experience bar, values before and after, level-up tips.
void build_result_panel(Engine& e, player_data_& pd, game_manager& gm, const TextTable& texts);
// The end-of-run result panel, the early-settlement question and the three tip panels.
void build_run_result_and_tips(Engine& e, player_data_& pd, game_manager& gm, const TextTable& texts);
// Closing the window during a run asks first: quitting loses the run's progress.
void build_leave_panel(Engine& e, const TextTable& texts);
// The battle view: figures, HP displays, log rows, time-scale controls, floating numbers.
void build_battle_view(Engine& e, game_manager& gm, const TextTable& texts);
// The cards of the run's moments: a region's name, the way a boss opened, a boss's plate,
// the defeat card.
void build_battle_moments(Engine& e, const TextTable& texts);
// A small map: walls, one encounter zone, one map enemy, the player and the camera; it stands
// in when the world map cannot be loaded.
void build_test_map(Engine& e, game_manager& gm, Joystick& stick);
// The map player with its six class characters at the origin, and the camera that follows it.
player_movement& build_map_player(Engine& e, game_manager& gm, Joystick& stick);
// The battle scene's map: the world map, with the map player and its camera on the start
// point. A map that cannot be loaded is reported to the log as an error, and the small test
// map stands in so that the scene can still be played.
WorldMap build_world_map(Engine& e, game_manager& gm, Joystick& stick);
// Hidden unless F9 is pressed: presets and test controls, never on the normal screens.
void build_developer_panel(Engine& e, functionbattlescene& presets, scenemanager& scenes, player_data_& pd);

// Shows the panel when the button is tapped (a scene wiring, not a game rule).
void show_on_tap(Button& button, GameObject& panel);

}  // namespace dawn::game
