// The event pump: waiting for events, each event routed to the window or to its input device,
// the window's own events (closed, resized, a lost render target), and the pause while the
// window is away.
#include <algorithm>

#include "app/frontend.hpp"
#include "app/key_input.hpp"
#include "app/renderer.hpp"
#include "engine/engine.hpp"
#include "game/flow/quit_confirm.hpp"
#include "game/scenes/scenes.hpp"

namespace dawn::app {

void Frontend::wait_for_event(double seconds) {
    if (seconds <= 0) return;
    int ms = static_cast<int>(seconds * 1000);
    if (!window_) {
        if (ms > 0) SDL_Delay(Uint32(ms));
        return;
    }
    // Wakes early when an event comes in; the event stays queued for pump_events.
    SDL_WaitEventTimeout(nullptr, std::max(ms, 1));
}

bool Frontend::pump_events(dawn::Engine& engine) {
    if (!window_) return true;
    SDL_Event e;
    bool running = true;
    while (SDL_PollEvent(&e)) running = handle_event(engine, e) && running;
    return running;
}

bool Frontend::handle_event(dawn::Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
        case SDL_WINDOWEVENT: return handle_window_event(engine, e);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!e.key.repeat)
                return key(engine, SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN,
                           (e.key.keysym.mod & KMOD_ALT) != 0, (e.key.keysym.mod & KMOD_SHIFT) != 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handle_pointer_event(engine, e); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: handle_pad_device(engine, e.cdevice); break;
        case SDL_CONTROLLERAXISMOTION: handle_pad_axis(engine, e.caxis); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: handle_pad_button(engine, e.cbutton); break;
        default: break;
    }
    return true;
}

bool Frontend::handle_window_event(dawn::Engine& engine, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_RENDER_TARGETS_RESET:
            redraw_ = true;  // the frame texture lost its picture
            break;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture is gone (a phone's GL context lost, a GPU reset): make them anew.
            if (window_drawer_) window_drawer_->drop_textures();
            if (frame_) SDL_DestroyTexture(frame_);
            frame_ = nullptr;
            if (window_renderer_) fit_frame_to_window();
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT:
            // Shown, exposed, resized, restored: the window needs its picture again.
            redraw_ = true;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return close_asked(engine);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fit_frame_to_window();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus(engine, false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus(engine, true);
            break;
        default: break;
    }
    return true;
}

bool Frontend::close_asked(dawn::Engine& engine) {
    // During a run the question comes first, since leaving loses the run; a second close while
    // it shows, or a close anywhere else, quits.
    if (engine.scene_index() != game::kBattleScene) return false;
    auto* confirm = engine.find<game::quit_confirm>();
    return confirm && confirm->ask();
}

void Frontend::focus(dawn::Engine& engine, bool focused) {
    focused_ = focused;
    if (!focused) release_all_keys(engine);
    engine.time().paused = !focused;
    engine.audio().set_paused(!focused);
}

}  // namespace dawn::app
