// Full-screen pictures, 240 x 135 art pixels (eight screen pixels each at 1920 x 1080), every
// pixel opaque so they copy without blending: the nine regions' battle backdrops, the home
// menu's scene with its drifting clouds, and the framed ground of the start scene's pages.
#include <cmath>
#include <cstdint>

#include "sheets.hpp"

namespace artgen {

namespace {

constexpr int kW = 240, kH = 135;
constexpr int kHorizon = 78;  // where the sky meets the land
constexpr int kFeet = 90;     // the battle figures' ground line (720 screen pixels)

// A repeatable scatter: the same three numbers give the same value on each run, so the pictures do
// not change between builds. The arithmetic is unsigned, where overflow wraps by definition and a
// negative x is allowed. Callers that place things pass an index as x and a different y for each
// coordinate they draw from it.
std::uint32_t hash(int x, int y, int salt) {
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// A sky from `top` to `bottom` in bands of four rows, the seams dithered.
void sky(Image& img, Rgba top, Rgba bottom, int rows) {
    // The height is cut into eight bands: 78 rows give bands of 9.75 rows. In the last quarter of
    // a band every other pixel takes the next band's colour. Row 8 of 78 has t * 8 = 0.82, so it
    // is band 0 dithered with band 1.
    for (int y = 0; y < rows; ++y) {
        float t = float(y) / float(rows);
        int band = int(t * 8);
        float seam = t * 8 - float(band);
        for (int x = 0; x < kW; ++x) {
            int b = band + ((seam > 0.75f && (x + y) % 2 == 0) ? 1 : 0);
            // The dithered end of band 7 asks for band 8, which would pass `bottom`; the limit
            // holds it at 1.
            img.set(x, y, mix(top, bottom, std::min(1.0f, float(b) / 7.0f)));
        }
    }
}

void disc(Image& img, float cx, float cy, float r, Rgba c) {
    // The box is a pixel wider on each side to make up for the truncation to int. Distance is
    // measured from pixel centres, and blend lets the colour mix with what is already there.
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x)
            if (std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) <= r) img.blend(x, y, c);
}

// A skyline: from the height `base - f(x)` down to `bottom`, one colour, a lit top row.
template <class F>
void ridge(Image& img, int base, int bottom, Rgba c, F height) {
    Rgba lit = mix(c, hex(0xFFF4D8), 0.25f);
    for (int x = 0; x < kW; ++x) {
        // A positive height raises the skyline. If it rises past the top of the image, the fill
        // starts at row 0 and that column has no lit pixel.
        int top = base - int(std::lround(height(float(x))));
        for (int y = std::max(0, top); y < bottom && y < kH; ++y) img.set(x, y, y == top ? lit : c);
    }
}

// The ground from the horizon down, lighter far away and darker near, with stripes that
// widen toward the viewer and a few specks.
void ground(Image& img, Rgba far, Rgba near, Rgba speck, int salt) {
    for (int y = kHorizon; y < kH; ++y) {
        float t = float(y - kHorizon) / float(kH - kHorizon);
        Rgba c = mix(far, near, t);
        // The square root grows ever more slowly, so stripes widen downward: stripe 4 covers the
        // rows 4 and 5 below the horizon, stripe 15 the six rows 47 to 52. Odd stripes are shifted
        // toward `near`.
        int stripe = int(std::sqrt(float(y - kHorizon)) * 2.2f);
        if (stripe % 2) c = mix(c, near, 0.35f);
        for (int x = 0; x < kW; ++x) img.set(x, y, hash(x, y, salt) % 23 == 0 ? speck : c);
    }
    // A shadowed strip where the figures stand.
    for (int x = 0; x < kW; ++x)
        for (int y = kFeet - 1; y <= kFeet + 1; ++y) img.set(x, y, mix(img.at(x, y), hex(0x1C1436), 0.18f));
}

// `a` is the height of the wave, `f` its radians per pixel and `p` its phase: f = 0.03 repeats
// after about 209 pixels, nearly the picture's width.
float wave(float x, float a, float f, float p) { return a * std::sin(x * f + p); }

// Small scenery drawn from grids, standing on row `feet` at column `x`.
void stand(Image& img, const Grid& g, const Palette& p, int x, int feet) {
    Image thing = colour(g, p);
    // Placed by the size of the coloured image rather than the grid's. Its last row lands on feet
    // - 1, the row just above `feet`.
    img.draw(thing, x - thing.w() / 2, feet - thing.h());
}

Grid tree(int h) {
    Grid g(12, h);
    g.rect(5, h - 5, 2, 5, 't');
    // The crown is drawn after the trunk and hides its upper part. For h = 16 it is centred on row
    // 8 with a radius of 5, while the trunk fills rows 11 to 15.
    g.ellipse(6, float(h - 8), 5, float(h - 6) / 2, 'l');
    return g;
}
Grid pine(int h, bool snow) {
    Grid g(12, h);
    g.rect(5, h - 3, 2, 3, 't');
    // Three tiers, each overlapping the one above by half. For h = 40 they start at rows 0, 9.25
    // and 18.5 and are 18.5 high, so the last ends at row 37, where the trunk begins.
    for (int i = 0; i < 3; ++i) {
        float top = float(i) * float(h - 3) / 4;
        g.triangle(6, top, 0.5f + float(i), top + float(h - 3) / 2, 11.5f - float(i), top + float(h - 3) / 2,
                   'l');
    }
    // Turns needles with a blank above them to snow. A pixel already turned is no longer blank, so
    // the one under it stays green and the snow is one pixel deep.
    if (snow)
        for (int y = 0; y < h - 3; ++y)
            for (int x = 0; x < 12; ++x)
                if (g.at(x, y) == 'l' && g.at(x, y - 1) == ' ') g.set(x, y, 's');
    return g;
}
Grid cactus() {
    return grid_of({"   cc   ", "   cc   ", "c  cc   ", "c  cc  c", "cc cc  c", " cccc cc", "   ccccc",
                    "   cc   ", "   cc   ", "   cc   ", "   cc   "});
}
Grid dead_tree() {
    return grid_of({" t     t ", " t  t  t ", "  t t t  ", "   ttt   ", "t   t    ", " t  t    ", "  ttt    ",
                    "    t    ", "    t    ", "    t    ", "   ttt   "});
}
Grid pillar(int h, bool broken) {
    Grid g(8, h);
    g.rect(0, h - 2, 8, 2, 'p');
    // A broken pillar has no top slab and its shaft starts a row lower; the pixels cleared further
    // down chip its upper right corner. Column 3 is the groove.
    g.rect(1, broken ? 3 : 2, 6, h - 4, 'p');
    if (!broken) g.rect(0, 0, 8, 2, 'p');
    for (int y = 3; y < h - 2; ++y) g.set(3, y, 'q');
    if (broken) g.clear(6, 3), g.clear(5, 3), g.clear(6, 4);
    return g;
}
Grid torch() { return grid_of({" F ", "FYF", " F ", "ttt", " t ", " t ", " t ", " t ", " t ", "ttt"}); }

void region_0(Image& img) {  // grassland
    sky(img, hex(0x5AA8E8), hex(0xCFEFFF), kHorizon);
    disc(img, 196, 22, 10, hex(0xFFF0A0));
    ridge(img, kHorizon, kHorizon + 2, hex(0x7AB07A),
          [](float x) { return 10 + wave(x, 6, 0.03f, 1) + wave(x, 3, 0.11f, 0); });
    // The ground comes after the ridge, which runs two rows past the horizon; it paints over those
    // rows and leaves no gap. Scenery placed in front has to follow the ground.
    ground(img, hex(0x6AB85A), hex(0x3E8A3A), hex(0xE8E25C), 1);
    const Palette p{{'t', ramp(0x70482C)}, {'l', ramp(0x3E9A46)}};
    // x % 3 varies the height: 18 gives 0 and a tree of 20, the other three leave a remainder and
    // get 16.
    for (int x : {18, 52, 200, 226}) stand(img, tree(x % 3 ? 16 : 20), p, x, kHorizon + 4);
}

void region_1(Image& img) {  // meadow
    sky(img, hex(0x7AC0F8), hex(0xFFE4F0), kHorizon);
    ridge(img, kHorizon, kHorizon + 2, hex(0x9AC070), [](float x) { return 7 + wave(x, 4, 0.05f, 2); });
    ground(img, hex(0xA8D070), hex(0x6EA848), hex(0xF078B0), 2);
    for (int i = 0; i < 90; ++i) {
        // Rows run from 81 to 134, so even the petal one row higher stays on the ground.
        int x = int(hash(i, 0, 3) % kW), y = kHorizon + 3 + int(hash(i, 1, 3) % (kH - kHorizon - 3));
        Rgba c = i % 3 == 0 ? hex(0xFFF0F8) : i % 3 == 1 ? hex(0xF078B0) : hex(0xFFE14A);
        img.set(x, y, c);
        img.set(x + 1, y, c), img.set(x, y - 1, c);
    }
}

void region_2(Image& img) {  // forest
    sky(img, hex(0x2A5048), hex(0x8AB088), kHorizon);
    const Palette far{{'t', ramp(0x24382C)}, {'l', ramp(0x1E4A32)}};
    // The far row is drawn before the ground, which then covers the feet. A step of 9 is less than
    // a pine's 12 columns, so the trees close into a wall; heights vary from 26 to 37.
    for (int x = -4; x < kW + 8; x += 9)
        stand(img, pine(26 + int(hash(x, 0, 4) % 12), false), far, x, kHorizon + 2);
    ground(img, hex(0x3E7A44), hex(0x24502C), hex(0xC47C3A), 3);
    const Palette near{{'t', ramp(0x54382A)}, {'l', ramp(0x1E5430)}};
    for (int x : {10, 34, 208, 232}) stand(img, pine(40, false), near, x, kFeet + 6);
}

void region_3(Image& img) {  // desert
    sky(img, hex(0xE88A40), hex(0xFFE6A8), kHorizon);
    disc(img, 70, 30, 16, hex(0xFFF4C8));
    ridge(img, kHorizon, kHorizon + 2, hex(0xD8A060), [](float x) { return 9 + wave(x, 7, 0.025f, 0.5f); });
    ground(img, hex(0xEACB88), hex(0xC89A5A), hex(0xA0703E), 4);
    const Palette p{{'c', ramp(0x4A9A50)}};
    stand(img, cactus(), p, 22, kFeet + 4);  // none on the right, under the speed buttons
    stand(img, cactus(), p, 180, kHorizon + 6);
}

void region_4(Image& img) {  // snowfield
    sky(img, hex(0x8AB4E0), hex(0xEEF6FF), kHorizon);
    // A zigzag that repeats each 60 pixels: the height is 26 at m = 30 and 5 at m = 0, so peaks
    // stand near x = 30, 90, 150 and 210. The small wave roughens the slopes by up to 2.
    ridge(img, kHorizon, kHorizon + 2, hex(0xB8CCE8), [](float x) {
        float m = std::fmod(x, 60.0f);
        return 26 - std::abs(m - 30) * 0.7f + wave(x, 2, 0.3f, 0);
    });
    // Picks out the mountain by its exact colour, above row 64. The sky and the lit top row differ
    // and are left alone. This has to use the same colour as the ridge call above.
    for (int x = 0; x < kW; ++x)  // snow on the peaks
        for (int y = 0; y < kHorizon - 14; ++y)
            if (img.at(x, y) == hex(0xB8CCE8)) img.set(x, y, hex(0xF4F8FF));
    ground(img, hex(0xE8F0F8), hex(0xB8CCE0), hex(0xFFFFFF), 5);
    const Palette p{{'t', ramp(0x5A4632)}, {'l', ramp(0x2A5C48)}, {'s', ramp(0xF4F8FF)}};
    for (int x : {16, 42, 204, 228}) stand(img, pine(34, true), p, x, kFeet + 4);
}

void region_5(Image& img) {  // volcano
    sky(img, hex(0x2A1418), hex(0xC05030), kHorizon);
    // A cone with its tip at x = 150, 44 rows high. It loses 0.6 of a row per pixel and flattens
    // at 4 about 67 pixels to either side.
    ridge(img, kHorizon, kHorizon + 2, hex(0x2E1E20),
          [](float x) { return std::max(4.0f, 44 - std::abs(x - 150) * 0.6f); });
    // Rows 38 to 47, starting 4 rows below the tip. The colour test keeps the lava on the rock,
    // and the hash lets about two pixels in three through.
    for (int y = kHorizon - 40; y < kHorizon - 30; ++y)  // lava at the crater
        for (int x = 140; x < 160; ++x)
            if (img.at(x, y) == hex(0x2E1E20) && hash(x, y, 6) % 3) img.set(x, y, hex(0xF87828));
    ground(img, hex(0x5A4646), hex(0x342828), hex(0xF89A3A), 6);
    // Each crack runs 18 pixels to the right and sways 2 rows up and down, starting from a row
    // between 86 and 125. Every fifth pixel is brighter.
    for (int i = 0; i < 6; ++i) {  // glowing cracks
        float x0 = float(hash(i, 2, 6) % kW), y0 = float(kHorizon + 8 + hash(i, 3, 6) % 40);
        for (int t = 0; t < 18; ++t)
            img.set(int(x0) + t, int(y0 + std::sin(float(t) * 0.7f) * 2),
                    t % 5 ? hex(0xF87828) : hex(0xFFD23A));
    }
}

void region_6(Image& img) {  // swamp
    sky(img, hex(0x3E4A36), hex(0x9AA882), kHorizon);
    const Palette far{{'t', ramp(0x3A4030)}};
    for (int x = 6; x < kW; x += 23) stand(img, dead_tree(), far, x, kHorizon + 1);
    ground(img, hex(0x66724A), hex(0x3E4A30), hex(0x8AB05A), 7);
    // Ellipses 16 pixels to each side and 4 up and down. Each pool has its own 50-column slot,
    // shifted by up to 19, so the first is centred between 20 and 39. Diagonals where x + y
    // divides by 7 are lighter.
    for (int i = 0; i < 5; ++i) {  // pools
        float cx = float(20 + i * 50 + int(hash(i, 4, 7) % 20)),
              cy = float(kFeet + 10 + int(hash(i, 5, 7) % 25));
        for (int y = int(cy) - 4; y <= int(cy) + 4; ++y)
            for (int x = int(cx) - 16; x <= int(cx) + 16; ++x)
                if (std::pow((float(x) - cx) / 16, 2) + std::pow((float(y) - cy) / 4, 2) <= 1)
                    img.set(x, y, (x + y) % 7 ? hex(0x3A5A52) : hex(0x6A8A7A));
    }
    const Palette near{{'t', ramp(0x4A3A2A)}};
    for (int x : {14, 226}) stand(img, dead_tree(), near, x, kFeet + 2);
}

void region_7(Image& img) {  // ruins
    sky(img, hex(0x9A88B8), hex(0xF4D4B0), kHorizon);
    disc(img, 120, 70, 18, hex(0xFFD8A0));
    const Palette far{{'p', ramp(0x8A8278)}, {'q', ramp(0x6A645C)}};
    // The step of 28 leaves 1 over when divided by 3, so every third pillar is broken, starting
    // with the first: 12 and 96 are broken, 40 and 68 whole.
    for (int x = 12; x < kW; x += 28)
        stand(img, pillar(20 + int(hash(x, 0, 8) % 14), x % 3 == 0), far, x, kHorizon + 2);
    ground(img, hex(0x9A9A86), hex(0x6A6A5C), hex(0x5A8A4A), 8);
    const Palette near{{'p', ramp(0xB0AA98)}, {'q', ramp(0x8A8478)}};
    for (int x : {20, 220}) stand(img, pillar(44, x > 100), near, x, kFeet + 4);
}

void region_8(Image& img) {  // the demon lord's castle
    sky(img, hex(0x120A24), hex(0x5A2A58), kHorizon);
    for (int i = 0; i < 40; ++i) img.set(int(hash(i, 6, 9) % kW), int(hash(i, 7, 9) % 50), hex(0xE8E2F4));
    disc(img, 40, 24, 9, hex(0xE8E2F4));
    // Covers the upper right of the moon with a dark disc and leaves a crescent, so it must come
    // after the pale one.
    disc(img, 44, 21, 8, hex(0x1E1034));
    // The castle: towers and battlements.
    Grid g(kW, kH);
    g.rect(84, 40, 72, 40, 'k');
    // The two inner towers start at row 20 and the outer ones at 30. All reach below the horizon,
    // where the ground drawn later cuts them off level.
    for (int x : {78, 108, 140, 164}) g.rect(x - 6, x == 108 || x == 140 ? 20 : 30, 12, 60, 'k');
    for (int x : {78, 108, 140, 164})
        g.triangle(float(x - 8), float(x == 108 || x == 140 ? 20 : 30), float(x),
                   float(x == 108 || x == 140 ? 6 : 18), float(x + 8), float(x == 108 || x == 140 ? 20 : 30),
                   'k');
    // Teeth 3 wide with gaps of 3, standing on the wall's top edge at row 40.
    for (int x = 84; x < 156; x += 6) g.rect(x, 36, 3, 4, 'k');
    for (int x : {96, 124, 150}) g.rect(x, 50, 2, 4, 'W');
    img.draw(colour(g, {{'k', ramp(0x1A1026)}, {'W', ramp(0xFFB43A)}}, false), 0, 0);
    ground(img, hex(0x443A4C), hex(0x241C2C), hex(0x6A3A6A), 10);
    const Palette p{{'t', ramp(0x5A4A5A)}, {'F', ramp(0xF87828)}, {'Y', ramp(0xFFE14A)}};
    for (int x : {30, 210}) stand(img, torch(), p, x, kFeet + 2);
}

// The home menu's world: dawn over the hills, the castle far on the right, a road from the
// village on the left, the sun rising behind the logo.
Image home_scene() {
    Image img(kW, kH);
    // The scene is painted from back to front. The sky stops at row 96, and the first ridge starts
    // no lower than row 83 and fills to the bottom, so no pixel is left unpainted.
    sky(img, hex(0x241C4A), hex(0xFFA860), 96);
    for (int i = 0; i < 30; ++i) img.set(int(hash(i, 8, 11) % kW), int(hash(i, 9, 11) % 30), hex(0xE8E2F4));
    disc(img, 120, 80, 26, hex(0xFFC878, 160));
    // The smaller disc goes on top and leaves the wider one showing as a halo 8 pixels wide.
    disc(img, 120, 80, 18, hex(0xFFE8A0));
    ridge(img, 92, kH, hex(0x6A4A7A),
          [](float x) { return 22 + wave(x, 9, 0.035f, 0.3f) + wave(x, 4, 0.13f, 1); });
    ridge(img, 104, kH, hex(0x3E5A6A),
          [](float x) { return 14 + wave(x, 6, 0.05f, 2) + wave(x, 2, 0.2f, 0); });
    // The castle on the far ridge, right.
    Grid c(kW, kH);
    c.rect(196, 70, 22, 14, 'k');
    for (int x : {194, 206, 218}) c.rect(x - 2, x == 206 ? 60 : 66, 5, 20, 'k');
    c.rect(205, 56, 3, 4, 'k');
    img.draw(colour(c, {{'k', ramp(0x2A1E3A)}}, false), 0, 0);
    ridge(img, 116, kH, hex(0x2E6E4A), [](float x) { return 8 + wave(x, 5, 0.04f, 4); });
    ridge(img, 126, kH, hex(0x24583C), [](float x) { return 4 + wave(x, 3, 0.07f, 1); });
    // The road.
    for (int y = 112; y < kH; ++y) {
        // The road comes toward the viewer: its centre winds from about column 38 to 114 while its
        // half width grows from 2 to 13.
        float cx = 40 + float(y - 112) * 3.2f + std::sin(float(y) * 0.2f) * 4;
        float half = 2 + float(y - 112) * 0.5f;
        for (int x = int(cx - half); x <= int(cx + half); ++x)
            img.set(x, y, (x + y) % 5 ? hex(0xB6925E) : hex(0x9A7A4A));
    }
    const Palette trees{{'t', ramp(0x54382A)}, {'l', ramp(0x2A6A3E)}};
    for (int x : {8, 24, 228}) stand(img, tree(18), trees, x, 124 + x % 5);
    // Village roofs at the road's start.
    Grid v(kW, kH);
    for (int x : {10, 26}) {
        v.rect(x, 108, 10, 7, 'w');
        v.triangle(float(x - 1), 108, float(x + 5), 101, float(x + 11), 108, 'r');
        v.rect(x + 4, 111, 2, 4, 'Y');
    }
    img.draw(colour(v, {{'w', ramp(0xC8B08A)}, {'r', ramp(0xB8483A)}, {'Y', ramp(0xFFD23A)}}), 0, 0);
    return img;
}

// Clouds that drift over the home scene, each small, so that moving them blends little.
Image home_cloud(int kind) {
    // Three clouds of three puffs, each a centre x and y and two radii. `kind` is used as an index
    // unchecked and must be 0 to 2.
    const float puffs[3][3][4] = {{{10, 8, 9, 4}, {20, 6, 8, 5}, {30, 9, 8, 3}},
                                  {{12, 7, 11, 4}, {26, 8, 10, 4}, {18, 5, 6, 3}},
                                  {{9, 6, 7, 3}, {17, 5, 6, 4}, {24, 7, 6, 3}}};
    Grid g(42, 14);
    for (const auto& p : puffs[kind]) g.ellipse(p[0], p[1], p[2], p[3], 'c');
    // A flat shade along the lower edge of each puff: {10, 8, 9, 4} gets one centred on 9, 11 with
    // radii 7.2 and 1.5. It is a second pass so that a neighbouring puff cannot paint over it.
    for (const auto& p : puffs[kind]) g.ellipse(p[0] - 1, p[1] + p[3] - 1, p[2] * 0.8f, 1.5f, 'd');
    return colour(g, {{'c', ramp(0xFFD8C8)}, {'d', ramp(0xC89AB0)}}, false).faded(0.9f);
}

// The pages' ground: a calm night-blue field under faint stars, a ridge along the bottom and a
// gold frame round the edge.
Image page_ground() {
    Image img(kW, kH);
    sky(img, hex(0x161C36), hex(0x2A2A52), kH);
    for (int i = 0; i < 70; ++i) {
        // Stars stay in rows 0 to 109; the ridge below reaches no higher than row 116 and hides
        // none.
        int x = int(hash(i, 10, 12) % kW), y = int(hash(i, 11, 12) % 110);
        img.set(x, y, i % 4 ? hex(0x4A5080) : hex(0x8A90C0));
    }
    ridge(img, kH, kH, hex(0x1E2A44),
          [](float x) { return 12 + wave(x, 5, 0.04f, 1) + wave(x, 2, 0.15f, 0); });
    const Rgba gold = hex(0xB08A4A), light = hex(0xE8C070), dark = hex(0x5A4426);
    for (int x = 0; x < kW; ++x)
        for (int y = 0; y < kH; ++y) {
            // The distance to the nearest edge picks the ring: x = 2, y = 50 gives 2, gold. At 4
            // and beyond the field stays. The frame comes after the sky, stars and ridge so that
            // it covers them.
            int edge = std::min({x, y, kW - 1 - x, kH - 1 - y});
            if (edge == 0)
                img.set(x, y, kOutline);
            else if (edge == 1)
                img.set(x, y, light);
            else if (edge == 2)
                img.set(x, y, gold);
            else if (edge == 3)
                img.set(x, y, dark);
        }
    // Corner pieces.
    for (int cx : {4, kW - 5})
        for (int cy : {4, kH - 5})
            for (int d = -2; d <= 2; ++d) img.set(cx + d, cy, light), img.set(cx, cy + d, light);
    return img;
}

}  // namespace

