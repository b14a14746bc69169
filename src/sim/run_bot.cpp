// The bot of sim/run_bot.hpp that plays one run: its policy, the route it plans on the
// navigation grid and the way it steers the player along it.
//
// Index of this file (each section opens with a banner comment):
//   the world         the map and its planning grid, read once per process
//   the bot           a run's loop, battles and their results
//   the route         the next goal: a boss, a zone to grind in, a gate
//   walking           following the planned cells and steering the player
#include "sim/run_bot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <random>

#include "engine/physics.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"
#include "game/battle/enemy_onmap.hpp"
#include "game/battle/game_manager.hpp"
#include "game/map/player_movement.hpp"
#include "game/map/world_map.hpp"
#include "game/player/player_data_.hpp"
#include "sim/sim_engine.hpp"

namespace dawn::sim {

// ------------------------------------------------------------------- the world

const WorldInfo* world_info(Engine& e) {
    // Every engine reads the same assets: the map is parsed once per process.
    static std::mutex mutex;
    static std::unique_ptr<WorldInfo> info;
    static bool tried = false;
    std::lock_guard lock(mutex);
    if (!tried) {
        tried = true;
        game::MapParse parsed = game::load_map_file(e, game::kWorldMapFile);
        if (parsed.map) info = std::make_unique<WorldInfo>(std::move(*parsed.map));
    }
    return info.get();
}

namespace {

// --------------------------------------------------------------------- the bot

constexpr float kTurnReach = 0.15f;       // how near a turn's centre the bot gets before turning
constexpr double kStuckSeconds = 3;       // walking this long without moving half a cell: plan anew
constexpr float kMaxStepSeconds = 0.08f;  // the most game time one frame can move the player

bool shown(const ObjRef<GameObject>& o) { return o && o->active_in_hierarchy(); }

class Bot {
  public:
    Bot(Engine& e, const WorldInfo& w, std::uint64_t seed, const Profile& profile)
        : e_(e),
          w_(w),
          profile_(profile),
          gm_(*e.find<game::game_manager>()),
          pd_(*e.find<game::player_data_>()),
          mov_(*e.find<game::player_movement>()),
          random_(seed) {
        enemies_ = e.find_all<game::enemy_onmap>();
        points_.resize(w.map.points.size());
        for (size_t i = 0; i < w.map.points.size(); ++i) points_[i] = e.find_object(w.map.points[i].name);
        rules_.enemy_alive.assign(enemies_.size(), true);
        rules_.enemy_avoid.assign(enemies_.size(), false);
        for (size_t i = 0; i < w.map.enemies.size(); ++i)
            if (w.map.enemies[i].is_boss) bosses_.push_back(int(i));
        for (size_t i = 0; i < w.map.points.size(); ++i)
            if (w.map.points[i].pointstate == game::tppointState::gameclear) gates_.push_back(int(i));
        record_.cls = static_cast<int>(pd_.myclass);
    }

    RunRecord play() {
        const double begun = e_.time().game_time;
        real_begun_ = e_.time().real_time;
        if (e_.time_scale() != float(profile_.speed)) gm_.setTimeScale(profile_.speed);
        // Settling takes a few battles' worth of game time at most after the sitting.
        Watchdog watchdog(e_.time(), profile_.session_seconds() * profile_.speed + kSettleSeconds);
        while (true) {
            if (gm_.run_result_started) {
                hold({0, 0});
                if (shown(gm_.End_ok_button)) break;
            } else if (gm_.battle_ing) {
                in_battle();
            } else {
                after_battle();
                if (real_elapsed() >= profile_.session_seconds())
                    settle();
                else
                    walk();
            }
            e_.frame(kFrameSeconds);
            watchdog.frame_done();
        }
        record_.level = pd_.curlevel;
        record_.wins = gm_.wintime;
        record_.bosses = gm_.bosstime;
        record_.explorations_left = gm_.Battle_CountDown;
        record_.points = gm_.totalgold;
        record_.game_seconds = e_.time().game_time - begun;
        record_.real_seconds = real_elapsed();
        if (gm_.halfend)
            record_.end = RunEnd::settled;
        else if (gm_.Battle_CountDown > 0)
            record_.end = gate_ >= 0 ? RunEnd::gate_home : RunEnd::last_gate;
        return record_;
    }

