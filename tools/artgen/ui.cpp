// The UI skin (panels, buttons, bars, the joystick), the logo and the icon.
#include <algorithm>
#include <cmath>

#include "sheets.hpp"

namespace artgen {

namespace {

// A framed box: outline, a lit top edge, a shaded bottom edge, corners cut by one pixel.
Image box(int w, int h, Rgba fill, Rgba light, Rgba dark, Rgba border) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            if (corner) continue;
            Rgba c = fill;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                c = kOutline;
            else if (x == 1 || y == 1 || x == w - 2 || y == h - 2)
                c = border;
            else if (y == 2)
                c = light;
            else if (y >= h - 4)
                c = dark;
            img.set(x, y, c);
        }
    // Rivets in the corners of the border.
    for (int cx : {2, w - 3})
        for (int cy : {2, h - 3}) img.set(cx, cy, light);
    return img;
}

// Five by seven letters.
const std::map<char, std::vector<std::string>> kLetters = {
    {'D', {"XXXX ", "X   X", "X   X", "X   X", "X   X", "X   X", "XXXX "}},
    {'A', {" XXX ", "X   X", "X   X", "XXXXX", "X   X", "X   X", "X   X"}},
    {'W', {"X   X", "X   X", "X   X", "X X X", "X X X", "XX XX", "X   X"}},
    {'N', {"X   X", "XX  X", "X X X", "X X X", "X  XX", "X   X", "X   X"}},
    {'R', {"XXXX ", "X   X", "X   X", "XXXX ", "X X  ", "X  X ", "X   X"}},
    {'P', {"XXXX ", "X   X", "X   X", "XXXX ", "X    ", "X    ", "X    "}},
    {'G', {" XXX ", "X   X", "X    ", "X XXX", "X   X", "X   X", " XXX "}},
};

void text(Grid& g, const std::string& s, int x, int y, int scale, char top, char bottom) {
    for (char ch : s) {
        if (ch != ' ') {
            const auto& rows = kLetters.at(ch);
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c < 5; ++c)
                    if (rows[size_t(r)][size_t(c)] == 'X')
                        g.rect(x + c * scale, y + r * scale, scale, scale, r < 4 ? top : bottom);
        }
        x += 6 * scale;
    }
}

// The rising sun and its rays, none of them above row `top` (what stands over the sun stays clear).
Image sun_over_hills(int w, int h, float sun_x, float sun_y, float sun_r, int top) {
    Grid g(w, h);
    for (int i = 0; i < 12; ++i) {
        float a = 3.14159265f * (1.0f + float(i) / 11.0f);
        g.line(sun_x, sun_y, sun_x + std::cos(a) * sun_r * 1.7f, sun_y + std::sin(a) * sun_r * 1.7f, 1.2f,
               'Y');
    }
    g.ellipse(sun_x, sun_y, sun_r, sun_r, 'o');
    for (int y = 0; y < top; ++y)
        for (int x = 0; x < w; ++x) g.clear(x, y);
    return colour(g, {{'Y', ramp(0xFFD23A)}, {'o', ramp(0xFF9A3A)}}, false);
}

}  // namespace

Sheet single(std::string name, std::string note, Image img, int slice, std::string group) {
    Sheet s;
    s.name = std::move(name);
    s.group = std::move(group);
    s.note = std::move(note);
    s.slice = slice;
    s.states = {{"normal", {s.add(std::move(img))}, 1.0, true}};
    return s;
}

Image icon_image(int size) {
    // Drawn at 32 pixels: a sword before the rising sun; scaled up whole.
    Grid g(32, 32);
    g.rect(1, 1, 30, 30, 'n');
    g.ellipse(16, 22, 11, 11, 'o');
    g.ellipse(16, 22, 7, 7, 'Y');
    g.rect(1, 22, 30, 9, 'h');
    g.rect(15, 3, 3, 18, 'm');
    g.set(16, 2, 'm');
    g.rect(11, 20, 11, 2, 'g');
    g.rect(15, 22, 3, 5, 'w');
    g.rect(15, 27, 3, 2, 'g');
    Image img = colour(g, {{'n', ramp(0x2A2458)},
                           {'o', ramp(0xFF9A3A)},
                           {'Y', ramp(0xFFE14A)},
                           {'h', ramp(0x3E8A4A)},
                           {'m', ramp(0xD8E0EA)},
                           {'g', ramp(0xE8B33C)},
                           {'w', ramp(0x7A4A2A)}});
    return size >= 32 ? img.scaled(size / 32) : img;
}

