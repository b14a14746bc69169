// Sprites and sheet frames: each PNG loaded once as a texture (and once mirrored), which of its
// pixels show, and the frame of a sheet an object shows now, drawn whole, cut or sliced.
#include <algorithm>

#include "app/png_file.hpp"
#include "app/renderer.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace dawn::app {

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

}  // namespace dawn::app
