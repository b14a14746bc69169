// Keyboard and gamepad input into the engine's joystick axes. SDL key events and the script
// driver's `key NAME` come through here alike, by SDL key name ("Left", "W", "Space"...).
#pragma once

#include <string_view>

#include "engine/math.hpp"

namespace dawn {
class Engine;
}

namespace dawn::app {

// A key name with the modifiers held with it, written "Shift+Tab" or "Alt+Return" (any case,
// in any order); a bare name holds none.
struct KeyChord {
    std::string_view key;
    bool shift = false, alt = false;
};
KeyChord parse_chord(std::string_view name);

// Whether SDL knows the key name (any case: "left", "Left", "a", "F11", "Return"), with or
// without modifiers ("Shift+Tab").
bool is_known_key(std::string_view key_name);

// A key went down or up. Arrows and W/A/S/D, held in any combination, set the key axes
// (x right, y up; opposite keys cancel). Enter and Space press the focused control, Tab moves
// the focus on and Shift+Tab back, and the arrows move it while no joystick is reachable (a
// menu, a panel).
void key_event(dawn::Engine& engine, std::string_view key_name, bool down, bool shift = false);

// The gamepad's left stick, -1 to 1 with y up, after its dead zone. Held axis keys win.
void pad_axes(dawn::Engine& engine, dawn::Vec2 axes);

// Forgets held keys and the stick (focus lost, or the engine is going away).
void release_all_keys(dawn::Engine& engine);

}  // namespace dawn::app
