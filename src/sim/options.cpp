/*
 * Turns the command line into checked options and decides how many threads to use. Arguments are
 * read left to right, each value going through a small parser that reports only success or
 * failure, and the first bad one ends the parse with a message. Defaults that depend on other
 * arguments are settled after the loop, when the mode and the given options are known.
 */
#include "sim/options.hpp"

#include <sched.h>

#include <charconv>
#include <thread>

namespace dawn::sim {

namespace {

// The whole text must be the number: "12x" fails because parsing stops before the x, and so do
// empty text, a leading space and a value too big for T. `out` may already be changed when the
// minimum check fails, so callers must not use it after false.
template <class T>
bool number(const std::string& text, T& out, T min) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= min;
}

// The position is the class number, used both for parsing and for printing, so the order must not
// change.
const char* const kClassNames[6] = {"soldier", "akuma", "knight", "mace", "wolf", "goblin"};

// "all" succeeds with an empty list, which parse_options fills in at its end. Otherwise names
// become numbers in the order given, repeats included: "soldier,wolf" gives 0 and 4.
bool class_list(const std::string& text, std::vector<int>& out) {
    out.clear();
    if (text == "all") return true;
    size_t from = 0;
    // `<=` lets the loop see the empty name after a trailing comma, so "wolf," is refused.
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        std::string name = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        int found = -1;
        for (int c = 0; c < 6; ++c)
            if (name == kClassNames[c]) found = c;
        if (found < 0) return false;
        out.push_back(found);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return !out.empty();
}

// Ids keep their order, and zeros stay in the list as places of their own. An empty item before a
// comma fails as no number, while a single trailing comma ends the loop and is accepted. The limit
// of six is checked once all are read; whether an id exists is not checked here.
bool id_list(const std::string& text, std::vector<int>& out) {
    out.clear();
    size_t from = 0;
    while (from < text.size()) {
        size_t comma = text.find(',', from);
        int id = 0;
        if (!number(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from), id, 0))
            return false;
        out.push_back(id);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out.size() <= 6;
}

// `out` keeps its former value when the name is unknown.
bool set_plan(const std::string& text, Plan& out) {
    auto plan = plan_named(text);
    if (plan) out = *plan;
    return plan.has_value();
}

}  // namespace

const char* class_name(int cls) { return cls >= 0 && cls < 6 ? kClassNames[cls] : "?"; }

const char* usage() {
    return "usage: dawnrpg-sim battles|runs|career|soak [options]\n"
           "  battles   M seeded battles per class against every enemy level of the tables and\n"
           "            every boss (with the map's bonuses), started with StartBattle\n"
           "  runs      N seeded first runs on the world map, played by the bot\n"
           "  career    K seeded careers of R runs each, the bot spending its points between runs\n"
           "  soak      N seeded runs from the start scene to the result and back, ten to an engine,\n"
           "            checking HP, the battle log and the save after every run\n"
           "options:\n"
           "  --seed S          seed of the report (default 1)\n"
           "  --workers N       worker threads, one engine each (default: the CPUs it may run on)\n"
           "  --battles M       battles per class and enemy (default 200)\n"
           "  --runs N          runs: runs in all (default 1000); career: runs per career (default 150)\n"
           "  --careers K       careers (default 20)\n"
           "  --class LIST      soldier,akuma,knight,mace,wolf,goblin or all (default all)\n"
           "  --level L         battles: the player's level (default: the enemy's level)\n"
           "  --skills IDS      equipped skill ids of the catalogue, comma separated (at most six;\n"
           "                    0 leaves a slot empty)\n"
           "  --ad              career: every reward doubled by the advertisement\n"
           "  --profile P       runs, career, soak: walker (follows the road and fights what it\n"
           "                    meets) or grinder (levels to the boss's shown level first); default\n"
           "                    walker\n"
           "  --speed X         the game's speed the player sets, 1, 2 or 4 (default 1): battles\n"
           "                    and the map walk alike\n"
           "  --session-min M   real minutes of a sitting, after which the run is settled\n"
           "                    (default 15)\n"
           "  --csv FILE        also write the rows as CSV (battles, runs, career)\n"
           "  --chart FILE.svg  draw the win rates against enemy level, the levels the runs reached,\n"
           "                    or the career milestones\n"
           "  --help            this text\n"
           "The report goes to standard output, the same for a seed whatever the workers;\n"
           "progress and timings go to standard error.\n";
}

