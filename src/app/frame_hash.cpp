// What a frame would show, reduced to one number: everything the renderer reads to draw,
// gathered the way draw() gathers it. Equal numbers mean an equal picture, so a still screen
// is neither drawn nor presented again.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "app/draw_kind.hpp"
#include "app/renderer.hpp"
#include "app/screen_rect.hpp"
#include "engine/engine.hpp"
#include "engine/ui.hpp"

namespace dawn::app {

namespace {

// FNV-1a over the bytes of each value: cheap, allocation free, good enough to tell frames apart.
class Hasher {
  public:
    void bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ull;
        }
    }
    template <class T>
    void value(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&v, sizeof v);
    }
    void text(std::string_view s) {
        value(s.size());
        bytes(s.data(), s.size());
    }
    void vec(dawn::Vec2 v) {
        value(v.x);
        value(v.y);
    }
    void color(dawn::Color c) {
        value(c.r);
        value(c.g);
        value(c.b);
        value(c.a);
    }
    std::uint64_t result() const { return h_; }

  private:
    std::uint64_t h_ = 1469598103934665603ull;
};

// The frame a sheet shows now: animations step by themselves, with nothing else changing.
struct SheetFrames {
    SheetRenderer& sheets;
    dawn::Engine& engine;

    std::uint64_t of(const std::string& name, const dawn::GameObject& o) const {
        const dawn::SpriteSheet* sheet = name.empty() ? nullptr : sheets.sheet(engine, name);
        return sheet ? std::uint64_t(SheetRenderer::frame_of(*sheet, o, engine)) : 0;
    }
    std::uint64_t of(const dawn::Button& b) const {
        const dawn::SpriteSheet* sheet = b.sheet.empty() ? nullptr : sheets.sheet(engine, b.sheet);
        return sheet ? std::uint64_t(SheetRenderer::frame_of_state(
                           *sheet, SheetRenderer::button_state(b, engine.ui()), engine))
                     : 0;
    }
};

void hash_component(Hasher& h, const dawn::Component& c, const SheetFrames& frames) {
    switch (draw_kind(c)) {
        case DrawKind::image: {
            const auto& i = static_cast<const dawn::Image&>(c);
            h.value('i');
            h.vec(i.size);
            h.color(i.color);
            h.text(i.sprite);
            h.text(i.sheet);
            h.text(i.state);
            if (i.state.empty()) h.value(frames.of(i.sheet, i.object()));
            h.value(i.fill_amount);
            h.value(i.corner);
            h.color(i.outline);
            break;
        }
        case DrawKind::button: {
            const auto& b = static_cast<const dawn::Button&>(c);
            h.value('b');
            h.vec(b.size);
            h.value(b.interactable);
            h.color(b.color);
            h.color(b.disabled_color);
            h.text(b.sheet);
            h.value(frames.of(b));
            break;
        }
        case DrawKind::slider: {
            const auto& s = static_cast<const dawn::Slider&>(c);
            h.value('s');
            h.vec(s.size);
            h.value(s.min);
            h.value(s.max);
            h.value(s.value);
            h.color(s.fill);
            h.color(s.back);
            break;
        }
        case DrawKind::scrollbar: {
            const auto& bar = static_cast<const dawn::Scrollbar&>(c);
            h.value('r');
            h.vec(bar.size);
            h.value(bar.value);
            h.value(bar.bar_size);
            break;
        }
        case DrawKind::joystick: {
            const auto& j = static_cast<const dawn::Joystick&>(c);
            h.value('j');
            h.vec(j.size);
            h.vec(j.handle_offset());
            break;
        }
        case DrawKind::label: {
            const auto& l = static_cast<const dawn::Label&>(c);
            h.value('l');
            h.vec(l.size);
            h.value(l.font_size);
            h.color(l.color);
            h.value(l.align);
            h.value(l.rich);
            h.value(l.wrap);
            h.color(l.rim);
            h.text(l.text());
            break;
        }
        default: break;
    }
}

// Around a widget: the focus frame drawn outside a button, with a pixel to spare.
constexpr float kWidgetMargin = 9;

// The rectangle a canvas widget draws in; nothing for a component that draws nothing.
std::optional<dawn::Rect> widget_rect(const dawn::Component& c) {
    switch (draw_kind(c)) {
        case DrawKind::image: return static_cast<const dawn::Image&>(c).rect();
        case DrawKind::button: return static_cast<const dawn::Button&>(c).rect();
        case DrawKind::slider: return static_cast<const dawn::Slider&>(c).rect();
        case DrawKind::scrollbar: return static_cast<const dawn::Scrollbar&>(c).rect();
        case DrawKind::joystick: {
            // The base and the handle where it is held, as draw_joystick() places them (the
            // larger handle of the art).
            const auto& stick = static_cast<const dawn::Joystick&>(c);
            const dawn::Rect r = stick.rect();
            const dawn::Vec2 centre = r.centre(), scale = stick.object().world_scale();
            const float radius = std::min(r.w, r.h) / 2, knob = radius * 0.5f;
            const dawn::Vec2 k =
                centre + stick.handle_offset() * dawn::Vec2{std::fabs(scale.x), std::fabs(scale.y)};
            return unite({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
                         {k.x - knob, k.y - knob, 2 * knob, 2 * knob});
        }
        default: return std::nullopt;
    }
}

}  // namespace

std::uint64_t Renderer::state_hash(dawn::Engine& engine) {
    engine_ = &engine;
    collect(engine);
    record(engine);
    engine_ = nullptr;
    hashed_ = &engine;
    Hasher h;
    h.value(frame_look_now_);
    for (const Drawn& d : drawn_now_) {
        h.value(d.what);
        h.value(d.look);
    }
    return h.result();
}

