// Drawing only what changed: the area a step of the figures' animations covers, widened until
// every tile and figure in it lies whole inside, and drawn again under a clip.
#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "app/draw_kind.hpp"
#include "app/renderer.hpp"
#include "app/screen_rect.hpp"
#include "engine/widgets.hpp"

namespace dawn::app {

namespace {

// A change this large is drawn whole: the clip would save little.
constexpr float kMostOfTheScreen = 0.5f;
// Around a widget: the focus frame drawn outside a button, with a pixel to spare.
constexpr float kWidgetMargin = 9;
// Widening runs until nothing more is taken in; a chain of overlaps longer than this draws all.
constexpr int kMostWidenings = 8;

// The rectangle a canvas widget draws in; nothing for a component that draws nothing.
std::optional<dawn::Rect> widget_rect(const dawn::Component& c) {
    switch (draw_kind(c)) {
        case DrawKind::image: return static_cast<const dawn::Image&>(c).rect();
        case DrawKind::button: return static_cast<const dawn::Button&>(c).rect();
        case DrawKind::slider: return static_cast<const dawn::Slider&>(c).rect();
        case DrawKind::scrollbar: return static_cast<const dawn::Scrollbar&>(c).rect();
        case DrawKind::joystick: {
            // A held handle reaches past the base by up to half of it.
            dawn::Rect r = static_cast<const dawn::Joystick&>(c).rect();
            const float reach = std::max(r.w, r.h) / 2;
            return dawn::Rect{r.x - reach, r.y - reach, r.w + 2 * reach, r.h + 2 * reach};
        }
        case DrawKind::label: return static_cast<const dawn::Label&>(c).rect();
        default: return std::nullopt;
    }
}

}  // namespace

bool Renderer::subtree_overlaps(const dawn::GameObject& o, const dawn::Rect& area) {
    if (o.removed() || !o.active_self()) return false;
    for (const auto& c : o.components()) {
        std::optional<dawn::Rect> r = widget_rect(*c);
        if (!r || !overlaps(outward(*r, kWidgetMargin), area)) continue;
        // An image that shows nothing (the screen transition at rest) is no obstacle.
        if (draw_kind(*c) == DrawKind::image && !image_shows(static_cast<const dawn::Image&>(*c))) continue;
        return true;
    }
    for (const dawn::GameObject* child : o.children())
        if (subtree_overlaps(*child, area)) return true;
    return false;
}

bool Renderer::canvas_overlaps(const dawn::Rect& area) {
    for (const CanvasItem& c : canvases_)
        if (subtree_overlaps(*c.object, area)) return true;
    return false;
}

std::optional<SDL_Rect> Renderer::changed_area(std::uint64_t stable) {
    if (!camera_ || stable != drawn_stable_ || figures_now_.size() != drawn_figures_.size())
        return std::nullopt;
    dawn::Rect area;
    for (size_t i = 0; i < figures_now_.size(); ++i) {
        const Figure& now = figures_now_[i];
        const Figure& then = drawn_figures_[i];
        if (now.sprite != then.sprite) return std::nullopt;
        if (now.frame != then.frame) area = unite(area, outward(now.rect, 1));
    }
    if (!(area.w > 0 && area.h > 0)) return SDL_Rect{0, 0, 0, 0};

    // Every figure and tile that the area touches goes in whole: a scaled copy cut by the clip
    // may land a pixel apart from the same copy drawn whole.
    const dawn::Vec2 eye = camera_->object().position(), screen{float(kLogicalWidth), float(kLogicalHeight)};
    for (int pass = 0;; ++pass) {
        if (pass == kMostWidenings) return std::nullopt;
        const dawn::Rect before = area;
        for (const WorldItem& item : world_) {
            dawn::Rect r = screen_rect_of(*item.sprite, *camera_);
            if (overlaps(r, area)) area = unite(area, outward(r, 1));
        }
        for (const TileItem& item : tile_layers_)
            area = TileLayerRenderer::cells_around(*item.layer, eye, camera_->pixels_per_unit, screen, area);
        if (area.x == before.x && area.y == before.y && area.w == before.w && area.h == before.h) break;
    }
    const float x0 = std::max(area.x, 0.0f), y0 = std::max(area.y, 0.0f);
    const float x1 = std::min(area.x + area.w, screen.x), y1 = std::min(area.y + area.h, screen.y);
    if (x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
    area = {x0, y0, x1 - x0, y1 - y0};
    if (area.w * area.h > kMostOfTheScreen * screen.x * screen.y || canvas_overlaps(area))
        return std::nullopt;
    return SDL_Rect{int(area.x), int(area.y), int(area.w), int(area.h)};
}

void Renderer::draw_area(const SDL_Rect& area) {
    // The clip and the background on the output pixels the area's edges round to, as every tile
    // is placed; set at a scale of 1, so SDL does not cut the scaled edges itself.
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    const SDL_FRect on_output =
        on_output_pixels({float(area.x), float(area.y), float(area.w), float(area.h)}, scale_x, scale_y);
    const SDL_Rect clip{int(on_output.x * scale_x), int(on_output.y * scale_y), int(on_output.w * scale_x),
                        int(on_output.h * scale_y)};
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderSetScale(renderer_, scale_x, scale_y);
    const dawn::Color bg = camera_->background;
    set_draw_color({bg.r, bg.g, bg.b, 255});
    SDL_RenderFillRectF(renderer_, &on_output);
    // A pixel more around: what reaches into the clip's rounded edge is drawn too.
    const dawn::Rect within = outward({float(area.x), float(area.y), float(area.w), float(area.h)}, 1);
    draw_world(*camera_, &within);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace dawn::app
