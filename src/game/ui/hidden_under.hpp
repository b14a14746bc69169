// Presentation only: keeps its body hidden while one of the dialogs shows, so a banner of the
// map never shows through a panel opened over it; holds it back while another card stands in
// its place, and shows it for a few seconds only, when asked. The rules show and hide the
// object itself.
#pragma once

#include <vector>

#include "engine/object.hpp"
#include "engine/objref.hpp"

namespace dawn::game {

class hidden_under : public Behaviour {
  public:
    ObjRef<GameObject> body;
    std::vector<ObjRef<GameObject>> dialogs;
    std::vector<ObjRef<GameObject>> waits_for;  // cards in the body's place: it shows after them
    float seconds = 0;  // how long the body shows once the object is shown; 0: as long as it is

    void on_enable() override { shown_for_ = 0; }
    void update() override;

  private:
    float shown_for_ = 0;  // game time the body has been up since the object was shown
};

}  // namespace dawn::game
