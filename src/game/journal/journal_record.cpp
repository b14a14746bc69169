/*
 * Holds the rules for changing the record and for turning it into JSON and back. The note
 * functions refuse duplicates and report whether something changed, which the caller uses to
 * decide about writing. Parsing starts from a default record and passes lists through the same
 * duplicate checks, so a repeated entry in a file collapses to its first. A missing member keeps
 * its default, while one of the wrong kind rejects the whole text with a reason.
 */
#include "game/journal/journal_record.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace dawn::game {

namespace {

using json = nlohmann::json;

// Adds in long long, where two ints cannot overflow, then clamps: INT_MAX plus 1 stays INT_MAX
// instead of being undefined.
int saturated_sum(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

// A whole number the record can hold, or none.
std::optional<int> whole(const json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // The range is checked before the cast, because converting a double outside int's range is
    // undefined. By this test 3.0 is taken as 3, while 2.5 and 3000000000 are refused.
    if (d != std::floor(d) || d < INT_MIN || d > INT_MAX) return std::nullopt;
    return static_cast<int>(d);
}

// Reads the member into `out` when present; false (with the reason) when it is of another kind.
bool read_int(const json& o, const char* key, int& out, std::string& why) {
    auto it = o.find(key);
    // An absent member counts as success and leaves `out` at its default, so a caller that
    // requires the member must check for it separately.
    if (it == o.end()) return true;
    if (auto n = whole(*it)) {
        out = *n;
        return true;
    }
    why = std::string("\"") + key + "\" is not a whole number";
    return false;
}

bool read_bosses(const json& o, JournalRecord& r, std::string& why) {
    auto it = o.find("bosses");
    if (it == o.end()) return true;
    // The comma operator sets the reason first and then returns false; the readers below use the
    // same form.
    if (!it->is_array()) return why = "\"bosses\" is not a list", false;
    for (const json& b : *it) {
        JournalRecord::Boss boss;
        // The level identifies the boss, so its presence is tested here; the player's level and
        // class may be absent and then stay 0.
        if (!b.is_object() || !b.contains("level") || !read_int(b, "level", boss.level, why) ||
            !read_int(b, "player_level", boss.player_level, why) ||
            !read_int(b, "player_class", boss.player_class, why))
            return why = "an entry of \"bosses\" is not a boss beaten", false;
        // The first entry for a level wins, which keeps the rule that each boss is listed once.
        if (!r.boss(boss.level)) r.bosses.push_back(boss);
    }
    return true;
}

bool read_regions(const json& o, JournalRecord& r, std::string& why) {
    auto it = o.find("regions");
    if (it == o.end()) return true;
    if (!it->is_array()) return why = "\"regions\" is not a list", false;
    for (const json& k : *it) {
        if (!k.is_string()) return why = "an entry of \"regions\" is not a region's name", false;
        // Going through note_region drops empty names and repeats without rejecting the file.
        r.note_region(k.get<std::string>());
    }
    return true;
}

bool read_classes(const json& o, JournalRecord& r, std::string& why) {
    auto it = o.find("classes");
    if (it == o.end()) return true;
    if (!it->is_array()) return why = "\"classes\" is not a list", false;
    for (const json& c : *it) {
        auto n = whole(c);
        if (!n) return why = "an entry of \"classes\" is not a class", false;
        // The record already starts with class 0, so a list of 2, 0 ends as 0, 2: the 2 is
        // appended and the 0 is found to be present.
        r.note_class(*n);
    }
    return true;
}

}  // namespace

// The pointer leads into the vector, so adding a boss can invalidate it; use it before the record
// changes.
const JournalRecord::Boss* JournalRecord::boss(int level) const {
    auto it = std::find_if(bosses.begin(), bosses.end(), [&](const Boss& b) { return b.level == level; });
    return it == bosses.end() ? nullptr : &*it;
}

bool JournalRecord::reached(const std::string& region) const {
    return std::find(regions.begin(), regions.end(), region) != regions.end();
}

bool JournalRecord::owns(int player_class) const {
    return std::find(classes.begin(), classes.end(), player_class) != classes.end();
}

bool JournalRecord::note_boss(int level, int player_level, int player_class) {
    if (boss(level)) return false;
    bosses.push_back({level, player_level, player_class});
    return true;
}

bool JournalRecord::note_region(const std::string& region) {
    if (region.empty() || reached(region)) return false;
    regions.push_back(region);
    return true;
}

bool JournalRecord::note_class(int player_class) {
    if (owns(player_class)) return false;
    classes.push_back(player_class);
    return true;
}

// Negative points add nothing to the total, yet the run still counts. With a best of 50 points at
// level 10, a run of 50 at level 12 replaces it, but 40 at level 30 does not. A first run of 0
// points at level 3 ties with the initial 0 and sets the best level to 3.
bool JournalRecord::note_run(int player_level, int points) {
    runs = saturated_sum(runs, 1);
    total_points = saturated_sum(total_points, std::max(points, 0));
    // The best run is the one that paid most; of two that paid alike, the higher level.
    if (points > best_points || (points == best_points && player_level > best_level)) {
        best_points = std::max(points, 0);
        best_level = player_level;
    }
    return true;
}

// Raises the total alone; the run count and the best run stay as they are.
bool JournalRecord::note_points(int points) {
    if (points <= 0) return false;
    total_points = saturated_sum(total_points, points);
    return true;
}

std::string journal_json(const JournalRecord& r) {
    // Members in a fixed order, so that an unchanged record writes the same bytes.
    json o = json::object();
    json bosses = json::array();
    for (const JournalRecord::Boss& b : r.bosses)
        bosses.push_back(
            {{"level", b.level}, {"player_level", b.player_level}, {"player_class", b.player_class}});
    // This JSON type sorts an object's keys, so the order of these assignments does not affect the
    // text.
    o["bosses"] = std::move(bosses);
    o["regions"] = r.regions;
    o["classes"] = r.classes;
    o["best_points"] = r.best_points;
    o["best_level"] = r.best_level;
    o["runs"] = r.runs;
    o["total_points"] = r.total_points;
    // An indent of -1 gives one compact line. The replace handler substitutes invalid UTF-8 in a
    // region name, where the default would throw.
    return o.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<JournalRecord> parse_journal(std::string_view text, std::string& why) {
    // With exceptions turned off, malformed text gives a discarded value to test for instead of a
    // throw.
    json o = json::parse(text, nullptr, false);
    if (o.is_discarded()) {
        why = "is not JSON";
        return std::nullopt;
    }
    if (!o.is_object()) {
        why = "does not hold a JSON object";
        return std::nullopt;
    }
    JournalRecord r;
    // The chain stops at the first failure, so `why` holds that reason, and the partly filled
    // record is dropped. Members with other names are ignored.
    if (!read_bosses(o, r, why) || !read_regions(o, r, why) || !read_classes(o, r, why) ||
        !read_int(o, "best_points", r.best_points, why) || !read_int(o, "best_level", r.best_level, why) ||
        !read_int(o, "runs", r.runs, why) || !read_int(o, "total_points", r.total_points, why))
        return std::nullopt;
    return r;
}

}  // namespace dawn::game
