// The map player: the joystick's deflection becomes the body's velocity every physics step;
// it faces the character, drives its "Run" flag and tells the controller whether it moves.
#pragma once

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/physics.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"
#include "game/battle/map_walker.hpp"

namespace dawn::game {

class game_manager;
class player_data_;

class player_movement : public map_walker {
  public:
    static constexpr float kDeadZoneSquared = 0.01f;  // a deflection of 0.1 or less is idle

    ObjRef<Joystick> joystick;
    float runspeed = 0;  // world units per second at full deflection
    ObjRef<game_manager> gm;
    ObjRef<Animator> player_rig;  // the character rig's animator, replaced by the class's at start
    ObjRef<GameObject> p_transform;
    Vec2 leftscale{-1, 1}, rightscale{1, 1};
    bool can_transmit = false;  // arms teleport points
    ObjRef<GameObject> soldier, hero, mace, knight, wolf, goblin;
    ObjRef<Animator> a_soldier, a_hero, a_mace, a_knight, a_wolf, a_goblin;
    ObjRef<player_data_> pdata;
    bool held = false;  // a card over the map (a defeat) keeps the player standing meanwhile

    void start() override;
    void fixed_update() override;

    void reset_anim() override;
    // No movement for `second` seconds of game time.
    void movecooldown(float second);
    Sequence movecooldown_(float second);

  private:
    void set_run(bool run);
};

// Puts the player (its body, when it has one) on a point.
void place_player(GameObject& player, Vec2 at);

}  // namespace dawn::game
