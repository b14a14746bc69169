// Where each thing of the next frame lands, for the script driver's `boxes` dump: gathered the
// way draw() gathers it, so a box is exactly what the player would see there.
#include <cmath>

#include "app/draw_kind.hpp"
#include "app/renderer.hpp"
#include "engine/engine.hpp"

namespace dawn::app {

namespace {

const char* kind_name(DrawKind kind) {
    switch (kind) {
        case DrawKind::label: return "label";
        case DrawKind::image: return "image";
        case DrawKind::button: return "button";
        case DrawKind::slider: return "slider";
        case DrawKind::scrollbar: return "scrollbar";
        case DrawKind::joystick: return "joystick";
        // Null tells box_subtree to skip the component; sprites and world labels get their boxes
        // in boxes() instead.
        default: return nullptr;
    }
}

}  // namespace

// Lists the world's boxes first, as layer 0, then those of the canvases from layer 1 up. The
// engine pointer is held only for the length of the call, and collect and record must run before
// the lists, face_ and first_canvas_ are read.
std::vector<Renderer::Box> Renderer::boxes(dawn::Engine& engine) {
    engine_ = &engine;
    collect(engine);
    record(engine);  // the face of the language and the canvases an opaque one hides
    std::vector<Box> out;
    if (camera_ && !world_hidden_) {
        for (const WorldItem& item : world_) {
            const dawn::SpriteRenderer& s = *item.sprite;
            if (s.color.a == 0) continue;
            out.push_back({&s.object(), "sprite", screen_rect_of(s, *camera_), 0, &s.object()});
        }
        const dawn::Vec2 eye = camera_->object().position();
        for (const dawn::WorldLabel* l : world_labels_) {
            // Placed as draw_world_label places it: centred on its point.
            const dawn::Vec2 p = l->object().position();
            const float ppu = camera_->pixels_per_unit;
            // World y grows upwards and screen y downwards, hence the minus. At 32 pixels per
            // unit, a label 2 units right of the eye and 1 above it lands 64 pixels right of the
            // screen's centre and 32 above. The rectangle has no size: it is just the point the
            // text is measured around.
            const dawn::Rect at{kLogicalWidth / 2.0f + (p.x - eye.x) * ppu,
                                kLogicalHeight / 2.0f - (p.y - eye.y) * ppu, 0, 0};
            TextStyle style{l->font_size, l->color, dawn::Align::centre, true, false, face_};
            const dawn::Rect r = text_.bounds(l->text, style, at);
            if (r.w > 0 && r.h > 0) out.push_back({&l->object(), "world_label", r, 0, &l->object()});
        }
    }
    // Layers count from the first canvas not hidden: if first_canvas_ is 2, canvas 2 is layer 1
    // and canvas 3 is layer 2. Each direct child of a canvas is the group for everything below it.
    for (size_t i = first_canvas_; i < canvases_.size(); ++i) {
        const dawn::GameObject& canvas = *canvases_[i].object;
        for (const dawn::GameObject* child : canvas.children())
            box_subtree(*child, child, int(i - first_canvas_) + 1, out);
    }
    engine_ = nullptr;
    return out;
}

void Renderer::box_subtree(const dawn::GameObject& o, const dawn::GameObject* group, int layer,
                           std::vector<Box>& out) {
    // Testing the object's own flag is enough below a canvas child: the walk stops at an inactive
    // parent, so its children are never reached.
    if (o.removed() || !o.active_self()) return;
    for (const auto& c : o.components()) {
        const DrawKind kind = draw_kind(*c);
        const char* name = kind_name(kind);
        if (!name) continue;
        dawn::Rect r;
        switch (kind) {
            case DrawKind::label: {
                const auto& l = static_cast<const dawn::Label&>(*c);
                TextStyle style{l.font_size, l.color, l.align, l.rich, l.wrap, face_, l.rim};
                // This continue goes on to the object's next component, so an invisible label
                // hides neither its siblings nor the children.
                if (l.color.a == 0) continue;
                r = text_.bounds(l.text(), style, l.rect(), o.world_scale());
                break;
            }
            case DrawKind::image: {
                const auto& image = static_cast<const dawn::Image&>(*c);
                if (!image_shows(image)) continue;
                r = image.rect();
                break;
            }
            case DrawKind::button: r = static_cast<const dawn::Button&>(*c).rect(); break;
            case DrawKind::slider: r = static_cast<const dawn::Slider&>(*c).rect(); break;
            case DrawKind::scrollbar: r = static_cast<const dawn::Scrollbar&>(*c).rect(); break;
            case DrawKind::joystick: r = static_cast<const dawn::Joystick&>(*c).rect(); break;
            default: continue;
        }
        if (r.w > 0 && r.h > 0) out.push_back({&o, name, r, layer, group});
    }
    // Children follow their parent's boxes and are walked even when the parent gave none.
    for (const dawn::GameObject* child : o.children()) box_subtree(*child, group, layer, out);
}

}  // namespace dawn::app