Image maskable_icon_image(int size) {
    // A launcher crops a maskable icon to a circle or a rounded square inside 80 % of its side:
    // the picture without its frame at 3/4 of the side, each of its rows carried on to the edges
    // (sky, horizon, ground), so a crop cuts only those.
    const Image icon = icon_image(32);
    constexpr int kInside = 2, kInsideEnd = 30;  // within the frame's outline and light
    const int scale = size * 3 / 4 / 32, at = (size - 32 * scale) / 2;
    Image out(size, size);
    for (int y = 0; y < size; ++y) {
        const int row = std::clamp((y - at) / scale, kInside, kInsideEnd - 1);
        for (int x = 0; x < size; ++x) out.set(x, y, icon.at(kInside + 1, row));
    }
    for (int y = kInside; y < kInsideEnd; ++y)
        for (int x = kInside; x < kInsideEnd; ++x)
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    out.set(at + x * scale + dx, at + y * scale + dy, icon.at(x, y));
    return out;
}

void ui_sheets(std::vector<Sheet>& out) {
    out.push_back(single("ui_panel", "panel, nine-patch",
                         box(16, 16, hex(0x221C3A), hex(0x3A3060), hex(0x1A1430), hex(0xB08A4A)), 5));
    {
        Sheet s = single("ui_button",
                         "button, nine-patch: \"pressed\" while held, \"disabled\" when not interactable",
                         box(16, 16, hex(0x3E6FB8), hex(0x8AB4EE), hex(0x2A4C86), hex(0xE8C070)), 5);
        const int normal = 0;
        int pressed = s.add(box(16, 16, hex(0x2A4C86), hex(0x2A4C86), hex(0x3E6FB8), hex(0xB08A4A)));
        int disabled = s.add(box(16, 16, hex(0x4A4A58), hex(0x6A6A78), hex(0x3A3A46), hex(0x6A6470)));
        s.states = {{"normal", {normal}, 1.0, true},
                    {"pressed", {pressed}, 1.0, true},
                    {"disabled", {disabled}, 1.0, true}};
        out.push_back(std::move(s));
    }
    out.push_back(single("ui_bar_back", "bar background, nine-patch",
                         box(12, 8, hex(0x141024), hex(0x141024), hex(0x141024), hex(0x4A4060)), 3));
    out.push_back(single("ui_bar_hp", "HP bar fill, nine-patch",
                         box(12, 8, hex(0xD83A3A), hex(0xFF8A7A), hex(0x9A2028), hex(0xD83A3A)), 3));
    out.push_back(single("ui_bar_hp_player", "the player's HP bar fill, nine-patch",
                         box(12, 8, hex(0x3FAF4A), hex(0x8FE07A), hex(0x237A30), hex(0x3FAF4A)), 3));
    out.push_back(single("ui_bar_exp", "experience bar fill, nine-patch",
                         box(12, 8, hex(0xE8B33C), hex(0xFFE68A), hex(0xB07A1E), hex(0xE8B33C)), 3));
    out.push_back(single("ui_bar_alert", "encounter meter fill, nine-patch",
                         box(12, 8, hex(0xE86A2A), hex(0xFFB47A), hex(0xA8421E), hex(0xE86A2A)), 3));
    {
        Grid g(48, 48);
        g.ellipse(24, 24, 23, 23, 'r');
        g.ellipse(24, 24, 19, 19, 'c');
        for (int i = 0; i < 4; ++i) {
            float a = float(i) * 1.5708f;
            float x = 24 + std::cos(a) * 15, y = 24 + std::sin(a) * 15;
            g.ellipse(x, y, 2, 2, 'A');
        }
        Image back = colour(g, {{'r', ramp(0x8A84A8)}, {'c', ramp(0x2E2848)}, {'A', ramp(0xB8B0D8)}});
        out.push_back(single("ui_joystick_back", "joystick background (joystick_A)", back.faded(0.7f)));
        Grid h(24, 24);
        h.ellipse(12, 12, 11, 11, 'k');
        h.ellipse(10, 9, 4, 3, 'K');
        out.push_back(single("ui_joystick_handle", "joystick handle (joystick_B)",
                             colour(h, {{'k', ramp(0xE8E2F4)}, {'K', ramp(0xFFFFFF)}})));
    }
    {
        // The logo: the name over the sun rising from a hill, "RPG" on the hill. The name's
        // letters (seven rows of four pixels from row 4) end two rows above the sun's top.
        const int w = 120, h = 72;
        Image img = sun_over_hills(w, h, 60, 52, 17, 35);
        Grid g(w, h);
        g.ellipse(60, 98, 90, 44, 'h');
        text(g, "DAWN", 13, 4, 4, 'a', 'b');
        text(g, "RPG", 42, 56, 2, 'c', 'c');
        img.draw(
            colour(
                g,
                {{'a', ramp(0xFFF2C8)}, {'b', ramp(0xF2A03A)}, {'c', ramp(0xE8E2F4)}, {'h', ramp(0x2E6E4A)}}),
            0, 0);
        out.push_back(single("logo", "the game's logo", img, 0, "logo"));
    }
}

}  // namespace artgen
