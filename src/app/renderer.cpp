#include "app/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "app/draw_kind.hpp"
#include "app/font.hpp"
#include "app/png_file.hpp"
#include "app/screen_rect.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::app {

namespace {

constexpr dawn::Color kJoystickBack{255, 255, 255, 56};
constexpr dawn::Color kJoystickHandle{255, 255, 255, 150};
constexpr dawn::Color kScrollTrack{255, 255, 255, 40};
constexpr dawn::Color kScrollHandle{210, 210, 220, 200};
constexpr dawn::Color kFocusOutline{255, 214, 64, 255};
constexpr dawn::Color kHoverLight{255, 255, 255, 56};  // over a hovered button, under its caption

bool under_canvas(const dawn::GameObject& o) {
    for (const dawn::GameObject* p = &o; p; p = p->parent())
        if (first_of<dawn::Canvas>(*p, DrawKind::canvas)) return true;
    return false;
}

bool visible(const dawn::GameObject& o) { return !o.removed() && o.active_in_hierarchy(); }

float clamp01(float v) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }

template <class T>
bool sorted_before(const T& a, const T& b) {
    return a.order != b.order ? a.order < b.order : a.index < b.index;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), text_(renderer, fonts), tiles_(renderer, scaled_) {}

Renderer::~Renderer() { drop_sprites(); }

void Renderer::drop_sprites() {
    for (auto& [name, t] : sprites_) {
        if (t.normal) SDL_DestroyTexture(t.normal);
        if (t.flipped) SDL_DestroyTexture(t.flipped);
    }
    sprites_.clear();
    shapes_.clear();  // their pixels are among the scaled copies' sources
    tiles_.clear();
    scaled_.clear();
}

void Renderer::drop_textures() {
    drop_sprites();
    text_.clear();
    drawn_ = false;
}

void Renderer::draw(dawn::Engine& engine) { draw_changes(engine, false); }

void Renderer::draw_changes(dawn::Engine& engine, bool target_kept) {
    engine_ = &engine;
    if (assets_dir_ != engine.services().assets_dir) {
        // Another assets folder: sprites of the same name may differ.
        drop_sprites();
        sheets_.clear();
        assets_dir_ = engine.services().assets_dir;
    }
    if (engine.scene_index() != scene_) {
        // Another scene: the last one's scaled copies and texts would stay until the budgets
        // pushed them out (a start scene's logo copy alone is 1 MB); the new scene's first
        // frames make their own, as they would for any new scene.
        scene_ = engine.scene_index();
        scaled_.drop_copies();
        text_.clear();
    }
    collect(engine);
    record(engine);
    std::optional<std::vector<SDL_Rect>> areas = target_kept && drawn_ ? changed_areas() : std::nullopt;
    if (!areas)
        draw_collected();
    else if (!areas->empty())
        draw_areas(*areas);
    drawn_ = true;
    drawn_last_ = drawn_now_;
    frame_look_last_ = frame_look_now_;
    last_areas_ = std::move(areas);
    engine_ = nullptr;
}

void Renderer::draw_collected() {
    dawn::Color bg = camera_ ? camera_->background : dawn::colors::black;
    set_draw_color({bg.r, bg.g, bg.b, 255});
    SDL_RenderClear(renderer_);
    scaled_.set_clip(nullptr);
    for (const Drawn& item : drawn_now_) draw_item(item, nullptr);
}

void Renderer::draw_item(const Drawn& item, const dawn::Rect* within) {
    switch (item.kind) {
        case Drawn::Kind::tiles:
            tiles_.draw(*static_cast<const dawn::TileLayer*>(item.what), camera_->object().position(),
                        camera_->pixels_per_unit, {float(kLogicalWidth), float(kLogicalHeight)}, assets_dir_,
                        &engine_->log(), within);
            return;
        case Drawn::Kind::sprite:
            return draw_world_sprite(*static_cast<const dawn::SpriteRenderer*>(item.what));
        case Drawn::Kind::world_label:
            return draw_world_label(*static_cast<const dawn::WorldLabel*>(item.what));
        case Drawn::Kind::widget: {
            const auto& c = *static_cast<const dawn::Component*>(item.what);
            if (draw_kind(c) == DrawKind::label) return draw_label(static_cast<const dawn::Label&>(c));
            return draw_component(c);
        }
    }
}

