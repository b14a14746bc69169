// A headless engine with the game installed, on a data directory and the shipped assets, its
// log kept off the terminal: what every test of whole scenes starts from.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "game/game.hpp"

namespace dawn::test {

inline std::unique_ptr<Engine> game_engine(const std::string& data_dir) {
    Services s;
    s.data_dir = data_dir;
    s.assets_dir = DAWNRPG_ASSETS_DIR;
    auto engine = std::make_unique<Engine>(std::move(s));
    engine->log().set_stderr(false);
    game::install(*engine);
    return engine;
}

}  // namespace dawn::test
