#include "app/scaled_copies.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace dawn::app {

size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>{}(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.out_w, k.out_h}) h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
}

void ScaledCopies::add_source(SDL_Texture* texture, SDL_Surface* pixels) {
    if (auto it = sources_.find(texture); it != sources_.end()) SDL_FreeSurface(it->second);
    sources_[texture] = pixels;
}

SDL_Texture* ScaledCopies::add_image(SDL_Renderer* renderer, SDL_Surface* image) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, image->w, image->h);
        void* pixels = nullptr;
        int pitch = 0;
        if (texture && SDL_UpdateTexture(texture, nullptr, image->pixels, image->pitch) == 0 &&
            SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            SDL_UnlockTexture(texture);
            // A software texture's surface stays where it is while the texture lives; nothing
            // draws into a picture's texture.
            if (SDL_Surface* own = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image->w, image->h, 32, pitch,
                                                                      SDL_PIXELFORMAT_ARGB8888)) {
                SDL_FreeSurface(image);
                add_source(texture, own);
                return texture;
            }
        }
        if (texture) SDL_DestroyTexture(texture);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, image);
    if (!texture) {
        SDL_FreeSurface(image);
        return nullptr;
    }
    add_source(texture, image);
    return texture;
}

void ScaledCopies::clear() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.copy);
    entries_.clear();
    index_.clear();
    bytes_ = 0;
    for (auto& [texture, surface] : sources_) SDL_FreeSurface(surface);
    sources_.clear();
    opaque_parts_.clear();
    for (Scratch& s : scratch_) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s = Scratch{};
    }
}

bool ScaledCopies::opaque(SDL_Texture* texture, const SDL_Rect& src) {
    auto it = sources_.find(texture);
    if (it == sources_.end() || src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 ||
        src.x + src.w > it->second->w || src.y + src.h > it->second->h)
        return false;
    return opaque(texture, it->second, src);
}

bool ScaledCopies::opaque(SDL_Texture* texture, SDL_Surface* source, const SDL_Rect& src) {
    const Key key{texture, src.x, src.y, src.w, src.h, 0, 0};
    if (auto it = opaque_parts_.find(key); it != opaque_parts_.end()) return it->second;
    bool solid = true;
    for (int y = src.y; y < src.y + src.h && solid; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + y * source->pitch);
        for (int x = src.x; x < src.x + src.w && solid; ++x) solid = (row[x] >> 24) == 0xFF;
    }
    opaque_parts_.emplace(key, solid);
    return solid;
}

void ScaledCopies::plain_copy(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Surface* source,
                              const SDL_Rect& src, const SDL_FRect& dst) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 alpha = 255;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_GetTextureAlphaMod(texture, &alpha);
    // The renderer takes the blend mode with the copy, so it is set back at once.
    const bool unblended =
        mode == SDL_BLENDMODE_BLEND && alpha == 255 && source && opaque(texture, source, src);
    if (unblended) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer, texture, &src, &dst);
    if (unblended) SDL_SetTextureBlendMode(texture, mode);
}

void ScaledCopies::evict_to(size_t limit) {
    while (bytes_ > limit && !entries_.empty()) {
        Entry& last = entries_.back();
        bytes_ -= last.bytes;
        index_.erase(last.key);
        SDL_DestroyTexture(last.copy);
        entries_.pop_back();
    }
}

// Nearest sampling stepped as SDL's scaled blitters step it: 16.16 fixed point, starting half
// a step in. `part` is the piece of the whole copy written to `pixels`, in its output pixels.
void ScaledCopies::sample(SDL_Surface* source, const Key& key, const SDL_Rect& part, void* pixels,
                          int pitch) {
    const Uint64 inc_x = (Uint64(key.w) << 16) / Uint64(key.out_w);
    const Uint64 inc_y = (Uint64(key.h) << 16) / Uint64(key.out_h);
    Uint64 pos_y = inc_y / 2 + Uint64(part.y) * inc_y;
    for (int y = 0; y < part.h; ++y, pos_y += inc_y) {
        if (y > 0 && (pos_y >> 16) == ((pos_y - inc_y) >> 16)) {  // the row above again
            std::memcpy(static_cast<Uint8*>(pixels) + y * pitch,
                        static_cast<Uint8*>(pixels) + (y - 1) * pitch, size_t(part.w) * 4);
            continue;
        }
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                           (key.y + int(pos_y >> 16)) * source->pitch) +
                           key.x;
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        Uint64 pos_x = inc_x / 2 + Uint64(part.x) * inc_x;
        for (int x = 0; x < part.w; ++x, pos_x += inc_x) to[x] = from[pos_x >> 16];
    }
}

