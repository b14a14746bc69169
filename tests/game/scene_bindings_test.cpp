// Every control of every scene is bound to an operation that exists: a wrong binding is an
// error line when the scene is built, so building each scene in each language finds it.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/widgets.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "support/game_fixture.hpp"

using namespace dawn;

namespace {

TEST(SceneBindings, EveryScenesButtonsBindToOperationsThatExist) {
    for (int language = 0; language < 3; ++language) {
        for (int scene : {game::kLogoScene, game::kStartScene, game::kBattleScene}) {
            SCOPED_TRACE("scene " + std::to_string(scene) + " language " + std::to_string(language));
            test::TempDir dir;
            const auto game = test::installed_game(dir);
            Engine& engine = *game;
            engine.load_scene_now(game::kStartScene);  // makes the kept save record
            engine.find<game::player_savedata>()->language = language;
            engine.log().clear_entries();
            engine.load_scene_now(scene);
            for (int i = 0; i < 3; ++i) engine.frame(0.02f);  // what the first frames build

            int bindings = 0;
            for (GameObject* o : engine.objects())
                if (auto* b = o->get<Button>()) bindings += static_cast<int>(b->bindings.size());
            if (scene != game::kLogoScene) {
                EXPECT_GT(bindings, 5);
            }
            for (const LogEntry& entry : engine.log().entries()) {
                EXPECT_EQ(entry.line.find("cannot bind"), std::string::npos) << entry.line;
            }
        }
    }
}

}  // namespace
