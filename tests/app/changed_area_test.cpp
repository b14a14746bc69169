// A window redraws only what changed over the last frame it drew: on the world map, where the
// player's idle figure is all that moves, that must still be the picture a whole redraw makes.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/font.hpp"
#include "app/renderer.hpp"
#include "engine/widgets.hpp"
#include "support/battle_fixture.hpp"

namespace dawn::app {
namespace {

// A renderer drawing into a 1920 x 1080 surface of its own.
struct Target {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::unique_ptr<Renderer> renderer;

    explicit Target(FontLibrary& fonts) {
        if (sdl) renderer = std::make_unique<Renderer>(sdl, fonts);
    }
    ~Target() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
};

// The first row that differs, or -1.
int first_differing_row(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, size_t(a.w) * 4) != 0)
            return y;
    return -1;
}

TEST(ChangedArea, IdleStepsOnTheWorldMapDrawAPartThatMatchesAWholeRedraw) {
    test::BattleWorld b(game::characterclass::soldier, {}, 1, 1, game::BattleMap::world);
    std::string error;
    auto fonts = FontLibrary::open(error);
    ASSERT_TRUE(fonts) << error;
    Target part(*fonts), whole(*fonts);
    ASSERT_TRUE(part.renderer && whole.renderer) << SDL_GetError();
    b.run(1);
    part.renderer->draw_changes(b.engine(), true);  // nothing drawn yet: all of it
    EXPECT_FALSE(part.renderer->last_area());

    // Steps for `seconds`, drawing each change both ways; how many were drawn in part.
    auto steps = [&](float seconds) {
        int partial = 0;
        std::uint64_t shown = part.renderer->state_hash(b.engine());
        for (float t = 0; t < seconds; t += 0.05f) {
            b.frame(0.05f);
            std::uint64_t now = part.renderer->state_hash(b.engine());
            if (now == shown) continue;
            shown = now;
            part.renderer->draw_changes(b.engine(), true);
            whole.renderer->draw(b.engine());
            SDL_RenderFlush(part.sdl);
            SDL_RenderFlush(whole.sdl);
            if (const auto& area = part.renderer->last_area()) {
                ++partial;
                EXPECT_LT(area->w * area->h, kLogicalWidth * kLogicalHeight / 20)
                    << "a figure's step redraws a small part";
            }
            EXPECT_EQ(first_differing_row(*part.surface, *whole.surface), -1) << "at " << t << " s";
        }
        return partial;
    };
    EXPECT_GE(steps(4), 8) << "the idle figure steps about three times a second";

    // A widget over the figure (the camera keeps it at the centre) is drawn whole with it.
    GameObject& over = b.engine().create("over");
    over.add<Canvas>();
    GameObject& badge = b.engine().create("badge", &over);
    badge.set_local_position({kLogicalWidth / 2.0f, kLogicalHeight / 2.0f + 60});
    badge.add<Image>().size = {40, 40};
    b.frame(0.01f);
    EXPECT_EQ(steps(2), 0);
}

}  // namespace
}  // namespace dawn::app
