// The world map as a grid the bot plans on, read from the same map data the scene is built
// from: one cell per tile, walls from the collision layer, and where the teleport pads, gates,
// map enemies and zones lie.
#pragma once

#include <optional>
#include <vector>

#include "engine/math.hpp"
#include "game/map/map_data.hpp"

namespace dawn::sim {

struct Cell {
    int x = 0, y = 0;  // world units: the cell covers [x, x + 1) x [y, y + 1), y upwards
    bool operator==(const Cell&) const = default;
};

class NavGrid {
  public:
    explicit NavGrid(const game::MapData& map);

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }
    bool wall(Cell c) const { return !inside(c) || wall_[index(c)]; }
    static Cell cell_of(Vec2 p);
    static Vec2 centre(Cell c) { return {float(c.x) + 0.5f, float(c.y) + 0.5f}; }
    // The cells an object's area covers.
    static std::vector<Cell> cells_of(const game::MapArea& area);

    // What stands on a cell, for planning: an index into the map's lists, or -1.
    int point_at(Cell c) const { return inside(c) ? point_[index(c)] : -1; }
    int enemy_at(Cell c) const { return inside(c) ? enemy_[index(c)] : -1; }
    int zone_at(Cell c) const { return inside(c) ? zone_[index(c)] : -1; }
    size_t index(Cell c) const { return size_t(c.y) * size_t(width_) + size_t(c.x); }

  private:
    int width_ = 0, height_ = 0;
    std::vector<char> wall_;
    std::vector<int> point_, enemy_, zone_;
};

// What the planner may pass through, as the run stands now.
struct PlanRules {
    std::vector<bool> point_open;   // per map point: its object is shown (a hidden portal is not)
    std::vector<bool> enemy_alive;  // per map enemy: still on the map
    std::vector<bool> enemy_avoid;  // per map enemy: walk around it
    int goal_point = -1;            // a gate that may be entered
    int goal_enemy = -1;            // the map enemy to touch
    std::vector<Cell> goal_cells;   // or plain cells to reach
};

// What a step into tall grass costs the planner against a step on free ground.
inline constexpr int kGrassCost = 4;

// A cheapest walk from `from` to the goal: cells in order, a teleport shown as a jump between
// two cells that do not touch. Empty when the goal cannot be reached.
std::vector<Cell> plan_path(const NavGrid& grid, const game::MapData& map, const PlanRules& rules, Cell from);

}  // namespace dawn::sim
