// The layout for thumbs: a scene's controls moved and grown to places a table names, when the
// screen is a phone's played by touch (Services::touch_layout). The desktop layout is the
// scene's own; this pass only overrides it, so without the flag nothing changes.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/engine.hpp"
#include "engine/math.hpp"

namespace dawn::game {

// One control's place: its centre and size in logical pixels of the 1920 x 1080 screen (a
// text beside the controls may be placed too; an empty size keeps the one it has). A
// control's centred caption grows with it, its centred picture keeps its share of it, and a
// part off its centre keeps its distance from the nearer edge.
struct TouchPlace {
    std::string name;
    Vec2 centre;
    Vec2 size;
};

// A floating joystick: a press anywhere in `area` brings its base under the thumb.
struct TouchStick {
    std::string name;
    Rect area;
};

struct TouchTable {
    std::vector<TouchPlace> places;
    std::vector<TouchStick> sticks;
};

// `count` controls NAME[0] .. NAME[count - 1], row by row in `columns` columns, the first
// centred at `first`, each `size` with `gap` between neighbours.
void add_touch_grid(TouchTable& table, const std::string& name, int count, int columns, Vec2 first, Vec2 size,
                    Vec2 gap);

// The parts off a control's centre already moved, with where they were put.
using PlacedParts = std::unordered_map<const GameObject*, Vec2>;

// Moves and grows the object's control (and its centred caption and picture) to the place.
void apply_touch_place(GameObject& control, Vec2 centre, Vec2 size, PlacedParts& placed);

// Keeps a scene's controls at the table's places: controls a scene makes later (a page's
// slots, a panel's buttons) are placed the frame they appear, before they are drawn.
class touch_layout : public Behaviour {
  public:
    TouchTable table;

    // After every start (a grid lays its cells out then) and before the frame is drawn: a
    // control is grown once, from the size its scene gave it.
    void late_update() override { apply(); }

  private:
    void apply();
    std::unordered_map<std::string_view, const TouchPlace*> places_;  // the table's, by name
    PlacedParts placed_;
};

}  // namespace dawn::game