void backdrop_sheets(std::vector<Sheet>& out) {
    // One sheet per region: a battle loads only the picture of its own region (the nine in one
    // sheet held 2 MB of pixels, seven cells of it empty).
    const char* const names[9] = {"grassland", "meadow",    "forest",
                                  "desert",    "snowfield", "volcano",
                                  "swamp",     "ruins",     "the demon lord's castle"};
    // Must keep the order of `names`: r picks the painter and the description, and also becomes
    // the number in the sheet's name.
    void (*const regions[9])(Image&) = {region_0, region_1, region_2, region_3, region_4,
                                        region_5, region_6, region_7, region_8};
    for (int r = 0; r < 9; ++r) {
        Image img(kW, kH);
        regions[r](img);
        out.push_back(single(
            "battle_backdrop_" + std::to_string(r),
            std::string("the battle's backdrop of region ") + std::to_string(r) + " (" + names[r] + ")",
            std::move(img), 0, "backdrop"));
    }
    out.push_back(single("home_scene", "the home menu's world at dawn", home_scene(), 0, "backdrop"));
    Sheet clouds;
    clouds.name = "home_clouds";
    clouds.group = "backdrop";
    clouds.note = "clouds drifting over the home menu: states \"cloud_0\" to \"cloud_2\"";
    // Each cloud is added as a picture of the sheet and gets a state of its own. The names must go
    // on matching the note above and default_state below.
    for (int k = 0; k < 3; ++k)
        clouds.states.push_back({"cloud_" + std::to_string(k), {clouds.add(home_cloud(k))}, 1.0, true});
    clouds.default_state = "cloud_0";
    out.push_back(std::move(clouds));
    out.push_back(single("page_ground", "the start scene's pages: night field and gold frame", page_ground(),
                         0, "backdrop"));
}

}  // namespace artgen
