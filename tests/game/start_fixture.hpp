// The real start scene on a headless engine with a temporary data directory: the save file
// can be written before the launch, the screens opened as their controls would, and the
// labels, buttons and save record read back.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/widgets.hpp"
#include "game/game.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "game/skills/pdata_startscene.hpp"
#include "game/skills/skill_controller_startscene.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/skills/skills_.hpp"
#include "game/start/classselection.hpp"
#include "support/probe.hpp"
#include "support/run_binary.hpp"

namespace dawn::test {

// The disk for the assets, memory for whatever the game writes (for tests that save
// thousands of times: real rewrites would be most of their run). Reads see the writes.
class SavesInMemory : public DiskFileSystem {
  public:
    bool exists(const std::string& path) const override {
        return written.count(path) || DiskFileSystem::exists(path);
    }
    using DiskFileSystem::read;
    std::optional<std::string> read(const std::string& path, std::size_t max_bytes,
                                    std::string& error) const override {
        auto it = written.find(path);
        if (it == written.end()) return DiskFileSystem::read(path, max_bytes, error);
        return it->second;
    }
    bool write_atomic(const std::string& path, const std::string& content, std::string&) override {
        written[path] = content;
        ++writes;
        return true;
    }
    bool rename(const std::string& from, const std::string& to, std::string& error) override {
        auto it = written.find(from);
        if (it == written.end()) return DiskFileSystem::rename(from, to, error);
        written[to] = std::move(it->second);
        written.erase(it);
        return true;
    }
    std::map<std::string, std::string> written;
    int writes = 0;
};

struct StartWorld {
    TempDir dir;
    std::unique_ptr<Engine> engine;
    bool saves_in_memory = false;
    SavesInMemory* memory = nullptr;  // with saves_in_memory, owned by the engine

    std::string save_path() const { return dir.file("Dawnrpg.json"); }
    // A save file holding these members (the rest read as 0), written before the launch.
    void write_save(const nlohmann::json& members) { write_file(save_path(), members.dump()); }
    nlohmann::json saved() const { return nlohmann::json::parse(read_file(save_path())); }

    // Launches straight into the start scene; `first_frame` false leaves every start() unrun.
    Engine& launch(bool first_frame = true) {
        engine.reset();
        Services s;
        s.data_dir = dir.path;
        s.assets_dir = DAWNRPG_ASSETS_DIR;
        memory = nullptr;
        if (saves_in_memory) {
            auto files = std::make_unique<SavesInMemory>();
            memory = files.get();
            s.files = std::move(files);
        }
        engine = std::make_unique<Engine>(std::move(s));
        engine->log().set_stderr(false);
        game::install(*engine);
        engine->load_scene_now(game::kStartScene);
        if (first_frame) engine->frame(kFrame);
        return *engine;
    }
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) engine->frame(kFrame);
    }

    game::player_savedata& save() { return *engine->find<game::player_savedata>(); }
    game::skill_controller_startscene& ctrl() { return *engine->find<game::skill_controller_startscene>(); }
    game::classselection& front() { return *engine->find<game::classselection>(); }
    game::pdata_startscene& stats() { return *engine->find<game::pdata_startscene>(); }
    game::skills_& groups() { return *engine->find<game::skills_>(); }
    game::skill_manager& catalogue() { return *engine->find<game::skill_manager>(); }

    GameObject& object(const std::string& name) { return *engine->find_object(name); }
    std::string text(const std::string& name) { return object(name).get<Label>()->text(); }
    Button& button(const std::string& name) { return *object(name).get<Button>(); }
    // Shown on its own panel (the panel itself may be closed).
    bool shown(const std::string& name) { return object(name).active_self(); }
    // Opens a panel as its menu control does.
    void open(const std::string& panel) { object(panel).set_active(true); }
    int saves() const { return engine->log().count("save"); }
};

}  // namespace dawn::test
