#include "app/renderer.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.hpp"

namespace dawn::app {

namespace {

constexpr dawn::Color kJoystickBack{255, 255, 255, 56};
constexpr dawn::Color kJoystickHandle{255, 255, 255, 150};
constexpr dawn::Color kScrollTrack{255, 255, 255, 40};
constexpr dawn::Color kScrollHandle{210, 210, 220, 200};
constexpr int kCornerSegments = 6;
constexpr int kCircleSegments = 40;

bool under_canvas(const dawn::GameObject& o) {
    for (const dawn::GameObject* p = &o; p; p = p->parent())
        if (p->get<dawn::Canvas>()) return true;
    return false;
}

bool visible(const dawn::GameObject& o) { return !o.removed() && o.active_in_hierarchy(); }

SDL_Color sdl(dawn::Color c) { return {c.r, c.g, c.b, c.a}; }

float clamp01(float v) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }

template <class T>
bool sorted_before(const T& a, const T& b) {
    return a.order != b.order ? a.order < b.order : a.index < b.index;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), text_(renderer, fonts) {}

Renderer::~Renderer() {
    for (auto& [name, texture] : sprites_)
        if (texture) SDL_DestroyTexture(texture);
}

void Renderer::draw(dawn::Engine& engine) {
    engine_ = &engine;
    if (assets_dir_ != engine.services().assets_dir) {
        // Another assets folder: sprites of the same name may differ.
        for (auto& [name, texture] : sprites_)
            if (texture) SDL_DestroyTexture(texture);
        sprites_.clear();
        assets_dir_ = engine.services().assets_dir;
    }
    collect(engine);

    dawn::Color bg = camera_ ? camera_->background : dawn::colors::black;
    set_draw_color({bg.r, bg.g, bg.b, 255});
    SDL_RenderClear(renderer_);

    if (camera_) draw_world(*camera_);
    for (const CanvasItem& c : canvases_) draw_subtree(*c.object);
    engine_ = nullptr;
}

void Renderer::collect(dawn::Engine& engine) {
    camera_ = nullptr;
    world_.clear();
    world_labels_.clear();
    canvases_.clear();
    const auto& objects = engine.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        const dawn::GameObject& o = *objects[i];
        if (!visible(o)) continue;
        if (const auto* canvas = o.get<dawn::Canvas>()) {
            // A canvas inside another draws as part of its parent's tree.
            if (!o.parent() || !under_canvas(*o.parent())) canvases_.push_back({canvas->order, i, &o});
            continue;
        }
        const auto* camera = o.get<dawn::Camera>();
        const auto* sprite = o.get<dawn::SpriteRenderer>();
        const auto* label = o.get<dawn::WorldLabel>();
        if (!camera && !sprite && !label) continue;
        if (under_canvas(o)) continue;
        if (camera && !camera_) camera_ = camera;
        if (sprite) world_.push_back({sprite->order, i, sprite});
        if (label) world_labels_.push_back(&o);
    }
    std::sort(world_.begin(), world_.end(), sorted_before<WorldItem>);
    std::sort(canvases_.begin(), canvases_.end(), sorted_before<CanvasItem>);
}