// An opaque part is made in the target's own format (the same bytes), so it copies as a plain
// copy of rows.
SDL_Texture* ScaledCopies::make(SDL_Renderer* renderer, SDL_Surface* source, const Key& key,
                                const SDL_Rect& part) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    sample(source, key, part, out->pixels, out->pitch);
    const bool plain =
        (target_format_ == SDL_PIXELFORMAT_RGB888 || target_format_ == SDL_PIXELFORMAT_ARGB8888) &&
        opaque(key.texture, source, {key.x, key.y, key.w, key.h});
    SDL_Texture* copy = SDL_CreateTexture(renderer, plain ? target_format_ : Uint32(SDL_PIXELFORMAT_ARGB8888),
                                          SDL_TEXTUREACCESS_STATIC, part.w, part.h);
    if (copy && SDL_UpdateTexture(copy, nullptr, out->pixels, out->pitch) != 0) {
        SDL_DestroyTexture(copy);
        copy = nullptr;
    }
    SDL_FreeSurface(out);
    return copy;
}

void ScaledCopies::set_clip(const SDL_Rect* output_clip) {
    clipped_ = output_clip != nullptr;
    if (output_clip) clip_ = *output_clip;
}

ScaledCopies::Scratch* ScaledCopies::scratch(SDL_Renderer* renderer, int w, int h, Uint32 format) {
    Scratch& s = scratch_[format == SDL_PIXELFORMAT_ARGB8888 ? 0 : 1];
    const bool same = s.texture && s.format == format;
    if (same && s.w >= w && s.h >= std::min(h, rows_at(s.w))) return &s;
    const int nw = std::max(w, same ? s.w : 0);
    const int nh = std::min(std::max(h, same ? s.h : 0), rows_at(nw));
    if (s.texture) SDL_DestroyTexture(s.texture);
    s = Scratch{};
    s.texture = nh > 0 ? SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, nw, nh) : nullptr;
    if (!s.texture) return nullptr;
    s.w = nw;
    s.h = nh;
    s.format = format;
    return &s;
}

int ScaledCopies::rows_at(int w) { return int(kScratchBytes / (size_t(std::max(w, 1)) * 4)); }

// Too large to keep: only the part that the clip (or the target) lets show is made, for this
// draw alone, sampled as the whole copy would be; so a part drawn under a clip is pixel for pixel
// the same as the whole. It goes in strips through one texture kept for them, in the target's
// own format where nothing blends, so each strip is a plain copy.
void ScaledCopies::copy_part(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Surface* source,
                             const Key& key, const SDL_FRect& dst, int shown_w) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    const SDL_Rect whole{int(dst.x * sx), int(dst.y * sy), shown_w, key.out_h};
    SDL_Rect bound = clip_;
    if (!clipped_) {
        bound = {0, 0, 0, 0};
        SDL_GetRendererOutputSize(renderer, &bound.w, &bound.h);
    }
    SDL_Rect part{};
    if (!SDL_IntersectRect(&whole, &bound, &part)) return;
    const SDL_Rect src{key.x, key.y, key.w, key.h};
    const bool plain = unblended(texture, source, src) && (target_format_ == SDL_PIXELFORMAT_RGB888 ||
                                                           target_format_ == SDL_PIXELFORMAT_ARGB8888);
    Scratch* scratch =
        this->scratch(renderer, part.w, part.h, plain ? target_format_ : Uint32(SDL_PIXELFORMAT_ARGB8888));
    const int rows = scratch ? scratch->h : 0;
    if (rows <= 0) {
        SDL_RenderCopyF(renderer, texture, &src, &dst);
        return;
    }
    for (int y = 0; y < part.h; y += rows) {
        const SDL_Rect strip{part.x, part.y + y, part.w, std::min(rows, part.h - y)};
        // Locking waits for the draws queued from the texture before (SDL flushes them).
        const SDL_Rect in_scratch{0, 0, strip.w, strip.h};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(scratch->texture, &in_scratch, &pixels, &pitch) != 0) return;
        sample(source, key, {strip.x - whole.x, strip.y - whole.y, strip.w, strip.h}, pixels, pitch);
        SDL_UnlockTexture(scratch->texture);
        modulate_like(texture, scratch->texture, source, src);
        const SDL_FRect at{(float(strip.x) + 0.01f) / sx, (float(strip.y) + 0.01f) / sy,
                           (float(strip.w) + 0.01f) / sx, (float(strip.h) + 0.01f) / sy};
        SDL_RenderCopyF(renderer, scratch->texture, &in_scratch, &at);
    }
}

