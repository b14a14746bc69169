// The save file: whatever the file holds, the record loads into values the game can use, and
// what it then writes reads back as the same record.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_set>

#include "engine/platform.hpp"
#include "fuzz/check.hpp"
#include "fuzz/game_engine.hpp"
#include "game/common/skill_ids.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/skill_manager.hpp"

using namespace dawn;

namespace {

// The shipped catalogue, read and parsed once on an engine kept for the whole run: parsing it
// for every input took nine tenths of each run, and the record takes only its lists' lengths.
const game::skill_manager& shipped_catalogue() {
    static const std::unique_ptr<Engine> engine = [] {
        fuzz::MemoryFiles* files = nullptr;
        auto e = fuzz::make_engine(files);
        e->register_scene(0, "catalogue", [](Engine& en) {
            game::load_catalogue_asset(en.create("skill_manager").add<game::skill_manager>(), en);
        });
        e->load_scene_now(0);
        return e;
    }();
    return *engine->find<game::skill_manager>();
}

// Launches an engine whose save file holds `text`; returns the record's written form.
std::string load_and_check(const std::string& text) {
    fuzz::MemoryFiles* files = nullptr;
    auto engine = fuzz::make_engine(files);
    const std::string path = std::string(fuzz::kDataDir) + "/" + game::player_savedata::kFileName;
    files->files[path] = text;
    engine->register_scene(0, "save", [](Engine& e) {
        auto& sm = e.create("skill_manager").add<game::skill_manager>();
        // Records of the shipped lists' lengths, without their texts: copying those cost a
        // tenth of each run.
        sm.mypassiveskilllist.passiveskill.resize(shipped_catalogue().mypassiveskilllist.passiveskill.size());
        sm.myactiveskilllist.activeskill.resize(shipped_catalogue().myactiveskilllist.activeskill.size());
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
    // The written form is a fixed point: loading it gives the same record again. The reader is
    // deterministic, so a form already found to be one is not loaded again: most inputs give
    // one of a few records (every unreadable file the first-launch one), and loading a whole
    // written file took most of each run. A bounded set, emptied when full.
    static std::unordered_set<std::string> fixed_points;
    if (fixed_points.count(written)) return 0;
    FUZZ_CHECK(load_and_check(written) == written);
    if (fixed_points.size() >= 4096) fixed_points.clear();
    fixed_points.insert(written);
    return 0;
}