void Renderer::draw_world(const dawn::Camera& camera) {
    dawn::Vec2 eye = camera.object().position();
    float ppu = camera.pixels_per_unit;
    // World units, y up, the camera at the screen centre.
    auto to_screen = [&](dawn::Vec2 p) {
        return dawn::Vec2{kLogicalWidth / 2.0f + (p.x - eye.x) * ppu,
                          kLogicalHeight / 2.0f - (p.y - eye.y) * ppu};
    };
    for (const WorldItem& item : world_) {
        const dawn::SpriteRenderer& s = *item.sprite;
        const dawn::GameObject& o = s.object();
        dawn::Vec2 scale = o.world_scale();
        dawn::Vec2 size{s.size.x * std::fabs(scale.x) * ppu, s.size.y * std::fabs(scale.y) * ppu};
        dawn::Vec2 c = to_screen(o.position());
        dawn::Rect r{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
        SDL_Texture* texture = s.sprite.empty() ? nullptr : sprite(s.sprite);
        if (!texture) {
            fill_rect(r, s.color);
            continue;
        }
        SDL_SetTextureColorMod(texture, s.color.r, s.color.g, s.color.b);
        SDL_SetTextureAlphaMod(texture, s.color.a);
        SDL_FRect dst{r.x, r.y, r.w, r.h};
        bool flip = s.flip_x != (scale.x < 0);
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr,
                          flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    for (const dawn::GameObject* o : world_labels_) {
        const auto& label = *o->get<dawn::WorldLabel>();
        dawn::Vec2 c = to_screen(o->position());
        TextStyle style{label.font_size, label.color, dawn::Align::centre, true, false};
        text_.draw(label.text, style, dawn::Rect{c.x, c.y, 0, 0});
    }
}

void Renderer::draw_subtree(const dawn::GameObject& object) {
    if (object.removed() || !object.active_self()) return;
    // Labels go over the other visuals of their object, whatever the order they were added.
    const dawn::Label* label = nullptr;
    for (const auto& c : object.components()) {
        if (auto* l = dynamic_cast<const dawn::Label*>(c.get()))
            label = l;
        else
            draw_component(*c);
    }
    if (label) draw_label(*label);
    for (const dawn::GameObject* child : object.children()) draw_subtree(*child);
}

void Renderer::draw_component(const dawn::Component& c) {
    if (auto* image = dynamic_cast<const dawn::Image*>(&c))
        draw_image(*image);
    else if (auto* button = dynamic_cast<const dawn::Button*>(&c))
        draw_button(*button);
    else if (auto* slider = dynamic_cast<const dawn::Slider*>(&c))
        draw_slider(*slider);
    else if (auto* bar = dynamic_cast<const dawn::Scrollbar*>(&c))
        draw_scrollbar(*bar);
    else if (auto* stick = dynamic_cast<const dawn::Joystick*>(&c))
        draw_joystick(*stick);
}

void Renderer::draw_image(const dawn::Image& image) {
    dawn::Rect r = image.rect();
    float fill = clamp01(image.fill_amount);
    if (fill <= 0) return;
    SDL_Texture* texture = image.sprite.empty() ? nullptr : sprite(image.sprite);
    if (texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        SDL_Rect src{0, 0, std::max(1, int(std::lround(float(tw) * fill))), th};
        SDL_FRect dst{r.x, r.y, r.w * fill, r.h};
        SDL_SetTextureColorMod(texture, image.color.r, image.color.g, image.color.b);
        SDL_SetTextureAlphaMod(texture, image.color.a);
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    } else {
        fill_rounded({r.x, r.y, r.w * fill, r.h}, image.corner, image.color);
    }
    if (image.outline.a > 0) outline_rect(r, 2, image.outline);
}

void Renderer::draw_button(const dawn::Button& button) {
    dawn::Rect r = button.rect();
    float radius = std::min(16.0f, std::min(r.w, r.h) * 0.2f);
    fill_rounded(r, radius, button.interactable ? button.color : button.disabled_color);
}

void Renderer::draw_slider(const dawn::Slider& slider) {
    dawn::Rect r = slider.rect();
    fill_rect(r, slider.back);
    float span = slider.max - slider.min;
    float t = span != 0 ? clamp01((slider.value - slider.min) / span) : 0.0f;
    if (t > 0) fill_rect({r.x, r.y, r.w * t, r.h}, slider.fill);
}

void Renderer::draw_scrollbar(const dawn::Scrollbar& bar) {
    dawn::Rect r = bar.rect();
    fill_rect(r, kScrollTrack);
    float size = clamp01(bar.bar_size), value = clamp01(bar.value);
    if (r.h >= r.w) {
        // Vertical bars run bottom to top: value 0 puts the handle at the bottom.
        float h = r.h * size;
        fill_rect({r.x, r.y + (r.h - h) * (1 - value), r.w, h}, kScrollHandle);
    } else {
        float w = r.w * size;
        fill_rect({r.x + (r.w - w) * value, r.y, w, r.h}, kScrollHandle);
    }
}

void Renderer::draw_joystick(const dawn::Joystick& stick) {
    dawn::Rect r = stick.rect();
    dawn::Vec2 c = r.centre();
    float radius = std::min(r.w, r.h) / 2;
    fill_circle(c, radius, kJoystickBack);
    dawn::Vec2 scale = stick.object().world_scale();
    dawn::Vec2 offset = stick.handle_offset() * dawn::Vec2{std::fabs(scale.x), std::fabs(scale.y)};
    fill_circle(c + offset, radius * 0.42f, kJoystickHandle);
}

void Renderer::draw_label(const dawn::Label& label) {
    TextStyle style{label.font_size, label.color, label.align, label.rich, label.wrap};
    text_.draw(label.text(), style, label.rect(), label.object().world_scale());
}

void Renderer::fill_rect(const dawn::Rect& r, dawn::Color c) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
    set_draw_color(c);
    SDL_FRect f{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &f);
}

void Renderer::set_draw_color(dawn::Color c) {
    // Opaque fills skip blending: the software renderer's blended fill is several times slower.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void Renderer::outline_rect(const dawn::Rect& r, float t, dawn::Color c) {
    fill_rect({r.x, r.y, r.w, t}, c);
    fill_rect({r.x, r.y + r.h - t, r.w, t}, c);
    fill_rect({r.x, r.y + t, t, r.h - 2 * t}, c);
    fill_rect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void Renderer::fill_rounded(const dawn::Rect& r, float radius, dawn::Color c) {
    radius = std::min({radius, r.w / 2, r.h / 2});
    if (radius < 1) return fill_rect(r, c);
    if (c.a == 0) return;
    // Quarter circles at the corners, clockwise from the top left (y down).
    const dawn::Vec2 centres[4] = {{r.x + radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius}};
    outline_points_.clear();
    for (int corner = 0; corner < 4; ++corner) {
        float start = std::numbers::pi_v<float> * (1.0f + 0.5f * float(corner));
        for (int i = 0; i <= kCornerSegments; ++i) {
            float a = start + std::numbers::pi_v<float> / 2 * float(i) / kCornerSegments;
            outline_points_.push_back(
                {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
    fill_polygon(r.centre(), c);
}

void Renderer::fill_circle(dawn::Vec2 centre, float radius, dawn::Color c) {
    if (c.a == 0 || radius <= 0) return;
    outline_points_.clear();
    for (int i = 0; i < kCircleSegments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * float(i) / kCircleSegments;
        outline_points_.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    fill_polygon(centre, c);
}

void Renderer::fill_polygon(dawn::Vec2 centre, dawn::Color c) {
    // A triangle fan from the centre; the outline must be convex.
    SDL_Color colour = sdl(c);
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({{centre.x, centre.y}, colour, {0, 0}});
    for (const SDL_FPoint& p : outline_points_) vertices_.push_back({p, colour, {0, 0}});
    int n = int(outline_points_.size());
    for (int i = 0; i < n; ++i) {
        indices_.push_back(0);
        indices_.push_back(1 + i);
        indices_.push_back(1 + (i + 1) % n);
    }
    set_draw_color(c);  // untextured geometry blends by the draw blend mode
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

SDL_Texture* Renderer::sprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    std::string path = assets_dir_ + "/sprites/" + name + ".png";
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else if (engine_)
        engine_->log().log_error("sprite " + name + " not found at " + path + ": drawn as a rectangle");
    sprites_.emplace(name, texture);
    return texture;
}

}  // namespace dawn::app
