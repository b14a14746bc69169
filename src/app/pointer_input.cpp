// The pointer: the mouse's left button and motion, and one finger at a time on a touch screen,
// in logical pixels to the engine's UI.
#include "app/frontend.hpp"
#include "app/renderer.hpp"
#include "engine/engine.hpp"
#include "engine/ui.hpp"

namespace dawn::app {

void Frontend::handle_pointer_event(dawn::Engine& engine, const SDL_Event& e) {
    dawn::Ui& ui = engine.ui();
    // Renderer logical size: mouse positions arrive in logical pixels, fingers as 0..1 of it.
    auto finger = [](const SDL_TouchFingerEvent& f) {
        return dawn::Vec2{f.x * kLogicalWidth, f.y * kLogicalHeight};
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                ui.pointer_down({float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                ui.pointer_up({float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (e.motion.state & SDL_BUTTON_LMASK)
                ui.pointer_move({float(e.motion.x), float(e.motion.y)});
            else
                ui.pointer_hover({float(e.motion.x), float(e.motion.y)});
            break;
        // One finger at a time is the pointer; the mouse events SDL makes from touches are
        // skipped above.
        case SDL_FINGERDOWN:
            if (!finger_down_) {
                finger_down_ = true;
                finger_ = e.tfinger.fingerId;
                ui.pointer_down(finger(e.tfinger));
            }
            break;
        case SDL_FINGERMOTION:
            if (finger_down_ && e.tfinger.fingerId == finger_) ui.pointer_move(finger(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (finger_down_ && e.tfinger.fingerId == finger_) {
                finger_down_ = false;
                ui.pointer_up(finger(e.tfinger));
            }
            break;
        default: break;
    }
}

}  // namespace dawn::app
