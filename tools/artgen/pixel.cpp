/*
 * Turns drawings made of material characters into sprite sheets on disk. Shapes and ASCII rows are
 * rasterised into a Grid, colour() maps its cells through a palette to an Image, and write_sheet()
 * packs the finished frames into a PNG atlas with a JSON description beside it. Drawing goes
 * through Grid::set, which ignores blanks and cells outside the grid, so shapes may hang over the
 * border and later ones cover earlier ones.
 */
#include "pixel.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace artgen {

// Takes 0xRRGGBB; the narrowing casts keep the low byte of each shift, so 0x3E6FB8 gives 62, 111,
// 184.
Rgba hex(std::uint32_t rgb, std::uint8_t a) {
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), a};
}

// Moves each channel, alpha included, from a (t = 0) to b (t = 1); t must stay in that range for
// the result to fit a byte.
Rgba mix(Rgba a, Rgba b, float t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return std::uint8_t(std::lround(float(x) + (float(y) - float(x)) * t));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Ramp ramp(std::uint32_t rgb) {
    Rgba mid = hex(rgb);
    return {mix(mid, hex(0xFFF4D8), 0.35f), mid, mix(mid, hex(0x1C1436), 0.42f)};
}

void Grid::stamp(const std::vector<std::string>& rows, int x, int y, bool mirror) {
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[size_t(r)].size()); ++c) {
            // Each row is mirrored within its own length: in a 5-character row at x = 10, the
            // first character lands at 14 and the last at 10. Rows need equal lengths to share one
            // mirror axis.
            int cx = mirror ? x + int(rows[size_t(r)].size()) - 1 - c : x + c;
            set(cx, y + r, rows[size_t(r)][size_t(c)]);
        }
}

void Grid::stamp(const Grid& g, int x, int y) {
    for (int r = 0; r < g.h(); ++r)
        for (int c = 0; c < g.w(); ++c) set(x + c, y + r, g.at(c, r));
}

void Grid::rect(int x, int y, int w, int h, char m) {
    for (int r = y; r < y + h; ++r)
        for (int c = x; c < x + w; ++c) set(c, r, m);
}

void Grid::ellipse(float cx, float cy, float rx, float ry, char m) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            // Cells are tested at their centres, hence the 0.5. With cx = 12 and rx = 11, column 1
            // gives -10.5 / 11 and can be inside, while column 0 gives -11.5 / 11 and cannot.
            float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) set(x, y, m);
        }
}

void Grid::triangle(float x0, float y0, float x1, float y1, float x2, float y2, char m) {
    auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float a = edge(x0, y0, x1, y1, px, py), b = edge(x1, y1, x2, y2, px, py),
                  c = edge(x2, y2, x0, y0, px, py);
            // The edge signs agree for a point inside, but which sign depends on the winding, so
            // both are accepted and the corners may come in either order.
            if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) set(x, y, m);
        }
}

void Grid::line(float x0, float y0, float x1, float y1, float thickness, char m) {
    // The lower bound avoids dividing by zero when both ends coincide; t is then 0 and the line
    // becomes a dot.
    float len = std::max(std::hypot(x1 - x0, y1 - y0), 1e-3f);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // Position of the nearest point along the segment; clamping it to the ends gives the
            // line round caps.
            float t = std::clamp(((px - x0) * (x1 - x0) + (py - y0) * (y1 - y0)) / (len * len), 0.0f, 1.0f);
            float d = std::hypot(px - (x0 + t * (x1 - x0)), py - (y0 + t * (y1 - y0)));
            if (d <= thickness / 2) set(x, y, m);
        }
}

void Grid::replace(char from, char to) {
    // Writes the cells directly because set() ignores ' ', so replacing with ' ' erases a
    // material.
    for (char& c : cells_)
        if (c == from) c = to;
}

Grid Grid::mirrored() const {
    Grid g(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) g.set(w_ - 1 - x, y, at(x, y));
    return g;
}

Grid Grid::rotated_cw() const {
    Grid g(h_, w_);
    // The top row becomes the right column: in a grid 3 wide and 2 high, (0, 0) moves to (1, 0)
    // and (2, 0) to (1, 2).
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) g.set(h_ - 1 - y, x, at(x, y));
    return g;
}

Grid Grid::shifted(int dx, int dy) const {
    Grid g(w_, h_);
    g.stamp(*this, dx, dy);
    return g;
}

// Areas reaching outside this grid come out empty, since at() returns ' ' there.
Grid Grid::part(int x, int y, int w, int h) const {
    Grid g(w, h);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) g.set(c, r, at(x + c, y + r));
    return g;
}

Grid grid_of(const std::vector<std::string>& rows) {
    size_t w = 0;
    for (const auto& r : rows) w = std::max(w, r.size());
    Grid g(int(w), int(rows.size()));
    g.stamp(rows, 0, 0);
    return g;
}

void Image::blend(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a == 0) return;
    Rgba& d = px_[size_t(y * w_ + x)];
    float a = float(c.a) / 255, da = float(d.a) / 255;
    float out = a + da * (1 - a);
    auto ch = [&](std::uint8_t s, std::uint8_t t) {
        // Colours are stored without alpha multiplied in, so the weighted sum is divided by the
        // resulting alpha. Red 200 at alpha 51 over opaque red 100 gives 200 * 0.2 + 100 * 0.8 =
        // 120.
        return std::uint8_t(std::lround((float(s) * a + float(t) * da * (1 - a)) / std::max(out, 1e-6f)));
    };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), std::uint8_t(std::lround(out * 255))};
}