  private:
    bool grinder() const { return profile_.plan == Plan::grinder; }
    double real_elapsed() const { return e_.time().real_time - real_begun_; }

    Joystick& stick() { return *gm_.joystick_obj; }
    // Where the player's body touches the map: its collider's centre, which may sit below the
    // figure's own position.
    Vec2 feet() const {
        const Vec2 at = mov_.object().position();
        const Collider2D* c = mov_.object().get<Collider2D>();
        return c ? at + c->offset : at;
    }
    // The on-screen joystick held as a script's `joystick` holds it (the keys' and pad's path).
    void hold(Vec2 axes) { e_.ui().set_scripted_axes(axes); }

    int enemy_index(const game::enemy_onmap* m) const {
        for (size_t i = 0; i < enemies_.size(); ++i)
            if (enemies_[i] == m) return int(i);
        return -1;
    }

    void in_battle() {
        hold({0, 0});
        if (!battle_seen_) {
            battle_seen_ = true;
            battle_began_ = e_.time().game_time;
            level_at_start_ = pd_.curlevel;
            map_enemy_ = gm_.map_enemy_battle ? enemy_index(gm_.currentBoss.get()) : -1;
            boss_ = gm_.bossfight;
            boss_level_ = gm_.enemyLv;
            real_at_ = real_elapsed();
            if (map_enemy_ < 0) ++record_.zone_battles;
            if (map_enemy_ < 0 && grind_left_ <= 0) ++record_.route_battles;
        }
        if (e_.time_scale() != float(profile_.speed))
            e_.ui().click("timescale_" + std::to_string(profile_.speed) + "x");
        if (!outcome_known_ && (gm_.enemydead || gm_.playerDead)) {
            outcome_known_ = true;
            won_ = gm_.enemydead;
            length_ = e_.time().game_time - battle_began_;
        }
        if (shown(pd_.okbutton)) e_.ui().click("okbutton");
    }

    // Once back on the map: what the battle changed for the plan.
    void after_battle() {
        if (!battle_seen_) return;
        battle_seen_ = false;
        outcome_known_ = false;
        if (!won_) ++record_.losses;
        if (!won_ && map_enemy_ < 0) ++record_.zone_losses;
        if (map_enemy_ >= 0) {
            if (won_) rules_.enemy_alive[size_t(map_enemy_)] = false;
            if (boss_) {
                int& met = met_[boss_level_];
                record_.meetings.push_back({boss_level_, level_at_start_, won_, ++met, length_, real_at_});
                if (won_)
                    choose_gate(map_enemy_);
                else if (grinder())
                    start_grind();
                else if (!walked_zones_.empty())
                    retreat_to_ = cell_in(walked_zones_.back());
            } else if (!won_) {
                rules_.enemy_avoid[size_t(map_enemy_)] = true;
            }
        }
        path_.clear();
    }

    // --------------------------------------------------------------- the route

    int next_boss() const {
        for (int b : bosses_)
            if (rules_.enemy_alive[size_t(b)]) return b;
        return -1;
    }

    // Behind a beaten boss: whether to go home through an early gate, by the next boss's level.
    bool takes_gate(int next_level) const {
        if (grinder()) return pd_.curlevel < next_level;
        return double(next_level) > kWalkerGateRatio * pd_.curlevel;
    }

    void choose_gate(int beaten) {
        const int next = next_boss();
        if (next < 0 || gates_.size() < 2) return;
        const Vec2 at = w_.map.enemies[size_t(beaten)].area.centre;
        for (size_t g = 0; g + 1 < gates_.size(); ++g) {
            const Vec2 gate = w_.map.points[size_t(gates_[g])].area.centre;
            if (std::abs(gate.x - at.x) + std::abs(gate.y - at.y) > 12) continue;
            if (takes_gate(w_.map.enemies[size_t(next)].enemyLevel)) gate_ = gates_[g];
        }
    }

    void start_grind() { grind_left_ = kGrindSeconds; }

    // Where to grind: the zone of the highest level at or below the bot's own among those it
    // has walked through this run, else the lowest of them.
    int grind_zone() const {
        int best = -1, lowest = -1;
        for (int z : walked_zones_) {
            const float level = w_.map.zones[size_t(z)].enemyLevel;
            if (level <= float(pd_.curlevel) && (best < 0 || level > w_.map.zones[size_t(best)].enemyLevel))
                best = z;
            if (lowest < 0 || level < w_.map.zones[size_t(lowest)].enemyLevel) lowest = z;
        }
        return best >= 0 ? best : lowest;
    }

