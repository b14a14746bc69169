// Pre-scaled copies of sprite frames: the picture is the one SDL's scaled copy makes, a copy
// cut by a clip keeps its pixels in place, and the copies kept stay within their budget.
#include "app/scaled_copies.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace dawn::app {
namespace {

// An opaque sheet of two 5 x 3 frames, every pixel its own colour, with a transparent hole.
SDL_Surface* make_sheet() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 10, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 alpha = (x == 2 && y == 1) ? 0 : 0xFF;
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                (alpha << 24) | Uint32(x * 25) << 16 | Uint32(y * 80) << 8 | Uint32(x * y * 9);
        }
    return s;
}

struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void clear() {
        SDL_SetRenderDrawColor(renderer, 30, 40, 50, 255);
        SDL_RenderClear(renderer);
    }
    std::vector<Uint32> pixels() {
        SDL_RenderFlush(renderer);
        std::vector<Uint32> out;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                out.push_back(static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF);
        return out;
    }
};

SDL_Texture* make_texture(SDL_Renderer* renderer, SDL_Surface* sheet) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, sheet);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

TEST(ScaledCopies, DrawTheSamePixelsAsAScaledCopyAtEverySizeAndTint) {
    Target target;
    SDL_Surface* sheet = make_sheet();
    SDL_Texture* texture = make_texture(target.renderer, sheet);
    ScaledCopies copies;
    copies.add_source(texture, sheet);
    const SDL_Rect frame{5, 0, 5, 3};
    // Whole and fractional positions and sizes, sizes that do not divide evenly, shrinking.
    const SDL_FRect places[] = {
        {10, 10, 35, 21}, {3.5f, 7.25f, 36.9f, 20.2f}, {0, 0, 13, 11}, {50, 40, 3, 2}, {120, 60, 70, 45}};
    for (const SDL_FRect& at : places)
        for (Uint8 alpha : {Uint8(255), Uint8(120)}) {
            SDL_SetTextureColorMod(texture, 255, 200, 255);
            SDL_SetTextureAlphaMod(texture, alpha);
            target.clear();
            SDL_RenderCopyF(target.renderer, texture, &frame, &at);
            const std::vector<Uint32> scaled = target.pixels();
            target.clear();
            copies.copy(target.renderer, texture, frame, at);
            if (alpha == 255)
                EXPECT_EQ(target.pixels(), scaled) << at.x << "," << at.y << " " << at.w << "x" << at.h;
            else  // blended through the 1:1 path: at most one level apart
                for (size_t i = 0; const Uint32 p : target.pixels()) {
                    const Uint32 q = scaled[i++];
                    for (int shift = 0; shift < 24; shift += 8)
                        ASSERT_LE(std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)), 1);
                }
        }
    EXPECT_GT(copies.bytes(), 0u);
    copies.clear();
    SDL_DestroyTexture(texture);
}

TEST(ScaledCopies, ACopyCutByAClipKeepsItsPixelsInPlace) {
    Target target;
    SDL_Surface* sheet = make_sheet();
    SDL_Texture* texture = make_texture(target.renderer, sheet);
    ScaledCopies copies;
    copies.add_source(texture, sheet);
    const SDL_Rect frame{0, 0, 5, 3};
    const SDL_FRect at{10, 10, 37, 22};
    target.clear();
    copies.copy(target.renderer, texture, frame, at);
    const std::vector<Uint32> whole = target.pixels();
    target.clear();
    const SDL_Rect clip{23, 15, 11, 9};
    SDL_RenderSetClipRect(target.renderer, &clip);
    copies.copy(target.renderer, texture, frame, at);
    SDL_RenderSetClipRect(target.renderer, nullptr);
    const std::vector<Uint32> cut = target.pixels();
    for (int y = clip.y; y < clip.y + clip.h; ++y)
        for (int x = clip.x; x < clip.x + clip.w; ++x)
            ASSERT_EQ(cut[size_t(y * 200 + x)], whole[size_t(y * 200 + x)]);
    copies.clear();
    SDL_DestroyTexture(texture);
}

TEST(ScaledCopies, KeepTheMostRecentlyUsedWithinTheirBudget) {
    Target target;
    SDL_Surface* sheet = make_sheet();
    SDL_Texture* texture = make_texture(target.renderer, sheet);
    ScaledCopies copies;
    copies.add_source(texture, sheet);
    // Many sizes, each a copy small enough to keep, together many times the budget: older ones
    // go, the budget holds.
    size_t most = 0;
    for (int w = 100; w < 600; w += 10) {
        copies.copy(target.renderer, texture, {0, 0, 5, 3}, SDL_FRect{0, 0, float(w), 100});
        most = std::max(most, copies.bytes());
    }
    EXPECT_LE(most, ScaledCopies::kBudget);
    EXPECT_GT(copies.bytes(), 0u);
    copies.clear();
    EXPECT_EQ(copies.bytes(), 0u);
    SDL_DestroyTexture(texture);
}

// On the software renderer a picture's streaming texture is the image its copies read: they
// are the copies of a kept surface, and made again once the copies were dropped.
TEST(ScaledCopies, AStreamingTextureIsItsOwnImageAndOutlivesDroppedCopies) {
    Target target;
    SDL_Surface* sheet = make_sheet();
    SDL_Texture* kept = make_texture(target.renderer, sheet);
    ScaledCopies copies;
    SDL_Texture* own = copies.add_image(target.renderer, SDL_DuplicateSurface(sheet));
    ASSERT_TRUE(own) << SDL_GetError();
    int access = -1;
    SDL_QueryTexture(own, nullptr, &access, nullptr, nullptr);
    EXPECT_EQ(access, SDL_TEXTUREACCESS_STREAMING);
    SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
    copies.add_source(kept, sheet);
    const SDL_Rect frame{5, 0, 5, 3};
    const SDL_FRect at{3.5f, 7.25f, 36.9f, 20.2f};
    target.clear();
    copies.copy(target.renderer, kept, frame, at);
    const std::vector<Uint32> expected = target.pixels();
    copies.drop_copies();
    for (int round = 0; round < 2; ++round) {
        target.clear();
        copies.copy(target.renderer, own, frame, at);
        EXPECT_EQ(target.pixels(), expected) << "round " << round;
        EXPECT_GT(copies.bytes(), 0u) << "a copy was made of the texture's own pixels";
        copies.drop_copies();
        EXPECT_EQ(copies.bytes(), 0u);
    }
    copies.clear();
    SDL_DestroyTexture(own);
    SDL_DestroyTexture(kept);
}

}  // namespace
}  // namespace dawn::app
