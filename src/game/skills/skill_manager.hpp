// The skill catalogue: the passive and active records read from the catalogue text, and the
// description of an equipped skill.
#pragma once

#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"
#include "game/save/skill_catalogue_size.hpp"

namespace dawn {
class Engine;
}

namespace dawn::game {

class skill_manager : public Behaviour, public skill_catalogue_size {
  public:
    struct passiveskill {
        int ID = 0;
        std::string Name_TC, Name_EN, Name_JP, State, Function_TC, Function_EN, Function_JP, Lv1;
        int CD = 0;
    };
    struct activeskill {
        int ID = 0;
        std::string Name_TC, Name_EN, Name_JP, State, Function_TC, Function_EN, Function_JP, 備註;
    };
    // The list types name their one member as the catalogue text does.
    struct passiveskillList {
        std::vector<skill_manager::passiveskill> passiveskill;
    };
    struct activeskillList {
        std::vector<skill_manager::activeskill> activeskill;
    };

    // The record a skill id names, in the list its id selects (skill_ids.hpp); both null for an
    // id past its list. Id 0 finds the passive list's placeholder.
    struct Record {
        const passiveskill* passive = nullptr;
        const activeskill* active = nullptr;
        explicit operator bool() const { return passive || active; }
    };

    std::string skill_Json;               // the catalogue text
    ObjRef<Label> skillinformation_UGUI;  // where checkSkill writes
    passiveskillList mypassiveskilllist;
    activeskillList myactiveskilllist;
    bool managermode = false;  // re-read skill_Json before the first frame

    // Replaces both lists with what the text gives. A text that is not a catalogue leaves
    // empty lists and an error line naming `source`.
    bool load_lists(const std::string& text, const std::string& source);

    Record record_of(int id) const;

    size_t passive_count() const override { return mypassiveskilllist.passiveskill.size(); }
    size_t active_count() const override { return myactiveskilllist.activeskill.size(); }

    void start() override;
    void checkSkill(int slotid);
};

// Reads assets/skills.json into a new catalogue object's fields, so the lists are complete
// from its creation on.
void load_catalogue_asset(skill_manager& manager, Engine& engine);

}  // namespace dawn::game
