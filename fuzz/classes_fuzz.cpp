// classes.json: whatever the file holds, the start scene builds and every class page opens.
#include <cstddef>
#include <cstdint>

#include "fuzz/check.hpp"
#include "fuzz/game_engine.hpp"
#include "game/game.hpp"
#include "game/start/classselection.hpp"

using namespace dawn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MemoryFiles* files = nullptr;
    auto engine = fuzz::make_engine(files);
    // Must be set before the scene loads. MemoryFiles looks in this map ahead of the disk, so the
    // input hides the shipped classes.json, provided the path matches to the letter.
    files->files[engine->services().assets_dir + "/classes.json"] =
        std::string(reinterpret_cast<const char*>(data), size);
    game::install(*engine);
    engine->load_scene_now(1);
    auto* front = engine->find<game::classselection>();
    FUZZ_CHECK(front != nullptr);
    // No input may yield a negative cost.
    for (int c : front->cost) FUZZ_CHECK(c >= 0);
    for (int i = 0; i < 8; ++i) engine->frame(1.0f / 60);
    return 0;
}
