/*
 * Moves the map player from the joystick in fixed_update(), unless held or a cooldown stops it.
 * start() must run first: it takes the body, the controller and the two facing scales, and shows
 * the figure of the player's class.
 */
#include "game/map/player_movement.hpp"

#include "game/battle/game_manager.hpp"
#include "game/player/player_data_.hpp"

namespace dawn::game {

void player_movement::start() {
    p_transform.reset(&object());
    const Vec2 s = object().local_scale();
    rightscale = {s.x, s.y};
    leftscale = {-s.x, s.y};
    rig.reset(object().get<RigidBody2D>());
    gm.reset(engine().find<game_manager>());
    pdata.reset(engine().find<player_data_>());
    if (!pdata) return;
    struct Character {
        ObjRef<GameObject>* shown;
        ObjRef<Animator>* animator;
    };
    // The order must follow the numeric values of myclass, which index this table; it differs from
    // the order of the members in the header.
    const Character by_class[] = {{&soldier, &a_soldier}, {&hero, &a_hero}, {&knight, &a_knight},
                                  {&mace, &a_mace},       {&wolf, &a_wolf}, {&goblin, &a_goblin}};
    const int cls = static_cast<int>(pdata->myclass);
    if (cls < 0 || cls > 5) return;
    if (GameObject* o = by_class[cls].shown->get()) o->set_active(true);
    if (*by_class[cls].animator) player_rig = *by_class[cls].animator;
}

void player_movement::set_run(bool run) {
    if (Animator* a = player_rig.get(); a && a->get_bool("Run") != run) a->set_bool("Run", run);
}

void player_movement::fixed_update() {
    // While disabled nothing is written, so the velocity, the run flag and arlet_count keep their
    // last values.
    if (!enabled) return;
    RigidBody2D* body = rig.get();
    if (canMov && !held) {
        const float h = joystick ? joystick->horizontal() : 0;
        const float v = joystick ? joystick->vertical() : 0;
        if (body) body->set_velocity({h * runspeed, v * runspeed});
        // The test uses the squared length, so no root is needed: 0.3 and 0.4 give 0.25 and count
        // as running, while 0.05 and 0.05 give 0.005 and count as idle. A purely vertical push
        // keeps the last facing.
        if (h * h + v * v > kDeadZoneSquared) {
            if (gm) gm->arlet_count = true;
            // Pushing right shows the mirrored scale.
            if (h > 0) object().set_local_scale(leftscale);
            if (h < 0) object().set_local_scale(rightscale);
            set_run(true);
            return;
        }
    } else if (body) {
        body->set_velocity({0, 0});
    }
    set_run(false);
    if (gm) gm->arlet_count = false;
}

void player_movement::reset_anim() {
    if (Animator* a = player_rig.get()) a->set_bool("Run", false);
}

void player_movement::movecooldown(float second) {
    canMov = false;
    // Stops the body at once instead of letting it coast until the next physics step.
    if (RigidBody2D* body = rig.get()) body->set_velocity({0, 0});
    start_sequence(movecooldown_(second));
}

Sequence player_movement::movecooldown_(float second) {
    co_await wait(second);
    canMov = true;
}

void place_player(GameObject& player, Vec2 at) {
    if (auto* body = player.get<RigidBody2D>())
        body->move_to(at);
    else
        player.set_position(at);
}

}  // namespace dawn::game
