// The battle's backdrop: each time the battle shows, the picture of the region it was met in
// (a state "region_N" of the backdrop sheet), so a boss stands in its own region.
#pragma once

#include "engine/engine.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class battle_backdrop : public Behaviour {
  public:
    static constexpr int kRegions = 9;
    ObjRef<Image> picture;

    void on_enable() override;
};

}  // namespace dawn::game