    // Whether the planned walk still crosses an encounter zone.
    bool zones_ahead(size_t from = 1) const {
        for (size_t k = from; k < path_.size(); ++k)
            if (w_.grid.zone_at(path_[k]) >= 0) return true;
        return false;
    }

    // Whether the next grass on the planned walk is of a level above the bot's.
    bool zone_above_ahead() const {
        for (size_t k = next_; k < path_.size(); ++k)
            if (int z = w_.grid.zone_at(path_[k]); z >= 0)
                return w_.map.zones[size_t(z)].enemyLevel > float(pd_.curlevel) &&
                       std::find(walked_zones_.begin(), walked_zones_.end(), z) == walked_zones_.end();
        return false;
    }

    // The boss ahead shows its level over it: the bot levels up to it first.
    bool below_next_boss() const {
        const int b = next_boss();
        return grinder() && b >= 0 && gate_ < 0 && pd_.curlevel < w_.map.enemies[size_t(b)].enemyLevel;
    }

    void settle() {
        hold({0, 0});
        if (shown(gm_.End_game_panel)) return;
        e_.ui().click("提早結算button");
        e_.ui().click("endgame_settle");
    }

    // The goal as it stands: a cell of the grind zone, the gate, the next boss, the last gate.
    void set_goal() {
        rules_.goal_enemy = rules_.goal_point = -1;
        rules_.goal_cells.clear();
        rules_.point_open.assign(points_.size(), false);
        for (size_t i = 0; i < points_.size(); ++i)
            rules_.point_open[i] = points_[i] && points_[i]->active_in_hierarchy();
        const int grind = grind_zone();
        if (retreat_to_) {
            rules_.goal_cells = {*retreat_to_};
        } else if (grind >= 0 && grind_left_ > 0) {
            if (auto c = cell_in(grind)) rules_.goal_cells = {*c};
        } else if (gate_ >= 0) {
            rules_.goal_point = gate_;
        } else if (int b = next_boss(); b >= 0) {
            rules_.goal_enemy = b;
        } else if (!gates_.empty()) {
            rules_.goal_point = gates_.back();
        }
    }

    // A cell of the zone the player can stand on, drawn from the bot's own generator.
    std::optional<Cell> cell_in(int zone) {
        std::vector<Cell> cells = NavGrid::cells_of(w_.map.zones[size_t(zone)].area);
        std::erase_if(cells, [&](Cell c) {
            return w_.grid.wall(c) || w_.grid.point_at(c) >= 0 || w_.grid.enemy_at(c) >= 0;
        });
        if (cells.empty()) return std::nullopt;
        return cells[random_() % cells.size()];
    }

    // ----------------------------------------------------------------- walking

    void walk() {
        const Vec2 pos = feet();
        const Cell here = NavGrid::cell_of(pos);
        if (retreat_to_ && here == *retreat_to_) {
            retreat_to_.reset();  // back in the grass: to the boss again
            path_.clear();
        }
        const float dt = e_.frame_time();
        if (int z = w_.grid.zone_at(here);
            z >= 0 && gm_.arlet_zone &&
            std::find(walked_zones_.begin(), walked_zones_.end(), z) == walked_zones_.end())
            walked_zones_.push_back(z);
        if (mov_.canMov && (stick().horizontal() != 0 || stick().vertical() != 0)) {
            record_.walk_seconds += dt;
            if (gm_.arlet_zone) record_.zone_walk_seconds += dt;
            if (grind_left_ <= 0) record_.route_walk_seconds += dt;
            if (grind_left_ > 0) {
                grind_left_ -= dt;
                record_.grind_walk_seconds += dt;
            }
            Vec2 moved = pos - stuck_from_;
            if (moved.x * moved.x + moved.y * moved.y > 0.25f) {
                stuck_from_ = pos;
                stuck_for_ = 0;
            } else if ((stuck_for_ += dt) > kStuckSeconds) {
                stuck_for_ = 0;
                path_.clear();
            }
        }
        // Out of the last zone before the boss: time to see whether to grind first.
        if (rules_.goal_enemy >= 0 && grind_left_ <= 0 && below_next_boss() && !zones_ahead(next_) &&
            grind_zone() >= 0 && w_.grid.zone_at(here) < 0)
            path_.clear();
        // Before grass of a level above its own, the grinder grinds where it can win first.
        if (grinder() && grind_left_ <= 0 && w_.grid.zone_at(here) < 0 && zone_above_ahead() &&
            grind_zone() >= 0) {
            start_grind();
            path_.clear();
        }
        if (!follows(here)) {
            set_goal();
            path_ = plan_path(w_.grid, w_.map, rules_, here);
            if (rules_.goal_enemy >= 0 && below_next_boss() && !zones_ahead() && grind_zone() >= 0) {
                start_grind();
                set_goal();
                path_ = plan_path(w_.grid, w_.map, rules_, here);
            }
            next_ = 1;
            if (path_.size() < 2) {
                // At the goal (a grind cell, the end of a retreat) or nowhere to go: a new
                // goal next frame.
                hold({0, 0});
                path_.clear();
                retreat_to_.reset();
                return;
            }
        }
        steer(pos);
    }