bool Renderer::covers_screen(const dawn::GameObject& object) {
    if (object.removed() || !object.active_self()) return false;
    for (const auto& c : object.components()) {
        if (draw_kind(*c) != DrawKind::image) continue;
        const auto& image = static_cast<const dawn::Image&>(*c);
        if (image.color.a != 255 || image.corner > 0 || clamp01(image.fill_amount) < 1 || !opaque(image))
            continue;
        const dawn::Rect r = image.rect();
        if (r.x <= 0 && r.y <= 0 && r.x + r.w >= float(kLogicalWidth) && r.y + r.h >= float(kLogicalHeight))
            return true;
    }
    for (const dawn::GameObject* child : object.children())
        if (covers_screen(*child)) return true;
    return false;
}

bool Renderer::opaque(const dawn::Image& image) {
    if (!image.sheet.empty()) {
        std::optional<SheetFrame> f =
            sheet_frame(image.sheet, image.object(), false, image.state.empty() ? nullptr : &image.state);
        return f && f->sheet->slice == 0 &&
               scaled_.opaque(f->texture, SheetRenderer::source_rect(*f->sheet, f->texture, f->frame, false));
    }
    if (image.sprite.empty()) return true;  // a plain fill
    SDL_Texture* texture = sprite(image.sprite);
    int tw = 0, th = 0;
    return texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0 &&
           scaled_.opaque(texture, {0, 0, tw, th});
}

int Renderer::face_of(dawn::Engine& engine) {
    const auto* save = engine.find<dawn::game::player_savedata>();
    return face_for_language(save ? save->language : 0);
}

void Renderer::collect(dawn::Engine& engine) {
    camera_ = nullptr;
    world_.clear();
    tile_layers_.clear();
    world_labels_.clear();
    canvases_.clear();
    const auto& objects = engine.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        const dawn::GameObject& o = *objects[i];
        if (!visible(o)) continue;
        // The first component of each kind, as GameObject::get would find it.
        const dawn::Canvas* canvas = nullptr;
        const dawn::Camera* camera = nullptr;
        const dawn::SpriteRenderer* sprite = nullptr;
        const dawn::WorldLabel* label = nullptr;
        const dawn::TileLayer* tiles = nullptr;
        for (const auto& c : o.components()) {
            switch (draw_kind(*c)) {
                case DrawKind::canvas:
                    if (!canvas) canvas = static_cast<const dawn::Canvas*>(c.get());
                    break;
                case DrawKind::camera:
                    if (!camera) camera = static_cast<const dawn::Camera*>(c.get());
                    break;
                case DrawKind::sprite:
                    if (!sprite) sprite = static_cast<const dawn::SpriteRenderer*>(c.get());
                    break;
                case DrawKind::world_label:
                    if (!label) label = static_cast<const dawn::WorldLabel*>(c.get());
                    break;
                case DrawKind::tile_layer:
                    if (!tiles) tiles = static_cast<const dawn::TileLayer*>(c.get());
                    break;
                default: break;
            }
        }
        if (canvas) {
            // A canvas inside another draws as part of its parent's tree.
            if (!o.parent() || !under_canvas(*o.parent())) canvases_.push_back({canvas->order, i, &o});
            continue;
        }
        if (!camera && !sprite && !label && !tiles) continue;
        if (under_canvas(o)) continue;
        if (camera && !camera_) camera_ = camera;
        if (sprite) world_.push_back({sprite->order, i, sprite});
        if (tiles) tile_layers_.push_back({tiles->order, i, tiles});
        if (label) world_labels_.push_back(label);
    }
    std::sort(world_.begin(), world_.end(), sorted_before<WorldItem>);
    std::sort(tile_layers_.begin(), tile_layers_.end(), sorted_before<TileItem>);
    std::sort(canvases_.begin(), canvases_.end(), sorted_before<CanvasItem>);
}

