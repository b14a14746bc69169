// The generator's drawing kit. Figures are drawn as grids of materials (one char per pixel,
// ' ' empty), from ASCII grids and a few shapes; colouring turns each material into a
// three-tone ramp (lit top edges, shaded bottom and right edges) and rings the figure with one
// dark outline, so every sheet shares one look.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace artgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};
Rgba hex(std::uint32_t rgb, std::uint8_t a = 255);
Rgba mix(Rgba a, Rgba b, float t);

// Lit, base and shaded tones of one material. Upper-case materials are drawn flat (eyes,
// glows, gems): they keep their base tone everywhere.
struct Ramp {
    Rgba light, mid, dark;
};
Ramp ramp(std::uint32_t rgb);  // tones derived from the base: warmer light, cooler shade
using Palette = std::map<char, Ramp>;

inline const Rgba kOutline = {24, 16, 32, 255};

// A grid of materials.
class Grid {
  public:
    Grid(int w, int h) : w_(w), h_(h), cells_(size_t(w * h), ' ') {}
    int w() const { return w_; }
    int h() const { return h_; }
    char at(int x, int y) const { return inside(x, y) ? cells_[size_t(y * w_ + x)] : ' '; }
    void set(int x, int y, char m) {
        if (inside(x, y) && m != ' ') cells_[size_t(y * w_ + x)] = m;
    }
    void clear(int x, int y) {
        if (inside(x, y)) cells_[size_t(y * w_ + x)] = ' ';
    }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    // Shapes; ' ' cells of stamped grids leave what is below.
    void stamp(const std::vector<std::string>& rows, int x, int y, bool mirror = false);
    void stamp(const Grid& g, int x, int y);
    void rect(int x, int y, int w, int h, char m);
    void ellipse(float cx, float cy, float rx, float ry, char m);
    void triangle(float x0, float y0, float x1, float y1, float x2, float y2, char m);
    void line(float x0, float y0, float x1, float y1, float thickness, char m);
    // Recolours every cell of one material.
    void replace(char from, char to);

    Grid mirrored() const;
    Grid rotated_cw() const;  // a quarter turn clockwise: w and h swap
    Grid shifted(int dx, int dy) const;
    Grid part(int x, int y, int w, int h) const;

  private:
    int w_, h_;
    std::vector<char> cells_;
};
Grid grid_of(const std::vector<std::string>& rows);

class Image {
  public:
    Image(int w, int h) : w_(w), h_(h), px_(size_t(w * h)) {}
    int w() const { return w_; }
    int h() const { return h_; }
    Rgba at(int x, int y) const { return px_[size_t(y * w_ + x)]; }
    void set(int x, int y, Rgba c) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[size_t(y * w_ + x)] = c;
    }
    void blend(int x, int y, Rgba c);  // c over what is there
    void draw(const Image& src, int x, int y);
    Image scaled(int factor) const;  // nearest neighbour
    Image faded(float alpha) const;

  private:
    int w_, h_;
    std::vector<Rgba> px_;
};

// Materials to colour: ramps by material, then the outline on empty cells that touch the figure.
Image colour(const Grid& g, const Palette& palette, bool outline = true);

// One sheet: equal frames and named states, written as NAME.png + NAME.json.
struct State {
    State(std::string n, std::vector<int> f, double t, bool l, std::string p = {})
        : name(std::move(n)), frames(std::move(f)), frame_time(t), loop(l), param(std::move(p)) {}
    std::string name;
    std::vector<int> frames;
    double frame_time = 0.12;
    bool loop = true;
    std::string param;
};
struct Sheet {
    std::string name;
    std::string group;  // index heading: class, enemy, boss, effect, ui, logo
    std::string note;   // one line for the index
    std::vector<Image> frames;
    std::vector<State> states;
    std::string default_state;
    int slice = 0;
    int add(Image frame) {
        frames.push_back(std::move(frame));
        return int(frames.size()) - 1;
    }
};

// Writes the sheet; false with a message on stderr.
bool write_sheet(const Sheet& sheet, const std::string& dir);
bool write_png(const Image& image, const std::string& path);

}  // namespace artgen
