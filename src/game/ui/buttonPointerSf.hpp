// A control's click sound: a tap of the Button on the same object plays effect `id` on the
// scene's audio player.
#pragma once

#include "engine/object.hpp"

namespace dawn::game {

class buttonPointerSf : public Behaviour {
  public:
    int id = 0;  // effect id

    // Hooks into the Button that the object carries when it wakes.
    void awake() override;

  private:
    void on_tap();
};

}  // namespace dawn::game
