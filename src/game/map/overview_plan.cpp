/*
 * Turns the map's data and the journal into a flat list of regions and markers, with bosses ahead
 * of points.
 */
#include "game/map/overview_plan.hpp"

namespace dawn::game {

const MapRegion* region_holding(const MapData& map, Vec2 p) {
    // Where areas overlap, the first region in the map's order wins.
    for (const MapRegion& r : map.regions)
        if (r.area.holds(p)) return &r;
    return nullptr;
}

OverviewPlan plan_overview(const MapData& map, const JournalRecord& journal,
                           const std::function<bool(int)>& shown) {
    using Kind = OverviewPlan::Marker::Kind;
    OverviewPlan plan;
    plan.world = {static_cast<float>(map.width), static_cast<float>(map.height)};
    for (const MapRegion& r : map.regions) plan.regions.push_back({r.name, r.area, journal.reached(r.name)});
    // The journal is asked by level, not by id, so bosses of one level count as beaten together.
    for (const MapEnemy& e : map.enemies)
        if (e.is_boss)
            plan.markers.push_back(
                {Kind::boss, e.id, e.area.centre, e.enemyLevel, journal.boss(e.enemyLevel) != nullptr});
    for (const MapPoint& p : map.points)
        if (shown(p.id))
            plan.markers.push_back({p.pointstate == tppointState::gameclear ? Kind::gate : Kind::teleport,
                                    p.id, p.area.centre, 0, false});
    return plan;
}

}  // namespace dawn::game