dawn::Rect Renderer::screen_rect_of(const dawn::SpriteRenderer& s, const dawn::Camera& camera) const {
    // World units, y up, the camera at the screen centre.
    dawn::Vec2 eye = camera.object().position();
    float ppu = camera.pixels_per_unit;
    const dawn::GameObject& o = s.object();
    dawn::Vec2 scale = o.world_scale();
    dawn::Vec2 size{s.size.x * std::fabs(scale.x) * ppu, s.size.y * std::fabs(scale.y) * ppu};
    dawn::Vec2 c{kLogicalWidth / 2.0f + (o.position().x - eye.x) * ppu,
                 kLogicalHeight / 2.0f - (o.position().y - eye.y) * ppu};
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

void Renderer::draw_world_sprite(const dawn::SpriteRenderer& s) {
    const dawn::GameObject& o = s.object();
    dawn::Rect r = screen_rect_of(s, *camera_);
    // Nothing of a figure off the screen shows: its sprite is not loaded, nor a copy of it made
    // at its size (a map's far enemies and bosses held 4 MB).
    if (!overlaps(r, {0, 0, float(kLogicalWidth), float(kLogicalHeight)})) return;
    bool flip = s.flip_x != (o.world_scale().x < 0);
    if (!s.sheet.empty() && draw_sheet(s.sheet, o, s.color, r, flip)) return;
    SDL_Texture* texture = s.sprite.empty() ? nullptr : sprite(s.sprite, flip);
    if (!texture) return fill_rect(r, s.color);
    SDL_SetTextureColorMod(texture, s.color.r, s.color.g, s.color.b);
    SDL_SetTextureAlphaMod(texture, s.color.a);
    SDL_FRect dst{r.x, r.y, r.w, r.h};
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    scaled_.copy(renderer_, texture, {0, 0, tw, th}, dst);
}

void Renderer::draw_world_label(const dawn::WorldLabel& label) {
    // World units, y up, the camera at the screen centre.
    const dawn::Vec2 eye = camera_->object().position(), p = label.object().position();
    const float ppu = camera_->pixels_per_unit;
    const dawn::Vec2 c{kLogicalWidth / 2.0f + (p.x - eye.x) * ppu,
                       kLogicalHeight / 2.0f - (p.y - eye.y) * ppu};
    TextStyle style{label.font_size, label.color, dawn::Align::centre, true, false, face_};
    text_.draw(label.text, style, dawn::Rect{c.x, c.y, 0, 0});
}

void Renderer::draw_component(const dawn::Component& c) {
    switch (draw_kind(c)) {
        case DrawKind::image: return draw_image(static_cast<const dawn::Image&>(c));
        case DrawKind::button: return draw_button(static_cast<const dawn::Button&>(c));
        case DrawKind::slider: return draw_slider(static_cast<const dawn::Slider&>(c));
        case DrawKind::scrollbar: return draw_scrollbar(static_cast<const dawn::Scrollbar&>(c));
        case DrawKind::joystick: return draw_joystick(static_cast<const dawn::Joystick&>(c));
        default: return;
    }
}

void Renderer::draw_image(const dawn::Image& image) {
    dawn::Rect r = image.rect();
    float fill = clamp01(image.fill_amount);
    if (fill <= 0) return;
    const std::string* state = image.state.empty() ? nullptr : &image.state;
    if (!image.sheet.empty() && draw_sheet(image.sheet, image.object(), image.color, r, false, fill, state)) {
        if (image.outline.a > 0) outline_rect(r, 2, image.outline);
        return;
    }
    SDL_Texture* texture = image.sprite.empty() ? nullptr : sprite(image.sprite);
    if (texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        SDL_SetTextureColorMod(texture, image.color.r, image.color.g, image.color.b);
        SDL_SetTextureAlphaMod(texture, image.color.a);
        // A partly filled image is a cut of the whole one's copy.
        scaled_.copy(renderer_, texture, {0, 0, tw, th}, {r.x, r.y, r.w, r.h}, fill);
    } else {
        fill_rounded({r.x, r.y, r.w * fill, r.h}, image.corner, image.color);
    }
    if (image.outline.a > 0) outline_rect(r, 2, image.outline);
}

void Renderer::draw_button(const dawn::Button& button) {
    dawn::Rect r = button.rect();
    // The control that Enter would press wears a bright frame around it.
    if (&button == engine_->ui().focus().last_focused())
        outline_rect({r.x - 8, r.y - 8, r.w + 16, r.h + 16}, 5, kFocusOutline);
    const float radius = std::min(16.0f, std::min(r.w, r.h) * 0.2f);
    if (button.sheet.empty() || !draw_sheet(button.sheet, button.object(), dawn::colors::white, r, false, 1,
                                            &SheetRenderer::button_state(button, engine_->ui())))
        fill_rounded(r, radius, button.interactable ? button.color : button.disabled_color);
    // The mouse over a button it could press lights it, short of the pressed look.
    if (&button == engine_->ui().hovered() && engine_->ui().pressed() != &button)
        fill_rounded(r, radius, kHoverLight);
}

void Renderer::draw_slider(const dawn::Slider& slider) {
    dawn::Rect r = slider.rect();
    if (!draw_skin(slider.back_sheet, slider.object(), r)) fill_rect(r, slider.back);
    float span = slider.max - slider.min;
    float t = span != 0 ? clamp01((slider.value - slider.min) / span) : 0.0f;
    dawn::Rect filled{r.x, r.y, r.w * t, r.h};
    if (t > 0 && !draw_skin(slider.fill_sheet, slider.object(), filled)) fill_rect(filled, slider.fill);
}

bool Renderer::draw_skin(const std::string& sheet, const dawn::GameObject& object, const dawn::Rect& r) {
    static const std::string normal = "normal";
    return !sheet.empty() && draw_sheet(sheet, object, dawn::colors::white, r, false, 1, &normal);
}

void Renderer::draw_scrollbar(const dawn::Scrollbar& bar) {
    dawn::Rect r = bar.rect();
    if (!draw_skin(bar.back_sheet, bar.object(), r)) fill_rect(r, kScrollTrack);
    float size = clamp01(bar.bar_size), value = clamp01(bar.value);
    dawn::Rect handle;
    if (r.h >= r.w) {
        // Vertical bars run bottom to top: value 0 puts the handle at the bottom.
        float h = r.h * size;
        handle = {r.x, r.y + (r.h - h) * (1 - value), r.w, h};
    } else {
        float w = r.w * size;
        handle = {r.x + (r.w - w) * value, r.y, w, r.h};
    }
    if (size > 0 && !draw_skin(bar.handle_sheet, bar.object(), handle)) fill_rect(handle, kScrollHandle);
}

void Renderer::draw_joystick(const dawn::Joystick& stick) {
    dawn::Rect r = stick.rect();
    dawn::Vec2 c = r.centre();
    float radius = std::min(r.w, r.h) / 2;
    if (!draw_skin(stick.back_sheet, stick.object(), {c.x - radius, c.y - radius, 2 * radius, 2 * radius}))
        fill_circle(c, radius, kJoystickBack);
    dawn::Vec2 scale = stick.object().world_scale();
    dawn::Vec2 offset = stick.handle_offset() * dawn::Vec2{std::fabs(scale.x), std::fabs(scale.y)};
    const float knob =
        radius * (stick.handle_sheet.empty() ? 0.42f : 0.5f);  // the art's handle is half the base
    const dawn::Vec2 k = c + offset;
    if (!draw_skin(stick.handle_sheet, stick.object(), {k.x - knob, k.y - knob, 2 * knob, 2 * knob}))
        fill_circle(k, knob, kJoystickHandle);
}

void Renderer::draw_label(const dawn::Label& label) {
    TextStyle style{label.font_size, label.color, label.align, label.rich, label.wrap, face_, label.rim};
    text_.draw(label.text(), style, label.rect(), label.object().world_scale());
}

TextRenderer::Layout Renderer::label_layout(const dawn::Label& label) {
    TextStyle style{label.font_size, label.color, label.align, label.rich, label.wrap, face_};
    return text_.layout(label.text(), style, label.rect(), label.object().world_scale());
}

void Renderer::fill_rect(const dawn::Rect& r, dawn::Color c) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
    set_draw_color(c);
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    // On whole output pixels: translucent pieces that meet overlap nowhere below 1:1 either.
    const SDL_FRect f = on_output_pixels({r.x, r.y, r.w, r.h}, scale_x, scale_y);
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
    // Whole pixels, so the five pieces tile without seams when translucent.
    float x0 = std::round(r.x), y0 = std::round(r.y);
    float x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
    float rad = std::round(std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2}));
    if (rad < 1) return fill_rect({x0, y0, x1 - x0, y1 - y0}, c);
    if (c.a == 0) return;
    fill_rect({x0, y0 + rad, x1 - x0, y1 - y0 - 2 * rad}, c);
    fill_rect({x0 + rad, y0, x1 - x0 - 2 * rad, rad}, c);
    fill_rect({x0 + rad, y1 - rad, x1 - x0 - 2 * rad, rad}, c);
    // The corners are the quarters of a disc of the corner's size.
    int half = int(rad);
    SDL_Texture* disc = shapes_.disc(renderer_, scaled_, 2 * half);
    if (!disc) return;
    SDL_SetTextureColorMod(disc, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(disc, c.a);
    const SDL_Rect src[4] = {
        {0, 0, half, half}, {half, 0, half, half}, {0, half, half, half}, {half, half, half, half}};
    const SDL_FRect dst[4] = {{x0, y0, rad, rad},
                              {x1 - rad, y0, rad, rad},
                              {x0, y1 - rad, rad, rad},
                              {x1 - rad, y1 - rad, rad, rad}};
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    for (int i = 0; i < 4; ++i)
        scaled_.copy(renderer_, disc, src[i], on_output_pixels(dst[i], scale_x, scale_y));
}

