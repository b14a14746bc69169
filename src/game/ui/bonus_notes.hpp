// Presentation only: what a line of the start scene's bonus panel means, in words, beside the
// line the player points at, focuses or taps ("ATK 0(20%)": 0 more attack, then 20 % more).
#pragma once

#include <vector>

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"
#include "game/ui/three_texts.hpp"

namespace dawn::game {

class pdata_startscene;

class bonus_notes : public Behaviour {
  public:
    ObjRef<pdata_startscene> stats;
    std::vector<ObjRef<Button>> rows;  // one over each line of the panel, top first
    ObjRef<GameObject> note;           // the note's box, moved beside its line
    ObjRef<Label> note_text;
    std::vector<ThreeTexts> patterns;  // one per line: {0} its number, {1} its percentage
    float top = 150, bottom = 930;     // the note's box stays between these

    void on_enable() override { tapped_ = -1; }
    void update() override;
    // A tap on a line keeps its note up (a touch screen has no pointer to rest on a line).
    void tap(int row) { tapped_ = row; }

  private:
    int pointed_row();
    int tapped_ = -1;
};

// The note's text for a line of the panel: its pattern filled with the line's own numbers.
std::string bonus_note(const pdata_startscene& stats, const ThreeTexts& pattern, int row, int language);

}  // namespace dawn::game