void Renderer::record(dawn::Engine& engine) {
    text_.next_frame();
    face_ = face_of(engine);
    drawn_now_.clear();
    // A canvas that covers the screen with an opaque fill (the battle view's sky) hides the
    // world and every canvas drawn before it: they are not drawn at all.
    first_canvas_ = 0;
    world_hidden_ = false;
    for (size_t i = canvases_.size(); i-- > 0 && !world_hidden_;)
        if (covers_screen(*canvases_[i].object)) {
            first_canvas_ = i;
            world_hidden_ = true;
        }
    Hasher f;
    f.text(engine.services().assets_dir);
    f.value(camera_ != nullptr);
    if (camera_) {
        f.color(camera_->background);
        f.value(camera_->pixels_per_unit);
    }
    f.value(face_);  // the language picks the font face
    f.value(first_canvas_);
    f.value(world_hidden_);
    frame_look_now_ = f.result();
    eye_now_ = camera_ ? eye_ : dawn::Vec2{};
    if (camera_ && !world_hidden_) record_world();
    for (size_t i = first_canvas_; i < canvases_.size(); ++i) record_subtree(*canvases_[i].object);
}

void Renderer::record_world() {
    const SheetFrames frames{sheets_, *engine_};
    const dawn::Rect screen{0, 0, float(kLogicalWidth), float(kLogicalHeight)};
    const dawn::Vec2 eye = eye_;
    // A layer's ids are set when the map is built and not changed after, so its place and
    // size stand for it. The camera's place is not in it: a move of the camera alone moves the
    // tiles as one (damage.cpp).
    for (const TileItem& item : tile_layers_) {
        const dawn::TileLayer& t = *item.layer;
        Hasher h;
        h.vec(t.object().position());
        h.vec(t.object().world_scale());
        h.vec(t.tile_size);
        h.value(t.columns);
        h.value(t.rows);
        h.value(t.order);
        h.value(t.tiles.size());
        drawn_now_.push_back({Drawn::Kind::tiles, &t, screen, h.result(), false});
    }
    for (const WorldItem& item : world_) {
        const dawn::SpriteRenderer& s = *item.sprite;
        const dawn::Rect r = screen_rect_of(s, *camera_);
        Hasher h;
        h.value(r);
        h.color(s.color);
        h.text(s.sprite);
        h.text(s.sheet);
        h.value(s.flip_x != (s.object().world_scale().x < 0));
        // A figure off camera may step its animation without changing the picture.
        if (!s.sheet.empty() && overlaps(r, screen)) h.value(frames.of(s.sheet, s.object()));
        drawn_now_.push_back({Drawn::Kind::sprite, &s, outward(r, 1), h.result(), true});
    }
    for (const dawn::WorldLabel* l : world_labels_) {
        Hasher h;
        h.vec(eye);
        h.vec(l->object().position());
        h.value(l->font_size);
        h.color(l->color);
        h.text(l->text);
        const dawn::Rect at = world_label_at(*l);
        const dawn::Rect bounds =
            near_screen(*l, at) ? outward(text_.bounds(l->text, world_label_style(*l), at), 1) : dawn::Rect{};
        drawn_now_.push_back({Drawn::Kind::world_label, l, bounds, h.result(), false});
    }
}

void Renderer::record_subtree(const dawn::GameObject& o) {
    if (o.removed() || !o.active_self()) return;
    // Labels go over the other visuals of their object, whatever the order they were added.
    const dawn::Component* label = nullptr;
    for (const auto& c : o.components()) {
        if (draw_kind(*c) == DrawKind::label)
            label = c.get();
        else
            record_component(*c);
    }
    if (label) record_component(*label);
    for (const dawn::GameObject* child : o.children()) record_subtree(*child);
}

void Renderer::record_component(const dawn::Component& c) {
    const SheetFrames frames{sheets_, *engine_};
    dawn::Rect bounds;
    if (draw_kind(c) == DrawKind::label) {
        const auto& label = static_cast<const dawn::Label&>(c);
        TextStyle style{label.font_size, label.color, label.align, label.rich, label.wrap, face_, label.rim};
        bounds = outward(text_.bounds(label.text(), style, label.rect(), label.object().world_scale()), 1);
    } else if (draw_kind(c) == DrawKind::image && !image_shows(static_cast<const dawn::Image&>(c))) {
        return;  // a veil between fades (a blank frame, or clear) draws nothing
    } else if (std::optional<dawn::Rect> r = widget_rect(c)) {
        bounds = outward(*r, kWidgetMargin);
    } else {
        return;
    }
    Hasher h;
    h.vec(c.object().position());
    h.vec(c.object().world_scale());
    hash_component(h, c, frames);
    if (draw_kind(c) == DrawKind::button) {
        dawn::Ui& ui = engine_->ui();
        h.value(&c == ui.focus().last_focused());
        h.value(&c == ui.hovered() && ui.pressed() != &c);
    }
    // Fills and copies made at their output size draw the same cut by a clip as whole; scaled
    // text (a floating number) and the joystick's discs are scaled by SDL.
    const dawn::Vec2 scale = c.object().world_scale();
    const bool whole =
        draw_kind(c) == DrawKind::joystick ||
        (draw_kind(c) == DrawKind::label && (std::fabs(scale.x) != 1 || std::fabs(scale.y) != 1));
    drawn_now_.push_back({Drawn::Kind::widget, &c, bounds, h.result(), whole});
}

}  // namespace dawn::app
