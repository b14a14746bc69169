// The regions of the map by name: the first arrival in a region during a run shows its name,
// and a beaten boss's portal, once the map is back, shows a card naming where it leads. Each
// set of three regions has its loop: entering one changes the music.
#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"
#include "game/battle/map_walker.hpp"
#include "game/map/map_data.hpp"
#include "game/ui/moment_card.hpp"
#include "game/ui/three_texts.hpp"

namespace dawn::game {

class region_names : public Behaviour, public portal_watcher {
  public:
    struct Region {
        MapArea area;
        std::string key;  // its name's key in the battle texts
        ThreeTexts name;
    };
    std::vector<Region> regions;
    ObjRef<GameObject> player;  // the map player
    ObjRef<moment_card> arrival_card;
    ObjRef<Label> arrival_name;
    ObjRef<moment_card> way_card;
    ObjRef<Label> way_line;
    ThreeTexts way_to;  // {0}: the region's name

    void update() override;
    // A portal was shown: its card names the region of its target once the map is back.
    void portal_opened(const GameObject& portal) override;
    // The region holding the point, or none.
    const Region* region_at(Vec2 p) const;
    // Whether the region was arrived in during this run.
    bool seen(const std::string& key) const;
    // The music of the region's set: the regions in the map's order, three to a loop (the
    // last loop for any past the ninth).
    static constexpr size_t kRegionsPerSet = 3;
    int region_set_music(const Region& r) const;

  private:
    const Region* current_ = nullptr;
    std::vector<const Region*> seen_;
    const Region* way_opened_to_ = nullptr;  // waits for the map to come back
};

}  // namespace dawn::game
