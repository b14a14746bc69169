// Pointer and key input for the screen-space widgets: taps on buttons, drags on joysticks and
// interactable bars, key and pad axes on every joystick. The front end feeds it in logical
// pixels; the mouse, touch and the script driver all go through the one hit test below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/focus.hpp"
#include "engine/math.hpp"
#include "engine/objref.hpp"

namespace dawn {

class Engine;
class Button;
class Component;
class Joystick;
class GameObject;

// A direction that keys can hold.
enum class Direction { left, right, up, down };

// What a point of the screen reaches: the topmost object, in drawing order, that takes input
// there. That is a control (button, joystick, slider, scrollbar) or an input catcher (an
// image with catch_input, such as a panel's shade or background, which swallows the input).
struct Hit {
    GameObject* object = nullptr;  // none: nothing takes input at the point
    Component* control = nullptr;  // none when a catcher took it
};

// A control as the `controls` dump lists it.
struct ControlInfo {
    const GameObject* object = nullptr;
    Component* control = nullptr;
    const char* kind = "";  // "button", "slider", "scrollbar", "joystick"
    Rect rect;
    bool interactable = false;  // its own flag (a joystick always is)
};

// What a click on a named control did.
struct ClickResult {
    enum class Outcome {
        pressed,
        no_control,
        hidden,
        not_interactable,
        covered
    } outcome = Outcome::no_control;
    std::string covered_by;  // the object over the control's centre, when covered
};

class Ui {
  public:
    explicit Ui(Engine& engine) : engine_(engine), focus_(*this) {}
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    // Which control Enter and the pad's A press; Tab, the arrows and the d-pad move it.
    KeyFocus& focus() { return focus_; }
    const KeyFocus& focus() const { return focus_; }

    void pointer_down(Vec2 p);
    void pointer_move(Vec2 p);
    void pointer_up(Vec2 p);
    // The mouse moved with no button held: the interactable button under it shows its hover.
    void pointer_hover(Vec2 p);
    // Axes from keys or a gamepad; they hold every joystick while no pointer drags it.
    void set_key_axes(Vec2 axes) { key_axes_ = axes; }
    // Held keys: two keys may hold each direction (the arrows and the letters); opposite
    // directions cancel, and while any key is held the keys win over the pad's stick.
    void hold_direction(Direction d, int key, bool down);
    void set_pad_axes(Vec2 axes);
    void release_all_keys();
    // Axes held by a script; they win over keys until set back to zero.
    void set_scripted_axes(Vec2 axes) { scripted_axes_ = axes; }

    // The topmost object taking input at the point: canvases by order (then creation), and
    // within a canvas the object tree in drawing order, later over earlier.
    Hit hit_at(Vec2 p) const;
    // The control at the point when it is a button or a joystick, else none.
    Button* button_at(Vec2 p) const;
    Joystick* joystick_at(Vec2 p) const;
    // Every control active in the hierarchy on a canvas, in drawing order.
    std::vector<ControlInfo> controls() const;
    // Whether a button marked `first_focus` is active and interactable anywhere.
    bool first_focus_shown() const;
    // A key went down (SDL key names, any case): shortcuts bound to it fire.
    void key_down(std::string_view key_name);

    // A tap on the centre of the named control, through the hit test as a player's tap.
    ClickResult click_named(std::string_view name);
    bool click(std::string_view name) { return click_named(name).outcome == ClickResult::Outcome::pressed; }

    // The button a pointer went down on and still holds (drawn with its pressed look).
    const Button* pressed() const { return pressed_.get(); }
    // The button the mouse rests over while it could be pressed, else none.
    const Button* hovered() const;

    // Called by the engine once per frame before physics.
    void apply_input();
    void forget_removed();

  private:
    // The root canvases into canvases_, in drawing order.
    void collect_canvases() const;
    template <class F>
    void each_drawn(F&& f) const;
    template <class F>
    bool each_drawn_backwards(F&& f) const;
    // A pointer down on `hit`; a pointer up at `p`, over `known` when given (else hit-tested).
    void press(Vec2 p, const Hit& hit);
    void release(Vec2 p, const Hit* known);

    Engine& engine_;
    KeyFocus focus_;
    ObjRef<Joystick> dragging_;
    ObjRef<Component> dragging_bar_;  // an interactable slider or scrollbar
    ObjRef<Button> pressed_;
    ObjRef<Button> hovered_;
    void combine_keys_and_pad();
    bool any_direction_held() const;

    Vec2 key_axes_;
    Vec2 scripted_axes_;
    bool held_[4][2] = {};  // [direction][key]
    Vec2 pad_axes_;
    mutable std::vector<const GameObject*> canvases_;  // scratch of the hit test
};

}  // namespace dawn
