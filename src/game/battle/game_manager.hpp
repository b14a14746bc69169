// The battle controller. So far it carries what the experience display needs from it: the
// experience animation and the hand-back to the map after a won battle.
#pragma once

#include "engine/engine.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class game_manager : public Behaviour {
public:
    ObjRef<Animator> getexp_anim;   // animation of the experience display
    ObjRef<Joystick> joystick;      // the on-screen stick of the map
    ObjRef<GameObject> joystick_A, joystick_B;  // the stick's images
    bool battle_ing = false;        // a battle is running: the map is locked
    bool arlet_count = false;       // the encounter meter may grow

    // Hands control back to the map: after 0.1 s the stick shows again at full range.
    Sequence joystickshowUP();
};

}  // namespace dawn::game
