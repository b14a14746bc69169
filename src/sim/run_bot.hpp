// The bot that plays one run on the real battle scene as a person would: it walks the world map
// toward the next boss, fights whatever the road brings, confirms every result as soon as it
// shows, and stops where a person stops: on the explorations, at a gate, or by settling when
// its sitting is over. Who it plays as is its profile (profile.hpp).
//
// Both profiles:
//   - the game runs at the profile's speed from the run's first frame, battles and the map walk
//     alike (the engine has one time scale; the battle's speed buttons set it, and a player
//     who wants 4x keeps it on the map too); a battle that shows another speed gets the
//     profile's own button pressed;
//   - a run that has lasted the sitting (`--session-min` real minutes: frames of the game's own
//     frame, whatever the speed) is settled as soon as no battle is on;
//   - a map enemy that wins is walked around for the rest of the run; the last gate ends the
//     route;
//   - a run still going kSettleSeconds of game time past its sitting has stalled (an error).
// The walker:
//   - never grinds: it walks the road to the next boss and fights it at whatever level the
//     road brought it to;
//   - a boss that wins sends it back once through the last grass it crossed, then it comes
//     again (until the explorations run out or the sitting ends);
//   - behind a beaten boss it goes home through the gate there when the next boss shows more
//     than kWalkerGateRatio times its level, and walks on otherwise.
// The grinder (the earlier bot):
//   - before grass of a level above its own, and out of the last grass before the boss, it
//     grinds in the strongest zone it has walked that it can win in, kGrindSeconds of walking
//     at a time, until it stands at the level shown over the next boss;
//   - a boss that wins sends it back to grind kGrindSeconds, then it tries again;
//   - behind a beaten boss it takes the gate home unless it already stands at the next boss's
//     level.
#pragma once

#include <cstdint>
#include <vector>

#include "game/map/map_data.hpp"
#include "sim/nav_grid.hpp"
#include "sim/profile.hpp"

namespace dawn {
class Engine;
}

namespace dawn::sim {

inline constexpr double kGrindSeconds = 40;
inline constexpr double kWalkerGateRatio = 1.5;
// Game time a run may take past its sitting to settle before it counts as stalled.
inline constexpr double kSettleSeconds = 600;

struct BossMeeting {
    int boss = 0;          // the boss's level
    int player_level = 0;  // the bot's level when the battle began
    bool won = false;
    int meeting = 1;     // 1 for the first battle against this boss in the run
    double seconds = 0;  // the battle's length in game seconds
    double real_at = 0;  // real seconds into the run when it began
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
    double grind_walk_seconds = 0;  // walked grinding
    int route_battles = 0;          // random encounters on the way
    int losses = 0;                 // battles lost, random ones and map enemies alike
    int zone_losses = 0;            // random encounters lost
    double game_seconds = 0;
    double real_seconds = 0;  // what the run took a player, at the profile's speed
};

// The map the scene is built from, with its planning grid.
struct WorldInfo {
    game::MapData map;
    NavGrid grid;
    explicit WorldInfo(game::MapData m) : map(std::move(m)), grid(map) {}
};

// The world map as the battle scene reads it; none when it cannot be read.
const WorldInfo* world_info(Engine& e);

// Plays the battle scene loaded on `e` to its result as `profile` plays and returns what the run
// gave. The bot's own choices (where to grind) draw from `bot_seed`, never from the game's
// generator.
RunRecord play_run(Engine& e, const WorldInfo& world, std::uint64_t bot_seed, const Profile& profile);

}  // namespace dawn::sim
