/*
 * Puts the map player and the camera onto a named child of the map's root in one step, and
 * registers that operation, along with two of player_movement's, under text names. Nothing moves
 * until the developer switch, the name and the player have all been checked.
 */
#include "game/map/world_map_warp.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/map/camera_follow.hpp"
#include "game/map/player_movement.hpp"
#include "game/map/tppoint.hpp"

namespace dawn::game {

void world_map_warp::warp(std::string target) {  // NOLINT(performance-unnecessary-value-param): as declared
    Engine& e = engine();
    if (!e.services().developer) {
        e.log().log_error("world_map.warp is a developer tool: start with --developer");
        return;
    }
    GameObject* goal = nullptr;
    // Only direct children are searched, and when several share the name the last one wins.
    for (GameObject* child : object().children())
        if (child->name() == target) goal = child;
    auto* mov = e.find<player_movement>();
    if (!goal || !mov) {
        e.log().log_error("world_map.warp: the map has no object named \"" + target + "\"");
        return;
    }
    if (goal->get<tppoint>()) mov->can_transmit = false;
    place_player(mov->object(), goal->position());
    // Without a camera_follow in the scene the player is still moved.
    if (auto* follow = e.find<camera_follow>())
        follow->object().set_position(goal->position() + Vec2{0, follow->yOffset});
}

void register_map_operations(Registry& r) {
    r.registrar<world_map_warp>("world_map_warp").add("warp", &world_map_warp::warp);
    r.registrar<player_movement>("player_movement")
        .add("reset_anim", &player_movement::reset_anim)
        .add("movecooldown", &player_movement::movecooldown);
}

}  // namespace dawn::game
