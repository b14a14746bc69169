// One headless engine with the game installed, as the simulator's workers use it: no window,
// no sound device, the save file kept in memory, the assets read once per process, and the
// engine's clock stepped as fast as the CPU goes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "sim/watchdog.hpp"

namespace dawn::sim {

// A frame counts the game's own frame of real time, so that what advances once a frame (the
// result panel counting experience in, a level a frame) takes the game time it takes a player.
inline constexpr float kFrameSeconds = Time::kFrameTime;
inline constexpr int kPlayerSpeedUp = 4;  // the battle speed button the bot presses

// The assets folder: $DAWNRPG_ASSETS, else the source tree's.
std::string assets_dir();

// A fresh engine with the game's operations and scenes, seeded, its log silent.
std::unique_ptr<Engine> make_engine(std::uint64_t seed);

// A fresh engine on the battle scene, its kept save record holding the class and the skills.
std::unique_ptr<Engine> engine_in_battle_scene(std::uint64_t seed, int cls, const std::vector<int>& skills);

// The first of `ids` that names no skill of the catalogue (0, an empty slot, names none and
// is fine), or none when all do.
std::optional<int> unknown_skill(const std::vector<int>& ids);

// Frames until the predicate holds or `game_seconds` of game time pass; true when it held.
// Throws StalledRun when the game time stands still (see Watchdog).
template <class F>
bool run_until(Engine& e, F done, double game_seconds) {
    const double end = e.time().game_time + game_seconds;
    Watchdog watchdog(e.time(), game_seconds + 1);
    while (!done()) {
        if (e.time().game_time >= end) return false;
        e.frame(kFrameSeconds);
        watchdog.frame_done();
    }
    return true;
}

// The seed of job `index` of a report seeded with `seed`: the same whatever worker runs it.
std::uint64_t job_seed(std::uint64_t seed, std::uint64_t index);

}  // namespace dawn::sim
