// The battle's backdrop: each time the battle shows, the picture of the region it was met in
// (the sheet "battle_backdrop_N"), so a boss stands in its own region.
#pragma once

#include <string>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class battle_backdrop : public Behaviour {
  public:
    static constexpr int kRegions = 9;
    ObjRef<Image> picture;

    // The backdrop sheet of a region (clamped to 0 to kRegions - 1).
    static std::string sheet_of(int region);

    void on_enable() override;
};

}  // namespace dawn::game
