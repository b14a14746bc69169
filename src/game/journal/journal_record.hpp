// The records that carry across runs, as plain data: the bosses beaten (and by whom first),
// the regions reached, the classes owned, the best run and the points earned in all. The
// journal file holds them as one JSON object; nothing here touches a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dawn::game {

struct JournalRecord {
    // A boss the first time it was beaten.
    struct Boss {
        int level = 0;         // the boss's level on the map, which names it
        int player_level = 0;  // the level of the character who beat it
        int player_class = 0;  // that character's class (characterclass)
        bool operator==(const Boss&) const = default;
    };
    std::vector<Boss> bosses;          // in the order first beaten
    std::vector<std::string> regions;  // region keys, in the order first reached
    std::vector<int> classes{0};       // classes owned (characterclass), in the order gained: the
                                       // soldier from the first launch
    int best_points = 0;               // the best collected run's points; 0 before any
    int best_level = 0;                // that run's level
    int runs = 0;                      // runs collected
    int total_points = 0;              // every point earned: runs and the ad's second payment

    const Boss* boss(int level) const;
    bool reached(const std::string& region) const;
    bool owns(int player_class) const;

    // Each returns whether the record changed (a second beat of a boss changes nothing).
    bool note_boss(int level, int player_level, int player_class);
    bool note_region(const std::string& region);
    bool note_class(int player_class);
    bool note_run(int player_level, int points);
    bool note_points(int points);

    bool operator==(const JournalRecord&) const = default;
};

// The compact JSON text of the file.
std::string journal_json(const JournalRecord& record);
// The record a file's text holds; none when the text is not a JSON object of the journal's
// members, with the reason in `why`.
std::optional<JournalRecord> parse_journal(std::string_view text, std::string& why);

}  // namespace dawn::game
