// The frame's drawing order and the world: what is visible gathered and sorted (tile layers,
// figures, world labels, canvases), drawn whole or only where it changed (damage.cpp), and the
// world's figures and labels placed through the camera. The canvas widgets are drawn in
// widget_drawing.cpp, the fills and round shapes in shape_drawing.cpp, the sprites and sheet
// frames in sprite_drawing.cpp.
#include "app/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "app/draw_kind.hpp"
#include "app/font.hpp"
#include "app/screen_rect.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "game/save/player_savedata.hpp"

namespace dawn::app {

namespace {

bool under_canvas(const dawn::GameObject& o) {
    for (const dawn::GameObject* p = &o; p; p = p->parent())
        if (first_of<dawn::Canvas>(*p, DrawKind::canvas)) return true;
    return false;
}

bool visible(const dawn::GameObject& o) { return !o.removed() && o.active_in_hierarchy(); }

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

void Renderer::draw_changes(dawn::Engine& engine, bool target_kept, bool as_hashed) {
    engine_ = &engine;
    bool gathered = as_hashed && hashed_ == &engine;
    hashed_ = nullptr;
    if (assets_dir_ != engine.services().assets_dir) {
        gathered = false;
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
        gathered = false;
    }
    if (!gathered) {
        collect(engine);
        record(engine);
    }
    std::optional<std::vector<SDL_Rect>> areas = target_kept && drawn_ ? changed_areas() : std::nullopt;
    if (areas && scroll_ && !scroll_kept(*scroll_)) areas.reset();
    if (!areas)
        draw_collected();
    else if (!areas->empty())
        draw_areas(*areas);
    drawn_ = true;
    drawn_last_ = drawn_now_;
    frame_look_last_ = frame_look_now_;
    eye_last_ = eye_now_;
    last_scrolled_ = areas && scroll_;
    last_areas_ = std::move(areas);
    engine_ = nullptr;
}

void Renderer::draw_collected() {
    // Where an opaque canvas or the lowest tile layer covers the screen, nothing of the
    // background would show: the clear (8 MB written at 1920 x 1080) is left out.
    const bool covered =
        world_hidden_ ||
        (camera_ && !tile_layers_.empty() &&
         tiles_.covers(*tile_layers_.front().layer, eye_, camera_->pixels_per_unit,
                       {float(kLogicalWidth), float(kLogicalHeight)}, assets_dir_, &engine_->log()));
    dawn::Color bg = camera_ ? camera_->background : dawn::colors::black;
    set_draw_color({bg.r, bg.g, bg.b, 255});
    if (!covered) SDL_RenderClear(renderer_);
    scaled_.set_clip(nullptr);
    for (const Drawn& item : drawn_now_) draw_item(item, nullptr);
}

void Renderer::draw_item(const Drawn& item, const dawn::Rect* within) {
    switch (item.kind) {
        case Drawn::Kind::tiles:
            tiles_.draw(*static_cast<const dawn::TileLayer*>(item.what), eye_, camera_->pixels_per_unit,
                        {float(kLogicalWidth), float(kLogicalHeight)}, assets_dir_, &engine_->log(), within);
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
        if (image.color.a != 255 || image.corner > 0 || clamp01(image.fill_amount) < 1) continue;
        // Its place before its pixels: few images cover the screen, and finding a sheet's frame
        // for each, on every frame, was most of a still map's change check.
        const dawn::Rect r = image.rect();
        if (r.x <= 0 && r.y <= 0 && r.x + r.w >= float(kLogicalWidth) && r.y + r.h >= float(kLogicalHeight) &&
            opaque(image))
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
    if (camera_) {
        eye_ = camera_->object().position();
        float scale_x = 1, scale_y = 1;
        SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
        const float ppu = camera_->pixels_per_unit;
        if (scale_x != 1 && ppu > 0) eye_.x = std::round(eye_.x * ppu * scale_x) / (ppu * scale_x);
        if (scale_y != 1 && ppu > 0) eye_.y = std::round(eye_.y * ppu * scale_y) / (ppu * scale_y);
    }
    std::sort(world_.begin(), world_.end(), sorted_before<WorldItem>);
    std::sort(tile_layers_.begin(), tile_layers_.end(), sorted_before<TileItem>);
    std::sort(canvases_.begin(), canvases_.end(), sorted_before<CanvasItem>);
}

dawn::Rect Renderer::screen_rect_of(const dawn::SpriteRenderer& s, const dawn::Camera& camera) const {
    // World units, y up, the camera at the screen centre.
    const dawn::Vec2 eye = eye_;  // of the frame's camera, which `camera` is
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

TextStyle Renderer::world_label_style(const dawn::WorldLabel& label) const {
    return {label.font_size, label.color, dawn::Align::centre, true, false, face_};
}

dawn::Rect Renderer::world_label_at(const dawn::WorldLabel& label) const {
    // World units, y up, the camera at the screen centre.
    const dawn::Vec2 eye = eye_, p = label.object().position();
    const float ppu = camera_->pixels_per_unit;
    return {kLogicalWidth / 2.0f + (p.x - eye.x) * ppu, kLogicalHeight / 2.0f - (p.y - eye.y) * ppu, 0, 0};
}

bool Renderer::near_screen(const dawn::WorldLabel& label, const dawn::Rect& at) {
    // No glyph is wider than twice the font size, nor a line taller; every byte counts as a glyph.
    const float reach = 2.0f * float(label.font_size) * float(label.text.size() + 1);
    return overlaps({at.x - reach, at.y - reach, 2 * reach, 2 * reach},
                    {0, 0, float(kLogicalWidth), float(kLogicalHeight)});
}

void Renderer::draw_world_label(const dawn::WorldLabel& label) {
    // A far enemy's level is not laid out at all: its text would be made and kept for nothing.
    const dawn::Rect at = world_label_at(label);
    if (near_screen(label, at)) text_.draw(label.text, world_label_style(label), at);
}

}  // namespace dawn::app
