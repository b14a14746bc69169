// What the map overview shows, worked out from the map's data: the regions (reached or not),
// the bosses with their levels (beaten or not), the teleports and the gates. Plain data, so a
// test reads it without a screen; the builder draws it small.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/journal/journal_record.hpp"
#include "game/map/map_data.hpp"

namespace dawn::game {

struct OverviewPlan {
    struct Region {
        std::string key;  // its name's key in the battle texts
        MapArea area;
        bool reached = false;
    };
    struct Marker {
        enum class Kind { boss, teleport, gate };
        Kind kind = Kind::boss;
        int id = 0;           // the map object's id
        Vec2 at;              // world units
        int level = 0;        // a boss's level
        bool beaten = false;  // a boss the journal has seen beaten
    };
    Vec2 world;  // the map's size in world units
    std::vector<Region> regions;
    std::vector<Marker> markers;
};

// `shown` tells whether the point with the id stands on the map now (a boss's portal is
// hidden until the boss is beaten); a hidden point is no marker.
OverviewPlan plan_overview(const MapData& map, const JournalRecord& journal,
                           const std::function<bool(int)>& shown);

// The region whose area holds the point, or none.
const MapRegion* region_holding(const MapData& map, Vec2 p);

}  // namespace dawn::game
