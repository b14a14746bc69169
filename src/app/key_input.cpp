/*
 * Turns SDL key names into calls on the engine's UI: shortcuts, focus moves and held directions. A
 * name that may carry modifiers goes through parse_chord first, and its bare key then goes to
 * key_event, which looks up the SDL code and acts on it. Nothing is stored here; which keys are
 * held is the UI's state.
 */
#include "app/key_input.hpp"

#include <SDL2/SDL_keyboard.h>

#include <cctype>
#include <string>

#include "engine/engine.hpp"
#include "engine/ui.hpp"

namespace dawn::app {

namespace {

SDL_Keycode keycode(std::string_view name) {
    // SDL_GetKeyFromName reads static tables and needs no SDL_Init; it wants a C string.
    char buffer[64];
    // A name of 64 characters or more is unknown rather than cut short, which leaves room for the
    // terminator.
    if (name.empty() || name.size() >= sizeof buffer) return SDLK_UNKNOWN;
    name.copy(buffer, name.size());
    buffer[name.size()] = '\0';
    return SDL_GetKeyFromName(buffer);
}

using dawn::Direction;

struct AxisKey {
    SDL_Keycode key;
    Direction direction;
    int slot;  // 0 the arrows, 1 the letters
};
constexpr AxisKey kAxisKeys[] = {
    {SDLK_LEFT, Direction::left, 0}, {SDLK_RIGHT, Direction::right, 0}, {SDLK_UP, Direction::up, 0},
    {SDLK_DOWN, Direction::down, 0}, {SDLK_a, Direction::left, 1},      {SDLK_d, Direction::right, 1},
    {SDLK_w, Direction::up, 1},      {SDLK_s, Direction::down, 1},
};

const AxisKey* axis_key(SDL_Keycode key) {
    for (const AxisKey& k : kAxisKeys)
        if (k.key == key) return &k;
    return nullptr;
}

}  // namespace

// The returned key is a view into `name`, so it must not outlive those characters.
KeyChord parse_chord(std::string_view name) {
    KeyChord chord{name};
    auto take = [&chord](std::string_view prefix) {
        std::string_view k = chord.key;
        // Something must follow the prefix: "Shift+" alone stays a key name, which SDL doesn't
        // know.
        if (k.size() <= prefix.size()) return false;
        // Only the name's characters are lowered, so prefixes must be passed in lower case.
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(k[i])) != prefix[i]) return false;
        chord.key.remove_prefix(prefix.size());
        return true;
    };
    // Repeats until a pass takes nothing: "Alt+Shift+Tab" loses "Alt+" in the first pass and
    // "Shift+" in the second, leaving "Tab".
    for (bool more = true; more;) {
        more = false;
        if (take("shift+")) more = chord.shift = true;
        if (take("alt+")) more = chord.alt = true;
    }
    return chord;
}

bool is_known_key(std::string_view key_name) { return keycode(parse_chord(key_name).key) != SDLK_UNKNOWN; }

// Expects a bare key: modifiers left in the name would make its code unknown.
void key_event(dawn::Engine& engine, std::string_view key_name, bool down, bool shift) {
    SDL_Keycode code = keycode(key_name);
    dawn::KeyFocus& focus = engine.ui().focus();
    if (down) {
        engine.ui().key_down(key_name);  // shortcuts such as the developer panel's
        if (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_SPACE) focus.confirm();
        if (code == SDLK_TAB) focus.step(!shift);
    }
    if (const AxisKey* k = axis_key(code)) {
        // On a menu the arrows move the focus; where a joystick is reachable they walk it.
        if (down) focus.direction_key(k->direction, k->slot == 0);
        // Runs for releases too, or the direction would stay held.
        engine.ui().hold_direction(k->direction, k->slot, down);
    }
}

void pad_axes(dawn::Engine& engine, dawn::Vec2 axes) { engine.ui().set_pad_axes(axes); }

void release_all_keys(dawn::Engine& engine) { engine.ui().release_all_keys(); }

}  // namespace dawn::app
