// Keys from the keyboard or a script: the ones the front end answers itself (Escape backs out
// or asks to quit, F11 and Alt+Enter toggle fullscreen); the rest go to the game's key handling.
#include <algorithm>

#include "app/frontend.hpp"
#include "app/key_input.hpp"
#include "engine/engine.hpp"
#include "engine/ui.hpp"
#include "game/flow/quit_confirm.hpp"
#include "game/scenes/scenes.hpp"

namespace dawn::app {

bool Frontend::key(dawn::Engine& engine, std::string_view name, bool down, bool alt, bool shift) {
    KeyChord chord = parse_chord(name);
    alt = alt || chord.alt;
    shift = shift || chord.shift;
    char buffer[64] = {};
    chord.key.copy(buffer, std::min(chord.key.size(), sizeof buffer - 1));
    SDL_Keycode code = SDL_GetKeyFromName(buffer);
    if (down && code == SDLK_ESCAPE) {
        // Back out of the topmost panel; with none open the start scene's menu asks whether to
        // quit (a scene without the question quits at once).
        if (engine.ui().focus().back() || engine.scene_index() != game::kStartScene) return true;
        auto* confirm = engine.find<game::quit_confirm>();
        return confirm && confirm->ask();
    }
    if (down && (code == SDLK_F11 || (code == SDLK_RETURN && alt))) {
        if (window_) toggle_fullscreen();
        return true;
    }
    key_event(engine, chord.key, down, shift);
    return true;
}

}  // namespace dawn::app
