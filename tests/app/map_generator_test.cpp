// The committed world map is what tools/mapgen writes: a map edited by hand, or a generator
// changed without its output committed, fails here (run mapgen, then commit assets/maps).
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "mapgen.hpp"
#include "support/run_binary.hpp"

namespace {

const std::string kMaps = std::string(DAWNRPG_ASSETS_DIR) + "/maps/";

TEST(MapGenerator, TheCommittedMapAndTilesetAreItsOutput) {
    // Compared with == inside EXPECT_TRUE, so a mismatch prints the message below and not the
    // whole text of both maps.
    EXPECT_TRUE(dawn::test::read_file(kMaps + "world.tmj") == mapgen::world_map_json("world_tiles.tsj"))
        << "assets/maps/world.tmj differs from what tools/mapgen writes";
    mapgen::Image tiles = mapgen::draw_tileset();
    EXPECT_EQ(dawn::test::read_file(kMaps + "world_tiles.tsj"),
              mapgen::tileset_json("world_tiles.png", tiles.width, tiles.height));

    SDL_Surface* loaded = IMG_Load((kMaps + "world_tiles.png").c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // A PNG may load as palette or 24-bit pixels. RGBA32 fixes the bytes in memory as r, g, b, a
    // on either byte order, which q[0] to q[3] below count on.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(png);
    // The loops index the drawn tiles by the PNG's coordinates, so a size mismatch must end the
    // test before they read out of range.
    ASSERT_EQ(png->w, tiles.width);
    ASSERT_EQ(png->h, tiles.height);
    int differing = 0;
    for (int y = 0; y < png->h; ++y) {
        // Surface rows lie pitch bytes apart, which may exceed 4 * w; the drawn pixels are indexed
        // without padding.
        const auto* row = static_cast<const Uint8*>(png->pixels) + y * png->pitch;
        for (int x = 0; x < png->w; ++x) {
            const mapgen::Rgba& p = tiles.pixels[size_t(y) * size_t(tiles.width) + size_t(x)];
            const Uint8* q = row + 4 * x;
            differing += q[0] != p.r || q[1] != p.g || q[2] != p.b || q[3] != p.a;
        }
    }
    SDL_FreeSurface(png);
    EXPECT_EQ(differing, 0) << "pixels of world_tiles.png that the generator draws otherwise";
}

}  // namespace
