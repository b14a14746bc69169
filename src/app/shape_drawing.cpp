// Plain shapes: fills on whole output pixels, outlines, rounded rectangles and circles, the
// round ones cut from white disc textures made once per size.
#include <algorithm>
#include <cmath>

#include "app/renderer.hpp"
#include "app/screen_rect.hpp"

namespace dawn::app {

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
