// The next goal the home menu and the start of a run name: a class the balance nearly covers,
// else the weakest boss never beaten, else the cheapest class still locked, else the best run
// to beat. A pure choice over the journal, the bosses of the map and the class prices.
#pragma once

#include <vector>

#include "game/journal/journal_record.hpp"

namespace dawn::game {

struct NextGoal {
    enum class Kind {
        beat_boss,     // `index`: the boss in the list given
        unlock_class,  // `index`: the class; `points`: how many the balance still lacks (0: none)
        best_run,      // `points`: the best run's points
    };
    Kind kind = Kind::best_run;
    int index = 0;
    int points = 0;
    bool operator==(const NextGoal&) const = default;
};

// A locked class comes before a boss when the balance lacks at most this share of its price:
// a goal the next run will likely reach.
inline constexpr float kNearPriceShare = 0.25f;

struct GoalInputs {
    std::vector<int> boss_levels;  // the map's bosses
    std::vector<int> prices;       // per class; the soldier's entry is never charged
    std::vector<bool> owned;       // per class, from the save record
    int balance = 0;               // the save record's points
};

NextGoal next_goal(const JournalRecord& journal, const GoalInputs& in);

}  // namespace dawn::game
