// Builds the game's save and catalogue objects on a headless engine with a temporary data
// directory, the way the start scene does.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/game.hpp"
#include "game/save/player_savedata.hpp"
#include "game/skills/skill_manager.hpp"
#include "support/run_binary.hpp"

namespace dawn::test {

// Two passive and two active records, as small as the save file's rules allow.
inline const char* kTinyCatalogue = R"json({
  "passiveskill": [
    {"ID": 0, "Name_TC": "無", "Function_TC": "無 n1", "Function_EN": "none n1", "Function_JP": "なし n1", "Lv1": "0"},
    {"ID": 1, "Name_TC": "甲", "Function_TC": "經驗 +n1%", "Function_EN": "Exp +n1% (n1)", "Function_JP": "経験 +n1%", "Lv1": "12.5"}
  ],
  "activeskill": [
    {"ID": 9000, "Name_TC": "無"},
    {"ID": 9001, "Name_TC": "乙(C)", "Function_TC": "攻 n1", "Function_EN": "hits n1 times", "Function_JP": "n1 回"}
  ]
})json";

// The whole game installed on a headless engine over `dir`, with the shipped assets, before
// any scene is loaded.
inline std::unique_ptr<Engine> installed_game(const TempDir& dir) {
    Services s;
    s.data_dir = dir.path;
    s.assets_dir = DAWNRPG_ASSETS_DIR;
    auto engine = std::make_unique<Engine>(std::move(s));
    engine->log().set_stderr(false);
    game::install(*engine);
    return engine;
}

struct GameWorld {
    TempDir dir;
    std::unique_ptr<Engine> engine;
    std::string catalogue = kTinyCatalogue;  // empty: the shipped assets/skills.json
    int slots = 4;

    std::string save_path() const { return dir.file("Dawnrpg.json"); }

    // A new launch: a fresh engine whose scene 0 holds the catalogue, the save record and
    // whatever `extra` adds; the previous engine (and its kept record) goes away.
    Engine& launch(std::function<void(Engine&)> extra = {}) {
        engine.reset();
        Services s;
        s.data_dir = dir.path;
        s.assets_dir = DAWNRPG_ASSETS_DIR;
        engine = std::make_unique<Engine>(std::move(s));
        engine->log().set_stderr(false);
        engine->register_scene(0, "save", [this, extra](Engine& e) {
            auto& sm = e.create("skill_manager").add<game::skill_manager>();
            if (catalogue.empty())
                game::load_catalogue_asset(sm, e);
            else
                sm.load_lists(catalogue, "test catalogue");
            auto& save = e.create("player_savedata").add<game::player_savedata>();
            save.equit_skill.assign(slots, 0);
            if (extra) extra(e);
        });
        engine->load_scene_now(0);
        return *engine;
    }
    game::player_savedata& save() { return *engine->find<game::player_savedata>(); }
};

}  // namespace dawn::test
