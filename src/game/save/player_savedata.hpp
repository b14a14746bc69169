// The save record: everything that outlives a launch. The first record created after launch
// becomes the kept instance, loads the save file and survives every scene load; a record that a
// later scene brings along removes itself when created.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/characterclass.hpp"

namespace dawn::game {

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

    void awake() override;
    void Load();
    void Save();

    // The path of the save file in the engine's data directory.
    std::string save_path() const;
    // The compact JSON text that Save writes.
    std::string to_json() const;

  private:
    void set_first_launch_values();
    void repair_loaded_values();
    bool keep_damaged_file(const std::string& path, const std::string& why);
    bool saves_blocked_ = false;  // a damaged file could not be kept aside: never overwrite it
};

}  // namespace dawn::game
