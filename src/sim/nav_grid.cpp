/*
 * Rasterises the map into per-cell layers and finds the cheapest walk over them. The grid is
 * filled once from the map's areas; the planner then reads it together with the rules of the
 * moment, which say what is open, alive or to be avoided. The layers hold indices into the map's
 * own lists, so a grid and the rule vectors must belong to the same map that is passed to the
 * planner.
 */
#include "sim/nav_grid.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <queue>

namespace dawn::sim {

namespace {
constexpr float kEdge = 1e-3f;  // areas end on whole units; keep a cell on an edge outside
}

NavGrid::NavGrid(const game::MapData& map) : width_(map.width), height_(map.height) {
    const size_t n = size_t(width_) * size_t(height_);
    wall_.assign(n, 0);
    point_.assign(n, -1);
    // point_ still holds only -1 here, so the copies start out empty as well.
    enemy_ = zone_ = point_;
    // Cells beyond the map are dropped. Where two areas of one layer overlap, the later entry in
    // the map's list wins.
    auto mark = [&](std::vector<int>& layer, const game::MapArea& area, int value) {
        for (Cell c : cells_of(area))
            if (inside(c)) layer[index(c)] = value;
    };
    for (const game::MapArea& w : map.walls)
        for (Cell c : cells_of(w))
            if (inside(c)) wall_[index(c)] = 1;
    for (size_t i = 0; i < map.zones.size(); ++i) mark(zone_, map.zones[i].area, int(i));
    for (size_t i = 0; i < map.points.size(); ++i) mark(point_, map.points[i].area, int(i));
    for (size_t i = 0; i < map.enemies.size(); ++i) mark(enemy_, map.enemies[i].area, int(i));
}

// Floor, not a plain cast: -0.5 must become cell -1, outside the map, and a cast would make it 0.
Cell NavGrid::cell_of(Vec2 p) { return {int(std::floor(p.x)), int(std::floor(p.y))}; }

// The upper bounds are exclusive. A centre of 2.5 with size 3 spans 1 to 4: floor(1.001) = 1 and
// ceil(3.999) = 4 give cells 1, 2 and 3. Without kEdge, a rounding error at an edge could add a
// neighbouring cell.
std::vector<Cell> NavGrid::cells_of(const game::MapArea& a) {
    std::vector<Cell> out;
    const int x0 = int(std::floor(a.centre.x - a.size.x / 2 + kEdge));
    const int x1 = int(std::ceil(a.centre.x + a.size.x / 2 - kEdge));
    const int y0 = int(std::floor(a.centre.y - a.size.y / 2 + kEdge));
    const int y1 = int(std::ceil(a.centre.y + a.size.y / 2 - kEdge));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.push_back({x, y});
    return out;
}

// Dijkstra's search over the four neighbours. The result includes both `from` and the goal cell,
// and is empty when `from` lies outside the map.
std::vector<Cell> plan_path(const NavGrid& grid, const game::MapData& map, const PlanRules& rules,
                            Cell from) {
    if (!grid.inside(from)) return {};
    const size_t n = size_t(grid.width()) * size_t(grid.height());
    // The predecessor's cell index; -1 marks the start and -2 a cell not reached. Tracing a path
    // back stops at the first negative value.
    std::vector<int> came(n, -2);
    std::vector<char> goal(n, 0);
    for (Cell c : rules.goal_cells)
        if (grid.inside(c)) goal[grid.index(c)] = 1;
    // A teleport pad leads to its target's cell when entered from outside it.
    auto landing = [&](int point) -> std::optional<Cell> {
        // None for a point that is no teleport, has no target or names one the map lacks; the cell
        // is then walked on like plain ground.
        const game::MapPoint& p = map.points[size_t(point)];
        if (p.pointstate != game::tppointState::tp || !p.target) return std::nullopt;
        const game::MapObject* to = map.object(p.target);
        if (!to) return std::nullopt;
        return NavGrid::cell_of(to->area.centre);
    };
    // Cheapest first: a step costs 1, a step into tall grass kGrassCost unless the goal lies
    // in the grass, so the walk keeps to the road as a player passing through does.
    const int grass = rules.goal_cells.empty() ? kGrassCost : 1;
    std::vector<int> cost(n, INT_MAX);
    using Entry = std::pair<int, int>;  // cost, cell index
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // Only a strictly cheaper way replaces the known one. The older queue entry stays behind and
    // is skipped when it is popped with a cost above the recorded one.
    auto reach = [&](int cell, int through, int c) {
        if (c >= cost[size_t(cell)]) return;
        cost[size_t(cell)] = c;
        came[size_t(cell)] = through;
        open.push({c, cell});
    };
    cost[grid.index(from)] = 0;
    came[grid.index(from)] = -1;
    open.push({0, int(grid.index(from))});
    const Cell steps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        auto [so_far, here] = open.top();
        open.pop();
        if (so_far > cost[size_t(here)]) continue;
        const Cell c{here % grid.width(), here / grid.width()};
        // With several goal cells the start does not count as arrival, so the walk leads to
        // another of them. With a single one, starting on it returns just that cell.
        if (goal[size_t(here)] && !(c == from && rules.goal_cells.size() > 1)) {
            std::vector<Cell> path;
            for (int i = here; i >= 0; i = came[size_t(i)])
                path.push_back({i % grid.width(), i / grid.width()});
            std::reverse(path.begin(), path.end());
            return path;
        }
        // Steps between cells of the same point do not trigger it again, so a walk can cross and
        // leave the pad it stands on.
        const int pad_here = grid.point_at(c);
        for (Cell s : steps) {
            Cell next{c.x + s.x, c.y + s.y};
            // wall() is also true outside the map, which keeps the index below within the layers.
            if (grid.wall(next)) continue;
            const int at = int(grid.index(next));
            const int step = so_far + (grid.zone_at(next) >= 0 ? grass : 1);
            const int point = grid.point_at(next);
            const int enemy = grid.enemy_at(next);
            // The enemy to touch is tested before the avoid flag, so it is reachable even when
            // flagged. Dead enemies do not hinder the walk.
            if (enemy >= 0 && rules.enemy_alive[size_t(enemy)]) {
                if (enemy == rules.goal_enemy) {
                    goal[size_t(at)] = 1;
                } else if (rules.enemy_avoid[size_t(enemy)]) {
                    continue;
                }
            }
            if (point >= 0 && point != pad_here && rules.point_open[size_t(point)]) {
                const game::MapPoint& p = map.points[size_t(point)];
                // An open gate other than the goal blocks the way like a wall; a gate that is not
                // open counts as plain ground.
                if (p.pointstate == game::tppointState::gameclear) {
                    if (point != rules.goal_point) continue;
                    goal[size_t(at)] = 1;
                } else if (auto to = landing(point)) {
                    // Stepping on leads away: the walk goes on from the target.
                    if (step < cost[size_t(at)]) {
                        cost[size_t(at)] = step;
                        came[size_t(at)] = here;
                    }
                    // The pad's cell is recorded but not queued, so this step does not let the
                    // walk go on from it. The landing takes the pad as predecessor at the same
                    // cost: the jump is free, and the path lists the pad, then the landing.
                    if (grid.inside(*to) && cost[size_t(at)] == step) reach(int(grid.index(*to)), at, step);
                    continue;
                }
            }
            reach(at, here, step);
        }
    }
    return {};
}

}  // namespace dawn::sim
