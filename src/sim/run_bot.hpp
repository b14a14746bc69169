// The bot that plays one run on the real battle scene: it walks the world map toward the next
// boss (fighting whatever the route brings), goes back to grind in the zone before a boss
// that beat it, takes a gate when its policy says so, confirms every result as soon as it
// shows, and ends at the run's result.
//
// The policy, in order:
//   - the first battle is watched at 4x (the speed button), and so is the rest of the run;
//   - a boss that wins sends the bot back to the zone nearest that boss for kGrindSeconds of
//     walking, then it tries again; a map enemy that wins is walked around for the rest of
//     the run;
//   - behind the first boss, the gate home is taken unless the bot's level is at least the
//     next boss's level; the last gate ends the route;
//   - a run longer than kRunCapSeconds of game time (a quarter of an hour, a long sitting) is
//     settled early; one still going kSettleSeconds after that has stalled (an error).
#pragma once

#include <cstdint>
#include <vector>

#include "game/map/map_data.hpp"
#include "sim/nav_grid.hpp"

namespace dawn {
class Engine;
}

namespace dawn::sim {

inline constexpr double kGrindSeconds = 40;
inline constexpr double kRunCapSeconds = 900;
// Game time a run may take past kRunCapSeconds to settle before it counts as stalled.
inline constexpr double kSettleSeconds = 600;

struct BossMeeting {
    int boss = 0;          // the boss's level
    int player_level = 0;  // the bot's level when the battle began
    bool won = false;
    int meeting = 1;     // 1 for the first battle against this boss in the run
    double seconds = 0;  // the battle's length in game seconds
};

enum class RunEnd { explorations, gate_home, last_gate, settled };

struct RunRecord {
    int cls = 0;
    int level = 1, wins = 0, bosses = 0, explorations_left = 0;
    int points = 0;  // the run's reward, as the result pays it
    RunEnd end = RunEnd::explorations;
    std::vector<BossMeeting> meetings;
    int zone_battles = 0;           // random encounters
    double walk_seconds = 0;        // game seconds walked
    double zone_walk_seconds = 0;   // of them, inside encounter zones
    double route_walk_seconds = 0;  // walked on the way (not grinding)
    int route_battles = 0;          // random encounters on the way
    double game_seconds = 0;
};

// The map the scene is built from, with its planning grid.
struct WorldInfo {
    game::MapData map;
    NavGrid grid;
    explicit WorldInfo(game::MapData m) : map(std::move(m)), grid(map) {}
};

// The world map as the battle scene reads it; none when it cannot be read.
const WorldInfo* world_info(Engine& e);

// Plays the battle scene loaded on `e` to its result and returns what the run gave. The bot's
// own choices (where to grind) draw from `bot_seed`, never from the game's generator.
RunRecord play_run(Engine& e, const WorldInfo& world, std::uint64_t bot_seed);

}  // namespace dawn::sim
