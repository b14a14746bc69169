// Effects: hit, critical hit, explosion, level-up and the screen transition, painted straight
// into frames with the same outline colour and flat bright tones as the figures.
#include <cmath>

#include "sheets.hpp"

namespace artgen {

namespace {

constexpr float kPi = 3.14159265f;

// Tests pixel centres, hence the 0.5. A radius of 0 around a whole-numbered centre touches no
// pixel, so a disc that shrinks to 0 simply vanishes.
void disc(Image& img, float cx, float cy, float r, Rgba c) {
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x)
            if (std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) <= r) img.blend(x, y, c);
}

// Counts inward from r: with r = 10 and width 2, centres more than 8 and up to 10 away are
// painted.
void ring(Image& img, float cx, float cy, float r, float width, Rgba c) {
    for (int y = 0; y < img.h(); ++y)
        for (int x = 0; x < img.w(); ++x) {
            float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            if (d <= r && d > r - width) img.blend(x, y, c);
        }
}

// A star of `points` rays from the centre.
void star(Image& img, float cx, float cy, float r, int points, float turn, Rgba c) {
    // Each ray is walked outward by t and sideways by s in half-pixel steps, narrowing from 1.6 to
    // 0 at the tip. Steps can land on the same pixel more than once, so a translucent colour may
    // build up. The radius must be above 0, since t is divided by it.
    for (int i = 0; i < points; ++i) {
        float a = turn + float(i) * 2 * kPi / float(points);
        for (float t = 0; t <= r; t += 0.5f) {
            float w = (1 - t / r) * 1.6f;
            for (float s = -w; s <= w; s += 0.5f)
                img.blend(int(cx + std::cos(a) * t - std::sin(a) * s),
                          int(cy + std::sin(a) * t + std::cos(a) * s), c);
        }
    }
}

// Both hit sparks come from here; slash doubles the rays from 4 to 8 and adds the diagonal cut.
Sheet burst(const char* name, const char* note, int size, int frames, Rgba core, Rgba edge, bool slash) {
    Sheet s;
    s.name = name;
    s.group = "effect";
    s.note = note;
    std::vector<int> play;
    const float c = float(size) / 2;
    for (int f = 0; f < frames; ++f) {
        Image img(size, size);
        // Counts from 1, so the first frame already shows something: 5 frames give 0.2, 0.4 and so
        // on to 1.
        float t = float(f + 1) / float(frames);
        // Full strength for the first half, then a fall. With 5 frames the factors are 1, 1, 0.84,
        // 0.52 and 0.2.
        float fade = f < frames / 2 ? 1.0f : 1.0f - (t - 0.5f) * 1.6f;
        auto a = [&](Rgba x) {
            x.a = std::uint8_t(float(x.a) * std::clamp(fade, 0.0f, 1.0f));
            return x;
        };
        ring(img, c, c, c * (0.3f + 0.65f * t), 2, a(edge));
        // The sine makes the rays longest halfway, at 0.9 of the half size, and draws them in
        // again while the ring keeps growing.
        star(img, c, c, c * (0.35f + 0.55f * std::sin(t * kPi)), slash ? 8 : 4, float(f) * 0.2f, a(core));
        disc(img, c, c, c * 0.28f * (1 - t), a(hex(0xFFFFFF)));
        if (slash)
            for (float d = -c; d <= c; d += 0.5f) {
                img.blend(int(c + d), int(c + d * 0.6f), a(hex(0xFFFFFF)));
                img.blend(int(c + d), int(c + d * 0.6f) + 1, a(edge));
            }
        play.push_back(s.add(img));
    }
    s.states = {{"play", play, 0.06, false}};
    return s;
}

Sheet explosion() {
    Sheet s;
    s.name = "fx_explosion";
    s.group = "effect";
    s.note = "explosion: fireball, then smoke";
    std::vector<int> play;
    const int size = 48;
    for (int f = 0; f < 8; ++f) {
        Image img(size, size);
        float t = float(f) / 7;
        // The square root makes the blast open fast and then slow down: 6 at the start, about 12
        // after one frame and 22 at the end.
        float r = 6 + 16 * std::sqrt(t);
        Rgba smoke = hex(0x5A5060, std::uint8_t(200 * (1 - t * 0.8f)));
        // Smoke goes down first so that the fire covers it. The puffs spread with r and drift up 6
        // pixels in all, while their alpha falls from 200 to 40.
        for (int i = 0; i < 7; ++i) {
            float a = float(i) * 0.9f;
            disc(img, 24 + std::cos(a) * r * 0.6f, 24 + std::sin(a) * r * 0.5f - t * 6, r * 0.45f, smoke);
        }
        // The fire is left out of the last two frames, where only smoke remains.
        if (f < 6) {
            disc(img, 24, 24, r * (1 - t * 0.7f), hex(0xF26A1E, 230));
            disc(img, 24, 24, r * 0.7f * (1 - t), hex(0xFFD84A, 240));
            disc(img, 24, 24, r * 0.35f * (1 - t), hex(0xFFFFFF));
        }
        play.push_back(s.add(img));
    }
    s.states = {{"play", play, 0.07, false}};
    return s;
}

