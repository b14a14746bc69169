/*
 * Chooses one goal by trying candidates in falling priority, from its arguments alone. The helpers
 * return an index into the caller's lists, or none when nothing qualifies, and the locked class is
 * looked up once because it can win at two different places.
 */
#include "game/journal/next_goal.hpp"

#include <algorithm>
#include <optional>

namespace dawn::game {

namespace {
// The cheapest class still locked (the soldier, class 0, is always owned).
std::optional<int> cheapest_locked(const GoalInputs& in) {
    std::optional<int> best;
    for (int c = 1; c < static_cast<int>(in.prices.size()); ++c) {
        // A class beyond the end of the owned list counts as locked.
        const bool owned = c < static_cast<int>(in.owned.size()) && in.owned[c];
        // The strict comparison keeps the lower class index when prices tie.
        if (!owned && (!best || in.prices[c] < in.prices[*best])) best = c;
    }
    return best;
}

// The boss of lowest level that the journal has never seen beaten.
std::optional<int> weakest_unbeaten(const JournalRecord& j, const GoalInputs& in) {
    std::optional<int> best;
    for (int b = 0; b < static_cast<int>(in.boss_levels.size()); ++b)
        if (!j.boss(in.boss_levels[b]) && (!best || in.boss_levels[b] < in.boss_levels[*best])) best = b;
    return best;
}
}  // namespace

NextGoal next_goal(const JournalRecord& journal, const GoalInputs& in) {
    const std::optional<int> locked = cheapest_locked(in);
    const int short_by = locked ? std::max(0, in.prices[*locked] - in.balance) : 0;
    // At a price of 100 the limit is 25: a balance of 80 lacks 20 and is near, while 70 lacks 30
    // and lets an unbeaten boss go first.
    const bool near =
        locked && static_cast<float>(short_by) <= kNearPriceShare * static_cast<float>(in.prices[*locked]);
    if (locked && near) return {NextGoal::Kind::unlock_class, *locked, short_by};
    if (auto boss = weakest_unbeaten(journal, in)) return {NextGoal::Kind::beat_boss, *boss, 0};
    if (locked) return {NextGoal::Kind::unlock_class, *locked, short_by};
    return {NextGoal::Kind::best_run, 0, journal.best_points};
}

}  // namespace dawn::game
