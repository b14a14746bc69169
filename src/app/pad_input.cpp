// Game controllers: pads opened as they come and closed as they go, the left stick as the
// joystick (and on a menu a push of it as one step of the focus), the d-pad as the arrows.
#include <algorithm>
#include <cmath>

#include "app/frontend.hpp"
#include "app/key_input.hpp"
#include "engine/engine.hpp"
#include "engine/ui.hpp"

namespace dawn::app {

namespace {

constexpr float kPadDeadZone = 0.2f;
constexpr float kPadPushed = 0.6f, kPadReleased = 0.3f;  // the stick moving the focus on a menu

}  // namespace

void Frontend::handle_pad_device(dawn::Engine& engine, const SDL_ControllerDeviceEvent& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.which)) pads_.push_back(pad);
        return;
    }
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.which);
    if (auto it = std::find(pads_.begin(), pads_.end(), pad); pad && it != pads_.end()) {
        SDL_GameControllerClose(pad);
        pads_.erase(it);
        pad_x_ = pad_y_ = 0;
        stick_pushed_ = false;
        pad_axes(engine, {});
    }
}

void Frontend::handle_pad_axis(dawn::Engine& engine, const SDL_ControllerAxisEvent& e) {
    float v = float(e.value) / 32767.0f;
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad_x_ = v;
    else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad_y_ = -v;  // the pad's y points down, the joystick's up
    else
        return;
    dawn::Vec2 axes{std::clamp(pad_x_, -1.0f, 1.0f), std::clamp(pad_y_, -1.0f, 1.0f)};
    if (axes.length() < kPadDeadZone) axes = {};
    pad_axes(engine, axes);
    // On a menu a push of the stick moves the focus once, as the d-pad does; it moves again
    // only after the stick has come back near the centre.
    if (axes.length() < kPadReleased) {
        stick_pushed_ = false;
    } else if (!stick_pushed_ && axes.length() >= kPadPushed) {
        stick_pushed_ = true;
        dawn::KeyFocus& focus = engine.ui().focus();
        if (!focus.joystick_reachable()) {
            using dawn::Direction;
            focus.move(std::fabs(axes.x) >= std::fabs(axes.y)
                           ? (axes.x > 0 ? Direction::right : Direction::left)
                           : (axes.y > 0 ? Direction::up : Direction::down));
        }
    }
}

void Frontend::handle_pad_button(dawn::Engine& engine, const SDL_ControllerButtonEvent& e) {
    bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    switch (e.button) {
        // The d-pad acts as the arrow keys, A as Enter.
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return key_event(engine, "Left", down);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return key_event(engine, "Right", down);
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return key_event(engine, "Up", down);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return key_event(engine, "Down", down);
        case SDL_CONTROLLER_BUTTON_A: return key_event(engine, "Return", down);
        case SDL_CONTROLLER_BUTTON_B:  // backs out of a panel, never quits
            if (down) engine.ui().focus().back();
            return;
        default: return;
    }
}

}  // namespace dawn::app
