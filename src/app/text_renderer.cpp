// The text renderer of app/text_renderer.hpp: lines wrapped by words or between CJK
// characters, then drawn once with SDL_ttf and kept as textures.
//
// Index of this file (each section opens with a banner comment):
//   line breaking     characters, where a line may break, the wrapper
//   the cache         the textures kept by text, style and box, and a text drawn from them
//   building          measuring a text and rendering its pieces into a cache entry
#include "app/text_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "app/font.hpp"
#include "app/line_breaks.hpp"
#include "app/screen_rect.hpp"
#include "app/text_fit.hpp"

namespace dawn::app {

namespace {

// --------------------------------------------------------------- line breaking

// One character of a paragraph, viewing its bytes in the run it came from.
struct Glyph {
    std::string_view bytes;
    dawn::Color color;
    char32_t code;
};

size_t utf8_length(unsigned char lead) {
    if (lead < 0xC0) return 1;  // ASCII, or a stray continuation byte taken alone
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

char32_t decode(std::string_view s) {
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
        case 1: return b(0);
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        default: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}

bool is_space(char32_t c) { return break_class(c) == BreakClass::space; }

bool break_allowed(const Glyph& before, const Glyph& after) { return may_break(before.code, after.code); }

class Wrapper {
  public:
    Wrapper(int max_width, const MeasureText& measure, std::vector<TextLine>& out)
        : max_(max_width), measure_(measure), out_(out) {}

    void paragraph(const std::vector<Glyph>& glyphs) {
        g_ = &glyphs;
        line_start_ = 0;
        line_width_ = 0;
        content_end_ = 0;
        has_content_ = false;
        wrapped_ = false;
        size_t n = glyphs.size();
        for (size_t s = 0; s < n;) {
            size_t e = s + 1;
            while (e < n && !break_allowed(glyphs[e - 1], glyphs[e])) ++e;
            size_t content = e;
            while (content > s && is_space(glyphs[content - 1].code)) --content;
            segment(s, content, e);
            s = e;
        }
        emit(line_start_, n);
    }

  private:
    // A word (or one CJK character) [s, content) followed by spaces up to e.
    void segment(size_t s, size_t content, size_t e) {
        int word = width(s, content);
        if (max_ > 0 && has_content_ && line_width_ + word > max_) new_line(s);
        if (max_ > 0 && word > max_) {
            // Too wide for any line: break between its characters, but never before one that
            // may not begin a line (it hangs past the edge instead).
            const auto& g = *g_;
            for (size_t i = s; i < content; ++i) {
                int w = width(i, i + 1);
                if (has_content_ && line_width_ + w > max_ && may_begin_line(g[i].code)) {
                    content_end_ = i;
                    new_line(i);
                }
                line_width_ += w;
                has_content_ = true;
            }
        } else {
            line_width_ += word;
            has_content_ = has_content_ || content > s;
        }
        line_width_ += width(content, e);
        content_end_ = content;
    }

    void new_line(size_t start) {
        emit(line_start_, content_end_);
        wrapped_ = true;
        line_start_ = start;
        line_width_ = 0;
        has_content_ = false;
    }

    // Measures [a, b) a run at a time: neighbouring glyphs of one run are one view.
    template <class F>
    void each_piece(size_t a, size_t b, F&& f) const {
        const auto& g = *g_;
        while (a < b) {
            size_t c = a + 1;
            while (c < b && g[c].color == g[a].color &&
                   g[c].bytes.data() == g[c - 1].bytes.data() + g[c - 1].bytes.size())
                ++c;
            const char* start = g[a].bytes.data();
            const char* end = g[c - 1].bytes.data() + g[c - 1].bytes.size();
            f(std::string_view(start, size_t(end - start)), g[a].color);
            a = c;
        }
    }

    int width(size_t a, size_t b) const {
        int w = 0;
        each_piece(a, b, [&](std::string_view text, dawn::Color) { w += measure_(text); });
        return w;
    }

    void emit(size_t a, size_t b) {
        TextLine line;
        line.wrapped = wrapped_;
        each_piece(a, b, [&](std::string_view text, dawn::Color color) {
            if (!line.runs.empty() && line.runs.back().color == color)
                line.runs.back().text.append(text);
            else
                line.runs.push_back({std::string(text), color, false});
        });
        for (const auto& run : line.runs) line.width += measure_(run.text);
        out_.push_back(std::move(line));
    }

    int max_;
    const MeasureText& measure_;
    std::vector<TextLine>& out_;
    const std::vector<Glyph>* g_ = nullptr;
    size_t line_start_ = 0;
    int line_width_ = 0;        // up to the end of the last segment, its spaces included
    size_t content_end_ = 0;    // end of the last segment's word
    bool has_content_ = false;  // the line holds more than spaces
    bool wrapped_ = false;      // the line being filled began at a wrap
};

constexpr std::uint8_t flags_of(const TextStyle& s) {
    return std::uint8_t(static_cast<int>(s.align) | (s.rich ? 4 : 0) | (s.wrap ? 8 : 0) | (s.face ? 16 : 0));
}

}  // namespace

std::vector<TextLine> wrap_runs(const std::vector<TextRun>& runs, int max_width, const MeasureText& measure) {
    std::vector<TextLine> lines;
    Wrapper wrapper(max_width, measure, lines);
    std::vector<Glyph> glyphs;
    for (const TextRun& run : runs) {
        if (run.line_break) {
            wrapper.paragraph(glyphs);
            glyphs.clear();
            continue;
        }
        std::string_view text = run.text;
        for (size_t i = 0; i < text.size();) {
            size_t n = std::min(utf8_length(static_cast<unsigned char>(text[i])), text.size() - i);
            std::string_view bytes = text.substr(i, n);
            glyphs.push_back({bytes, run.color, decode(bytes)});
            i += n;
        }
    }
    wrapper.paragraph(glyphs);
    return lines;
}

// ------------------------------------------------------------------- the cache

size_t TextRenderer::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string_view>()(k.text);
    auto mix = [&](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(size_t(k.font_size));
    mix(k.rgb);
    mix(size_t(k.width));
    mix(size_t(k.height));
    mix(k.flags);
    return h;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<size_t>(capacity, 1)) {
    index_.reserve(capacity_ + 1);
}

TextRenderer::~TextRenderer() { clear(); }

void TextRenderer::set_density(float density) {
    if (density <= 0 || density == density_) return;
    density_ = density;
    clear();
}

void TextRenderer::clear() {
    for (Entry& e : lru_)
        for (Piece& p : e.pieces) SDL_DestroyTexture(p.texture);
    index_.clear();
    lru_.clear();
    bytes_ = 0;
}

void TextRenderer::drop_last() {
    Entry& old = lru_.back();
    for (Piece& p : old.pieces) SDL_DestroyTexture(p.texture);
    bytes_ -= old.bytes;
    index_.erase(old.key);
    lru_.pop_back();
}

TextRenderer::Entry* TextRenderer::find(std::string_view text, const TextStyle& style, const dawn::Rect& rect,
                                        dawn::Vec2 scale) {
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    if (text.empty() || sx <= 0 || sy <= 0) return nullptr;
    const dawn::Color& c = style.color;
    Key key{text,
            style.font_size,
            std::uint32_t(c.r << 16 | c.g << 8 | c.b),
            std::max(0, int(std::lround(rect.w / sx))),
            std::max(0, int(std::lround(rect.h / sy))),
            flags_of(style)};

    if (auto it = index_.find(key); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        lru_.front().frame = frame_;
        return &lru_.front();
    }
    ++misses_;
    if (lru_.size() >= capacity_) drop_last();
    Entry* entry = &lru_.emplace_front();
    entry->text = text;
    entry->key = key;
    entry->key.text = entry->text;
    entry->frame = frame_;
    build(*entry, style);
    bytes_ += entry->bytes;
    index_.emplace(entry->key, lru_.begin());
    // Past the byte budget the texts no frame has shown since the last one go (a battle's
    // spent damage numbers); a text on screen stays whatever the budget says.
    while (bytes_ > kByteBudget && lru_.size() > 1 && lru_.back().frame != frame_) drop_last();
    return entry;
}

TextRenderer::Layout TextRenderer::layout(std::string_view text, const TextStyle& style,
                                          const dawn::Rect& rect, dawn::Vec2 scale) {
    Entry* entry = find(text, style, rect, scale);
    if (!entry) return {};
    return {entry->font_size, entry->w, entry->fit_h, entry->key.width, entry->key.height, entry->fits};
}

dawn::Rect TextRenderer::place(const Entry& entry, const TextStyle& style, const dawn::Rect& rect,
                               dawn::Vec2 scale) {
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    float bw = float(entry.w) * sx, bh = float(entry.h) * sy;
    float x = rect.x;
    if (style.align == dawn::Align::centre) x += (rect.w - bw) / 2;
    if (style.align == dawn::Align::right) x += rect.w - bw;
    float y = rect.y + (rect.h - bh) / 2;
    if (sx == 1 && sy == 1) {
        // Whole pixels keep unscaled glyphs sharp.
        x = std::round(x);
        y = std::round(y);
    }
    return {x, y, bw, bh};
}

dawn::Rect TextRenderer::bounds(std::string_view text, const TextStyle& style, const dawn::Rect& rect,
                                dawn::Vec2 scale) {
    if (style.color.a == 0) return {};
    const Entry* entry = find(text, style, rect, scale);
    if (!entry) return {};
    const dawn::Rect at = place(*entry, style, rect, scale);
    dawn::Rect r{at.x, at.y, at.w, at.h};
    for (const Piece& p : entry->pieces)  // a glyph may reach past the block
        r = unite(r, {at.x + p.dst.x * std::fabs(scale.x), at.y + p.dst.y * std::fabs(scale.y),
                      p.dst.w * std::fabs(scale.x), p.dst.h * std::fabs(scale.y)});
    if (style.rim.a > 0) {
        const float tx = std::ceil(rim_reach(*entry) * std::fabs(scale.x)),
                    ty = std::ceil(rim_reach(*entry) * std::fabs(scale.y));
        r = {r.x - tx, r.y - ty, r.w + 2 * tx, r.h + 2 * ty};
    }
    if (!entry->fits) {  // cut at its box
        const float x0 = std::max(r.x, std::floor(rect.x)), y0 = std::max(r.y, std::floor(rect.y));
        const float x1 = std::min(r.x + r.w, std::floor(rect.x) + std::ceil(rect.w));
        const float y1 = std::min(r.y + r.h, std::floor(rect.y) + std::ceil(rect.h));
        r = x1 > x0 && y1 > y0 ? dawn::Rect{x0, y0, x1 - x0, y1 - y0} : dawn::Rect{};
    }
    return r;
}

void TextRenderer::draw(std::string_view text, const TextStyle& style, const dawn::Rect& rect,
                        dawn::Vec2 scale) {
    if (style.color.a == 0) return;
    Entry* entry = find(text, style, rect, scale);
    if (!entry) return;
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    const dawn::Color& c = style.color;
    const dawn::Rect at = place(*entry, style, rect, scale);
    const float x = at.x, y = at.y;
    // The last resort for a text too long even at the smallest size: cut at its box, within
    // any clip already set (a redrawn part of the screen).
    SDL_Rect clip_before{};
    bool clipped_before = false;
    if (!entry->fits) {
        clipped_before = output_clip(renderer_, clip_before);
        float scale_x = 1, scale_y = 1;
        SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
        const int x0 = int(std::floor(std::floor(rect.x) * scale_x)),
                  y0 = int(std::floor(std::floor(rect.y) * scale_y));
        SDL_Rect box{x0, y0, int(std::ceil((std::floor(rect.x) + std::ceil(rect.w)) * scale_x)) - x0,
                     int(std::ceil((std::floor(rect.y) + std::ceil(rect.h)) * scale_y)) - y0};
        if (clipped_before && !SDL_IntersectRect(&box, &clip_before, &box)) box = {0, 0, 0, 0};
        set_output_clip(renderer_, &box);
    }
    auto pass = [&](float dx, float dy, dawn::Color tint, Uint8 alpha) {
        for (const Piece& p : entry->pieces) {
            SDL_SetTextureColorMod(p.texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(p.texture, Uint8(p.alpha * alpha / 255));
            SDL_FRect dst{x + dx + p.dst.x * sx, y + dy + p.dst.y * sy, p.dst.w * sx, p.dst.h * sy};
            SDL_RenderCopyF(renderer_, p.texture, nullptr, &dst);
        }
    };
    if (style.rim.a > 0) {
        // The glyphs in the rim's colour, shifted each way by about a sixteenth of their size.
        // The shifted copies overlap, so each is fainter than the rim: together they cover
        // about as much as the rim's alpha (times the text's, as it fades).
        const float t = rim_reach(*entry);
        const float alpha = float(c.a) / 255 * float(style.rim.a) / 255;
        const auto each = Uint8(std::lround(255 * (1 - std::pow(1 - alpha, 0.25f))));
        for (int i = 0; i < 8; ++i) {
            const float a = float(i) * 3.14159265f / 4;
            pass(std::round(std::cos(a) * t * sx), std::round(std::sin(a) * t * sy), style.rim, each);
        }
    }
    pass(0, 0, dawn::colors::white, c.a);
    if (!entry->fits) set_output_clip(renderer_, clipped_before ? &clip_before : nullptr);
}

// -------------------------------------------------------------------- building

int TextRenderer::measure(TTF_Font* font, std::string_view text) {
    scratch_.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) != 0) return 0;
    return w;
}

SizedMeasure TextRenderer::sized_measure(const TextStyle& style) {
    const int face = style.face;
    return {[this, face](int size) -> MeasureText {
                TTF_Font* font = fonts_.at_size(size, face);
                if (!font) return {};
                return [this, font](std::string_view t) { return measure(font, t); };
            },
            [this, face](int size) {
                TTF_Font* font = fonts_.at_size(size, face);
                return font ? TTF_FontLineSkip(font) : 0;
            }};
}

std::vector<TextLine> TextRenderer::lines(std::string_view text, const TextStyle& style,
                                          const dawn::Rect& rect) {
    auto runs = style.rich ? parse_rich_text(text, style.color) : plain_text_runs(text, style.color);
    return fit_text(runs, std::max(0, int(std::lround(rect.w))), std::max(0, int(std::lround(rect.h))),
                    style.wrap, style.font_size, sized_measure(style))
        .lines;
}

void TextRenderer::build(Entry& entry, const TextStyle& style) {
    // Layout at full opacity; the label's alpha is applied when drawing.
    dawn::Color base = style.color;
    base.a = 255;
    auto runs = style.rich ? parse_rich_text(entry.text, base) : plain_text_runs(entry.text, base);
    FittedText fitted =
        fit_text(runs, entry.key.width, entry.key.height, style.wrap, style.font_size, sized_measure(style));
    TTF_Font* font = fonts_.at_size(fitted.font_size, style.face);
    if (!font || fitted.font_size == 0) return;  // cached empty: one failure, not one per frame
    const auto& lines = fitted.lines;
    entry.font_size = fitted.font_size;
    entry.fits = fitted.fits;
    entry.w = fitted.w;
    entry.fit_h = fitted.h;
    int skip = TTF_FontLineSkip(font);
    entry.h = int(lines.size()) * skip;
    // The lines are laid out at the layout's size and drawn at the density's. Hinted advances
    // do not scale with the size (a run of 30 pixels drawn at 20 is a few pixels short of two
    // thirds), so the runs of a line stand side by side at their drawn widths, and the line is
    // aligned by its drawn width: no gap opens between two colours of a line.
    TTF_Font* raster = density_ == 1
                           ? font
                           : fonts_.at_size(int(std::lround(float(fitted.font_size) * density_)), style.face);
    if (!raster) return;
    const int block_w = int(std::lround(float(entry.w) * density_));  // in drawn pixels
    std::vector<SDL_Surface*> drawn;
    for (size_t i = 0; i < lines.size(); ++i) {
        drawn.clear();
        int line_w = 0;
        for (const TextRun& run : lines[i].runs) {
            scratch_.assign(run.text);
            SDL_Color fg{run.color.r, run.color.g, run.color.b, 255};
            drawn.push_back(TTF_RenderUTF8_Blended(raster, scratch_.c_str(), fg));
            if (drawn.back()) line_w += drawn.back()->w;
        }
        int x = 0;
        if (style.align == dawn::Align::centre) x = (block_w - line_w) / 2;
        if (style.align == dawn::Align::right) x = block_w - line_w;
        for (size_t r = 0; r < drawn.size(); ++r) {
            SDL_Surface* surface = drawn[r];
            if (!surface) continue;
            add_piece(entry, surface, float(x) / density_, float(int(i) * skip), lines[i].runs[r].color.a);
            x += surface->w;
            SDL_FreeSurface(surface);
        }
    }
}

void TextRenderer::add_piece(Entry& entry, SDL_Surface* surface, float x, float y, Uint8 alpha) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entry.bytes += size_t(surface->w) * size_t(surface->h) * 4;
    // A hundredth over, so the size scaled back by the density cuts to the texture's own and
    // the copy stays 1:1 at a fractional density.
    entry.pieces.push_back(
        {texture,
         {x, y, (float(surface->w) + 0.01f) / density_, (float(surface->h) + 0.01f) / density_},
         alpha});
}

}  // namespace dawn::app
