// The save file: whatever the file holds, the record loads into values the game can use, and
// what it then writes reads back as the same record.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/platform.hpp"
#include "fuzz/check.hpp"
#include "fuzz/game_engine.hpp"
#include "game/common/skill_ids.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/skill_manager.hpp"

using namespace dawn;

namespace {

const std::string& catalogue_text() {
    static const std::string text = [] {
        DiskFileSystem disk;
        return disk.read(std::string(DAWNRPG_ASSETS_DIR) + "/skills.json").value_or("");
    }();
    return text;
}

// Launches an engine whose save file holds `text`; returns the record's written form.
std::string load_and_check(const std::string& text) {
    fuzz::MemoryFiles* files = nullptr;
    auto engine = fuzz::make_engine(files);
    const std::string path = std::string(fuzz::kDataDir) + "/" + game::player_savedata::kFileName;
    files->files[path] = text;
    engine->register_scene(0, "save", [](Engine& e) {
        auto& sm = e.create("skill_manager").add<game::skill_manager>();
        sm.load_lists(catalogue_text(), "skills.json");
        e.create("player_savedata").add<game::player_savedata>();
    });
    engine->load_scene_now(0);
    auto* r = engine->find<game::player_savedata>();
    FUZZ_CHECK(r != nullptr);
    const int passive = static_cast<int>(r->skill_.size());
    const int active = static_cast<int>(r->ac_skill_.size());
    for (int c : r->skill_) FUZZ_CHECK(c >= 0);
    for (int c : r->ac_skill_) FUZZ_CHECK(c >= 0);
    for (int id : r->equit_skill) FUZZ_CHECK(id == 0 || game::is_catalogue_skill(id, passive, active));
    for (int c : {r->akuma, r->knight, r->mace, r->wolf, r->goblin}) FUZZ_CHECK(c >= 0);
    FUZZ_CHECK(r->bgm >= 0 && r->bgm <= 10);
    FUZZ_CHECK(r->sfx >= 0 && r->sfx <= 10);
    return r->to_json();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string written = load_and_check(text);
    // The written form is a fixed point: loading it gives the same record again.
    FUZZ_CHECK(load_and_check(written) == written);
    return 0;
}
