/*
 * Plays a batch of seeded runs and turns their records into tables on stdout and, when asked, a
 * CSV file and a chart. runs_main deals the classes out over the job indices and has fresh_run
 * play each job. The finished records then pass read-only through the printers and writers, and
 * each per-class report scans the whole list for that class's records. Walking and battle times
 * are kept in game seconds, so a table that shows them as real seconds divides by the profile's
 * speed.
 */
#include "sim/runs.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "game/ui/ui_builders.hpp"
#include "sim/chart.hpp"
#include "sim/sim_engine.hpp"
#include "sim/workers.hpp"

namespace dawn::sim {

const char* end_name(RunEnd end) {
    // Without a default case, compilers can warn when a new RunEnd has no name here. The names
    // also fill the CSV's end column.
    switch (end) {
        case RunEnd::explorations: return "explorations";
        case RunEnd::gate_home: return "gate_home";
        case RunEnd::last_gate: return "last_gate";
        case RunEnd::settled: return "settled";
    }
    return "?";
}

RunRecord fresh_run(std::uint64_t seed, int cls, const std::vector<int>& skills, const Profile& profile) {
    auto e = engine_in_battle_scene(seed, cls, skills);
    const WorldInfo* world = world_info(*e);
    if (!world) return {};
    // The bot's seed is derived from the run's own, so one seed repeats the bot's choices, while
    // the XOR keeps the two seeds from being equal.
    return play_run(*e, *world, seed ^ 0x5eedb07ull, profile);
}

namespace {

// Takes its own copy because it sorts. An even count averages the middle two: 3, 5, 8, 10 gives
// 6.5. An empty list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A loss at level 10 and then a win at level 13 against the level 15 boss read "15@10L 15@13W". A
// run that met no boss gives "-", so the column is never blank.
std::string meetings_text(const RunRecord& r) {
    std::string s;
    for (const BossMeeting& m : r.meetings) {
        if (!s.empty()) s += ' ';
        s += std::to_string(m.boss);
        s += '@';
        s += std::to_string(m.player_level);
        s += m.won ? 'W' : 'L';
    }
    return s.empty() ? "-" : s;
}

void print_by_class(const Options& o, const std::vector<RunRecord>& runs) {
    std::printf(
        "\nby class: runs, median level, mean wins, mean bosses, gate home %%, last gate %%, "
        "median points, real walk s per zone battle, zone share of walking %%, real walk s per zone "
        "battle on the way (not grinding), battles lost %%, median real minutes, points per real minute\n");
    for (int cls : o.classes) {
        std::vector<double> levels, points, minutes;
        double wins = 0, bosses = 0, home = 0, last = 0, walk = 0, zone_walk = 0, zone_battles = 0;
        double route_walk = 0, route_battles = 0, battles = 0, losses = 0, real = 0;
        for (const RunRecord& r : runs) {
            if (r.cls != cls) continue;
            levels.push_back(r.level);
            points.push_back(r.points);
            wins += r.wins, bosses += r.bosses;
            // A comparison adds 1 or 0, so these sums count the runs with that end.
            home += r.end == RunEnd::gate_home, last += r.end == RunEnd::last_gate;
            walk += r.walk_seconds, zone_walk += r.zone_walk_seconds, zone_battles += r.zone_battles;
            route_walk += r.route_walk_seconds, route_battles += r.route_battles;
            battles += r.wins + r.losses, losses += r.losses;
            minutes.push_back(r.real_seconds / 60), real += r.real_seconds;
        }
        double all_points = 0;
        for (double p : points) all_points += p;
        // One level is pushed per run, so k is the class's run count. Ratios such as walking per
        // battle divide the class's totals rather than averaging each run's ratio, so long runs
        // weigh more. At speed 4, 1200 game seconds walked over 10 zone battles is 120 game
        // seconds each, printed as 30.
        const double k = double(levels.size()), speed = o.profile.speed;  // game seconds per real one
        // With fewer runs than classes some class has none; skipping it avoids dividing by zero
        // below.
        if (k == 0) continue;
        std::printf("%-8s %5.0f %7.1f %7.1f %7.2f %7.1f %7.1f %8.0f %7.2f %7.1f %7.2f %7.1f %7.1f %7.1f\n",
                    class_name(cls), k, median(levels), wins / k, bosses / k, 100 * home / k, 100 * last / k,
                    median(points), zone_battles > 0 ? walk / zone_battles / speed : 0.0,
                    walk > 0 ? 100 * zone_walk / walk : 0.0,
                    route_battles > 0 ? route_walk / route_battles / speed : 0.0,
                    battles > 0 ? 100 * losses / battles : 0.0, median(minutes),
                    real > 0 ? all_points / (real / 60) : 0.0);
    }
}

void print_boss_meetings(const Options& o, const std::vector<RunRecord>& runs) {
    std::printf(
        "\nboss meetings by class: boss, runs that met it, won at the first meeting %%, median level "
        "at the first meeting, median real seconds of that battle, runs that beat it\n");
    for (int cls : o.classes) {
        // Keyed by the boss's level, and map order prints the bosses from the lowest level up. The
        // pointers lead into the records of runs, which must stay unchanged while they are used.
        std::map<int, std::vector<const BossMeeting*>> first;
        std::map<int, int> beaten;
        for (const RunRecord& r : runs) {
            if (r.cls != cls) continue;
            for (const BossMeeting& m : r.meetings) {
                // The bot numbers meetings per boss level within a run, so each run adds at most
                // one entry here and the list's size is the number of runs that met the boss. Wins
                // count at any meeting: if one of four runs wins at once and two more win later,
                // the row shows 25% and 3.
                if (m.meeting == 1) first[m.boss].push_back(&m);
                if (m.won) ++beaten[m.boss];
            }
        }
        for (const auto& [boss, list] : first) {
            std::vector<double> lv, sec;
            double won = 0;
            for (const BossMeeting* m : list)
                lv.push_back(m->player_level), sec.push_back(m->seconds), won += m->won;
            std::printf("%-8s B%-4d %5zu %7.1f %7.1f %7.1f %5d\n", class_name(cls), boss, list.size(),
                        100 * won / double(list.size()), median(lv), median(sec) / o.profile.speed,
                        beaten[boss]);
        }
    }
}

bool write_csv(const std::string& path, const std::vector<RunRecord>& runs) {
    CsvFile csv(
        "run,class,level,wins,bosses,end,points,explorations_left,zone_battles,walk_seconds,"
        "zone_walk_seconds,game_seconds,boss_meetings,losses,grind_walk_seconds,real_seconds");
    for (size_t i = 0; i < runs.size(); ++i) {
        const RunRecord& r = runs[i];
        // The cells must keep the order of the header above. The walking times stay in game
        // seconds here, unlike in the class table.
        csv.row({std::to_string(i), class_name(r.cls), std::to_string(r.level), std::to_string(r.wins),
                 std::to_string(r.bosses), end_name(r.end), std::to_string(r.points),
                 std::to_string(r.explorations_left), std::to_string(r.zone_battles),
                 fixed(r.walk_seconds, 2), fixed(r.zone_walk_seconds, 2), fixed(r.game_seconds, 2),
                 meetings_text(r), std::to_string(r.losses), fixed(r.grind_walk_seconds, 2),
                 fixed(r.real_seconds, 2)});
    }
    return csv.write(path);
}

// For each class, the share of its runs that ended at each level or above: how far a first run
// carries a player of that class.
bool write_chart(const std::string& path, const Options& o, const std::vector<RunRecord>& runs) {
    Chart chart("Levels reached in a first run", "player level at the end of the run",
                "runs that reached it %");
    for (int cls : o.classes) {
        std::vector<int> levels;
        for (const RunRecord& r : runs)
            if (r.cls == cls) levels.push_back(r.level);
        if (levels.empty()) continue;
        std::sort(levels.begin(), levels.end());
        Chart::Series s{class_name(cls), {}, {}};
        // After the sort, the first index i of each distinct level has exactly size - i runs at or
        // above it. Levels 5, 5, 8, 10 give the points 5 at 100%, 8 at 50% and 10 at 25%.
        for (size_t i = 0; i < levels.size(); ++i)
            if (i == 0 || levels[i] != levels[i - 1])
                s.points.push_back(
                    {double(levels[i]), 100.0 * double(levels.size() - i) / double(levels.size())});
        chart.series.push_back(s);
    }
    return chart.write(path);
}

}  // namespace

int runs_main(const Options& o) {
    auto t0 = std::chrono::steady_clock::now();
    const size_t n = size_t(o.runs);
    std::vector<RunRecord> runs = run_jobs<RunRecord>(n, worker_count(o), "runs", [&](size_t i) {
        // Seed and class depend on the job's index alone, not on the worker that takes it. Classes
        // go round in turn: with three of them, run 4 gets the second. The class list must not be
        // empty, since its size is the divisor.
        return fresh_run(job_seed(o.seed, i), o.classes[i % o.classes.size()], o.skills, o.profile);
    });
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The timing goes to stderr, which keeps it out of the tables on stdout.
    std::fprintf(stderr, "%zu runs in %.2f s on %d workers\n", n, secs, worker_count(o));

    std::printf("runs: seed %llu, %zu first runs, %s, skills", (unsigned long long)o.seed, n,
                profile_text(o.profile).c_str());
    if (o.skills.empty()) std::printf(" none");
    for (int id : o.skills) std::printf(" %d", id);
    std::printf("\n%-5s %-8s %5s %4s %6s %6s %-12s %6s %8s %s\n", "run", "class", "level", "wins", "losses",
                "bosses", "end", "points", "real min", "boss meetings (boss@level, W won / L lost)");
    for (size_t i = 0; i < n; ++i) {
        const RunRecord& r = runs[i];
        std::printf("%-5zu %-8s %5d %4d %6d %6d %-12s %6d %8.1f %s\n", i, class_name(r.cls), r.level, r.wins,
                    r.losses, r.bosses, end_name(r.end), r.points, r.real_seconds / 60,
                    meetings_text(r).c_str());
    }

    print_by_class(o, runs);
    print_boss_meetings(o, runs);
    bool written = true;
    if (!o.csv.empty()) written = write_csv(o.csv, runs);
    // write_chart stands before the && so that the chart is still attempted after a failed CSV;
    // either failure makes the exit code 1.
    if (!o.chart.empty()) written = write_chart(o.chart, o, runs) && written;
    return written ? 0 : 1;
}

}  // namespace dawn::sim