void Image::draw(const Image& src, int x, int y) {
    for (int r = 0; r < src.h(); ++r)
        for (int c = 0; c < src.w(); ++c) blend(x + c, y + r, src.at(c, r));
}

Image Image::scaled(int f) const {
    Image out(w_ * f, h_ * f);
    // Integer division repeats each source pixel in an f by f block: with f = 3, columns 3 to 5
    // read column 1.
    for (int y = 0; y < out.h(); ++y)
        for (int x = 0; x < out.w(); ++x) out.set(x, y, at(x / f, y / f));
    return out;
}

Image Image::faded(float alpha) const {
    Image out = *this;
    for (auto& p : out.px_) p.a = std::uint8_t(std::lround(float(p.a) * alpha));
    return out;
}

Image colour(const Grid& g, const Palette& palette, bool outline) {
    Image img(g.w(), g.h());
    for (int y = 0; y < g.h(); ++y)
        for (int x = 0; x < g.w(); ++x) {
            char m = g.at(x, y);
            if (m == ' ') continue;
            auto it = palette.find(m);
            // A material missing from the palette ends the whole program, so every character drawn
            // needs an entry, flat ones too.
            if (it == palette.end()) {
                std::fprintf(stderr, "artgen: material '%c' has no colour\n", m);
                std::exit(1);
            }
            const Ramp& r = it->second;
            // Digits and punctuation are flat like capitals. For lower-case letters the top edge
            // is tested first, so a strip one cell high is lit, not shaded. Neighbours are
            // compared by material, so edges also appear where two materials meet.
            if (std::isupper(static_cast<unsigned char>(m)) || !std::isalpha(static_cast<unsigned char>(m))) {
                img.set(x, y, r.mid);
            } else if (g.at(x, y - 1) != m) {
                img.set(x, y, r.light);
            } else if (g.at(x, y + 1) != m || g.at(x + 1, y) != m) {
                img.set(x, y, r.dark);
            } else {
                img.set(x, y, r.mid);
            }
        }
    // Tests the grid rather than the image, so the outline cannot grow from itself. Only the four
    // direct neighbours count, and a figure touching the grid's border gets no outline on that
    // side; leave a cell free around it.
    if (outline)
        for (int y = 0; y < g.h(); ++y)
            for (int x = 0; x < g.w(); ++x)
                if (g.at(x, y) == ' ' && (g.at(x - 1, y) != ' ' || g.at(x + 1, y) != ' ' ||
                                          g.at(x, y - 1) != ' ' || g.at(x, y + 1) != ' '))
                    img.set(x, y, kOutline);
    return img;
}

bool write_png(const Image& image, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.w(), image.h(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < image.h(); ++y) {
        // Rows are found through the pitch, in bytes, because SDL may pad them beyond 4 * width.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < image.w(); ++x) {
            Rgba p = image.at(x, y);
            // Clears colour left under fully transparent pixels, so it does not reach the file.
            if (p.a == 0) p = {};
            row[4 * x] = p.r, row[4 * x + 1] = p.g, row[4 * x + 2] = p.b, row[4 * x + 3] = p.a;
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

bool write_sheet(const Sheet& sheet, const std::string& dir) {
    if (sheet.frames.empty()) return false;
    // The first frame sets the cell size for all; a larger frame would spill into neighbouring
    // cells.
    const int fw = sheet.frames[0].w(), fh = sheet.frames[0].h();
    const int n = int(sheet.frames.size());
    // Rounds the row count up: 10 frames make 8 columns and (10 + 7) / 8 = 2 rows, with frame 9 in
    // column 1 of row 1.
    const int cols = std::min(n, 8), rows = (n + cols - 1) / cols;
    Image atlas(fw * cols, fh * rows);
    for (int i = 0; i < n; ++i) atlas.draw(sheet.frames[size_t(i)], i % cols * fw, i / cols * fh);
    if (!write_png(atlas, dir + "/" + sheet.name + ".png")) return false;

    nlohmann::ordered_json j;
    j["image"] = sheet.name + ".png";
    j["frame_width"] = fw;
    j["frame_height"] = fh;
    j["columns"] = cols;
    j["frames"] = n;
    // Without a named default the first state is used; at(0) throws if there are no states either.
    j["default"] = sheet.default_state.empty() ? sheet.states.at(0).name : sheet.default_state;
    if (sheet.slice) j["slice"] = sheet.slice;
    nlohmann::ordered_json states = nlohmann::ordered_json::object();
    for (const State& s : sheet.states) {
        nlohmann::ordered_json st;
        st["frames"] = s.frames;
        st["frame_time"] = s.frame_time;
        st["loop"] = s.loop;
        if (!s.param.empty()) st["param"] = s.param;
        states[s.name] = st;
    }
    j["states"] = states;
    std::ofstream out(dir + "/" + sheet.name + ".json", std::ios::binary | std::ios::trunc);
    out << j.dump(1) << "\n";
    return bool(out);
}

}  // namespace artgen
