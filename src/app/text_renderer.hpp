// Labels on screen: runs laid out in lines (word wrap, CJK breaks), shrunk to fit their box,
// aligned in it, rendered once with SDL_ttf and kept as textures in an LRU cache, so steady
// frames reuse them and the fitted size is worked out once per text, style and box.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/rich_text.hpp"
#include "engine/widgets.hpp"

namespace dawn::app {

class FontLibrary;
struct SizedMeasure;

struct TextLine {
    std::vector<TextRun> runs;  // no line breaks; same-colour neighbours merged
    int width = 0;              // the sum of measure(run.text)
    bool wrapped = false;       // begun where a line was broken to fit, not at a line break
};

// Width in pixels of a piece of UTF-8 text in one font.
using MeasureText = std::function<int(std::string_view)>;

// Breaks runs into lines: at every line break, and when max_width > 0 where the break table
// allows one (app/line_breaks.hpp: between words, between CJK characters, never before a
// closing mark or a small kana, never inside a word of katakana) so that lines fit; a word wider
// than the line is broken between characters, never before one that may not begin a line.
// Spaces where a line wraps are dropped.
std::vector<TextLine> wrap_runs(const std::vector<TextRun>& runs, int max_width, const MeasureText& measure);

struct TextStyle {
    int font_size = 32;
    dawn::Color color = dawn::colors::white;
    dawn::Align align = dawn::Align::centre;
    bool rich = true;
    bool wrap = true;
    int face = 0;                           // font face, kFace... of font.hpp
    dawn::Color rim = dawn::colors::clear;  // drawn around the glyphs; no part of the layout
};

class TextRenderer {
  public:
    static constexpr size_t kDefaultCapacity = 512;
    // The pixels kept of texts not on screen in the current frame; texts on screen are kept
    // whatever it says.
    static constexpr size_t kByteBudget = size_t(1) << 20;

    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, size_t capacity = kDefaultCapacity);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws the text in `rect` (logical pixels, already scaled by `scale`): lines aligned by
    // the style, the block centred vertically. Layout happens at the unscaled size, so a
    // scale animation reuses one texture set. The colour's alpha is applied at draw time, to
    // the rim too.
    void draw(std::string_view text, const TextStyle& style, const dawn::Rect& rect,
              dawn::Vec2 scale = {1, 1});
    // The logical pixels draw() may touch with the same arguments, its rim included; empty
    // when it draws nothing.
    dawn::Rect bounds(std::string_view text, const TextStyle& style, const dawn::Rect& rect,
                      dawn::Vec2 scale = {1, 1});

    // How the text is laid out in `rect`, from the same cache as draw(): the size it is drawn
    // at, its block and the box, unscaled.
    struct Layout {
        int font_size = 0;
        int w = 0, h = 0;
        int box_w = 0, box_h = 0;
        bool fits = true;  // false: clipped to its box
    };
    Layout layout(std::string_view text, const TextStyle& style, const dawn::Rect& rect,
                  dawn::Vec2 scale = {1, 1});

    // The lines the text is broken into in `rect`, unscaled, at the size it is fitted to (for
    // checking where lines break; not cached).
    std::vector<TextLine> lines(std::string_view text, const TextStyle& style, const dawn::Rect& rect);

    // A new frame begins: what it shows is found again through draw(), bounds() or layout(),
    // and everything the last frame used and this one does not may go past the budget.
    void next_frame() { ++frame_; }
    size_t cached() const { return lru_.size(); }
    size_t bytes() const { return bytes_; }
    size_t misses() const { return misses_; }
    void clear();

    // Output pixels per logical pixel where the text lands (a high-DPI or large window draws
    // its frame at more than 1): glyphs are rasterised that much finer, while every layout
    // decision (size, breaks, fit) stays in logical pixels, the same at any density. A change
    // empties the cache.
    void set_density(float density);
    float density() const { return density_; }

  private:
    struct Key {
        std::string_view text;  // points into the owning entry's `text`
        int font_size;
        std::uint32_t rgb;
        int width;  // the box, unscaled; 0 unbounded
        int height;
        std::uint8_t flags;  // align, rich, wrap
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Piece {
        SDL_Texture* texture;
        SDL_FRect dst;  // within the block, in unscaled logical pixels
        Uint8 alpha;
    };
    struct Entry {
        std::string text;
        Key key;
        std::vector<Piece> pieces;
        int w = 0, h = 0;
        int font_size = 0;  // after fitting
        int fit_h = 0;      // the height compared with the box
        bool fits = true;
        size_t bytes = 0;         // the pieces' pixels
        std::uint64_t frame = 0;  // the last frame that used it
    };
    using Lru = std::list<Entry>;

    // The cached entry, built on a miss; null for nothing drawable.
    Entry* find(std::string_view text, const TextStyle& style, const dawn::Rect& rect, dawn::Vec2 scale);
    void build(Entry& entry, const TextStyle& style);
    void drop_last();  // the least recently used entry
    // A run drawn at (x, y) of the block, in unscaled logical pixels.
    void add_piece(Entry& entry, SDL_Surface* surface, float x, float y, Uint8 alpha);
    // Where the entry's block lands in `rect`: its top left corner and its scaled size.
    static dawn::Rect place(const Entry& entry, const TextStyle& style, const dawn::Rect& rect,
                            dawn::Vec2 scale);
    // How far the rim reaches past the glyphs, in pixels before scaling.
    static float rim_reach(const Entry& entry) { return std::max(1.0f, float(entry.font_size) / 16); }
    int measure(TTF_Font* font, std::string_view text);
    // Widths and line distances in the style's face at any size.
    SizedMeasure sized_measure(const TextStyle& style);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    size_t capacity_;
    Lru lru_;  // most recently used first
    std::unordered_map<Key, Lru::iterator, KeyHash> index_;
    size_t misses_ = 0;
    size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    float density_ = 1;
    std::string scratch_;  // NUL-terminated copies for SDL_ttf
};

}  // namespace dawn::app
