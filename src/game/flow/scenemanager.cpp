/*
 * Loads scenes by build index, at once on request or, where the logo flag is set, after a wait.
 */
#include "game/flow/scenemanager.hpp"

#include "engine/engine.hpp"

namespace dawn::game {

void scenemanager::start() {
    if (is_logoScene) start_sequence(logoScene());
}

void scenemanager::goScene(int sceneID) { engine().load_scene(sceneID); }

// The wait suspends only this sequence, so frames go on while the logo stays.
Sequence scenemanager::logoScene() {
    co_await wait(kLogoSeconds);
    engine().load_scene(kStartScene);
}

}  // namespace dawn::game