// Giving an option twice keeps the last value, as the list parsers clear their output first.
// --help does not end the loop, so a bad argument after it is still an error.
std::optional<Options> parse_options(int argc, char** argv, std::string& error) {
    Options o;
    // Tells an explicit --runs 1000 from the untouched default of 1000; only the latter becomes
    // 150 for careers.
    bool runs_given = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` past the value so that the loop does not read it as an argument. The next
        // argument is taken whatever it looks like, even with leading dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--ad") {
            o.ad = true;
        } else if (a == "--seed" || a == "--workers" || a == "--battles" || a == "--runs" ||
                   a == "--careers" || a == "--class" || a == "--level" || a == "--skills" || a == "--csv" ||
                   a == "--chart" || a == "--profile" || a == "--speed" || a == "--session-min") {
            if (!value(v)) return std::nullopt;
            bool ok = true;
            // Holds the level while it is parsed, as o.level is optional. The comma operator
            // stores it even when the range check of 1 to 9999 fails, but the options are then
            // dropped with the error.
            int n = 0;
            if (a == "--seed")
                ok = number(v, o.seed, std::uint64_t(0));
            else if (a == "--workers")
                ok = number(v, o.workers, 1);
            else if (a == "--battles")
                ok = number(v, o.battles, 1);
            else if (a == "--runs")
                ok = number(v, o.runs, 1), runs_given = true;
            else if (a == "--careers")
                ok = number(v, o.careers, 1);
            else if (a == "--class")
                ok = class_list(v, o.classes);
            else if (a == "--level")
                ok = number(v, n, 1) && n <= 9999, o.level = n;
            else if (a == "--skills")
                ok = id_list(v, o.skills);
            else if (a == "--csv")
                o.csv = v;
            else if (a == "--chart")
                o.chart = v;
            else if (a == "--profile")
                ok = set_plan(v, o.profile.plan);
            else if (a == "--speed")
                ok = number(v, o.profile.speed, 1) &&
                     (o.profile.speed == 1 || o.profile.speed == 2 || o.profile.speed == 4);
            else if (a == "--session-min")
                ok = number(v, o.profile.session_minutes, 0.0) && o.profile.session_minutes > 0 &&
                     o.profile.session_minutes <= 24 * 60;
            // The test for an empty value catches what the setters let through, such as an empty
            // file name or an empty skill list.
            if (!ok || v.empty()) {
                error = "bad value for " + a + ": " + v;
                return std::nullopt;
            }
        } else if (o.mode.empty() && (a == "battles" || a == "runs" || a == "career" || a == "soak")) {
            // Only the first mode word is taken; a second one falls through to the unknown
            // argument error.
            o.mode = a;
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    // Asking for help needs no mode, so the caller must look at `help` before it uses `mode`.
    if (o.mode.empty() && !o.help) {
        error = "a mode is needed: battles, runs, career or soak";
        return std::nullopt;
    }
    if (o.mode == "soak" && (!o.csv.empty() || !o.chart.empty())) {
        error = "soak writes no CSV or chart (--csv and --chart are for battles, runs and career)";
        return std::nullopt;
    }
    if (o.mode == "career" && !runs_given) o.runs = 150;
    // From here on the class list is never empty, whether --class was left out or given as "all".
    if (o.classes.empty()) o.classes = {0, 1, 2, 3, 4, 5};
    return o;
}

// An explicit --workers wins, even above the number of CPUs; 0 means that none was given.
int worker_count(const Options& o) {
    if (o.workers > 0) return o.workers;
    // The CPUs this process may run on (taskset, a container's cpuset), not the machine's: more
    // threads than those only take turns.
    cpu_set_t allowed;
    // A pid of 0 asks about the calling thread. The call can fail, for instance where the kernel's
    // CPU mask is larger than cpu_set_t, and the count below then stands in.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const int n = CPU_COUNT(&allowed);
        if (n > 0) return n;
    }
    // The standard allows 0 here when the number is unknown, so one worker is the least returned.
    const unsigned n = std::thread::hardware_concurrency();
    return n ? int(n) : 1;
}

}  // namespace dawn::sim
