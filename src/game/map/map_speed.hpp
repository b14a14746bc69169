// The map's speed control: one button that shows the game's time scale ("Speed 4x") and, tapped,
// steps it 1x, 2x, 4x and round again. It is the battle's own time scale (the battle's speed
// buttons set it too, and it stays after the battle), set through the battle controller's
// setTimeScale as theirs is. During a battle the battle's buttons own it, so this one rests.
#pragma once

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/ui/three_texts.hpp"

namespace dawn::game {

class map_speed : public Behaviour {
  public:
    ObjRef<Button> button;  // the HUD's speed control
    ObjRef<Label> caption;  // its caption, "Speed {0}x" in the shown language
    ThreeTexts pattern;     // the caption's text with the scale's place {0}

    // The next speed after the one in force: 1x, 2x, 4x and round again; any other scale
    // (none of the buttons sets one) goes back to 1x.
    static int next_speed(float scale);
    // Steps the speed, unless a battle holds the control.
    void cycle();
    // Keeps the caption on the scale in force and the control usable only off battle.
    void update() override;

  private:
    bool battle_holds() const;
    float shown_scale_ = -1;
    int shown_language_ = -1;
};

void register_map_speed_operations(Registry& r);

}  // namespace dawn::game
