// A window redraws only what changed over the last frame it drew: on the world map, where the
// player's idle figure is all that moves, and in a battle, where figures idle and numbers float,
// that must still be the picture a whole redraw makes, in a 1920 x 1080 frame and in the smaller
// one of a 1280 x 720 window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "app/font.hpp"
#include "app/renderer.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"
#include "support/battle_fixture.hpp"

namespace dawn::app {
namespace {

// The densities drawn at: the logical screen's own, and a 1280 x 720 window's.
constexpr float kDensities[] = {1.0f, 2.0f / 3.0f};

// A renderer drawing into a surface of its own, of the logical screen at `density`.
struct Target {
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<Renderer> renderer;

    Target(FontLibrary& fonts, float density)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, int(std::lround(kLogicalWidth * density)),
                                                 int(std::lround(kLogicalHeight * density)), 32,
                                                 SDL_PIXELFORMAT_RGB888)),
          sdl(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
        if (!sdl) return;
        SDL_RenderSetScale(sdl, density, density);
        renderer = std::make_unique<Renderer>(sdl, fonts);
        renderer->set_density(density);
        renderer->set_target_format(SDL_PIXELFORMAT_RGB888);
    }
    ~Target() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
};

// The target's pixels, where a camera's move may move them.
void keep_pixels(Target& t) { t.renderer->keep_pixels_in(t.surface, {0, 0, t.surface->w, t.surface->h}); }

// The first row that differs, or -1.
int first_differing_row(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, size_t(a.w) * 4) != 0)
            return y;
    return -1;
}

// Area of the parts the last draw covered; -1 when it drew everything.
long drawn_area(const Renderer& r) {
    if (!r.last_areas()) return -1;
    long area = 0;
    for (const SDL_Rect& a : *r.last_areas()) area += long(a.w) * long(a.h);
    return area;
}

// Draws each change of `b` for `seconds` both ways, in part over the kept frame and whole,
// expecting the same picture; returns how many were drawn in part. `shown` is the state of
// the picture drawn last.
// `between`, when given, runs after each frame (a camera set where the case wants it);
// `scrolled` counts the draws that moved the kept frame.
template <class Between = void (*)()>
int compare_steps(
    test::BattleWorld& b, Target& part, Target& whole, std::uint64_t& shown, float seconds, long most_area,
    float dt = 0.05f, Between between = [] {}, int* scrolled = nullptr) {
    int partial = 0;
    for (float t = 0; t < seconds; t += dt) {
        b.frame(dt);
        between();
        std::uint64_t now = part.renderer->state_hash(b.engine());
        if (now == shown) continue;
        shown = now;
        part.renderer->draw_changes(b.engine(), true);
        whole.renderer->draw(b.engine());
        SDL_RenderFlush(part.sdl);
        SDL_RenderFlush(whole.sdl);
        if (scrolled && part.renderer->last_scrolled()) ++*scrolled;
        if (long area = drawn_area(*part.renderer); area >= 0) {
            ++partial;
            EXPECT_LE(area, most_area) << "at " << t << " s";
        }
        const int row = first_differing_row(*part.surface, *whole.surface);
        EXPECT_EQ(row, -1) << "at " << t << " s";
        if (row != -1) break;  // one stale picture is enough to tell
    }
    return partial;
}

// The fonts every case draws with, opened once per case.
struct ChangedArea : ::testing::Test {
    std::unique_ptr<FontLibrary> fonts;
    void SetUp() override {
        std::string error;
        fonts = FontLibrary::open(error);
        ASSERT_TRUE(fonts) << error;
    }
};

// A soldier on the world map a second after arriving, and two targets at one density: one
// drawn in part over its kept frame, the other whole.
struct OnTheMap {
    test::BattleWorld b{game::characterclass::soldier, {}, 1, 1, game::BattleMap::world};
    Target part, whole;
    OnTheMap(FontLibrary& fonts, float density) : part(fonts, density), whole(fonts, density) { b.run(1); }
};

