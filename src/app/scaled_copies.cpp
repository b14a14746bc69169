#include "app/scaled_copies.hpp"

#include <cstring>
#include <functional>

namespace dawn::app {

size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>{}(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.out_w, k.out_h}) h = h * 1000003u ^ std::hash<int>{}(v);
    return h;
}

void ScaledCopies::add_source(SDL_Texture* texture, SDL_Surface* pixels) {
    if (auto it = sources_.find(texture); it != sources_.end()) SDL_FreeSurface(it->second.surface);
    sources_[texture] = {pixels, pixels->w, pixels->h};
}

void ScaledCopies::add_streaming_source(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
    if (auto it = sources_.find(texture); it != sources_.end()) SDL_FreeSurface(it->second.surface);
    sources_[texture] = {nullptr, w, h};
}

bool ScaledCopies::reads_own_pixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

SDL_Texture* ScaledCopies::texture_of(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!reads_own_pixels(renderer)) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             surface->w, surface->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return texture;
}

void ScaledCopies::clear() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.copy);
    entries_.clear();
    index_.clear();
    bytes_ = 0;
    for (auto& [texture, source] : sources_) SDL_FreeSurface(source.surface);
    sources_.clear();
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
// a step in.
SDL_Texture* ScaledCopies::make(SDL_Renderer* renderer, SDL_Texture* texture, const Source& source,
                                const Key& key) {
    const void* pixels = source.surface ? source.surface->pixels : nullptr;
    int pitch = source.surface ? source.surface->pitch : 0;
    void* locked = nullptr;
    if (!source.surface && SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0) pixels = locked;
    SDL_Surface* out =
        pixels ? SDL_CreateRGBSurfaceWithFormat(0, key.out_w, key.out_h, 32, SDL_PIXELFORMAT_ARGB8888)
               : nullptr;
    if (!out) {
        if (locked) SDL_UnlockTexture(texture);
        return nullptr;
    }
    const Uint64 inc_x = (Uint64(key.w) << 16) / Uint64(key.out_w);
    const Uint64 inc_y = (Uint64(key.h) << 16) / Uint64(key.out_h);
    Uint64 pos_y = inc_y / 2;
    for (int y = 0; y < key.out_h; ++y, pos_y += inc_y) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) +
                                                           (key.y + int(pos_y >> 16)) * pitch) +
                           key.x;
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        Uint64 pos_x = inc_x / 2;
        for (int x = 0; x < key.out_w; ++x, pos_x += inc_x) to[x] = from[pos_x >> 16];
    }
    if (locked) SDL_UnlockTexture(texture);
    SDL_Texture* copy = SDL_CreateTextureFromSurface(renderer, out);
    SDL_FreeSurface(out);
    if (copy) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

void ScaledCopies::copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src,
                        const SDL_FRect& dst) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    // The output size SDL would give the copy: each side scaled and cut to whole pixels.
    const int out_w = int(dst.w * sx), out_h = int(dst.h * sy);
    auto source = sources_.find(texture);
    const bool scaled = out_w != src.w || out_h != src.h;
    if (source == sources_.end() || !scaled || out_w <= 0 || out_h <= 0 || src.w <= 0 || src.h <= 0 ||
        src.x < 0 || src.y < 0 || src.x + src.w > source->second.w || src.y + src.h > source->second.h) {
        SDL_RenderCopyF(renderer, texture, &src, &dst);
        return;
    }
    const Key key{texture, src.x, src.y, src.w, src.h, out_w, out_h};
    SDL_Texture* copy = nullptr;
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        copy = it->second->copy;
    } else {
        const size_t bytes = size_t(out_w) * size_t(out_h) * 4;
        if (bytes > kBudget / 4 || !(copy = make(renderer, texture, source->second, key))) {
            SDL_RenderCopyF(renderer, texture, &src, &dst);
            return;
        }
        evict_to(kBudget - bytes);
        entries_.push_front({key, copy, bytes});
        index_[key] = entries_.begin();
        bytes_ += bytes;
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureColorMod(copy, r, g, b);
    SDL_SetTextureAlphaMod(copy, a);
    // Whole output pixels over the renderer's scale, a hundredth over so the size SDL cuts
    // from it is the copy's own: the copy lands 1:1.
    const SDL_FRect at{dst.x, dst.y, (float(out_w) + 0.01f) / sx, (float(out_h) + 0.01f) / sy};
    SDL_RenderCopyF(renderer, copy, nullptr, &at);
}

}  // namespace dawn::app
