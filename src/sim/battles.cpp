/*
 * Measures how each class fares against each enemy level by playing the battles out. run_battles
 * turns every pair of class and enemy into a job, and fight plays that job's battles one after
 * another on one engine, driving the game's own controller from StartBattle to the confirmed
 * result. battles_main prints the averaged rows as a table and, where a path was given, writes
 * them as CSV and as a chart. A job shares no engine with another and takes its seed from its
 * place in the list.
 */
#include "sim/battles.hpp"

#include <chrono>
#include <cstdio>
#include <map>

#include "engine/ui.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/game_manager.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "game/ui/ui_builders.hpp"
#include "sim/chart.hpp"
#include "sim/run_bot.hpp"
#include "sim/sim_engine.hpp"
#include "sim/workers.hpp"

namespace dawn::sim {

namespace {

constexpr double kBattleCapSeconds = 600;  // a battle still going after this counts as lost

// The defaults describe an enemy without bonuses, so a table enemy, a boss the map does not list
// and a missing world all give the same zeroes.
struct Bonuses {
    bool extraplus = false;
    int hp = 0, atk = 0, def = 0, spd = 0, exp = 0;
};

// A boss's bonuses as the world map gives them; a table enemy has none.
Bonuses bonuses_of(const WorldInfo* world, int level, bool boss) {
    Bonuses b;
    if (!world || !boss) return b;
    for (const game::MapEnemy& en : world->map.enemies)
        if (en.is_boss && en.enemyLevel == level)
            return {en.extraplus, en.e_hp, en.e_atk, en.e_def, en.e_spd, en.e_exp};
    return b;
}

// A battle scene on a fresh engine: the kept save record with the class and the skills.
std::unique_ptr<Engine> battle_scene(std::uint64_t seed, int cls, const std::vector<int>& skills) {
    auto e = engine_in_battle_scene(seed, cls, skills);
    e->frame(kFrameSeconds);
    return e;
}

}  // namespace

// The engine is kept for the whole row, so the state of one battle runs on into the next and the
// battles differ although the row has a single seed. o.battles must be at least 1, because the
// means at the end divide by the count.
BattleRow fight(const Options& o, std::uint64_t seed, int cls, int level, bool boss) {
    BattleRow row;
    row.cls = cls;
    row.enemy_level = level;
    row.boss = boss;
    row.player_level = o.level.value_or(level);
    auto e = battle_scene(seed, cls, o.skills);
    auto& gm = *e->find<game::game_manager>();
    auto& pd = *e->find<game::player_data_>();
    const Bonuses b = bonuses_of(world_info(*e), level, boss);
    gm.setTimeScale(kPlayerSpeedUp);
    double wins_hp = 0;
    for (int i = 0; i < o.battles; ++i) {
        // Level and experience are put back before every battle, since a win may have changed
        // them; without this later battles would be fought by a stronger player than the row
        // names.
        pd.curlevel = row.player_level;
        pd.cur_exp = 0;
        pd.UpdateMaxExp();
        pd.comfirmNewState();
        gm.Battle_CountDown = 10;  // a lost battle must not end the run
        gm.bossfight = boss;
        gm.set_the_e(level, b.hp, b.atk, b.def, b.spd, b.exp);
        const double begun = e->time().game_time;
        gm.StartBattle(b.extraplus);
        run_until(
            *e, [&] { return gm.enemydead || gm.playerDead; }, kBattleCapSeconds);
        // A battle stopped by the cap still adds its time and its attacks to the means, but no
        // win.
        ++row.battles;
        row.seconds += e->time().game_time - begun;
        row.exchanges += gm.battle_playeratk_count;
        if (gm.enemydead) {
            ++row.wins;
            // Read before the result is confirmed, while playerCurHp is still what the battle
            // left: 30 of 120 HP adds 25.
            wins_hp += 100.0 * pd.playerCurHp / pd.playerMaxhp;
        }
        // Back to the map as a player goes: the result confirmed once it can be.
        run_until(
            *e,
            [&] {
                // Tried again on every check until the battle is over, as the button may not be on
                // screen yet when the enemy or the player falls.
                if (pd.okbutton && pd.okbutton->active_in_hierarchy()) e->ui().click("okbutton");
                return !gm.battle_ing;
            },
            kBattleCapSeconds);
    }
    row.seconds /= row.battles;
    row.exchanges /= row.battles;
    // Averaged over the wins alone: 3 wins in 10 battles that left 20, 40 and 60 percent give 40,
    // and a row without a win gives 0.
    row.hp_left = row.wins ? wins_hp / row.wins : 0;
    return row;
}

// The levels come from asking the controller about each number from 1 to 9999, so a level added to
// its tables is picked up here without a second list to keep.
std::vector<int> table_levels() {
    std::vector<int> out;
    game::game_manager probe;
    for (int l = 1; l <= 9999; ++l)
        if (probe.level_table(l)) out.push_back(l);
    return out;
}

std::vector<int> boss_levels() {
    std::vector<int> out;
    game::game_manager probe;
    for (int l = 1; l <= 9999; ++l)
        if (probe.boss_figure(l)) out.push_back(l);
    return out;
}

std::vector<BattleRow> run_battles(const Options& o) {
    struct Job {
        int cls, level;
        bool boss;
    };
    // The order of the list decides the seeds: changing the classes asked for moves later jobs to
    // other places and so to other seeds, while the number of workers has no part in it.
    std::vector<Job> jobs;
    for (int cls : o.classes) {
        for (int l : table_levels()) jobs.push_back({cls, l, false});
        for (int l : boss_levels()) jobs.push_back({cls, l, true});
    }
    return run_jobs<BattleRow>(jobs.size(), worker_count(o), "battles", [&](size_t i) {
        const Job& j = jobs[i];
        return fight(o, job_seed(o.seed, i), j.cls, j.level, j.boss);
    });
}

int battles_main(const Options& o) {
    auto t0 = std::chrono::steady_clock::now();
    std::vector<BattleRow> rows = run_battles(o);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int battles = 0;
    for (const BattleRow& r : rows) battles += r.battles;
    // The timing goes to stderr, which keeps stdout free of figures that change from one machine
    // to the next.
    std::fprintf(stderr, "%d battles in %.2f s on %d workers\n", battles, secs, worker_count(o));

    std::printf("battles: seed %llu, %d per class and enemy, player level %s, skills",
                (unsigned long long)o.seed, o.battles,
                o.level ? std::to_string(*o.level).c_str() : "= enemy level");
    if (o.skills.empty()) std::printf(" none");
    for (int id : o.skills) std::printf(" %d", id);
    std::printf("\n%-8s %-6s %5s %6s %8s %8s %8s\n", "class", "enemy", "plv", "win%", "seconds", "hp_left%",
                "attacks");
    for (const BattleRow& r : rows)
        std::printf("%-8s %s%-5d %5d %6.1f %8.2f %8.1f %8.1f\n", class_name(r.cls), r.boss ? "B" : "L",
                    r.enemy_level, r.player_level, 100.0 * r.wins / r.battles, r.seconds, r.hp_left,
                    r.exchanges);
    bool written = true;
    if (!o.csv.empty()) {
        CsvFile csv("class,enemy_level,boss,player_level,battles,wins,win_rate,seconds,hp_left,attacks");
        for (const BattleRow& r : rows)
            csv.row({class_name(r.cls), std::to_string(r.enemy_level), r.boss ? "1" : "0",
                     std::to_string(r.player_level), std::to_string(r.battles), std::to_string(r.wins),
                     fixed(double(r.wins) / r.battles, 4), fixed(r.seconds, 3), fixed(r.hp_left, 2),
                     fixed(r.exchanges, 2)});
        written = csv.write(o.csv);
    }
    if (!o.chart.empty()) {
        Chart chart("Win rate against enemy level", "enemy level (table enemies; bosses marked)",
                    "win rate %");
        chart.log_x = true;
        for (int cls : o.classes) {
            Chart::Series s{class_name(cls), {}, {}};
            // Bosses go to the marks and table enemies to the points of the same class's series.
            for (const BattleRow& r : rows)
                if (r.cls == cls)
                    (r.boss ? s.marks : s.points)
                        .push_back({double(r.enemy_level), 100.0 * r.wins / r.battles});
            chart.series.push_back(s);
        }
        // The write stands before the && so that the chart is still attempted after a failed CSV;
        // either failure makes the exit code 1.
        written = chart.write(o.chart) && written;
    }
    return written ? 0 : 1;
}

}  // namespace dawn::sim