void Renderer::fill_circle(dawn::Vec2 centre, float radius, dawn::Color c) {
    if (c.a == 0 || radius <= 0) return;
    int d = std::max(1, int(std::lround(2 * radius)));
    SDL_FRect dst{std::round(centre.x - float(d) / 2), std::round(centre.y - float(d) / 2), float(d),
                  float(d)};
    SDL_Texture* disc = shapes_.disc(renderer_, scaled_, d);
    if (!disc) return fill_rect({dst.x, dst.y, dst.w, dst.h}, c);
    SDL_SetTextureColorMod(disc, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(disc, c.a);
    scaled_.copy(renderer_, disc, {0, 0, d, d}, dst);
}

std::optional<Renderer::SheetFrame> Renderer::sheet_frame(const std::string& name,
                                                          const dawn::GameObject& object, bool flip,
                                                          const std::string* state) {
    const dawn::SpriteSheet* sheet = sheets_.sheet(*engine_, name);
    if (!sheet) return std::nullopt;
    std::string_view image = sheet->image;
    if (image.size() > 4 && image.substr(image.size() - 4) == ".png") image.remove_suffix(4);
    const std::string key(image);
    SDL_Texture* texture = sprite(key, flip);
    if (!texture) return std::nullopt;
    int frame = state ? SheetRenderer::frame_of_state(*sheet, *state, *engine_)
                      : SheetRenderer::frame_of(*sheet, object, *engine_);
    return SheetFrame{sheet, texture, frame, !sprites_[key].coverage.any(sheet->frame_rect(frame))};
}

bool Renderer::draw_sheet(const std::string& name, const dawn::GameObject& object, dawn::Color tint,
                          const dawn::Rect& r, bool flip, float fill, const std::string* state) {
    std::optional<SheetFrame> f = sheet_frame(name, object, flip, state);
    if (!f) return false;
    // A frame with no pixel showing (the screen transition between its runs) costs nothing:
    // stretched over the screen, the software renderer's blended copy of it takes 9 ms and a
    // temporary surface of the screen's size.
    if (tint.a == 0 || f->blank) return true;
    SDL_SetTextureColorMod(f->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(f->texture, tint.a);
    SDL_FRect dst{r.x, r.y, r.w, r.h};
    if (f->sheet->slice > 0) {
        dst.w *= std::clamp(fill, 0.0f, 1.0f);
        SheetRenderer::draw_sliced(renderer_, scaled_, f->texture, *f->sheet, f->frame, dst);
    } else {
        scaled_.copy(renderer_, f->texture, SheetRenderer::source_rect(*f->sheet, f->texture, f->frame, flip),
                     dst, fill);
    }
    return true;
}

bool Renderer::image_shows(const dawn::Image& image) {
    if (clamp01(image.fill_amount) <= 0) return false;
    if (image.outline.a > 0) return true;
    if (!image.sheet.empty())
        if (std::optional<SheetFrame> f =
                sheet_frame(image.sheet, image.object(), false, image.state.empty() ? nullptr : &image.state))
            return image.color.a > 0 && !f->blank;
    return image.color.a > 0;  // a sprite or a fill, in its colour
}

SDL_Texture* Renderer::sprite(const std::string& name, bool flipped) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        it = sprites_.emplace(name, SpriteTextures{}).first;
        it->second.normal = load_sprite(name, false, &it->second.coverage);
    }
    SpriteTextures& t = it->second;
    if (!flipped || !t.normal) return t.normal;
    if (!t.flip_tried) {
        t.flip_tried = true;
        t.flipped = load_sprite(name, true);
    }
    return t.flipped;
}

