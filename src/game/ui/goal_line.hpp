// The "next goal" line of the home menu and of a run's start: the journal's next goal in the
// player's language, redrawn when the journal, the balance or the language changes.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/journal/next_goal.hpp"
#include "game/ui/three_texts.hpp"

namespace dawn::game {

class TextTable;

class goal_line : public Behaviour {
  public:
    struct Boss {
        int level = 0;
        ThreeTexts region;  // the region it guards; empty when it stands in none
        ThreeTexts name;
    };
    std::vector<Boss> bosses;             // the map's bosses
    std::vector<int> prices;              // per class
    std::vector<ThreeTexts> class_names;  // per class
    ThreeTexts beat_boss;                 // {0} the region, {1} the boss, {2} its level
    ThreeTexts beat_boss_bare;            // a boss in no region: {1} the boss, {2} its level
    ThreeTexts unlock_short;              // {0} the class, {1} the points still lacking
    ThreeTexts unlock_ready;              // {0} the class
    ThreeTexts best_run;                  // {0} the best run's points
    ObjRef<Label> line;

    // Takes the five sentences from the table's goal_* entries.
    void take_texts(const TextTable& texts);
    void update() override;
    // The goal in the language, as the line shows it.
    std::string text(int language) const;
    NextGoal goal() const;

  private:
    int shown_revision_ = -1, shown_balance_ = -1, shown_language_ = -1;
};

}  // namespace dawn::game
