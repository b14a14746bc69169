// artgen: draws every sprite sheet of the game from the pixel data in this folder.
//   artgen OUT_SPRITES_DIR [ICON_DIR] [--contact FILE [GROUP]]
// writes NAME.png + NAME.json per sheet and index.json (sheet -> states) into
// OUT_SPRITES_DIR, dawnrpg.png at 32, 64, 128 and 256 pixels into ICON_DIR/SIZExSIZE/, and the
// web page's icons (192, 512 and a maskable 512) into ICON_DIR/web/.
// --contact writes every frame (of one group or sheet, if given) scaled up on a grey ground, to look at.
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "sheets.hpp"

namespace {

using namespace artgen;

bool write_contact(const std::vector<Sheet>& sheets, const std::string& group, const std::string& path) {
    auto chosen = [&](const Sheet& s) { return group.empty() || s.group == group || s.name == group; };
    int count = 0;
    for (const Sheet& s : sheets) count += chosen(s);
    const int scale = count == 1 ? 8 : 3, gap = 4;
    int w = 0, h = 0;
    for (const Sheet& s : sheets) {
        if (!chosen(s)) continue;
        w = std::max(w, int(s.frames.size()) * (s.frames[0].w() * scale + gap));
        h += s.frames[0].h() * scale + gap;
    }
    Image out(std::max(w, 1), std::max(h, 1));
    for (int y = 0; y < out.h(); ++y)
        for (int x = 0; x < out.w(); ++x)
            out.set(x, y, ((x / 8 + y / 8) % 2) ? hex(0x7A8088) : hex(0x6A7078));
    int y = 0;
    for (const Sheet& s : sheets) {
        if (!chosen(s)) continue;
        int x = 0;
        for (const Image& f : s.frames) {
            out.draw(f.scaled(scale), x, y);
            x += f.w() * scale + gap;
        }
        y += s.frames[0].h() * scale + gap;
    }
    return write_png(out, path);
}

const char* kReadmeHead = R"(# Sprites

Drawn by `tools/artgen` from pixel data in its sources (grids, shapes and palettes of our
own); do not edit these files by hand: change the generator and run
`cmake --build --preset release --target artgen-run`. One look throughout: three-tone
materials (lit top, shaded bottom and right) and one dark outline.

Each sheet is `NAME.png` (equal frames in a grid) with `NAME.json`: `frame_width`,
`frame_height`, `columns`, `frames`, `default` (the state shown when the animator plays
nothing the sheet has), optional `slice` (nine-patch border, UI skin) and `states`: state
name -> `frames` (indices), `frame_time` (game seconds per frame), `loop` (false holds the
last frame), optional `param` (an Animator bool that shows the state while true: the map's
"Run"). `index.json` lists every sheet with the seconds each state lasts.

## Attaching a sheet to a figure

    figure.add<SpriteRenderer>().sheet = "class_soldier_battle";   // world figures
    image.sheet = "ui_panel";                                       // Image on a canvas
    button.sheet = "ui_button";                                     // Button skin

The frame follows the Animator on the same object: a state whose `param` bool is true
(`set_bool("Run", true)`), else the state the animator plays (at its state time), else the
sheet's default state looping on the game clock. Give the animator's state the seconds listed
below so the state ends when its frames do. A missing sheet falls back to the plain sprite or
colour (logged once). Art pixels: draw every figure at one scale (8 screen pixels per art
pixel suits the battle view: a 40-pixel class frame is 320 pixels) so that stronger enemies,
drawn in bigger frames, look bigger. Battle figures of the classes face right, map
characters, enemies and bosses face left (the map movement mirrors the character when it
walks right). The icon is `icon.png` here and `packaging/icons/` at install sizes.

## Sheets

| sheet | frame | states (seconds) | what |
|---|---|---|---|
)";

bool write_readme(const std::vector<Sheet>& sheets, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << kReadmeHead;
    for (const Sheet& s : sheets) {
        out << "| `" << s.name << "` | " << s.frames[0].w() << " x " << s.frames[0].h() << " | ";
        for (size_t i = 0; i < s.states.size(); ++i) {
            const State& st = s.states[i];
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g",
                          std::round(double(st.frames.size()) * st.frame_time * 1000) / 1000);
            out << (i ? ", " : "") << "\"" << st.name << "\" " << seconds << (st.loop ? " loop" : "");
        }
        out << " | " << s.note << (s.slice ? " (slice " + std::to_string(s.slice) + ")" : "") << " |\n";
    }
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen OUT_SPRITES_DIR [ICON_DIR]\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    std::vector<Sheet> sheets;
    class_sheets(sheets);
    enemy_sheets(sheets);
    boss_sheets(sheets);
    effect_sheets(sheets);
    ui_sheets(sheets);
    icon_sheets(sheets);
    backdrop_sheets(sheets);

    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    for (const Sheet& s : sheets) {
        if (!write_sheet(s, dir)) return 1;
        nlohmann::ordered_json entry;
        entry["group"] = s.group;
        entry["note"] = s.note;
        entry["frame"] = {s.frames[0].w(), s.frames[0].h()};
        nlohmann::ordered_json states = nlohmann::ordered_json::object();
        for (const State& st : s.states)
            states[st.name] = std::round(double(st.frames.size()) * st.frame_time * 1000) / 1000;
        entry["seconds"] = states;
        index[s.name] = entry;
    }
    std::ofstream(dir + "/index.json", std::ios::binary | std::ios::trunc) << index.dump(1) << "\n";
    if (!write_readme(sheets, dir + "/README.md")) return 1;
    if (!write_png(icon_image(64), dir + "/icon.png")) return 1;
    std::string contact, contact_group;
    for (int i = 2; i < argc; ++i)
        if (std::string(argv[i]) == "--contact" && i + 1 < argc) {
            contact = argv[i + 1];
            if (i + 2 < argc) contact_group = argv[i + 2];
            argc = i;
            break;
        }
    if (!contact.empty() && !write_contact(sheets, contact_group, contact)) return 1;
    if (argc >= 3) {
        for (int size : {32, 64, 128, 256}) {
            std::string d = std::string(argv[2]) + "/" + std::to_string(size) + "x" + std::to_string(size);
            std::filesystem::create_directories(d);
            if (!write_png(icon_image(size), d + "/dawnrpg.png")) return 1;
        }
        // The web page's: its app's icons and a maskable one.
        const std::string web = std::string(argv[2]) + "/web";
        std::filesystem::create_directories(web);
        for (int size : {192, 512})
            if (!write_png(icon_image(size), web + "/dawnrpg-" + std::to_string(size) + ".png")) return 1;
        if (!write_png(maskable_icon_image(512), web + "/dawnrpg-maskable-512.png")) return 1;
    }
    std::printf("artgen: %zu sheets in %s\n", sheets.size(), dir.c_str());
    return 0;
}
