// Presentation only: keeps its body hidden while one of the dialogs shows, so a banner of the
// map never shows through a panel opened over it. The rules show and hide the object itself.
#pragma once

#include <vector>

#include "engine/object.hpp"
#include "engine/objref.hpp"

namespace dawn::game {

class hidden_under : public Behaviour {
  public:
    ObjRef<GameObject> body;
    std::vector<ObjRef<GameObject>> dialogs;

    void update() override;
};

}  // namespace dawn::game
