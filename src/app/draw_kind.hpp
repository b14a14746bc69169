// What the renderer makes of a component, found once per dynamic type. The renderer looks at
// every component of every object each frame (to hash it, 60 times a second, and to draw it):
// a chain of dynamic_casts per component cost a still map 3 % of a core on its own.
#pragma once

#include "engine/object.hpp"

namespace dawn::app {

enum class DrawKind : unsigned char {
    none,
    canvas,
    camera,
    sprite,
    world_label,
    tile_layer,
    label,
    image,
    button,
    slider,
    scrollbar,
    joystick,
};

DrawKind draw_kind(const dawn::Component& component);

// The object's first component of kind K (as GameObject::get finds it), or null.
template <class T>
const T* first_of(const dawn::GameObject& object, DrawKind kind) {
    for (const auto& c : object.components())
        if (draw_kind(*c) == kind) return static_cast<const T*>(c.get());
    return nullptr;
}

}  // namespace dawn::app
