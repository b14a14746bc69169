/*
 * Reacts to the player entering a point by ending the run or by teleporting. The can_transmit flag
 * lives on the player, not on the point, so all teleports share it.
 */
#include "game/map/tppoint.hpp"

#include "engine/physics.hpp"
#include "game/audio/audiomanager_.hpp"
#include "game/battle/game_manager.hpp"
#include "game/map/player_movement.hpp"

namespace dawn::game {

namespace {
constexpr float kArrivalPause = 0.5f;  // seconds of game time without movement after a teleport
}

void tppoint::start() { thispoint.reset(&object()); }

void tppoint::on_trigger_enter(GameObject& other) {
    if (other.tag() != "Player") return;
    if (pointstate == tppointState::gameclear) {
        if (auto* audio = engine().find<audiomanager_>()) audio->play(SoundEffect::gate);
        if (auto* gm = engine().find<game_manager>()) gm->EndGameResult();
    } else if (pointstate == tppointState::tp) {
        teleport(other);
    }
}

void tppoint::teleport(GameObject& player) {
    auto* mov = player.get<player_movement>();
    if (!mov) return;
    // With the flag down, an entry only raises it. After a trip from one point to its pair the
    // flag is down, so the entry on arrival arms it, and the player must step off and enter again
    // to travel back.
    if (!mov->can_transmit) {
        mov->can_transmit = true;
        return;
    }
    GameObject* goal = target.get();
    if (!goal) return;  // a point without a destination keeps the player and the flag
    Vec2 to = goal->position();
    if (auto* body = player.get<RigidBody2D>())
        body->move_to(to);
    else
        player.set_position(to);
    // The pause also clears the velocity, so the player does not slide off the arrival point.
    mov->movecooldown(kArrivalPause);
    show_arrival(*goal);
    if (auto* audio = engine().find<audiomanager_>()) audio->play(SoundEffect::teleport);
    if (auto* gm = engine().find<game_manager>()) gm->calltransition_anim();
    mov->can_transmit = false;
}

void tppoint::show_arrival(GameObject& goal) {
    auto* point = goal.get<tppoint>();
    GameObject* effect = point ? point->arrival_effect.get() : nullptr;
    if (!effect) return;
    effect->set_active(false);  // an effect still playing starts again
    effect->set_active(true);
}

}  // namespace dawn::game
