#include "app/key_input.hpp"

#include <SDL2/SDL_keyboard.h>

#include <string>
#include <unordered_map>

#include "engine/engine.hpp"
#include "engine/ui.hpp"

namespace dawn::app {

namespace {

enum Direction { kLeft, kRight, kUp, kDown, kDirections };

struct HeldInput {
    bool keys[kDirections][2] = {};  // [direction][arrow key, letter key]
    dawn::Vec2 pad;
};

// Held state per engine: the game runs one, tests make several in one process.
std::unordered_map<const dawn::Engine*, HeldInput>& held_inputs() {
    static std::unordered_map<const dawn::Engine*, HeldInput> held;
    return held;
}

SDL_Keycode keycode(std::string_view name) {
    // SDL_GetKeyFromName reads static tables and needs no SDL_Init; it wants a C string.
    char buffer[64];
    if (name.empty() || name.size() >= sizeof buffer) return SDLK_UNKNOWN;
    name.copy(buffer, name.size());
    buffer[name.size()] = '\0';
    return SDL_GetKeyFromName(buffer);
}

struct AxisKey {
    SDL_Keycode key;
    Direction direction;
    int slot;
};
constexpr AxisKey kAxisKeys[] = {
    {SDLK_LEFT, kLeft, 0}, {SDLK_RIGHT, kRight, 0}, {SDLK_UP, kUp, 0}, {SDLK_DOWN, kDown, 0},
    {SDLK_a, kLeft, 1},    {SDLK_d, kRight, 1},     {SDLK_w, kUp, 1},  {SDLK_s, kDown, 1},
};

const AxisKey* axis_key(SDL_Keycode key) {
    for (const AxisKey& k : kAxisKeys)
        if (k.key == key) return &k;
    return nullptr;
}

void apply(dawn::Engine& engine, const HeldInput& in) {
    auto held = [&](Direction d) { return in.keys[d][0] || in.keys[d][1]; };
    float x = float(held(kRight)) - float(held(kLeft));
    float y = float(held(kUp)) - float(held(kDown));
    bool any_key = false;
    for (auto& pair : in.keys) any_key = any_key || pair[0] || pair[1];
    engine.ui().set_key_axes(any_key ? dawn::Vec2{x, y} : in.pad);
}

}  // namespace

bool is_known_key(std::string_view key_name) {
    return keycode(key_name) != SDLK_UNKNOWN;
}

void key_event(dawn::Engine& engine, std::string_view key_name, bool down) {
    if (down) engine.ui().key_down(key_name);  // shortcuts such as the developer panel's
    const AxisKey* k = axis_key(keycode(key_name));
    if (!k) return;
    HeldInput& in = held_inputs()[&engine];
    in.keys[k->direction][k->slot] = down;
    apply(engine, in);
}

void pad_axes(dawn::Engine& engine, dawn::Vec2 axes) {
    HeldInput& in = held_inputs()[&engine];
    in.pad = axes;
    apply(engine, in);
}

void release_all_keys(dawn::Engine& engine) {
    held_inputs().erase(&engine);
    engine.ui().set_key_axes({});
}

}  // namespace dawn::app
