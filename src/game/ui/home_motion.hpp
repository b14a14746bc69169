// The home menu's living picture: its clouds and the wanderer on the hills cross the screen
// slowly, in whole steps a few times a second (each step redraws the screen once), and stand
// hidden while a page covers the menu, so a page stays a still screen.
#pragma once

#include <vector>

#include "engine/object.hpp"
#include "engine/objref.hpp"

namespace dawn::game {

class home_motion : public Behaviour {
  public:
    struct Mover {
        ObjRef<GameObject> object;
        float speed = 10;        // logical pixels per second; negative: right to left
        float from = 0, to = 0;  // the x range it crosses, then starts again
        float y = 0;
        float offset = 0;   // where along the range it starts
        float step = 0.5f;  // game seconds between two moves
    };
    std::vector<Mover> movers;
    std::vector<ObjRef<GameObject>> pages;  // while one of them shows, the movers stand hidden

    void update() override;
};

}  // namespace dawn::game
