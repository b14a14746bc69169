// The tileset's pixel art: every tile is drawn here on a 16 x 16 grid of art pixels, each
// four pixels wide in the image. Noise comes from a hash of the pixel, so the image is the
// same on every run.
#include <algorithm>
#include <cmath>
#include <utility>

#include "mapgen.hpp"

namespace mapgen {

namespace {

// Alpha 0 marks an art pixel as not drawn: sprinkle skips such pixels, and put copies them as they
// are, so the ground layer shows through there in the map.
constexpr Rgba kClear{0, 0, 0, 0};

// Opaque colour. The casts wrap instead of clamping, so arguments must already lie in 0 to 255;
// shade is the way to go lighter or darker.
Rgba rgb(int r, int g, int b) { return {uint8_t(r), uint8_t(g), uint8_t(b), 255}; }

// a and b weighed wa : wb.
Rgba mix(Rgba a, Rgba b, int wa, int wb) {
    // Integer weighted mean, rounded down. With non-negative weights the result lies between the
    // two inputs, so the cast cannot overflow, but wa + wb must not be 0. Alpha comes from a
    // alone.
    auto f = [&](int x, int y) { return uint8_t((x * wa + y * wb) / (wa + wb)); };
    return {f(a.r, b.r), f(a.g, b.g), f(a.b, b.b), a.a};
}

Rgba shade(Rgba c, int delta) {
    // The clamp keeps a dark channel at 0 where the bare cast would wrap to a bright value: the
    // forest wall (22, 62, 36) shaded by -52 gives (0, 10, 0).
    auto f = [&](int v) { return uint8_t(std::clamp(v + delta, 0, 255)); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

uint32_t hash(int x, int y, int seed) {
    // The casts to unsigned come before the multiplications, so overflow wraps in a defined way
    // and negative coordinates are allowed. The shifts below fold high bits into the low ones,
    // which matters because callers take remainders by small numbers. Changing a constant here
    // changes the whole image. World_layout.cpp has its own, different hash.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// One tile's art pixels.
struct Tile {
    // Row first: px[y][x], while set and the shape methods take x before y.
    Rgba px[kArtPixels][kArtPixels];
    int seed;
    // Tiles start transparent by default, so signs, obstacles and marks can be drawn without a
    // background; tiles that must cover their cell call speckle first.
    explicit Tile(int s, Rgba fill = kClear) : seed(s) {
        for (auto& row : px)
            for (Rgba& p : row) p = fill;
    }
    void set(int x, int y, Rgba c) {
        // Pixels outside the tile are dropped, so shapes may run over the edge. Inside it the
        // colour replaces what was there, alpha included, without blending: later calls win, and
        // drawing kClear erases.
        if (x >= 0 && y >= 0 && x < kArtPixels && y < kArtPixels) px[y][x] = c;
    }
    // The salt gives independent patterns within one tile. Salts must stay within 0 to 30, or one
    // tile's salted seed would equal the next tile's: seed 1 with salt 31 is seed 2 with salt 0.
    uint32_t noise(int x, int y, int salt = 0) const { return hash(x, y, seed * 31 + salt); }
    // Base colour with three shades scattered over it.
    void speckle(Rgba base, int spread) {
        // Overwrites the whole tile, transparent pixels included, so it has to run before any
        // other drawing.
        for (int y = 0; y < kArtPixels; ++y)
            for (int x = 0; x < kArtPixels; ++x) {
                // Of seven equally likely values, one darkens by spread, one lightens by spread,
                // one darkens by half and four keep the base. A spread of 6 gives -6, +6, -3 and
                // 0.
                int n = int(noise(x, y) % 7);
                px[y][x] = shade(base, n == 0 ? -spread : n == 1 ? spread : n == 2 ? -spread / 2 : 0);
            }
    }
    void rect(int x0, int y0, int w, int h, Rgba c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) set(x, y, c);
    }
    // With an inner radius of 0 the ring's lower bound holds for any pixel, which leaves a filled
    // disc.
    void disc(float cx, float cy, float r, Rgba c) { ring(cx, cy, 0, r, c); }
    void ring(float cx, float cy, float r0, float r1, Rgba c) {
        for (int y = 0; y < kArtPixels; ++y)
            for (int x = 0; x < kArtPixels; ++x) {
                // Distance is measured from the pixel's centre, so (8, 8) is the exact middle of
                // the 16-pixel tile and shapes there come out symmetrical. A disc of radius 1.5
                // there covers the 2 x 2 pixels at 7 and 8.
                float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
                float d = dx * dx + dy * dy;
                if (d >= r0 * r0 && d <= r1 * r1) set(x, y, c);
            }
    }
    // A few single pixels of a colour, about one in `one_in`, only where something is drawn.
    void sprinkle(Rgba c, int one_in, int salt) {
        // The alpha test keeps specks inside the shape drawn so far, so call this after the
        // shapes; on an empty tile it does nothing. one_in must be above 0 because it is a
        // divisor.
        for (int y = 0; y < kArtPixels; ++y)
            for (int x = 0; x < kArtPixels; ++x)
                if (px[y][x].a != 0 && noise(x, y, salt) % uint32_t(one_in) == 0) set(x, y, c);
    }
};

// What a region's six tiles are made of.
struct Palette {
    // Several fields serve other uses than their names suggest: trunk also colours the pillar and
    // the brazier's stand, leaf the glowing core of lava and fire, and wall the lava pool's rim.
    Rgba ground, path, wall, accent, leaf, trunk;
    enum class WallKind { bushes, rocks, bricks, ice, lava } wall_kind;
    enum class Obstacle {
        tree,
        flower_bush,
        pine,
        cactus,
        snowy_pine,
        lava_pool,
        dead_tree,
        pillar,
        brazier
    } obstacle;
};

// Indexed by region number, so the order must match kPlan and kLooks in world_layout.cpp. The
// initialisers are positional: ground, path, wall, accent, leaf, trunk, wall kind, obstacle.
const Palette kPalettes[kRegions] = {
    // grassland
    {rgb(88, 164, 74), rgb(182, 146, 94), rgb(40, 98, 48), rgb(232, 226, 92), rgb(54, 128, 56),
     rgb(112, 76, 44), Palette::WallKind::bushes, Palette::Obstacle::tree},
    // meadow
    {rgb(150, 196, 92), rgb(206, 180, 120), rgb(128, 124, 112), rgb(236, 120, 170), rgb(96, 160, 70),
     rgb(120, 84, 50), Palette::WallKind::rocks, Palette::Obstacle::flower_bush},
    // forest
    {rgb(68, 130, 72), rgb(124, 92, 60), rgb(22, 62, 36), rgb(196, 124, 58), rgb(30, 84, 48), rgb(84, 58, 36),
     Palette::WallKind::bushes, Palette::Obstacle::pine},
    // desert
    {rgb(228, 198, 128), rgb(196, 160, 100), rgb(178, 120, 72), rgb(160, 110, 70), rgb(70, 150, 80),
     rgb(130, 96, 60), Palette::WallKind::bricks, Palette::Obstacle::cactus},
    // snowfield
    {rgb(230, 238, 246), rgb(176, 192, 214), rgb(150, 200, 232), rgb(120, 160, 210), rgb(40, 92, 70),
     rgb(96, 70, 50), Palette::WallKind::ice, Palette::Obstacle::snowy_pine},
    // volcano
    {rgb(78, 62, 62), rgb(132, 120, 116), rgb(48, 36, 38), rgb(248, 120, 40), rgb(250, 180, 60),
     rgb(60, 44, 44), Palette::WallKind::lava, Palette::Obstacle::lava_pool},
    // swamp
    {rgb(86, 98, 62), rgb(110, 92, 62), rgb(52, 58, 40), rgb(130, 170, 90), rgb(70, 84, 50), rgb(78, 64, 46),
     Palette::WallKind::bushes, Palette::Obstacle::dead_tree},
    // ruins
    {rgb(136, 138, 122), rgb(176, 172, 156), rgb(104, 104, 98), rgb(90, 140, 80), rgb(120, 150, 100),
     rgb(150, 146, 134), Palette::WallKind::bricks, Palette::Obstacle::pillar},
    // castle
    {rgb(96, 96, 118), rgb(160, 40, 52), rgb(62, 60, 78), rgb(220, 180, 80), rgb(250, 150, 50),
     rgb(80, 78, 96), Palette::WallKind::bricks, Palette::Obstacle::brazier},
};

// Plain ground: the palette's ground, lifted a little, short and almost even, so that the tall
// grass and the hedges stand out from it by brightness as well as by texture.
Tile ground_tile(const Palette& p, int seed) {
    Tile t(seed);
    // In grassland the green channel 164 becomes 174, scattered over 168, 171, 174 and 180.
    t.speckle(shade(p.ground, 10), 6);
    return t;
}

// The variant that the layout scatters over 18 in 100 ground cells. Different salts keep the light
// specks and the accent specks from falling on the same pixels as a rule; where both hit, the
// accent wins.
Tile ground_b_tile(const Palette& p, int seed) {
    Tile t = ground_tile(p, seed);
    t.sprinkle(shade(p.ground, 34), 9, 1);
    t.sprinkle(p.accent, 40, 2);
    return t;
}

// Encounter ground: tall grass, much darker than the plain ground and leaning to the leaf
// colour, covered in upright blades with pale tips: a texture no other ground has.
Tile zone_tile(const Palette& p, int seed) {
    Tile t(seed);
    // Two parts darkened ground to one part leaf. Grassland: (88, 164, 74) drops to (26, 102, 12),
    // and mixed with (54, 128, 56) gives (35, 110, 26), against (98, 174, 84) for plain ground.
    Rgba base = mix(shade(p.ground, -62), p.leaf, 2, 1);
    t.speckle(base, 6);
    Rgba blade = shade(base, -24), lit = shade(base, 14), tip = shade(p.leaf, 44);
    for (int tx = 0; tx < kArtPixels; tx += 2)
        for (int row = 0; row < 3; ++row) {
            // Three tufts per column, six rows apart, shifted down by 0 to 2 at random and up by 2
            // in every second blade column. For tx 2, row 1 and noise 0 the top is 6 - 1 + 0 - 2 =
            // 3; with height 3 the tip is at 3 and the blade at 4 and 5. The top can be as low as
            // -3, which relies on set to clip. The spacing just prevents overlap within a column:
            // the lowest blade ends one row above the highest possible next tip.
            int top = row * 6 - 1 + int(t.noise(tx, row, 5) % 3) - (tx / 2 % 2) * 2;
            int height = 3 + int(t.noise(tx, row, 6) % 2);
            for (int y = top + 1; y < top + height; ++y) t.set(tx, y, blade);
            t.set(tx + 1, top + height - 1, lit);
            t.set(tx, top, tip);
        }
    return t;
}

// The rim of tall grass where it meets other ground: a dark line along each such side with a
// row of pale tips inside it, drawn over the grass on the edges layer.
Tile zone_rim_tile(int mask, int seed) {
    Tile t(seed);
    const Rgba line = {20, 26, 14, 200}, tips = {236, 240, 180, 230};
    // Draws one side if its bit is set. `at` turns a position i along the side and a depth d
    // inwards into a pixel, so one loop serves the four sides. Where two sides share a corner, the
    // one drawn later covers the earlier.
    auto side = [&](int bit, auto at) {
        if (!(mask & bit)) return;
        for (int i = 0; i < kArtPixels; ++i) {
            auto [x, y] = at(i, 0);
            t.set(x, y, line);
            // The noise is drawn anew for each i, so about half the positions get a tip, in an
            // irregular row instead of a strict alternation.
            if (i % 2 == int(t.noise(i, bit, 8) % 2)) {
                auto [ix, iy] = at(i, 1);
                t.set(ix, iy, tips);
            }
        }
    };
    const int last = kArtPixels - 1;
    side(rim_north, [](int i, int d) { return std::pair{i, d}; });
    side(rim_south, [&](int i, int d) { return std::pair{i, last - d}; });
    side(rim_west, [](int i, int d) { return std::pair{d, i}; });
    side(rim_east, [&](int i, int d) { return std::pair{last - d, i}; });
    return t;
}

// The shadow a hedge or wall casts on the ground just below it: a dark band fading downwards.
Tile hedge_shadow_tile(int seed) {
    Tile t(seed);
    const uint8_t alpha[4] = {150, 110, 70, 35};
    // The band starts at the top because the tile lies in the cell below the hedge. It takes 4 of
    // 16 art rows, a quarter of the cell; the rest stays clear.
    for (int y = 0; y < 4; ++y) t.rect(0, y, kArtPixels, 1, {8, 12, 10, alpha[y]});
    return t;
}

// A signpost whose board points along the road: east, west, south or north.
Tile arrow_sign_tile(int dx, int dy, int seed) {
    // Expects a unit step along one axis: one of dx and dy is 1 or -1, the other 0.
    Tile t(seed);
    const Rgba post = rgb(110, 74, 40), board = rgb(214, 170, 104), edge = rgb(120, 80, 42),
               arrow = rgb(250, 246, 226);
    t.rect(7, 8, 2, 7, post);
    t.rect(6, 15, 4, 1, rgb(70, 50, 30));
    t.rect(2, 2, 12, 7, edge);
    t.rect(3, 3, 10, 5, board);
    if (dy == 0) {
        // The barbs step back from the tip against the direction. East: shaft from 5 to 11, barbs
        // at x 10 on rows 4 and 6 and at x 9 on rows 3 and 7. West mirrors this from tip 4, which
        // stays inside the board's face, x 3 to 12.
        const int tip = dx > 0 ? 11 : 4, back = dx > 0 ? 5 : 10;
        for (int x = std::min(tip, back); x <= std::max(tip, back); ++x) t.set(x, 5, arrow);
        t.set(tip - dx, 4, arrow);
        t.set(tip - dx, 6, arrow);
        t.set(tip - 2 * dx, 3, arrow);
        t.set(tip - 2 * dx, 7, arrow);
    } else {
        const int tip = dy > 0 ? 7 : 3;  // art rows grow downwards: south points down
        for (int y = 3; y <= 7; ++y) t.set(8, y, arrow);
        t.set(7, tip - dy, arrow);
        t.set(9, tip - dy, arrow);
        t.set(6, tip - 2 * dy, arrow);
        t.set(10, tip - 2 * dy, arrow);
    }
    return t;
}

Tile path_tile(const Palette& p, int seed) {
    Tile t(seed);
    t.speckle(p.path, 8);
    t.sprinkle(shade(p.path, -30), 14, 3);
    t.sprinkle(shade(p.path, 24), 18, 4);
    return t;
}

Tile wall_tile(const Palette& p, int seed) {
    Tile t(seed);
    using W = Palette::WallKind;
    // Walls lie on the ground layer with nothing beneath them, so each case begins with a speckle
    // that fills the tile completely.
    switch (p.wall_kind) {
        case W::bushes:
            // A hedge: round leaf clumps, each with a near-black rim and a lit top, over a dark
            // floor: lumpy where the grass is flat or bladed.
            t.speckle(shade(p.wall, -36), 4);
            for (int i = 0; i < 6; ++i) {
                // Two rows of three clumps at x 2, 8 and 14, with every second clump one pixel
                // lower: y 3, 4, 3 and then 12, 11, 12. At radius 3.9 and 6 pixels apart they
                // overlap, so each later rim cuts into its neighbour and separates the two.
                float cx = float(2 + (i % 3) * 6), cy = float(3 + (i / 3) * 8) + float(i % 2);
                t.disc(cx, cy, 3.9f, shade(p.wall, -52));
                t.disc(cx, cy, 3.1f, p.wall);
                t.disc(cx - 0.8f, cy - 1.2f, 1.5f, shade(p.wall, 34));
            }
            t.sprinkle(shade(p.wall, 60), 24, 12);
            break;
        case W::rocks:
            t.speckle(shade(p.wall, -40), 6);
            for (int i = 0; i < 5; ++i) {
                // The remainders spread the boulders to fixed places: (3, 3), (10, 8), (4, 13),
                // (11, 6) and (5, 11). The seed changes just the speckle between them.
                float cx = float(3 + (i * 7) % 13), cy = float(3 + (i * 5) % 12);
                t.disc(cx, cy, 3.8f, p.wall);
                t.disc(cx - 1, cy - 1, 1.8f, shade(p.wall, 36));
            }
            break;
        case W::bricks:
        case W::ice: {
            Rgba mortar = p.wall_kind == W::ice ? rgb(236, 248, 255) : shade(p.wall, -45);
            t.speckle(p.wall, 10);
            for (int y = 0; y < kArtPixels; ++y)
                for (int x = 0; x < kArtPixels; ++x) {
                    // Bricks are 8 x 4 pixels with their mortar, and odd courses shift by half a
                    // brick: joints at x 7 and 15, then at 3 and 11. Both sizes divide 16, so the
                    // courses run on across neighbouring tiles.
                    int row = y / 4, off = row % 2 * 4;
                    if (y % 4 == 3 || (x + off) % 8 == 7)
                        t.set(x, y, mortar);
                    else if (y % 4 == 0)
                        t.set(x, y, shade(t.px[y][x], 22));
                }
            if (p.wall_kind == W::ice) t.sprinkle(rgb(255, 255, 255), 16, 5);
            break;
        }
        case W::lava:
            t.speckle(p.wall, 8);
            for (int x = 0; x < kArtPixels; ++x) {
                // The sine keeps the vein within rows 5 to 11, so the darker pixel below it still
                // fits. The seed sets the wave's phase.
                int y = 8 + int(std::lround(3 * std::sin(float(x) * 0.8f + float(seed))));
                t.set(x, y, p.accent);
                if (x % 3 == 0) t.set(x, y + 1, shade(p.accent, -50));
            }
            t.sprinkle(p.leaf, 30, 6);
            break;
    }
    return t;
}

// Obstacles stand on the ground layer, so their corners stay clear.
Tile obstacle_tile(const Palette& p, int seed) {
    Tile t(seed);
    using O = Palette::Obstacle;
    Rgba dark = shade(p.leaf, -35), light = shade(p.leaf, 35);
    switch (p.obstacle) {
        case O::tree:
        case O::flower_bush:
            t.rect(7, 10, 2, 5, p.trunk);
            t.disc(8, 7, 6, dark);
            t.disc(7.5f, 6.5f, 5, p.leaf);
            t.disc(6, 5, 2, light);
            if (p.obstacle == O::flower_bush) t.sprinkle(p.accent, 6, 7);
            // Repaints the foot of the trunk, below the crown, over blossoms that sprinkle may
            // have put there. For the plain tree it changes nothing.
            t.rect(7, 13, 2, 2, p.trunk);
            break;
        case O::pine:
        case O::snowy_pine: {
            t.rect(7, 13, 2, 3, p.trunk);
            for (int y = 1; y < 14; ++y) {
                // The remainder makes the tiers: the half width grows, then falls back at rows 5
                // and 10, while y / 4 widens the lower tiers. Rows 1 to 5 give 2, 3, 4, 6, 2; the
                // maximum is 7, so the tree stays within x 1 to 14.
                int half = 1 + (y % 5) + y / 4;
                for (int x = 8 - half; x < 8 + half; ++x) t.set(x, y, x < 8 ? p.leaf : dark);
            }
            // Snow lies on rows 2, 6, 10 and 14, in bands 5, 7, 9 and 11 pixels wide.
            if (p.obstacle == O::snowy_pine)
                for (int y = 1; y < 14; y += 4)
                    for (int x = 8 - (1 + y / 4 + 2); x < 8 + y / 4 + 2; ++x)
                        t.set(x, y + 1, rgb(246, 250, 255));
            break;
        }
        case O::cactus:
            t.rect(7, 2, 3, 13, p.leaf);
            t.rect(3, 6, 2, 5, p.leaf);
            t.rect(3, 10, 4, 2, p.leaf);
            t.rect(12, 4, 2, 5, p.leaf);
            t.rect(10, 8, 3, 2, p.leaf);
            t.rect(8, 2, 1, 13, light);
            for (int y = 3; y < 15; y += 3) t.set(9, y, rgb(250, 244, 210));
            break;
        case O::lava_pool:
            t.disc(8, 8.5f, 6.5f, shade(p.wall, -10));
            t.disc(8, 8.5f, 5, p.accent);
            t.disc(7, 7.5f, 2.5f, p.leaf);
            t.set(10, 10, rgb(255, 240, 160));
            break;
        case O::dead_tree:
            t.rect(7, 4, 2, 12, p.trunk);
            // The integer halving lifts the branches one row every two columns: the left one runs
            // (6, 6), (5, 6), (4, 5), (3, 5), (2, 4).
            for (int i = 0; i < 5; ++i) {
                t.set(6 - i, 6 - i / 2, p.trunk);
                t.set(9 + i, 8 - i / 2, p.trunk);
            }
            t.set(3, 3, p.trunk);
            t.set(13, 5, p.trunk);
            t.rect(5, 15, 6, 1, shade(p.trunk, -20));
            break;
        case O::pillar:
            t.rect(5, 3, 6, 12, p.trunk);
            t.rect(4, 13, 8, 3, shade(p.trunk, -25));
            t.rect(4, 2, 8, 2, shade(p.trunk, 20));
            t.rect(6, 4, 1, 9, shade(p.trunk, 30));
            t.rect(9, 5, 1, 3, shade(p.trunk, -40));
            // Erases two pixels of the cap to chip its corner. The sprinkle that follows skips
            // transparent pixels, so the chip stays open.
            t.set(10, 2, kClear);
            t.set(11, 2, kClear);
            t.sprinkle(p.accent, 12, 9);
            break;
        case O::brazier:
            t.rect(6, 9, 4, 6, p.trunk);
            t.rect(4, 8, 8, 2, shade(p.trunk, 30));
            t.rect(5, 15, 6, 1, shade(p.trunk, -20));
            t.disc(8, 5, 3.2f, p.accent);
            t.disc(8, 6, 2, p.leaf);
            t.set(8, 1, p.accent);
            t.set(7, 2, p.accent);
            break;
    }
    return t;
}

Tile water_tile(int seed) {
    Tile t(seed);
    t.speckle(rgb(54, 110, 190), 8);
    // Wave crests near rows 2, 7 and 12, as dashes three pixels long every eight, offset from row
    // to row and wobbling by one pixel. Eight divides 16, so dashes continue into the tile beside
    // it.
    for (int y = 2; y < kArtPixels; y += 5)
        for (int x = 0; x < kArtPixels; ++x)
            if ((x + y) % 8 < 3) t.set(x, y + ((x / 2) % 2), rgb(150, 196, 240));
    return t;
}

Tile bridge_tile(int seed) {
    Tile t(seed);
    t.speckle(rgb(150, 104, 60), 6);
    // Plank seams at x 3, 7, 11 and 15 keep their spacing from tile to tile.
    for (int y = 0; y < kArtPixels; ++y)
        for (int x = 3; x < kArtPixels; x += 4) t.set(x, y, rgb(96, 64, 36));
    t.rect(0, 0, 16, 1, rgb(96, 64, 36));
    t.rect(0, 15, 16, 1, rgb(96, 64, 36));
    return t;
}

Tile sign_tile(int seed) {
    Tile t(seed);
    t.rect(7, 8, 2, 7, rgb(110, 74, 40));
    t.rect(2, 3, 12, 6, rgb(196, 150, 92));
    t.rect(2, 3, 12, 1, rgb(226, 186, 126));
    t.rect(2, 8, 12, 1, rgb(130, 90, 50));
    t.rect(4, 5, 8, 1, rgb(90, 60, 32));
    t.rect(4, 6, 6, 1, rgb(120, 84, 46));
    t.rect(6, 15, 4, 1, rgb(70, 50, 30));
    return t;
}

Tile pad_tile(int seed) {
    Tile t(seed);
    t.disc(8, 8, 7.5f, rgb(40, 90, 170));
    t.ring(8, 8, 5.5f, 7, rgb(120, 220, 255));
    t.disc(8, 8, 3.5f, rgb(90, 170, 240));
    t.disc(8, 8, 1.8f, rgb(220, 250, 255));
    // Four white points at (8, 1), (8, 14), (1, 8) and (14, 8).
    for (int i = 0; i < 4; ++i)
        t.set(i < 2 ? 8 : (i == 2 ? 1 : 14), i == 0 ? 1 : i == 1 ? 14 : 8, rgb(255, 255, 255));
    return t;
}

Tile portal_tile(int seed) {
    Tile t(seed);
    t.disc(8, 8, 7.5f, rgb(60, 20, 90));
    // One-pixel rings from the outside in, bright for odd r and dark for even. Starting at 7
    // inside a disc of 7.5 leaves a thin dark margin.
    for (int r = 7; r > 0; --r)
        t.ring(8, 8, float(r) - 1, float(r), r % 2 ? rgb(180, 90, 230) : rgb(110, 40, 170));
    t.disc(8, 8, 1.5f, rgb(250, 220, 255));
    t.sprinkle(rgb(255, 255, 255), 20, 10);
    return t;
}

Tile exit_tile(int seed) {
    Tile t(seed);
    Rgba gold = rgb(236, 192, 64), dark = rgb(150, 110, 30);
    t.rect(2, 4, 3, 12, gold);
    t.rect(11, 4, 3, 12, gold);
    t.disc(8, 5, 6, gold);
    t.disc(8, 6, 3.2f, rgb(255, 250, 210));
    // Cuts the opening down through the gold arch, so it has to follow the pillars and discs; the
    // dark threshold then covers its last row.
    t.rect(5, 6, 6, 10, rgb(255, 250, 210));
    t.rect(2, 15, 12, 1, dark);
    t.set(8, 1, rgb(255, 255, 255));
    return t;
}

// A red slime with eyes.
Tile enemy_tile(int seed) {
    Tile t(seed);
    t.disc(8, 10, 6, rgb(120, 20, 30));
    t.disc(8, 10, 5, rgb(210, 50, 60));
    t.rect(2, 10, 12, 5, rgb(210, 50, 60));
    t.rect(2, 15, 12, 1, rgb(120, 20, 30));
    t.disc(6, 7, 1.5f, rgb(250, 130, 130));
    t.rect(5, 9, 2, 2, rgb(255, 255, 255));
    t.rect(10, 9, 2, 2, rgb(255, 255, 255));
    t.set(6, 10, rgb(20, 10, 10));
    t.set(10, 10, rgb(20, 10, 10));
    return t;
}

// A horned, crowned head.
Tile boss_tile(int seed) {
    Tile t(seed);
    Rgba skin = rgb(120, 40, 140), dark = rgb(60, 16, 70), horn = rgb(240, 230, 200);
    t.disc(8, 9, 6.5f, dark);
    t.disc(8, 9, 5.5f, skin);
    for (int i = 0; i < 4; ++i) {
        // The horns mirror each other, their x values adding up to 15: left (2, 4), (2, 3), (3,
        // 2), (3, 1).
        t.set(2 + i / 2, 4 - i, horn);
        t.set(13 - i / 2, 4 - i, horn);
    }
    t.rect(5, 2, 6, 2, rgb(236, 192, 64));
    t.set(5, 1, rgb(236, 192, 64));
    t.set(8, 1, rgb(236, 192, 64));
    t.set(10, 1, rgb(236, 192, 64));
    t.rect(5, 8, 2, 2, rgb(255, 220, 60));
    t.rect(9, 8, 2, 2, rgb(255, 220, 60));
    t.rect(6, 12, 4, 1, rgb(30, 0, 20));
    t.set(6, 13, horn);
    t.set(9, 13, horn);
    return t;
}

Tile flowers_tile(int seed) {
    Tile t(seed);
    const Rgba colours[3] = {rgb(250, 250, 250), rgb(250, 210, 70), rgb(240, 110, 150)};
    for (int i = 0; i < 5; ++i) {
        // Centres fall within 2 to 13, so the petals and the green pixel below them stay inside
        // the tile.
        int x = 2 + int(hash(i, 1, seed) % 12), y = 2 + int(hash(i, 2, seed) % 12);
        Rgba c = colours[i % 3];
        t.set(x, y, c);
        t.set(x - 1, y, c);
        t.set(x + 1, y, c);
        t.set(x, y - 1, c);
        t.set(x, y + 1, rgb(40, 120, 40));
    }
    return t;
}

Tile stone_tile(int seed) {
    Tile t(seed);
    t.disc(8, 10, 4.5f, rgb(96, 96, 100));
    t.disc(7, 9, 3.5f, rgb(140, 140, 146));
    t.disc(6, 8, 1.5f, rgb(190, 190, 196));
    return t;
}

void put(Image& img, int index, const Tile& t) {
    // Index 60 lands in column 4, row 7, at image pixel (256, 448). The image must already have
    // its full size and the index must be below kTileCount, as nothing is checked here.
    int ox = (index % kTilesetColumns) * kTilePixels, oy = (index / kTilesetColumns) * kTilePixels;
    const int scale = kTilePixels / kArtPixels;
    // Dividing by the scale repeats each art pixel as a 4 x 4 block with hard edges. This needs
    // kTilePixels to be a multiple of kArtPixels.
    for (int y = 0; y < kTilePixels; ++y)
        for (int x = 0; x < kTilePixels; ++x)
            img.pixels[size_t(oy + y) * size_t(img.width) + size_t(ox + x)] = t.px[y / scale][x / scale];
}

}  // namespace

Image draw_tileset() {
    Image img;
    img.width = kTilesetColumns * kTilePixels;
    // Rounds up to whole rows: (88 + 7) / 8 = 11 rows, so the image is 512 x 704 pixels.
    img.height = (kTileCount + kTilesetColumns - 1) / kTilesetColumns * kTilePixels;
    img.pixels.assign(size_t(img.width) * size_t(img.height), kClear);
    for (int r = 0; r < kRegions; ++r) {
        const Palette& p = kPalettes[r];
        // Seeds must differ between tiles or their noise repeats. Regions use r * 10 + 1 to + 6,
        // which ends at 86, and the shared tiles below start at 101. Slots come from the enums in
        // mapgen.hpp, which the layout also uses for its tile ids, so the drawing and the map stay
        // matched through them.
        put(img, region_tile(r, ground), ground_tile(p, r * 10 + 1));
        put(img, region_tile(r, ground_b), ground_b_tile(p, r * 10 + 2));
        put(img, region_tile(r, zone_ground), zone_tile(p, r * 10 + 3));
        put(img, region_tile(r, path), path_tile(p, r * 10 + 4));
        put(img, region_tile(r, wall), wall_tile(p, r * 10 + 5));
        put(img, region_tile(r, obstacle), obstacle_tile(p, r * 10 + 6));
    }
    put(img, water, water_tile(101));
    put(img, bridge, bridge_tile(102));
    put(img, sign, sign_tile(103));
    put(img, teleport_pad, pad_tile(104));
    put(img, portal_gate, portal_tile(105));
    put(img, exit_gate, exit_tile(106));
    put(img, enemy_mark, enemy_tile(107));
    put(img, boss_mark, boss_tile(108));
    put(img, flowers, flowers_tile(109));
    put(img, stone, stone_tile(110));
    // Mask 0 has no rim and so no tile; masks 1 to 15 fill slots 64 to 78, right before
    // hedge_shadow at 79. The layout computes the same zone_rim + mask - 1.
    for (int mask = 1; mask < 16; ++mask) put(img, zone_rim + mask - 1, zone_rim_tile(mask, 110 + mask));
    put(img, hedge_shadow, hedge_shadow_tile(126));
    put(img, arrow_east, arrow_sign_tile(1, 0, 127));
    put(img, arrow_west, arrow_sign_tile(-1, 0, 128));
    put(img, arrow_south, arrow_sign_tile(0, 1, 129));
    put(img, arrow_north, arrow_sign_tile(0, -1, 130));
    return img;
}

}  // namespace mapgen
