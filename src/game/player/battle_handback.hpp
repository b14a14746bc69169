// The battle controller as the character sees it once a victory's experience is counted: the
// experience display's animator, and the timed sequence that gives control back to the map.
// The controller (game_manager), which lies above the character, implements it.
#pragma once

#include "engine/engine.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class battle_handback {
  public:
    virtual Animator* experience_display() = 0;  // the controller's getexp_anim
    virtual Sequence hand_back_to_map() = 0;     // the controller's joystickshowUP

  protected:
    ~battle_handback() = default;
};

}  // namespace dawn::game
