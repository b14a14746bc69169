// Text in a frame of more output pixels than logical ones (a high-DPI or large window) is
// rasterised at the output's resolution, while its layout stays what it is on a 1080p frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/font.hpp"
#include "app/text_renderer.hpp"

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

TEST(TextDensity, TwiceTheDensityDrawsFinerGlyphsInTheSameLayout) {
    std::string error;
    auto fonts = FontLibrary::open(error);
    ASSERT_TRUE(fonts) << error;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1200, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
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
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderSetScale(renderer, 1, 1);
        SDL_RenderClear(renderer);
        SDL_RenderSetScale(renderer, 2, 2);
        tr.draw(text, style, box);
        SDL_RenderFlush(renderer);
        return Drawn{tr.layout(text, style, box), detailed_blocks(surface)};
    };
    Drawn coarse = draw_at(1), fine = draw_at(2);
    EXPECT_EQ(fine.layout.font_size, coarse.layout.font_size);
    EXPECT_EQ(fine.layout.w, coarse.layout.w);
    EXPECT_EQ(fine.layout.h, coarse.layout.h);
    EXPECT_EQ(fine.layout.fits, coarse.layout.fits);
    EXPECT_LT(coarse.detail, 0.02) << "scaled up, each glyph pixel is a uniform block";
    EXPECT_GT(fine.detail, 0.2) << "rasterised at twice the size, edges fall inside blocks";

    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace dawn::app
