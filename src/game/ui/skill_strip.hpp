// The map's equipped skills, compact: a column of icons along the left edge, clear of the
// player; a skill's name shows beside its icon while the icon is focused, or after a tap until
// the next tap on it.
#pragma once

#include <vector>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class skill_strip : public Behaviour {
  public:
    std::vector<ObjRef<Button>> icons;      // one per equip slot
    std::vector<ObjRef<Image>> pictures;    // the icon drawn on each
    std::vector<ObjRef<GameObject>> names;  // the name label of each slot

    void start() override;  // the icons of the skills equipped for the run
    void update() override;
    // The tap on icon i: its name shows, or hides again.
    void toggle(int i);

  private:
    std::vector<bool> pinned_;
};

}  // namespace dawn::game
