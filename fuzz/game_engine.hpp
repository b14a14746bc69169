// A headless engine over MemoryFiles with the shipped assets, for the fuzz targets that need
// the game's objects (the save record, the catalogue, the texts).
#pragma once

#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "fuzz/memory_files.hpp"

namespace dawn::fuzz {

inline constexpr const char* kDataDir = "/nonexistent-fuzz-data";

inline std::unique_ptr<Engine> make_engine(MemoryFiles*& files) {
    Services s;
    s.data_dir = kDataDir;
    s.assets_dir = DAWNRPG_ASSETS_DIR;
    auto owned = std::make_unique<MemoryFiles>();
    files = owned.get();
    s.files = std::move(owned);
    auto engine = std::make_unique<Engine>(std::move(s));
    engine->log().set_stderr(false);
    return engine;
}

}  // namespace dawn::fuzz
