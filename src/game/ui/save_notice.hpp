// The notice of a failed save: a short line in the player's language over whatever screen is
// up, from the first save that does not reach the disk until one does again.
#pragma once

#include <array>
#include <string>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn {
class Engine;
}

namespace dawn::game {

class save_notice : public Behaviour {
  public:
    // The line with its reason, per language (TC, EN, JP) and per SaveFailure after none.
    std::array<std::array<std::string, 5>, 3> lines;
    ObjRef<GameObject> box;
    ObjRef<Label> text;

    void update() override;
    // The line for this failure in the language; English for a language outside 0 to 2.
    const std::string& line(SaveFailure failure, int language) const;

  private:
    SaveFailure shown_ = SaveFailure::none;
    int shown_language_ = -1;
};

// The notice's canvas above every other, hidden until a save fails; its texts are
// assets/texts/save.json.
void build_save_notice(Engine& e);

}  // namespace dawn::game
