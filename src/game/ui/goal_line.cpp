/*
 * Collects the boss levels, prices, owned classes and balance, lets next_goal() choose from them
 * and the journal's record, and words the choice as a sentence. update() compares the journal's
 * revision, the balance and the language with those last shown, and calls text() only when one
 * differs.
 */
#include "game/ui/goal_line.hpp"

#include "engine/format.hpp"
#include "game/journal/journal.hpp"
#include "game/save/player_savedata.hpp"
#include "game/ui/text_table.hpp"

namespace dawn::game {

// Belongs before the first update(): it does not reset the remembered values, so texts taken later
// would wait for the next change to appear.
void goal_line::take_texts(const TextTable& texts) {
    beat_boss = three_texts(texts, "goal_beat_boss");
    beat_boss_bare = three_texts(texts, "goal_beat_boss_bare");
    unlock_short = three_texts(texts, "goal_unlock_short");
    unlock_ready = three_texts(texts, "goal_unlock_ready");
    best_run = three_texts(texts, "goal_best_run");
}

NextGoal goal_line::goal() const {
    GoalInputs in;
    // Keeps the order of `bosses`, because text() uses the goal's index to look the boss up there.
    for (const Boss& b : bosses) in.boss_levels.push_back(b.level);
    in.prices = prices;
    if (const player_savedata* save = engine().find<player_savedata>()) {
        in.owned = owned_classes(*save);
        in.balance = save->giftpoint;
    }
    const journal* j = engine().find<journal>();
    // A missing journal counts as an empty record, so there is still a goal to show.
    return next_goal(j ? j->record : JournalRecord{}, in);
}

std::string goal_line::text(int language) const {
    const NextGoal g = goal();
    switch (g.kind) {
        case NextGoal::Kind::beat_boss: {
            const Boss& b = bosses[static_cast<size_t>(g.index)];
            const std::string& region = b.region.in(language);
            // An empty region is still passed as {0}, so the name and level stay {1} and {2} in
            // both patterns.
            return fill_args((region.empty() ? beat_boss_bare : beat_boss).in(language), region,
                             b.name.in(language), int_text(b.level));
        }
        case NextGoal::Kind::unlock_class: {
            const size_t c = static_cast<size_t>(g.index);
            // A class without a name entry gives an empty name instead of reading past the list.
            const std::string name = c < class_names.size() ? class_names[c].in(language) : std::string();
            return g.points > 0 ? fill_args(unlock_short.in(language), name, int_text(g.points))
                                : fill_args(unlock_ready.in(language), name);
        }
        case NextGoal::Kind::best_run: return fill_args(best_run.in(language), int_text(g.points));
    }
    return {};
}

void goal_line::update() {
    const journal* j = engine().find<journal>();
    const player_savedata* save = engine().find<player_savedata>();
    const int revision = j ? j->revision() : 0;
    const int balance = save ? save->giftpoint : 0;
    const int language = shown_language(engine());
    // The remembered values start at -1, so the first update draws even when revision, balance and
    // language are all 0.
    if (revision == shown_revision_ && balance == shown_balance_ && language == shown_language_) return;
    shown_revision_ = revision;
    shown_balance_ = balance;
    shown_language_ = language;
    if (Label* l = line.get()) l->set_text(text(language));
}

}  // namespace dawn::game