// A mirrored copy is made once: the software renderer's flipped copy makes a new surface on
// every draw.
bool Renderer::Coverage::any(const dawn::Rect& r) const {
    if (bits.empty()) return true;
    const int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    const int x1 = std::min(width, int(r.x + r.w)), y1 = std::min(height, int(r.y + r.h));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (bits[size_t(y) * size_t(width) + size_t(x)]) return true;
    return false;
}

SDL_Texture* Renderer::load_sprite(const std::string& name, bool flipped, Coverage* coverage) {
    std::string path = assets_dir_ + "/sprites/" + name + ".png";
    std::string load_error;  // the log names the path
    SDL_Surface* surface = read_png_file(path, load_error);
    SDL_Texture* texture = nullptr;
    // A picture with no see-through pixel (a full-screen backdrop) copies without blending,
    // which the software renderer does several times faster.
    bool opaque = surface != nullptr;
    for (int y = 0; surface && opaque && y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w && opaque; ++x) opaque = (row[x] >> 24) == 0xFF;
    }
    if (surface && coverage) {
        coverage->width = surface->w;
        coverage->height = surface->h;
        coverage->bits.assign(size_t(surface->w) * size_t(surface->h), false);
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        y * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                if (row[x] >> 24) coverage->bits[size_t(y) * size_t(surface->w) + size_t(x)] = true;
        }
    }
    if (surface) {
        if (flipped) {
            for (int y = 0; y < surface->h; ++y) {
                auto* row =
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
                std::reverse(row, row + surface->w);
            }
        }
        // The pixels stay for the scaled copies made of the sprite's frames.
        texture = scaled_.add_image(renderer_, surface);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Our sprites are pixel art: scaled up, each art pixel stays a crisp block.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    } else if (engine_ && !flipped)
        engine_->log().log_error("sprite " + name + " not found at " + path + ": drawn as a rectangle");
    return texture;
}

