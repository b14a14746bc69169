#include "app/draw_kind.hpp"

#include <typeinfo>
#include <unordered_map>

#include "engine/widgets.hpp"

namespace dawn::app {

namespace {

DrawKind classify(const dawn::Component& c) {
    using K = DrawKind;
    if (dynamic_cast<const dawn::Canvas*>(&c)) return K::canvas;
    if (dynamic_cast<const dawn::Camera*>(&c)) return K::camera;
    if (dynamic_cast<const dawn::SpriteRenderer*>(&c)) return K::sprite;
    if (dynamic_cast<const dawn::WorldLabel*>(&c)) return K::world_label;
    if (dynamic_cast<const dawn::TileLayer*>(&c)) return K::tile_layer;
    if (dynamic_cast<const dawn::Label*>(&c)) return K::label;
    if (dynamic_cast<const dawn::Image*>(&c)) return K::image;
    if (dynamic_cast<const dawn::Button*>(&c)) return K::button;
    if (dynamic_cast<const dawn::Slider*>(&c)) return K::slider;
    if (dynamic_cast<const dawn::Scrollbar*>(&c)) return K::scrollbar;
    if (dynamic_cast<const dawn::Joystick*>(&c)) return K::joystick;
    return K::none;
}

}  // namespace

DrawKind draw_kind(const dawn::Component& component) {
    // Keyed by the address of the dynamic type's type_info: one type is one entry (two, at
    // worst, should a type's type_info ever be duplicated), and the key hashes as a pointer.
    thread_local std::unordered_map<const std::type_info*, DrawKind> kinds;
    const std::type_info* type = &typeid(component);
    auto it = kinds.find(type);
    if (it == kinds.end()) it = kinds.emplace(type, classify(component)).first;
    return it->second;
}

}  // namespace dawn::app
