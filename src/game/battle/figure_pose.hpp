// Makes an animator's state visible on simple figures: moves and tints one part of the figure
// by the state being played (attack lunge, stun shake, death sink, run bob, floating number,
// screen fade). The game's rules only play states; this shows them.
#pragma once

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class figure_pose : public Behaviour {
  public:
    enum class Style { figure, number, fade };
    Style style = Style::figure;
    ObjRef<GameObject> body;     // the part that moves; its rest position is taken at start
    Vec2 unit{1, 1};             // local units per logical pixel of motion (world parts: 1/64, -1/64)
    float facing = 1;            // +1 lunges right, -1 left
    Color tint = colors::white;  // the body's own colour
    ObjRef<Label> mark;          // a number's word (a critical hit's, a reflection's): fades with it

    static constexpr float kStruckSeconds = 0.3f;  // game time a blow shows on the figure

    void start() override;
    void update() override;
    // A blow landed: the figure is knocked back against its facing and blinks in `flash`.
    void struck(Color flash);
    bool showing_blow() const { return struck_ && clock_ - struck_at_ < kStruckSeconds; }

  private:
    void apply(Vec2 offset, Color color);
    // The blow's knock-back and blink over the state's own pose.
    void add_blow(Vec2& offset, Color& color) const;
    Vec2 rest_;
    float clock_ = 0;
    bool started_ = false;
    bool struck_ = false;
    float struck_at_ = 0;
    Color flash_ = colors::white;
};

}  // namespace dawn::game
