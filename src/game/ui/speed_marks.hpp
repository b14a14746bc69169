// The battle's speed buttons: the caption of the speed in force in gold. It follows the time
// scale itself, not the last button tapped, since the map's speed control changes it too.
#pragma once

#include <vector>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class speed_marks : public Behaviour {
  public:
    struct Mark {
        float scale;            // the time scale its button sets
        ObjRef<Label> caption;  // the button's caption
    };
    std::vector<Mark> marks;
    Color chosen;  // the caption's colour while its scale is in force

    void update() override;
};

}  // namespace dawn::game
