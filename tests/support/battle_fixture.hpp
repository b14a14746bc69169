// The real battle scene on a headless engine: the kept save record with a chosen class,
// equipped skills and language, then the scene's builder. Frames advance at 1/60 s.
#pragma once

#include <string>
#include <vector>

#include "engine/random.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/enemy_onmap.hpp"
#include "game/battle/game_manager.hpp"
#include "game/game.hpp"
#include "game/map/player_movement.hpp"
#include "game/player/player_data_.hpp"
#include "game/scenes/scenes.hpp"
#include "support/game_fixture.hpp"

namespace dawn::test {

struct BattleWorld {
    GameWorld world;
    std::vector<std::string> lines;  // every line the log received, in order

    explicit BattleWorld(game::characterclass cls = game::characterclass::soldier,
                         std::vector<int> skills = {}, int language = 1, std::uint64_t seed = 1,
                         game::BattleMap map = game::BattleMap::test) {
        world.catalogue.clear();
        world.slots = 6;
        world.launch();
        game::register_operations(engine().operations());  // controls and animation events work
        auto& save = world.save();
        save.playerclass = cls;
        skills.resize(save.equit_skill.size(), 0);
        save.equit_skill = skills;
        save.language = language;
        engine().random().seed(seed);
        engine().register_scene(game::kLogoScene, "logo", [](Engine&) {});
        engine().register_scene(game::kStartScene, "start", [](Engine&) {});
        engine().register_scene(game::kBattleScene, "battle",
                                [map](Engine& e) { game::build_battle_scene_on(e, map); });
        engine().load_scene_now(game::kBattleScene);
        gm().line_observer = [this](const std::string& l) { lines.push_back(l); };
        frame();
    }
    Engine& engine() { return *world.engine; }
    game::game_manager& gm() { return *engine().find<game::game_manager>(); }
    game::player_data_& pd() { return *engine().find<game::player_data_>(); }
    game::enemy_data_& ed() { return *engine().find<game::enemy_data_>(); }
    game::player_movement& mov() { return *engine().find<game::player_movement>(); }
    game::player_savedata& save() { return *game::player_savedata::instance.get(); }
    GameObject* object(const std::string& name) { return engine().find_object(name); }
    bool shown(const std::string& name) {
        GameObject* o = object(name);
        return o && o->active_in_hierarchy();
    }
    std::string text(const std::string& name) { return object(name)->get<Label>()->text(); }

    void frame(float dt = 1.0f / 60) { engine().frame(dt); }
    // Frames for `seconds` of real time at the current time scale.
    void run(float seconds, float dt = 1.0f / 60) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) frame(dt);
    }
    // Runs until the predicate holds or `limit` seconds pass; true when it held.
    template <class F>
    bool run_until(F done, float limit = 60, float dt = 1.0f / 60) {
        for (float t = 0; t < limit; t += dt) {
            if (done()) return true;
            frame(dt);
        }
        return done();
    }
    // Both sides can take a beating without the battle ending.
    void endless() {
        pd().playerMaxhp = pd().playerCurHp = 1e6f;
        ed().enemyMaxhp = ed().enemyCurHp = 1e6f;
    }
};

}  // namespace dawn::test
