// The map player: the joystick's deflection becomes the body's velocity every physics step;
// it faces the character, drives its "Run" flag and tells the controller whether it moves.
#pragma once

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/physics.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class game_manager;
class player_data_;

class player_movement : public Behaviour {
  public:
    static constexpr float kDeadZoneSquared = 0.01f;  // a deflection of 0.1 or less is idle

    ObjRef<Joystick> joystick;
    float runspeed = 0;  // world units per second at full deflection
    float horizontalMove = 0, verticalMove = 0;
    ObjRef<RigidBody2D> rig;
    ObjRef<game_manager> gm;
    bool canMov = true;
    ObjRef<Animator> player_rig;  // the character rig's animator, replaced by the class's at start
    ObjRef<GameObject> p_transform;
    Vec2 leftscale{-1, 1}, rightscale{1, 1};
    bool can_transmit = false;  // arms teleport points
    ObjRef<GameObject> soldier, hero, mace, knight, wolf, goblin;
    ObjRef<Animator> a_soldier, a_hero, a_mace, a_knight, a_wolf, a_goblin;
    ObjRef<player_data_> pdata;
    bool enabled = true;  // cleared by the controller during battles: no physics steps then
    bool held = false;    // a card over the map (a defeat) keeps the player standing meanwhile

    void start() override;
    void fixed_update() override;

    // Stops the run animation (after a won battle).
    void reset_anim();
    // No movement for `second` seconds of game time.
    void movecooldown(float second);
    Sequence movecooldown_(float second);

  private:
    void set_run(bool run);
};

}  // namespace dawn::game