TEST_F(ChangedArea, IdleStepsOnTheWorldMapDrawAPartThatMatchesAWholeRedraw) {
    for (float density : kDensities) {
        SCOPED_TRACE(density);
        OnTheMap m(*fonts, density);
        ASSERT_TRUE(m.part.renderer && m.whole.renderer) << SDL_GetError();
        auto& [b, part, whole] = m;
        part.renderer->draw_changes(b.engine(), true);  // nothing drawn yet: all of it
        EXPECT_FALSE(part.renderer->last_areas());
        std::uint64_t shown = part.renderer->state_hash(b.engine());

        const long small = kLogicalWidth * kLogicalHeight / 4;  // the figure, or a banner that shows
        EXPECT_GE(compare_steps(b, part, whole, shown, 4, small), 8)
            << "the idle figure steps about three times a second";

        // A widget over the figure (the camera keeps it at the centre) is drawn again with it,
        // and a widget that goes leaves nothing behind.
        GameObject& over = b.engine().create("over");
        over.add<Canvas>();
        GameObject& badge = b.engine().create("badge", &over);
        badge.set_local_position({kLogicalWidth / 2.0f, kLogicalHeight / 2.0f + 60});
        auto& image = badge.add<Image>();
        image.size = {40, 40};
        image.color = {200, 40, 40, 160};
        image.corner = 8;
        b.frame(0.01f);
        EXPECT_GE(compare_steps(b, part, whole, shown, 2, small), 4);
        badge.set_active(false);
        EXPECT_GE(compare_steps(b, part, whole, shown, 0.1f, small), 1)
            << "the badge's going is drawn in part";
    }
}

// A battle: idle figures, floating numbers, the log filling, the bars easing over the region's
// backdrop; each change drawn in part over the kept frame must be the picture a whole redraw
// makes, with nothing left behind of what moved or went.
TEST_F(ChangedArea, ABattleDrawsItsChangesInPartsThatMatchAWholeRedraw) {
    for (float density : kDensities) {
        SCOPED_TRACE(density);
        OnTheMap m(*fonts, density);
        ASSERT_TRUE(m.part.renderer && m.whole.renderer) << SDL_GetError();
        auto& [b, part, whole] = m;
        b.gm().StartBattle(false);
        b.endless();
        ASSERT_TRUE(b.shown("world_BattlePage_"));
        b.run(2);
        part.renderer->draw_changes(b.engine(), true);
        std::uint64_t shown = part.renderer->state_hash(b.engine());
        const int partial =
            compare_steps(b, part, whole, shown, 8, kLogicalWidth * kLogicalHeight / 2, 1.0f / 30);
        EXPECT_GE(partial, 100) << "most of a battle's frames are drawn in part";
    }
}

// Walking on the map: the camera follows the figure by fractions of a pixel, and when it is set
// by whole and by fractional pixels, each way and both at once. The kept frame moves with the
// tiles where they move as one and the rest is drawn over it; each frame must be the whole
// redraw's, pixel for pixel, with the figure, the enemies' levels and the controls in place.
TEST_F(ChangedArea, WalkingMovesTheKeptFrameAndDrawsThePictureAWholeRedrawMakes) {
    for (float density : kDensities) {
        SCOPED_TRACE(density);
        OnTheMap m(*fonts, density);
        ASSERT_TRUE(m.part.renderer && m.whole.renderer) << SDL_GetError();
        auto& [b, part, whole] = m;
        keep_pixels(part);
        part.renderer->draw_changes(b.engine(), true);
        std::uint64_t shown = part.renderer->state_hash(b.engine());
        const long most = kLogicalWidth * kLogicalHeight / 2;

        int scrolled = 0;
        // The camera following the figure, right, left, up and down, and at a slant.
        for (Vec2 axes : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{0.7f, -0.7f}}) {
            SCOPED_TRACE(testing::Message() << "walking " << axes.x << ", " << axes.y);
            b.engine().ui().set_scripted_axes(axes);
            compare_steps(
                b, part, whole, shown, 0.8f, most, 1.0f / 60, [] {}, &scrolled);
        }
        b.engine().ui().set_scripted_axes({0, 0});

        // The camera set by the case, in logical pixels per frame.
        GameObject* camera = b.object("map_camera");
        ASSERT_TRUE(camera);
        const float ppu = camera->get<Camera>()->pixels_per_unit;
        for (Vec2 step :
             {Vec2{0.3f, 0}, Vec2{-0.45f, 0.2f}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{3, 0},
              Vec2{-6, 0}, Vec2{0, 7}, Vec2{0, -9}, Vec2{5, -4}, Vec2{-12.5f, 3.25f}, Vec2{90, -60}}) {
            SCOPED_TRACE(testing::Message() << "camera step " << step.x << ", " << step.y);
            Vec2 at = camera->position();
            const auto set_camera = [&] {
                at = {at.x + step.x / ppu, at.y + step.y / ppu};
                camera->set_position(at);
            };
            compare_steps(b, part, whole, shown, 0.2f, most, 1.0f / 20, set_camera, &scrolled);
        }
        EXPECT_GE(scrolled, 20) << "most moves of the camera move the kept frame";
    }
}

}  // namespace
}  // namespace dawn::app