SDL_Texture* Renderer::Shapes::disc(SDL_Renderer* renderer, ScaledCopies& scaled, int diameter) {
    diameter = std::clamp(diameter, 1, kMaxDiameter);
    if (auto it = discs_.find(diameter); it != discs_.end()) return it->second;
    if (discs_.size() >= kMaxSizes) clear();
    scaled_ = &scaled;
    // White with anti-aliased edges; colour and alpha come from the texture's modulation.
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_ARGB8888)) {
        const float r = float(diameter) / 2;
        for (int y = 0; y < diameter; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < diameter; ++x) {
                float dx = float(x) + 0.5f - r, dy = float(y) + 0.5f - r;
                float cover = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                row[x] = (Uint32(std::lround(cover * 255)) << 24) | 0x00FFFFFFu;
            }
        }
        texture = SDL_CreateTextureFromSurface(renderer, s);
        // Its pixels stay for the copies made at the size it lands at below 1:1.
        if (texture)
            scaled.add_source(texture, s);
        else
            SDL_FreeSurface(s);
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    discs_.emplace(diameter, texture);
    return texture;
}

void Renderer::Shapes::clear() {
    for (auto& [d, texture] : discs_)
        if (texture) {
            if (scaled_) scaled_->remove_source(texture);
            SDL_DestroyTexture(texture);
        }
    discs_.clear();
}

}  // namespace dawn::app
