// What a frame would show, reduced to one number: everything the renderer reads to draw,
// gathered the way draw() gathers it. Equal numbers mean an equal picture, so a still screen
// is neither drawn nor presented again.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "app/draw_kind.hpp"
#include "app/renderer.hpp"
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

void hash_subtree(Hasher& h, const dawn::GameObject& o, const SheetFrames& frames) {
    if (o.removed() || !o.active_self()) return;
    h.value(&o);
    h.vec(o.position());
    h.vec(o.world_scale());
    for (const auto& c : o.components()) hash_component(h, *c, frames);
    h.value(o.children().size());
    for (const dawn::GameObject* child : o.children()) hash_subtree(h, *child, frames);
}

}  // namespace

std::uint64_t Renderer::state_hash(dawn::Engine& engine) {
    collect(engine);
    Hasher h;
    h.value(stable_hash(engine, figures_now_));
    for (const Figure& f : figures_now_) h.value(f.frame);
    return h.result();
}

std::uint64_t Renderer::stable_hash(dawn::Engine& engine, std::vector<Figure>& figures) {
    const SheetFrames frames{sheets_, engine};
    figures.clear();
    Hasher h;
    h.text(engine.services().assets_dir);
    if (camera_) {
        h.vec(camera_->object().position());
        h.value(camera_->pixels_per_unit);
        h.color(camera_->background);
    }
    for (const WorldItem& item : world_) {
        const dawn::SpriteRenderer& s = *item.sprite;
        h.value(&s);
        h.vec(s.object().position());
        h.vec(s.object().world_scale());
        h.vec(s.size);
        h.color(s.color);
        h.text(s.sprite);
        h.text(s.sheet);
        h.value(s.flip_x);
        // A figure off camera may step its animation without changing the picture.
        if (!s.sheet.empty() && on_screen(s))
            figures.push_back({&s, frames.of(s.sheet, s.object()), screen_rect_of(s, *camera_)});
    }
    // A layer's ids are set when the map is built and not changed after, so its place and
    // size stand for it.
    for (const TileItem& item : tile_layers_) {
        const dawn::TileLayer& t = *item.layer;
        h.value(&t);
        h.vec(t.object().position());
        h.vec(t.object().world_scale());
        h.vec(t.tile_size);
        h.value(t.columns);
        h.value(t.rows);
        h.value(t.order);
        h.value(t.tiles.size());
    }
    for (const dawn::WorldLabel* l : world_labels_) {
        const auto& label = *l;
        h.vec(l->object().position());
        h.value(label.font_size);
        h.color(label.color);
        h.text(label.text);
    }
    for (const CanvasItem& c : canvases_) hash_subtree(h, *c.object, frames);
    // The language picks the font face.
    h.value(face_of(engine));
    h.value(engine.ui().focus().last_focused());
    h.value(engine.ui().hovered());
    return h.result();
}

}  // namespace dawn::app