bool ScaledCopies::unblended(SDL_Texture* texture, SDL_Surface* source, const SDL_Rect& src) {
    Uint8 a = 255;
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &mode);
    return a == 255 &&
           (mode == SDL_BLENDMODE_NONE || (mode == SDL_BLENDMODE_BLEND && opaque(texture, source, src)));
}

void ScaledCopies::modulate_like(SDL_Texture* texture, SDL_Texture* copy, SDL_Surface* source,
                                 const SDL_Rect& src) {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureColorMod(copy, r, g, b);
    SDL_SetTextureAlphaMod(copy, a);
    SDL_SetTextureBlendMode(copy, unblended(texture, source, src) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void ScaledCopies::copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src,
                        const SDL_FRect& dst, float fill) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    // The output size SDL would give the copy: each side scaled and cut to whole pixels.
    const int out_w = int(dst.w * sx), out_h = int(dst.h * sy);
    auto source = sources_.find(texture);
    const bool known = source != sources_.end() && src.w > 0 && src.h > 0 && src.x >= 0 && src.y >= 0 &&
                       src.x + src.w <= source->second->w && src.y + src.h <= source->second->h;
    fill = std::clamp(fill, 0.0f, 1.0f);
    // An opaque part drawn 1:1 is copied too when the target's format differs from the
    // texture's: the copy in the target's format is a plain copy of rows, not a pixel loop.
    const bool same_size = out_w == src.w && out_h == src.h;
    const bool converts = known && same_size && fill >= 1 && target_format_ == SDL_PIXELFORMAT_RGB888 &&
                          unblended(texture, source->second, src);
    if (!known || (same_size && !converts) || out_w <= 0 || out_h <= 0) {
        // As it is: the left `fill` of it over the left `fill` of dst.
        const SDL_Rect part{src.x, src.y,
                            fill < 1 ? std::max(1, int(std::lround(float(src.w) * fill))) : src.w, src.h};
        const SDL_FRect to{dst.x, dst.y, dst.w * fill, dst.h};
        if (known)
            plain_copy(renderer, texture, source->second, part, to);
        else
            SDL_RenderCopyF(renderer, texture, &part, &to);
        return;
    }
    // The left `fill` of the copy made at the whole size: a bar's fill is a cut of one copy.
    const int shown_w = fill < 1 ? std::min(out_w, int(dst.w * fill * sx)) : out_w;
    if (shown_w <= 0) return;
    const Key key{texture, src.x, src.y, src.w, src.h, out_w, out_h};
    SDL_Texture* copy = nullptr;
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        copy = it->second->copy;
    } else {
        const size_t bytes = size_t(out_w) * size_t(out_h) * 4;
        if (bytes > kBudget / 4) return copy_part(renderer, texture, source->second, key, dst, shown_w);
        if (!(copy = make(renderer, source->second, key, {0, 0, out_w, out_h}))) {
            plain_copy(renderer, texture, source->second, src, dst);
            return;
        }
        evict_to(kBudget - bytes);
        entries_.push_front({key, copy, bytes});
        index_[key] = entries_.begin();
        bytes_ += bytes;
    }
    modulate_like(texture, copy, source->second, src);
    // Whole output pixels over the renderer's scale, a hundredth over so the size SDL cuts
    // from it is the copy's own: the copy lands 1:1.
    const SDL_Rect from{0, 0, shown_w, out_h};
    const SDL_FRect at{dst.x, dst.y, (float(shown_w) + 0.01f) / sx, (float(out_h) + 0.01f) / sy};
    SDL_RenderCopyF(renderer, copy, &from, &at);
}

void ScaledCopies::remove_source(SDL_Texture* texture) {
    auto it = sources_.find(texture);
    if (it == sources_.end()) return;
    SDL_FreeSurface(it->second);
    sources_.erase(it);
    for (auto e = entries_.begin(); e != entries_.end();) {
        if (e->key.texture != texture) {
            ++e;
            continue;
        }
        bytes_ -= e->bytes;
        index_.erase(e->key);
        SDL_DestroyTexture(e->copy);
        e = entries_.erase(e);
    }
    std::erase_if(opaque_parts_, [texture](const auto& part) { return part.first.texture == texture; });
}

}  // namespace dawn::app
