// A small pointer at the screen's edge that shows the way to the next boss, or, once the
// region's boss is beaten, to the portal it opened or the gate home. It stands hidden while
// the target is on screen, during a battle and while the overview is open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/map/map_data.hpp"
#include "game/ui/three_texts.hpp"

namespace dawn::game {

class way_pointer : public Behaviour {
  public:
    enum class Kind { boss, way_on, gate };
    struct Target {
        ObjRef<GameObject> object;
        Kind kind = Kind::boss;
        std::string region;  // the key of the region it stands in
    };
    std::shared_ptr<const MapData> map;
    std::vector<Target> targets;  // bosses first, then portals, then gates
    ObjRef<GameObject> player;
    ObjRef<GameObject> camera;
    ObjRef<GameObject> pointer;  // the pointer's box
    ObjRef<Label> arrow;
    ObjRef<Label> word;
    ThreeTexts boss_word, way_word, gate_word;
    float pixels_per_unit = 64;
    // The HUD's parts the pointer never covers (controls, hints, cards): while one shows, the
    // pointer steps off it, up or down along the edge.
    std::vector<ObjRef<GameObject>> keep_clear;

    void late_update() override;
    // The target the pointer shows the way to, or none.
    const Target* target() const;
    // The size of the pointer's box.
    Vec2 pointer_size() const;

  private:
    void show(bool on);
    // The spot moved off every shown part of keep_clear.
    Vec2 clear_spot(Vec2 spot) const;
};

// The arrow of a direction (screen coordinates, y down): one of eight.
const char* arrow_towards(Vec2 direction);

}  // namespace dawn::game