Sheet levelup() {
    Sheet s;
    s.name = "fx_levelup";
    s.group = "effect";
    s.note = "level-up: a column of light with rising sparks and an arrow";
    std::vector<int> play;
    for (int f = 0; f < 8; ++f) {
        Image img(32, 48);
        float t = float(f) / 7;
        // Swells from about 40 to nearly 200 and back, which stays within a byte.
        std::uint8_t a = std::uint8_t(160 * std::sin(t * kPi) + 40);
        for (int y = 0; y < 48; ++y)
            for (int x = 10; x < 22; ++x) {
                // Fades the column toward its sides, from about 0.92 in the middle to 0.08 at
                // columns 10 and 21.
                float edge = 1 - std::fabs(float(x) - 15.5f) / 6;
                img.blend(x, y, hex(0xFFE68A, std::uint8_t(float(a) * edge)));
            }
        for (int i = 0; i < 6; ++i) {
            // Scatters the sparks by their number and lifts each 6 pixels a frame, wrapping after
            // 44. The ranges, 4 to 27 across and 1 to 44 down, leave room for the cross around
            // each spark.
            int x = 4 + (i * 37) % 24, y = 44 - ((f * 6 + i * 11) % 44);
            img.blend(x, y, hex(0xFFFFFF)), img.blend(x - 1, y, hex(0xFFE14A)),
                img.blend(x + 1, y, hex(0xFFE14A));
            img.blend(x, y - 1, hex(0xFFE14A)), img.blend(x, y + 1, hex(0xFFE14A));
        }
        // The arrow rises with the light.
        Grid arrow = grid_of({"   Y   ", "  YYY  ", " YYYYY ", "YYYYYYY", "  YYY  ", "  YYY  ", "  YYY  "});
        img.draw(colour(arrow, {{'Y', ramp(0xFFD23A)}}), 12, 30 - f * 3);
        play.push_back(s.add(img));
    }
    s.states = {{"play", play, 0.08, false}};
    return s;
}

// A dissolve in pixel blocks: it closes the screen diagonally, then opens it again.
Sheet transition() {
    Sheet s;
    s.name = "fx_transition";
    s.group = "effect";
    s.note = "screen transition, 32 x 18 blocks stretched over the screen";
    const int w = 32, h = 18, steps = 6;
    // This clear frame is both the idle state and the end of the transition.
    int empty = s.add(Image(w, h));
    std::vector<Image> closing;
    for (int f = 1; f <= steps; ++f) {
        Image img(w, h);
        // The extra 4 makes sure the screen closes: the largest d is 31 + 17 + 3 = 51, and the
        // last edge is 54.
        float edge = float(f) / float(steps) * float(w + h + 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The remainder, 0 to 3, roughens the diagonal front so that it breaks up into
                // blocks.
                float d = float(x + y) + float((x * 5 + y * 3) % 4);
                // Blocks within 3 of the front get the lighter colour. In the last closing frame
                // none qualify, so the screen is one dark colour.
                if (d < edge) img.set(x, y, d > edge - 3 ? hex(0x3A2E5A) : hex(0x140E22));
            }
        closing.push_back(img);
    }
    std::vector<int> play;
    for (auto& img : closing) play.push_back(s.add(img));
    // Walks back from the frame before the fully closed one, so that one is not shown twice. The
    // indices read lie among the closing frames and never reach the ones being appended.
    for (int f = steps - 2; f >= 0; --f) play.push_back(play[size_t(f)]);
    play.push_back(empty);
    s.states = {{"idle", {empty}, 0.1, true}, {"transition_active", play, 0.06, false}};
    return s;
}

}  // namespace

void effect_sheets(std::vector<Sheet>& out) {
    out.push_back(burst("fx_hit", "hit spark", 24, 5, hex(0xFFF2B0), hex(0xFFB43A), false));
    out.push_back(burst("fx_crit", "critical hit: a bigger red burst with a slash", 40, 6, hex(0xFFE14A),
                        hex(0xFF3B30), true));
    out.push_back(explosion());
    out.push_back(levelup());
    out.push_back(transition());
}

}  // namespace artgen
