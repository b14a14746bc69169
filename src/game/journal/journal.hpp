// The journal: the records that carry across runs, kept in a file of their own beside the save
// and written the same careful way (whole, replaced atomically, at once after each change). Like
// the save record, the first journal created after launch is kept across scene loads and a
// later scene's copy removes itself. A missing file is an empty journal; a damaged one is moved
// aside and a fresh journal starts, with a log line. Nothing here reads or writes the save file.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/journal/journal_record.hpp"

namespace dawn::game {

class player_savedata;

// Which classes the save record owns, per class (the soldier always).
std::vector<bool> owned_classes(const player_savedata& save);

class journal : public Behaviour {
  public:
    static constexpr const char* kFileName = "Dawnrpg.journal.json";

    JournalRecord record;

    void awake() override;
    // The path of the journal file in the engine's data directory.
    std::string journal_path() const;

    // What happened, noted and written at once when it changed the record.
    void boss_beaten(int boss_level, int player_level, int player_class);
    void region_reached(const std::string& region);
    void class_owned(int player_class);
    void run_collected(int player_level, int points);
    void points_earned(int points);
    // The classes the save record owns are the journal's too (a journal started afresh, or
    // one older than the classes bought).
    void take_owned_classes(const player_savedata& save);

    // Bumped on every change, so a line that shows the journal knows when to redraw.
    int revision() const { return revision_; }

  private:
    void load();
    void write();
    void changed(bool did);
    int revision_ = 0;
    bool writes_blocked_ = false;  // a damaged file could not be moved aside: never overwrite it
};

}  // namespace dawn::game
