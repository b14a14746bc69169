// The advertising front's operations, and its place in a scene.
#pragma once

namespace dawn {
class Engine;
class Registry;
}  // namespace dawn

namespace dawn::game {

class ad_manager;

void register_ad_operations(Registry& registry);
// Creates the scene's ad_manager with the ad unit ids from the settings file.
ad_manager& build_ad_manager(Engine& engine);

}  // namespace dawn::game
