// Keyboard and gamepad focus: which control Enter, Space or the pad's A presses. It moves only
// between the controls a tap could reach (shown, interactable or saying why not, the topmost
// at their centre), so an open panel keeps the focus among its own controls. Escape and the pad's B press the
// topmost reachable button marked `cancel` (a panel's close or back button).
#pragma once

#include <vector>

#include "engine/math.hpp"
#include "engine/objref.hpp"

namespace dawn {

class Button;
class Ui;
enum class Direction;

class KeyFocus {
  public:
    explicit KeyFocus(Ui& ui) : ui_(ui) {}

    // The focused button while it is still reachable, else none.
    Button* focused() const;
    // The button last focused, reachable or not, without the hit test (for drawing: a focus
    // left under a panel that opened is drawn under its shade).
    const Button* last_focused() const { return focused_.get(); }
    // Tab (forward) or Shift+Tab: the next reachable button in drawing order, wrapping.
    void step(bool forward);
    // An arrow or the d-pad: the nearest reachable button that way; first focus takes the first.
    void move(Direction d);
    // Presses the focused button as a tap on its centre would; false when none is focused.
    bool confirm();
    // Presses the topmost reachable cancel button; false when there is none.
    bool back();
    // Whether any reachable control is a joystick (arrows then walk it).
    bool joystick_reachable() const;
    // A direction key went down: it walks a reachable joystick, else moves the focus. Keys
    // that walked the hero keep walking, not focusing, until every one is let go, so a
    // battle or a panel that opens under a held key does not find a focus frame moved.
    void direction_key(Direction d, bool moves_focus);
    void direction_keys_released() { walking_ = false; }
    // With the focus on nothing reachable, the topmost reachable `first_focus` button takes it.
    void settle();

  private:
    // Buttons a tap reaches that are interactable or say why not, in drawing order.
    const std::vector<Button*>& reachable() const;
    // Whether a tap on the button's centre reaches it, and it is interactable or says why not.
    bool reaches(const Button& b) const;
    void focus(Button* b);
    bool press(Button& b);

    Ui& ui_;
    // The focused button, first settling on a panel's first button when none is reachable.
    Button* current();

    ObjRef<Button> focused_;
    bool walking_ = false;  // direction keys held since they walked a joystick
    mutable std::vector<Button*> scratch_;
};

}  // namespace dawn
