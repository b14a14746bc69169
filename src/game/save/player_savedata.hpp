// The save record: everything that outlives a launch. The first record created after launch
// becomes the kept instance, loads the save file and survives every scene load; a record that a
// later scene brings along removes itself when created.
#pragma once

#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "game/common/characterclass.hpp"
#include "game/save/skill_catalogue_size.hpp"

namespace dawn::game {

// Why the last save did not reach the disk, in the words the player is told. `unreadable`: the
// save file is there but the player may not read it, so nothing is saved over it.
enum class SaveFailure { none, disk_full, read_only, no_permission, other, unreadable };

class player_savedata : public Behaviour {
  public:
    static constexpr const char* kFileName = "Dawnrpg.json";
    static constexpr int kDefaultSlots = 6;

    float languagechosen = 0;    // 0 until a language was chosen once
    std::vector<int> skill_;     // owned, unequipped copies per passive record
    std::vector<int> ac_skill_;  // owned, unequipped copies per active record
    std::vector<int> equit_skill = std::vector<int>(kDefaultSlots, 0);  // skill id per equip slot
    int giftpoint = 0;                                                  // skill points
    int language = 0;  // 0 Traditional Chinese, 1 English, 2 Japanese
    int bgm = 0;       // music level 0-10
    int sfx = 0;       // effect level 0-10
    // The kept record of this thread's engine: each engine keeps its own, and an engine runs
    // on one thread (the simulator runs one engine on each of its workers).
    static thread_local ObjRef<player_savedata> instance;
    characterclass playerclass = characterclass::soldier;       // in memory only
    int akuma = 0, knight = 0, mace = 0, wolf = 0, goblin = 0;  // class unlock counters
    // In memory only: points just paid where the player did not see them land (the ad's
    // second reward); the next balance shown counts up through them.
    int unseen_gain = 0;

    void awake() override;
    void Load();
    void Save();

    // none after a save that reached the disk; the reason after one that did not, until a
    // later save succeeds (the save notice shows it).
    SaveFailure save_failure = SaveFailure::none;

    // The path of the save file in the engine's data directory.
    std::string save_path() const;
    // The compact JSON text that Save writes.
    std::string to_json() const;

  private:
    void set_first_launch_values();
    // Values no rule could have written are set back; their names go to `changed`.
    void repair_loaded_values(std::vector<std::string>& changed);
    void keep_repaired_file(const std::string& path, const std::string& original,
                            const std::vector<std::string>& changed);
    bool keep_damaged_file(const std::string& path, const std::string& why);
    // Why no save may be written this session (a damaged file that could not be kept aside, a
    // file the player may not read): never overwrite it. none while saves may be written.
    SaveFailure saves_blocked_ = SaveFailure::none;
};

}  // namespace dawn::game
