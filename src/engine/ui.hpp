// Pointer and key input for the screen-space widgets: taps on buttons, drags on joysticks,
// key and pad axes on every joystick. The front end feeds it in logical pixels.
#pragma once

#include <string>
#include <string_view>

#include "engine/math.hpp"
#include "engine/objref.hpp"

namespace dawn {

class Engine;
class Button;
class Joystick;
class GameObject;

// A direction that keys can hold.
enum class Direction { left, right, up, down };

class Ui {
public:
    explicit Ui(Engine& engine) : engine_(engine) {}

    void pointer_down(Vec2 p);
    void pointer_move(Vec2 p);
    void pointer_up(Vec2 p);
    // Axes from keys or a gamepad; they hold every joystick while no pointer drags it.
    void set_key_axes(Vec2 axes) { key_axes_ = axes; }
    // Held keys: two keys may hold each direction (the arrows and the letters); opposite
    // directions cancel, and while any key is held the keys win over the pad's stick.
    void hold_direction(Direction d, int key, bool down);
    void set_pad_axes(Vec2 axes);
    void release_all_keys();
    // Axes held by a script; they win over keys until set back to zero.
    void set_scripted_axes(Vec2 axes) { scripted_axes_ = axes; }

    // The topmost active button or joystick under the point (drawn last = on top).
    Button* button_at(Vec2 p) const;
    Joystick* joystick_at(Vec2 p) const;
    // A key went down (SDL key names, any case): shortcuts bound to it fire.
    void key_down(std::string_view key_name);

    // The button a pointer went down on and still holds (drawn with its pressed look).
    const Button* pressed() const { return pressed_.get(); }

    // A tap on the named control as a player would; false when hidden, absent or disabled.
    bool click(std::string_view name);

    // Called by the engine once per frame before physics.
    void apply_input();
    void forget_removed();

private:
    Engine& engine_;
    ObjRef<Joystick> dragging_;
    ObjRef<Button> pressed_;
    void combine_keys_and_pad();

    Vec2 key_axes_;
    Vec2 scripted_axes_;
    bool held_[4][2] = {};  // [direction][key]
    Vec2 pad_axes_;
};

}  // namespace dawn
