/*
 * Builds engines that keep their saves in memory, and derives the seeds they run on. make_engine
 * gives each engine its own SimFiles, so what one engine writes stays invisible to the others,
 * while asset reads go through one cache shared by all threads. engine_in_battle_scene and
 * unknown_skill both start from make_engine; the first fills the save record before loading the
 * battle, the second loads only the skill catalogue.
 */
#include "sim/sim_engine.hpp"

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "game/common/skill_ids.hpp"
#include "game/game.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::sim {

namespace {

// Asset files are read from the disk once per process and shared by every worker; the save
// file lives in the engine's own memory, so thousands of runs write nothing to the disk.
class SimFiles : public FileSystem {
  public:
    bool exists(const std::string& path) const override {
        return written_.count(path) || DiskFileSystem().exists(path);
    }
    using FileSystem::read;
    std::optional<std::string> read(const std::string& path, std::size_t max_bytes,
                                    std::string& error) const override {
        // What this engine wrote hides a disk file of the same path, so a save reads back as last
        // written.
        if (auto it = written_.find(path); it != written_.end()) return it->second;
        return shared_read(path, max_bytes, error);
    }
    bool write_atomic(const std::string& path, const std::string& content, std::string&) override {
        written_[path] = content;
        return true;
    }
    bool rename(const std::string& from, const std::string& to, std::string& error) override {
        auto it = written_.find(from);
        if (it == written_.end()) {
            error = "no such file";
            return false;
        }
        written_[to] = std::move(it->second);
        written_.erase(it);
        return true;
    }

  private:
    static std::optional<std::string> shared_read(const std::string& path, std::size_t max_bytes,
                                                  std::string& error) {
        static std::mutex mutex;
        static std::map<std::string, std::optional<std::string>> cache;
        // The lock is held through the disk read, so two workers asking for one path at once still
        // read it once.
        std::lock_guard lock(mutex);
        auto it = cache.find(path);
        // A failed read is cached too, as an empty optional, so the file is not tried again in
        // this process.
        if (it == cache.end()) it = cache.emplace(path, read_regular_file(path, max_bytes, error)).first;
        // Set on every call, since a failure taken from the cache has no read to fill in the
        // error.
        if (!it->second) error = "cannot read " + path;
        return it->second;
    }
    std::map<std::string, std::string> written_;
};

}  // namespace

std::string assets_dir() {
    const char* env = std::getenv("DAWNRPG_ASSETS");
    return env && *env ? env : DAWNRPG_ASSETS_DIR;
}

std::unique_ptr<Engine> make_engine(std::uint64_t seed) {
    Services s;
    s.data_dir = "/dawnrpg-sim";  // in memory only
    s.assets_dir = assets_dir();
    s.files = std::make_unique<SimFiles>();
    auto e = std::make_unique<Engine>(std::move(s));
    e->log().set_stderr(false);
    e->log().set_memory(false);
    e->random().seed(seed);
    game::install(*e);
    return e;
}

std::unique_ptr<Engine> engine_in_battle_scene(std::uint64_t seed, int cls, const std::vector<int>& skills) {
    auto e = make_engine(seed);
    e->register_scene(game::kLogoScene, "sim", [cls, skills](Engine& eng) {
        game::build_catalogue_and_save(eng);
        auto* save = eng.find<game::player_savedata>();
        save->playerclass = static_cast<game::characterclass>(cls);
        std::vector<int> slots = skills;
        // Pads a short list with empty slots and cuts a long one, so the record keeps its slot
        // count: were there five, {3, 7} would become {3, 7, 0, 0, 0}.
        slots.resize(save->equit_skill.size(), 0);
        save->equit_skill = slots;
    });
    // This load must come first: it builds the catalogue and the save record that the battle scene
    // starts from.
    e->load_scene_now(game::kLogoScene);
    e->load_scene_now(game::kBattleScene);
    return e;
}

std::optional<int> unknown_skill(const std::vector<int>& ids) {
    auto e = make_engine(0);
    auto& catalogue = e->create("skill_manager").add<game::skill_manager>();
    game::load_catalogue_asset(catalogue, *e);
    const int passives = int(catalogue.mypassiveskilllist.passiveskill.size());
    const int actives = int(catalogue.myactiveskilllist.activeskill.size());
    for (int id : ids)
        if (!game::is_catalogue_skill(id, passives, actives)) return id;
    return std::nullopt;
}

std::uint64_t job_seed(std::uint64_t seed, std::uint64_t index) {
    // splitmix64 of the pair: neighbouring jobs get unrelated streams.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + index + 1;
    // The + 1 above keeps seed 0, index 0 from giving z = 0, which these steps would leave at 0.
    // Each step can be undone, so under one seed different indexes never share a result.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace dawn::sim
