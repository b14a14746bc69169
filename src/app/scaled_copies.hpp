// Pre-scaled copies of sprite frames. The software renderer's scaled, blended copy walks every
// output pixel through its generic per-pixel path; a frame scaled once to the size it lands at
// and then copied 1:1 takes the blitter's fast path. The copies sample exactly as SDL's nearest
// scaling does, so the picture is the one a scaled copy would make, and a copy cut by a clip
// stays in place pixel for pixel.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <list>
#include <unordered_map>

namespace dawn::app {

class ScaledCopies {
  public:
    ScaledCopies() = default;
    ~ScaledCopies() { clear(); }
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // Keeps `pixels` (ARGB8888, owned from now on) as the image of `texture`.
    void add_source(SDL_Texture* texture, SDL_Surface* pixels);
    // A streaming ARGB8888 texture of the software renderer is its own image: its pixels are
    // read where they lie (locking such a texture hands out its surface), so no second copy
    // of the sprite is kept.
    void add_streaming_source(SDL_Texture* texture);
    // The texture of `surface` (ARGB8888) that the renderer draws: on the software renderer a
    // streaming one, which add_streaming_source can read, else a static one.
    static SDL_Texture* texture_of(SDL_Renderer* renderer, SDL_Surface* surface);
    // Whether `renderer` is SDL's software renderer, whose streaming textures are their pixels.
    static bool reads_own_pixels(SDL_Renderer* renderer);
    // Copies `src` of `texture` into `dst` (logical pixels at the renderer's scale) with the
    // texture's colour and alpha modulation. A scaled copy of a known texture goes through a
    // copy made at its output size; the rest is a plain SDL_RenderCopyF.
    void copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst);
    // Forgets every source and copy (the textures are destroyed by their owner).
    void clear();
    // Destroys the copies and keeps the sources: the next draws make what they need anew.
    void drop_copies() { evict_to(0); }
    size_t bytes() const { return bytes_; }
    // A battle's figures in a 1280 x 720 window fit; in a 1920 x 1080 one (a boss frame at 7x
    // is 0.8 MB) some are made anew. Past it the least used goes.
    static constexpr size_t kBudget = size_t(8) << 20;

  private:
    struct Key {
        SDL_Texture* texture;
        int x, y, w, h, out_w, out_h;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        SDL_Texture* copy;
        size_t bytes;
    };
    // A sprite's pixels: a kept surface, or (none) the streaming texture's own.
    struct Source {
        SDL_Surface* surface;
        int w, h;
    };
    SDL_Texture* make(SDL_Renderer* renderer, SDL_Texture* texture, const Source& source, const Key& key);
    void evict_to(size_t limit);

    std::unordered_map<SDL_Texture*, Source> sources_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    size_t bytes_ = 0;
};

}  // namespace dawn::app
