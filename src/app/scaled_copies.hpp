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
    // The texture the renderer draws of `image` (ARGB8888, owned from now on), its pixels kept
    // as its image. On the software renderer a streaming texture, whose pixels are its own
    // surface's (locking it hands them out): no second copy of the picture is kept beside it.
    // Null, the image freed, when no texture can be made.
    SDL_Texture* add_image(SDL_Renderer* renderer, SDL_Surface* image);
    // Copies `src` of `texture` into `dst` (logical pixels at the renderer's scale) with the
    // texture's colour and alpha modulation. A scaled copy of a known texture goes through a
    // copy made at its output size; the rest is a plain SDL_RenderCopyF.
    // With `fill` below 1 only the left share of it shows, cut from the same copy.
    void copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
              float fill = 1);
    // Whether `src` of a known texture has no see-through pixel (false for an unknown one).
    bool opaque(SDL_Texture* texture, const SDL_Rect& src);
    // Forgets the texture's pixels and its copies (before the texture is destroyed).
    void remove_source(SDL_Texture* texture);
    // The part of the target drawn into from now on, in output pixels; null: all of it. A
    // copy too large to keep is made for that part only.
    void set_clip(const SDL_Rect* output_clip);
    // The pixel format of what is drawn into: parts of copies that do not blend are made in it.
    void set_target_format(Uint32 format) { target_format_ = format; }
    // Forgets every source and copy (the textures are destroyed by their owner).
    void clear();
    // Destroys the copies and keeps the sources: the next draws make what they need anew.
    void drop_copies() { evict_to(0); }
    size_t bytes() const { return bytes_; }
    // The copies kept: the map's tiles and the small pieces drawn again and again (icons,
    // bars, a walking figure's frames). Past it the least used goes. A copy over a quarter of
    // it (a battle figure, a backdrop) is made for each draw instead: only changed parts are
    // drawn, so a battle redraws its figures a few times a second and keeping their frames
    // (up to 8 MB at 1920 x 1080) saved no measurable time.
    static constexpr size_t kBudget = size_t(1) << 20;
    // The strips of a copy too large to keep go through one texture of at most this size.
    static constexpr size_t kScratchBytes = size_t(512) << 10;

  private:
    // The parts of copies too large to keep, one texture per format: blended parts go in
    // ARGB8888, the rest in the target's format, and a battle's frames take both by turns.
    struct Scratch {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    };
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
    static void sample(SDL_Surface* source, const Key& key, const SDL_Rect& part, void* pixels, int pitch);
    SDL_Texture* make(SDL_Renderer* renderer, SDL_Surface* source, const Key& key, const SDL_Rect& part);
    // The scratch texture of `format` at least `w` wide, as many rows high as a part `h` high
    // needs or a sixteenth of the budget allows; null when none can be made.
    Scratch* scratch(SDL_Renderer* renderer, int w, int h, Uint32 format);
    static int rows_at(int w);
    // Whether a copy of `src` goes without blending: opaque, or an unblended texture, at full alpha.
    bool unblended(SDL_Texture* texture, SDL_Surface* source, const SDL_Rect& src);
    void copy_part(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Surface* source, const Key& key,
                   const SDL_FRect& dst, int shown_w);
    // The copy takes the texture's colour and alpha, and blends unless the part is opaque.
    void modulate_like(SDL_Texture* texture, SDL_Texture* copy, SDL_Surface* source, const SDL_Rect& src);
    void evict_to(size_t limit);
    // Whether every pixel of `src` in the source is opaque, found once per part: a sheet whose
    // cells are not all filled is blended, while its filled cells (a backdrop) copy without.
    bool opaque(SDL_Texture* texture, SDL_Surface* source, const SDL_Rect& src);
    // A plain copy of `src`, without blending where that part has no see-through pixel.
    void plain_copy(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Surface* source, const SDL_Rect& src,
                    const SDL_FRect& dst);

    std::unordered_map<SDL_Texture*, SDL_Surface*> sources_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    size_t bytes_ = 0;
    std::unordered_map<Key, bool, KeyHash> opaque_parts_;
    Scratch scratch_[2];  // ARGB8888, then any other
    Uint32 target_format_ = SDL_PIXELFORMAT_ARGB8888;
    bool clipped_ = false;
    SDL_Rect clip_{};
};

}  // namespace dawn::app