    // Whether the plan still holds where the player stands; moves the target along.
    bool follows(Cell here) {
        if (path_.empty() || next_ >= path_.size()) return false;
        for (size_t k = next_ - 1; k <= segment_end() && k < path_.size(); ++k)
            if (path_[k] == here) {
                while (next_ < path_.size() && next_ <= k && !turn_pending(next_)) ++next_;
                return next_ < path_.size();
            }
        return false;
    }

    static bool touches(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

    // A turn at cell k that the player has not yet reached the centre of.
    bool turn_pending(size_t k) const {
        if (k + 1 >= path_.size() || k == 0) return false;
        Cell a = path_[k - 1], b = path_[k], c = path_[k + 1];
        if (!touches(b, c)) return false;  // a pad: walk onto it
        bool turn = (b.x - a.x) != (c.x - b.x) || (b.y - a.y) != (c.y - b.y);
        if (!turn) return false;
        Vec2 d = NavGrid::centre(b) - feet();
        return d.x * d.x + d.y * d.y > kTurnReach * kTurnReach;
    }

    // The last cell of the straight run that starts at the target.
    size_t segment_end() const {
        size_t j = next_;
        if (j == 0 || j >= path_.size()) return j;
        const int dx = path_[j].x - path_[j - 1].x, dy = path_[j].y - path_[j - 1].y;
        while (j + 1 < path_.size() && path_[j + 1].x - path_[j].x == dx && path_[j + 1].y - path_[j].y == dy)
            ++j;
        return j;
    }

    void steer(Vec2 pos) {
        Vec2 target = NavGrid::centre(path_[segment_end()]);
        Vec2 d = target - pos;
        float dist = std::sqrt(d.x * d.x + d.y * d.y);
        if (dist < 1e-4f) {
            hold({0, 0});
            return;
        }
        const float reach = mov_.runspeed * kMaxStepSeconds * std::max(1.0f, e_.time_scale());
        const float push = std::clamp(dist / reach, 0.2f, 1.0f);
        hold({d.x / dist * push, d.y / dist * push});
    }

    Engine& e_;
    const WorldInfo& w_;
    const Profile& profile_;
    double real_begun_ = 0;
    std::optional<Cell> retreat_to_;  // the walker goes back to this cell of the last grass it crossed
    game::game_manager& gm_;
    game::player_data_& pd_;
    game::player_movement& mov_;
    std::mt19937_64 random_;
    std::vector<game::enemy_onmap*> enemies_;
    std::vector<GameObject*> points_;
    std::vector<int> bosses_, gates_;
    PlanRules rules_;
    std::vector<Cell> path_;
    size_t next_ = 1;
    int gate_ = -1;
    std::vector<int> walked_zones_;
    double grind_left_ = 0;
    Vec2 stuck_from_;
    double stuck_for_ = 0;
    std::map<int, int> met_;
    RunRecord record_;
    // The battle in progress.
    bool battle_seen_ = false, outcome_known_ = false, won_ = false, boss_ = false;
    double battle_began_ = 0, length_ = 0, real_at_ = 0;
    int level_at_start_ = 0, map_enemy_ = -1, boss_level_ = 0;
};

}  // namespace

RunRecord play_run(Engine& e, const WorldInfo& world, std::uint64_t bot_seed, const Profile& profile) {
    return Bot(e, world, bot_seed, profile).play();
}

}  // namespace dawn::sim
