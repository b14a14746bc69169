// Text in a frame of more output pixels than logical ones (a high-DPI or large window) is
// rasterised at the output's resolution, while its layout stays what it is on a 1080p frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/font.hpp"
#include "app/text_renderer.hpp"
#include "app/text_target.hpp"

namespace dawn::app {
namespace {

// Of the 2 x 2 output blocks that hold ink, the share whose four pixels differ: a text
// rasterised at the logical size and scaled up 2x has none.
double detailed_blocks(SDL_Surface* s) {
    int inked = 0, detailed = 0;
    auto px = [&](int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    };
    for (int y = 0; y + 1 < s->h; y += 2)
        for (int x = 0; x + 1 < s->w; x += 2) {
            Uint32 a = px(x, y), b = px(x + 1, y), c = px(x, y + 1), d = px(x + 1, y + 1);
            if ((a | b | c | d) == 0) continue;
            ++inked;
            detailed += !(a == b && b == c && c == d);
        }
    return inked ? double(detailed) / inked : 0;
}

// The game's fonts over a software target of 1280 x 400 output pixels.
class TextDensity : public TextTarget {
  protected:
    TextDensity() : TextTarget(1280, 400) {}
    // Draws `text` through `tr` (rasterised at its density) in `box`, logical pixels at `scale`.
    void draw(TextRenderer& tr, const std::string& text, const TextStyle& style, const dawn::Rect& box,
              float scale) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderSetScale(renderer, 1, 1);
        SDL_RenderClear(renderer);
        SDL_RenderSetScale(renderer, scale, scale);
        tr.draw(text, style, box);
        SDL_RenderFlush(renderer);
    }
};

TEST_F(TextDensity, TwiceTheDensityDrawsFinerGlyphsInTheSameLayout) {
    TextStyle style;
    style.font_size = 40;
    style.rich = false;
    const dawn::Rect box{20, 20, 560, 160};  // logical pixels, drawn at twice their size
    const std::string text = "Skill points 1910 · 技能點數 · スキルポイント";

    struct Drawn {
        TextRenderer::Layout layout;
        double detail;
    };
    auto draw_at = [&](float density) {
        TextRenderer tr(renderer, *fonts);
        tr.set_density(density);
        draw(tr, text, style, box, 2);
        return Drawn{tr.layout(text, style, box), detailed_blocks(surface)};
    };
    Drawn coarse = draw_at(1), fine = draw_at(2);
    EXPECT_EQ(fine.layout.font_size, coarse.layout.font_size);
    EXPECT_EQ(fine.layout.w, coarse.layout.w);
    EXPECT_EQ(fine.layout.h, coarse.layout.h);
    EXPECT_EQ(fine.layout.fits, coarse.layout.fits);
    EXPECT_LT(coarse.detail, 0.02) << "scaled up, each glyph pixel is a uniform block";
    EXPECT_GT(fine.detail, 0.2) << "rasterised at twice the size, edges fall inside blocks";
}

// The rightmost column holding ink, or -1.
int last_inked_column(SDL_Surface* s) {
    for (int x = s->w - 1; x >= 0; --x)
        for (int y = 0; y < s->h; ++y)
            if (reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] != 0) return x;
    return -1;
}

// In a 1280 x 720 window (two thirds of the layout's pixels) hinted glyphs come out a few
// pixels short of two thirds of their layout width: the runs of a line in several colours
// must still stand side by side, as the same line in one colour does, with no gap between.
TEST_F(TextDensity, ALineOfSeveralColoursIsAsLongAsTheSameLineInOne) {
    const float density = 2.0f / 3;
    TextStyle style;
    style.font_size = 30;
    style.align = dawn::Align::left;
    auto end_of = [&](const std::string& text) {
        TextRenderer tr(renderer, *fonts);
        tr.set_density(density);
        draw(tr, text, style, {0, 0, 1800, 200}, density);
        return last_inked_column(surface);
    };
    const struct {
        std::string one, several;
    } lines[] = {
        {"The enemy attacks.", "<color=#FF8040>The enemy attacks</color>."},
        {"The enemy dealt 30 damage to you.",
         "<color=#FFAF60>The enemy</color> dealt <color=#FFE153>30</color> damage to "
         "<color=#70E0F0>you</color>."},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.several);
        const int one = end_of(line.one), several = end_of(line.several);
        ASSERT_GT(one, 0);
        EXPECT_NEAR(several, one, 1);
    }
}

}  // namespace
}  // namespace dawn::app
