// Keeps a multi-line label's first line at a fixed height whatever its number of lines
// (labels centre their text vertically), so columns of different lengths line up.
#pragma once

#include <algorithm>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class label_top : public Behaviour {
  public:
    float top = 0;              // logical y of the first line's top
    float line_factor = 1.47f;  // line height over font size of the game's font

    void late_update() override {
        const Label* l = object().get<Label>();
        if (!l) return;
        const float lines = static_cast<float>(1 + std::count(l->text().begin(), l->text().end(), '\n'));
        const Vec2 p = object().position();
        object().set_position({p.x, top + lines * static_cast<float>(l->font_size) * line_factor / 2});
    }
};

}  // namespace dawn::game
