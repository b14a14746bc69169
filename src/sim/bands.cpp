/*
 * Plays simulated careers, fresh runs and battles in parallel, then judges the figures against
 * target bands. bands_main first has measure run the jobs and gather their results into one
 * Measured. The section functions then read that alone and turn it into bands, which print_bands
 * reports and reduces to the exit code. Milestones are stored as run counts, so the sections can
 * compare them with one another, use them as run indexes or convert them to minutes through the
 * career.
 */
#include "sim/bands.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/band_table.hpp"
#include "sim/battles.hpp"
#include "sim/career.hpp"
#include "sim/runs.hpp"
#include "sim/sim_engine.hpp"
#include "sim/workers.hpp"

namespace dawn::sim {

namespace {

// Multiplied by the careers asked for: 10 careers give 100 first runs.
constexpr int kFirstRunsPerCareer = 10;
constexpr int kFreshRunsPerCareer = 2;  // of each class and each route, fresh (no skills)
constexpr int kBattleJobs = 8;          // the first boss's battles, spread over this many engines
constexpr int kSoldier = 0;
constexpr double kFirstHourMinutes = 60;
constexpr int kClassRuns = 3;  // runs a class must be the bot's choice in

// The seeds of each kind of job start apart, so that no two kinds share one; the careers use
// the seeds `career` uses, so its report shows the same careers.
constexpr std::uint64_t kFirstRunSeeds = 1'000'000, kBattleSeeds = 2'000'000, kFreshSeeds = 3'000'000;

// Results are appended in job order, so entry i of walker, ad and farmer comes from the same seed.
struct Measured {
    std::vector<Career> walker, ad, farmer, first;
    // Fresh runs of each class, the same seeds walked and farmed: by class, the pairs.
    std::vector<std::vector<RunRecord>> fresh_walker{6}, fresh_farmer{6};
    // Only its battles and wins are summed; the other fields keep their defaults.
    BattleRow at_shown;  // the battles at the first boss's shown level, summed
    int first_boss = 0;
    int farm_runs = 0;  // runs of a farmer's career
};

// The index counts from 0 within a kind. Seeds, the class of a fresh run and the size of a battle
// share all derive from it.
struct Job {
    enum Kind { walker, ad, farmer, first, fresh_walker, fresh_farmer, battles } kind;
    int index;
};
// A job fills only the member that belongs to its kind; the others stay at their defaults.
struct JobResult {
    Career career;
    RunRecord run;
    BattleRow battles;
};

// Lists the jobs, runs them on the workers, then sorts the results into Measured in one thread.
// The job function writes only to its own result, so the gathering needs no lock.
Measured measure(const Options& o) {
    Measured m;
    // Needs at least one boss in the list, as front() of an empty vector is undefined.
    m.first_boss = boss_levels().front();
    // Half the walker's runs, but at least one: 7 gives 3, and 1 gives 1.
    m.farm_runs = std::max(1, o.runs / 2);
    std::vector<Job> jobs;
    // The long jobs first, so that the short ones fill the workers' last minutes.
    for (Job::Kind kind : {Job::walker, Job::ad, Job::farmer})
        for (int i = 0; i < o.careers; ++i) jobs.push_back({kind, i});
    for (int i = 0; i < o.careers * kFirstRunsPerCareer; ++i) jobs.push_back({Job::first, i});
    // The factor 6 with the index % 6 below spreads the runs evenly over the classes: 10 careers
    // give 120 runs a route, 20 for each class.
    for (Job::Kind kind : {Job::fresh_walker, Job::fresh_farmer})
        for (int i = 0; i < 6 * o.careers * kFreshRunsPerCareer; ++i) jobs.push_back({kind, i});
    for (int i = 0; i < kBattleJobs; ++i) jobs.push_back({Job::battles, i});

    Profile walker;  // the walker at 1x, 15-minute sittings
    Profile farmer = walker;
    farmer.plan = Plan::farmer;
    // Starts from default options, not from `o`: only the level here and the battle count below
    // are set for the fights.
    Options fights;
    fights.level = m.first_boss;
    std::vector<JobResult> results =
        run_jobs<JobResult>(jobs.size(), worker_count(o), "bands", [&](size_t k) {
            const Job& j = jobs[k];
            const std::uint64_t i = std::uint64_t(j.index);
            JobResult r;
            switch (j.kind) {
                // Shares its seed and profile with the ad career of the same index, so the
                // advertisement flag is the only difference between the two calls.
                case Job::walker: r.career = play_career(job_seed(o.seed, i), o.runs, false, walker); break;
                case Job::ad: r.career = play_career(job_seed(o.seed, i), o.runs, true, walker); break;
                case Job::farmer:
                    r.career = play_career(job_seed(o.seed, i), m.farm_runs, false, farmer);
                    break;
                case Job::first:
                    // A career of a single run, on seeds apart from the long careers, so that the
                    // first meeting with the boss is measured on many more characters.
                    r.career = play_career(job_seed(o.seed, kFirstRunSeeds + i), 1, false, walker);
                    break;
                case Job::fresh_walker:
                case Job::fresh_farmer:
                    // The seed depends on the index but not on the route, so each walked run has a
                    // farmed twin of the same class and seed.
                    r.run = fresh_run(job_seed(o.seed, kFreshSeeds + i), j.index % 6, {},
                                      j.kind == Job::fresh_walker ? walker : farmer);
                    break;
                case Job::battles: {
                    Options part = fights;
                    // The first jobs take the remainder: 100 battles over 8 jobs give 13 to jobs 0
                    // to 3 and 12 to the rest.
                    part.battles = o.battles / kBattleJobs + (j.index < o.battles % kBattleJobs);
                    // With fewer battles than jobs some shares are 0; those jobs return an empty
                    // row, which adds nothing to the sums.
                    if (part.battles > 0)
                        r.battles =
                            fight(part, job_seed(o.seed, kBattleSeeds + i), kSoldier, m.first_boss, true);
                    break;
                }
            }
            return r;
        });
    // Relies on results[k] belonging to jobs[k], whichever worker finished first.
    for (size_t k = 0; k < jobs.size(); ++k) {
        JobResult& r = results[k];
        switch (jobs[k].kind) {
            case Job::walker: m.walker.push_back(std::move(r.career)); break;
            case Job::ad: m.ad.push_back(std::move(r.career)); break;
            case Job::farmer: m.farmer.push_back(std::move(r.career)); break;
            case Job::first: m.first.push_back(std::move(r.career)); break;
            // Grouped by the class the run itself recorded, not by the job's index.
            case Job::fresh_walker: m.fresh_walker[size_t(r.run.cls)].push_back(r.run); break;
            case Job::fresh_farmer: m.fresh_farmer[size_t(r.run.cls)].push_back(r.run); break;
            case Job::battles:
                m.at_shown.battles += r.battles.battles;
                m.at_shown.wins += r.battles.wins;
                break;
        }
    }
    return m;
}

double share(int part, int whole) { return whole ? 100.0 * part / whole : 0; }

Band percent(std::string name, int part, int whole, double low, double high, std::string detail) {
    Band b{std::move(name), std::nullopt, low, high, 1, " %", std::move(detail)};
    // With nothing to count the value stays empty and the band fails. A 0 from share would instead
    // pass a band that has only an upper bound.
    if (whole > 0) b.value = share(part, whole);
    return b;
}

// ---------------------------------------------------------------------- stakes

std::vector<Band> stakes(const Measured& m) {
    int random = 0, lost = 0;
    // Run n counts if the n runs before it took under 60 minutes. A run begun at minute 55
    // therefore counts whole, including its battles after the hour.
    for (const Career& c : m.walker)
        for (int n = 0; n < int(c.runs.size()) && c.minutes_after(n) < kFirstHourMinutes; ++n)
            random += c.runs[size_t(n)].zone_battles, lost += c.runs[size_t(n)].zone_losses;
    // Only first meetings with the first boss count. First runs that never met it are left out of
    // the percentage and appear only in the detail.
    int met = 0, won = 0;
    for (const Career& c : m.first)
        for (const RunRecord& r : c.runs)
            for (const BossMeeting& b : r.meetings)
                if (b.boss == m.first_boss && b.meeting == 1) ++met, won += b.won;
    const std::string boss = "boss " + std::to_string(m.first_boss);
    return {
        percent("random battles lost in the first hour", lost, random, 5, 15,
                std::to_string(lost) + " of " + std::to_string(random)),
        percent("the first boss won at the first meeting of a first run", won, met, 30, 70,
                std::to_string(met) + " of " + std::to_string(m.first.size()) + " first runs met " + boss),
        percent("a fresh soldier's wins against the first boss at the level it shows", m.at_shown.wins,
                m.at_shown.battles, 35, 65,
                boss + " at level " + std::to_string(m.first_boss) + ", " +
                    std::to_string(m.at_shown.battles) + " battles"),
    };
}

// --------------------------------------------------------------------- no farm

double points_per_minute(const std::vector<Career>& careers, int runs) {
    // Pools all careers before dividing, so longer ones weigh more: 100 points in 10 minutes and
    // 300 in 20 give 400 / 30 = 13.3, not the mean of the two rates, 12.5.
    double points = 0, minutes = 0;
    for (const Career& c : careers) {
        for (int k = 0; k < runs && k < int(c.points.size()); ++k) points += c.points[size_t(k)];
        minutes += c.minutes_after(runs);
    }
    return minutes > 0 ? points / minutes : 0;
}

// The same pooled rate for single runs, whose time is recorded in seconds.
double points_per_minute(const std::vector<RunRecord>& runs) {
    double points = 0, seconds = 0;
    for (const RunRecord& r : runs) points += r.points, seconds += r.real_seconds;
    return seconds > 0 ? points / (seconds / 60) : 0;
}

// The best of the routes repeated against a normal run: a fresh character of each class on the
// gate behind the first boss against the same seeds walked, and the farmer's careers against
// the walker's same first runs.
Band no_farm(const Measured& m) {
    Band b{"best points per real minute", std::nullopt, -kNoBound, 1.5, 1, "x a normal run", ""};
    auto consider = [&](double farm, double normal, const std::string& where) {
        // Keeps the highest ratio, and the first of equal ones. A normal rate of 0 cannot be
        // divided by and is skipped; if that happens to every pair, the band has no value and
        // fails.
        if (normal <= 0 || (b.value && farm / normal <= *b.value)) return;
        b.value = farm / normal;
        char text[200];
        std::snprintf(text, sizeof text, "%s: %.0f points a real minute against %.0f", where.c_str(), farm,
                      normal);
        b.detail = text;
    };
    for (int cls = 0; cls < 6; ++cls)
        consider(points_per_minute(m.fresh_farmer[size_t(cls)]),
                 points_per_minute(m.fresh_walker[size_t(cls)]),
                 "the gate behind the first boss, a fresh " + std::string(class_name(cls)));
    // Cuts the walker's careers to the farmer's length, since rates over different numbers of runs
    // would compare different stages of a career.
    consider(points_per_minute(m.farmer, m.farm_runs), points_per_minute(m.walker, m.farm_runs),
             "the gate behind the first boss in careers of " + std::to_string(m.farm_runs) + " runs");
    return b;
}

// ----------------------------------------------------------- every boss a step

std::string boss_name(int level) { return "boss " + std::to_string(level); }

// Judges the walker's careers twice: how often two bosses first fall in the same run, and how much
// longer a step between bosses is than the one before it.
std::vector<Band> boss_steps(const Measured& m) {
    const std::vector<int> bosses = boss_levels();
    // The pair of bosses first beaten in one run in the most careers.
    int worst = 0;
    std::string pair = "none";
    for (size_t a = 0; a < bosses.size(); ++a)
        for (size_t b = a + 1; b < bosses.size(); ++b) {
            int together = 0;
            for (const Career& c : m.walker) {
                auto x = c.milestones.find(boss_name(bosses[a])), y = c.milestones.find(boss_name(bosses[b]));
                // Milestones hold run counts, so equal values mean both bosses first fell in the
                // same run. A career that lacks either one does not count.
                together += x != c.milestones.end() && y != c.milestones.end() && x->second == y->second;
            }
            // The strict comparison keeps the first of equal pairs, and leaves "none" when no
            // career has such a run.
            if (together > worst)
                worst = together, pair = boss_name(bosses[a]) + " and " + boss_name(bosses[b]);
        }
    std::vector<Band> out{percent("careers in which two bosses first fall in one run", worst,
                                  int(m.walker.size()), -kNoBound, 25, pair)};
    // Each step: the median career's runs from one boss's first beat to the next's (the first
    // from the start); a step of no runs counts as one against the step after it.
    Band step{"the longest step against the one before", std::nullopt, -kNoBound, 3, 1, "x", ""};
    // `before` is the previous boss's median, `last_step` the step that led to it, and `largest`
    // the highest ratio so far.
    double before = 0, last_step = 0, largest = 0;
    for (size_t k = 0; k < bosses.size(); ++k) {
        std::vector<double> runs;
        for (const Career& c : m.walker)
            if (auto it = c.milestones.find(boss_name(bosses[k])); it != c.milestones.end())
                runs.push_back(it->second);
        // The careers that never beat this boss still count in the total, as later than all the
        // others.
        const auto median = median_of(runs, m.walker.size());
        // Returns with the value empty, so the band fails however even the earlier steps were.
        if (!median) {
            step.detail = boss_name(bosses[k]) + " not beaten in half the careers";
            return out.push_back(step), out;
        }
        // The median can fall from one boss to the next when the later one is often beaten sooner;
        // such a step counts as 0, not as negative.
        const double length = std::max(0.0, *median - before);
        // Medians of 4, 6 and 12 runs make steps of 4, 2 and 6, with ratios 0.5 and 3; the
        // largest, 3, just passes. The first boss has no step before it and only sets the base.
        if (k > 0 && length / std::max(1.0, last_step) > largest) {
            largest = length / std::max(1.0, last_step);
            char text[120];
            std::snprintf(text, sizeof text, "%s: %g runs after %g", boss_name(bosses[k]).c_str(), length,
                          last_step);
            step.detail = text;
        }
        before = *median, last_step = length;
    }
    step.value = largest;
    out.push_back(step);
    return out;
}

// ------------------------------------------------- every class worth its price

std::vector<Band> classes(const Measured& m) {
    std::vector<Band> out;
    // Starts at 1, which leaves out class 0, the soldier.
    for (int cls = 1; cls < 6; ++cls) {
        const std::string milestone = std::string("class ") + class_name(cls);
        int careers = 0;
        for (const Career& c : m.walker) {
            const auto bought = c.milestones.find(milestone);
            // A career that never bought the class still counts in the percentage's total, as one
            // that did not choose it.
            if (bought == c.milestones.end()) continue;
            // The run right after the purchase plays the class whatever it is worth.
            int chosen = 0;
            for (size_t k = 0; k < c.runs.size(); ++k)
                chosen += c.runs[k].cls == cls && int(k) != bought->second;
            // For a class bought after 7 runs, runs[7] is the run left out, so three other runs of
            // the class are needed.
            careers += chosen >= kClassRuns;
        }
        out.push_back(percent("careers in which the " + std::string(class_name(cls)) + " is chosen for " +
                                  std::to_string(kClassRuns) + " runs or more",
                              careers, int(m.walker.size()), 50, kNoBound, ""));
    }
    return out;
}

// --------------------------------------------------------------- something new

std::vector<Band> news(const Measured& m) {
    int runs = 0, novel = 0;
    std::vector<double> stretches;
    for (const Career& c : m.walker) {
        auto last = c.milestones.find("last gate");
        // The milestone is a run count, so it serves as the length of the prefix to examine. A
        // career without it is examined whole.
        const size_t upto = last != c.milestones.end() ? size_t(last->second) : c.novel.size();
        std::vector<bool> flags(c.novel.begin(),
                                c.novel.begin() + std::ptrdiff_t(std::min(upto, c.novel.size())));
        // The percentage pools the runs of all careers, while the stretch is taken per career
        // first, so one long career cannot set the median by itself.
        runs += int(flags.size());
        novel += int(std::count(flags.begin(), flags.end(), true));
        stretches.push_back(longest_false_stretch(flags));
    }
    // Every career adds a stretch, so the median is missing only without careers. An even number
    // can give a half: middle stretches of 3 and 4 make 3.5, which fails.
    Band stretch{"the longest stretch of runs without news, median career",
                 median_of(stretches, m.walker.size()),
                 -kNoBound,
                 3,
                 1,
                 " runs",
                 "up to the last gate"};
    return {percent("runs up to the last gate that bring something new", novel, runs, 60, kNoBound,
                    std::to_string(novel) + " of " + std::to_string(runs) +
                        "; a region, a boss, a class or a best run"),
            stretch};
}

// ----------------------------------------------------------------------- times

std::optional<double> median_minutes(const std::vector<Career>& careers, const std::string& milestone) {
    // Each career's run count becomes that career's own minutes before the median is taken, as the
    // same number of runs can take different times.
    std::vector<double> minutes;
    for (const Career& c : careers)
        if (auto it = c.milestones.find(milestone); it != c.milestones.end())
            minutes.push_back(c.minutes_after(it->second));
    return median_of(minutes, careers.size());
}

std::vector<Band> times(const Measured& m) {
    auto time_band = [&](std::string name, const std::string& milestone, double low, double high) {
        // No decimals are printed, but the comparison uses the full value: 25.4 minutes shows as
        // 25 and still fails a band of 10-25.
        return Band{std::move(name), median_minutes(m.walker, milestone), low, high, 0,
                    " real min",     "median career, " + milestone};
    };
    std::vector<Band> out{
        time_band("the first class", std::string("class ") + class_name(1), 10, 25),
        time_band("the last gate", "last gate", 180, 360),
        time_band("all five classes", std::string("class ") + class_name(5), 240, 480),
    };
    // With the advertisement: the milestone that comes the most sooner, by the median careers.
    Band ad{"with the advertisement, the most any milestone comes sooner",
            std::nullopt,
            -kNoBound,
            40,
            1,
            " %",
            ""};
    int uncompared = 0;
    for (const std::string& name : milestone_names()) {
        const auto without = median_minutes(m.walker, name), with = median_minutes(m.ad, name);
        // A milestone is compared only if both groups have a median for it; a time of 0 cannot
        // serve as the base.
        if (!without || !with || *without <= 0) {
            ++uncompared;
            continue;
        }
        // 200 minutes without and 150 with give 25 % sooner. The figure is negative if the
        // advertisement group is later, and the first milestone compared is taken even then.
        const double sooner = 100 * (1 - *with / *without);
        if (!ad.value || sooner > *ad.value) {
            ad.value = sooner;
            char text[120];
            std::snprintf(text, sizeof text, "%s: %.0f real min against %.0f", name.c_str(), *with, *without);
            ad.detail = text;
        }
    }
    // Added after the loop, since each new best overwrites the detail.
    if (uncompared)
        ad.detail += (ad.detail.empty() ? "" : "; ") + std::to_string(uncompared) +
                     " not reached by the median career";
    out.push_back(ad);
    return out;
}

}  // namespace

int bands_main(const Options& o) {
    auto t0 = std::chrono::steady_clock::now();
    const Measured m = measure(o);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Goes to stderr because the time differs between runs, which keeps it out of the report on
    // stdout.
    std::fprintf(stderr, "bands measured in %.1f s on %d workers\n", secs, worker_count(o));

    std::printf(
        "bands: seed %llu, %d careers of %d runs of the walker at 1x (15-minute sittings) without and "
        "with the advertisement, %d of the farmer of %d runs, %zu first runs, %zu fresh runs of each "
        "class walked and farmed, %d battles at the first boss's level\n",
        (unsigned long long)o.seed, o.careers, o.runs, o.careers, m.farm_runs, m.first.size(),
        m.fresh_walker[0].size(), m.at_shown.battles);
    std::vector<Band> bands = stakes(m);
    // no_farm yields a single band, so it cannot join the loop below, whose functions each return
    // a list. The order of these calls is the order of the printed lines.
    bands.push_back(no_farm(m));
    for (auto* part : {&boss_steps, &classes, &news, &times}) {
        std::vector<Band> more = part(m);
        bands.insert(bands.end(), more.begin(), more.end());
    }
    return print_bands(bands, stdout);
}

}  // namespace dawn::sim
