// The scenes' layouts for thumbs: where each control goes on a phone played by touch.
#pragma once

#include "game/ui/touch_layout.hpp"

namespace dawn::game {

// Laid out for the smallest phone held sideways, 360 CSS pixels high: the 1080 logical rows
// are then a third of a CSS pixel each, so a thumb's 44 CSS pixels are 132 logical pixels and
// the 8 between two controls 24.
inline constexpr float kThumbSide = 132;
inline constexpr float kThumbGap = 24;

TouchTable start_touch_table();
TouchTable battle_touch_table();

// Adds the scene's layout for thumbs when the engine's screen asks for it; else nothing.
void add_touch_layout(Engine& engine, int scene);

}  // namespace dawn::game
