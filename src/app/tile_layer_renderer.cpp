/*
 * Draws the cells of a tile layer that fall on the screen, cutting each tile out of a tileset
 * image kept by its path. grid() places the layer on the screen for a given eye, cells() turns a
 * rectangle into a range of cells, and source_of() finds the image and rectangle for a tile id.
 * draw() and covers() both take that path, and both must run load_sheets() for the layer first,
 * because source_of() reads the list it leaves in scratch_. moved_as_one() compares geometry alone
 * and loads no image.
 */
#include "app/tile_layer_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "app/png_file.hpp"
#include "app/screen_rect.hpp"
#include "engine/log.hpp"

namespace dawn::app {

void TileLayerRenderer::clear() {
    for (auto& [path, sheet] : sheets_)
        if (sheet.texture) {
            // Has to come before the destroy: afterwards the pointer is dead, and a later texture
            // may get the same address.
            scaled_.remove_source(sheet.texture);
            SDL_DestroyTexture(sheet.texture);
        }
    sheets_.clear();
}

TileLayerRenderer::Sheet* TileLayerRenderer::sheet(const dawn::TileLayer::Tileset& tileset,
                                                   const std::string& assets_dir, dawn::Log* log) {
    std::string path = assets_dir + "/" + tileset.image;
    auto it = sheets_.find(path);
    // A path that failed stays in the map with a null texture, so it is neither read nor logged
    // again until clear().
    if (it != sheets_.end()) return it->second.texture ? &it->second : nullptr;
    Sheet& sheet = sheets_[path];
    std::string load_error;  // the log names the path
    SDL_Surface* s = read_png_file(path, load_error);
    if (s) sheet.texture = scaled_.add_image(renderer_, s);  // keeps the pixels for the copies
    if (!sheet.texture) {
        if (log) log->log_error("tileset image " + path + " cannot be loaded: its tiles are not drawn");
        return nullptr;
    }
    // source_of() divides by this, so it is kept at 1 or more.
    sheet.columns = std::max(1, tileset.columns);
    // Pixel art: scaled tiles keep hard edges.
    SDL_SetTextureScaleMode(sheet.texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(sheet.texture, SDL_BLENDMODE_BLEND);
    return &sheet;
}

std::optional<TileLayerRenderer::Grid> TileLayerRenderer::grid(const dawn::TileLayer& layer, dawn::Vec2 eye,
                                                               float ppu, dawn::Vec2 screen,
                                                               dawn::Vec2 output_scale) {
    if (layer.columns <= 0 || layer.rows <= 0 || layer.tilesets.empty()) return std::nullopt;
    const dawn::GameObject& o = layer.object();
    dawn::Vec2 scale = o.world_scale();
    Grid g;
    g.scale = output_scale;
    g.cw = layer.tile_size.x * std::fabs(scale.x) * ppu;
    g.ch = layer.tile_size.y * std::fabs(scale.y) * ppu;
    // Written as a negated test so that NaN is refused too; cells() divides by both sizes.
    if (!(g.cw > 0) || !(g.ch > 0)) return std::nullopt;
    // The grid's top left corner on the screen.
    dawn::Vec2 centre = o.position();
    g.left = screen.x / 2 + (centre.x - eye.x) * ppu - g.cw * float(layer.columns) / 2;
    // World y grows upwards and screen y downwards, hence the minus before the eye's offset.
    g.top = screen.y / 2 - (centre.y - eye.y) * ppu - g.ch * float(layer.rows) / 2;
    return g;
}

bool TileLayerRenderer::Grid::cells(const dawn::TileLayer& layer, const dawn::Rect& r, int& c0, int& c1,
                                    int& r0, int& r1) const {
    // A cell covers the pixels from its edge up to the next one's: it touches `r` when it
    // starts before r's far edge and ends after r's near one.
    c0 = int(std::floor((r.x - left) / cw));
    // The division may name a cell that only touches the far edge: with left 0, cw 32 and a
    // rectangle from 0 to 64 it gives 2, and when x(2) is 64 the loop below steps back to 1.
    c1 = int(std::floor((r.x + r.w - left) / cw));
    r0 = int(std::floor((r.y - top) / ch));
    r1 = int(std::floor((r.y + r.h - top) / ch));
    while (x(c0 + 1) <= r.x) ++c0;
    while (x(c1) >= r.x + r.w) --c1;
    while (y(r0 + 1) <= r.y) ++r0;
    while (y(r1) >= r.y + r.h) --r1;
    c0 = std::max(c0, 0);
    c1 = std::min(c1, layer.columns - 1);
    r0 = std::max(r0, 0);
    r1 = std::min(r1, layer.rows - 1);
    // A rectangle beside the layer leaves an inverted range: columns 12 to 14 of a layer with 10
    // become 12 to 9, so the result is false.
    return c0 <= c1 && r0 <= r1;
}

// True when every cell edge in view from either eye shifts by the same whole number of output
// pixels. The first visible layer stores its shift in `by` and later ones must match it; a layer
// out of view at both ends agrees with anything.
bool TileLayerRenderer::moved_as_one(const dawn::TileLayer& layer, dawn::Vec2 from, dawn::Vec2 to, float ppu,
                                     dawn::Vec2 screen, dawn::Vec2 scale, std::optional<SDL_Point>& by) {
    auto a = grid(layer, from, ppu, screen, scale), b = grid(layer, to, ppu, screen, scale);
    const dawn::Rect all{0, 0, screen.x, screen.y};
    int ac0, ac1, ar0, ar1, bc0, bc1, br0, br1;
    const bool seen_a = a && a->cells(layer, all, ac0, ac1, ar0, ar1);
    const bool seen_b = b && b->cells(layer, all, bc0, bc1, br0, br1);
    if (!seen_a && !seen_b) return true;
    // grid() fails for reasons that do not depend on the eye, so if one grid exists the other does
    // too, and its edges can be read even when it is out of view.
    if (!seen_a) ac0 = bc0, ac1 = bc1, ar0 = br0, ar1 = br1;
    if (!seen_b) bc0 = ac0, bc1 = ac1, br0 = ar0, br1 = ar1;
    // Where an edge lands on the output, as on_output_pixels() rounds it.
    const auto out = [](float logical, float s) { return int(std::lround(logical * s)); };
    const int dx = out(b->x(std::min(ac0, bc0)), scale.x) - out(a->x(std::min(ac0, bc0)), scale.x);
    const int dy = out(b->y(std::min(ar0, br0)), scale.y) - out(a->y(std::min(ar0, br0)), scale.y);
    // Runs one past the last cell to include its far edge. Rounding can split a move: at scale 1,
    // edges at 0.4 and 10.6 moved by 0.3 land on 1 and 11 instead of 0 and 11, shifts of 1 and 0.
    for (int c = std::min(ac0, bc0); c <= std::max(ac1, bc1) + 1; ++c)
        if (out(b->x(c), scale.x) - out(a->x(c), scale.x) != dx) return false;
    for (int r = std::min(ar0, br0); r <= std::max(ar1, br1) + 1; ++r)
        if (out(b->y(r), scale.y) - out(a->y(r), scale.y) != dy) return false;
    if (by) return by->x == dx && by->y == dy;
    by = SDL_Point{dx, dy};
    return true;
}

void TileLayerRenderer::draw(const dawn::TileLayer& layer, dawn::Vec2 eye, float ppu, dawn::Vec2 screen,
                             const std::string& assets_dir, dawn::Log* log, const dawn::Rect* within) {
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    auto g = grid(layer, eye, ppu, screen, {scale_x, scale_y});
    int c0, c1, r0, r1;
    if (!g || !g->cells(layer, within ? *within : dawn::Rect{0, 0, screen.x, screen.y}, c0, c1, r0, r1))
        return;

    load_sheets(layer, assets_dir, log);
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    for (int r = r0; r <= r1; ++r) {
        // The size comes from the next cell's edge, so neighbours share exactly the same boundary
        // before rounding.
        const float y = g->y(r), y_next = g->y(r + 1);
        for (int c = c0; c <= c1; ++c) {
            if (!source_of(layer, layer.at(c, r), texture, src)) continue;
            const float x = g->x(c), x_next = g->x(c + 1);
            // On whole output pixels: below 1:1 neighbouring tiles still meet without a seam.
            const SDL_FRect dst = on_output_pixels({x, y, x_next - x, y_next - y}, scale_x, scale_y);
            scaled_.copy(renderer_, texture, src, dst);
        }
    }
}

void TileLayerRenderer::load_sheets(const dawn::TileLayer& layer, const std::string& assets_dir,
                                    dawn::Log* log) {
    // One entry per tileset, in the layer's order and null where the image failed; it describes
    // only the layer loaded last.
    scratch_.clear();
    for (const auto& t : layer.tilesets) scratch_.push_back(sheet(t, assets_dir, log));
}

bool TileLayerRenderer::source_of(const dawn::TileLayer& layer, uint32_t id, SDL_Texture*& texture,
                                  SDL_Rect& src) const {
    if (id == 0) return false;
    const dawn::TileLayer::Tileset* t = layer.tileset_of(id);
    if (!t) return false;
    const Sheet* s = scratch_[size_t(t - layer.tilesets.data())];
    if (!s) return false;
    // With first_id 65 and 8 columns, id 75 has index 10: column 2, row 1, or (32, 16) in the
    // image for 16-pixel tiles.
    const int index = int(id - t->first_id);
    texture = s->texture;
    src = {(index % s->columns) * t->tile_width, (index / s->columns) * t->tile_height, t->tile_width,
           t->tile_height};
    return true;
}

bool TileLayerRenderer::covers(const dawn::TileLayer& layer, dawn::Vec2 eye, float ppu, dawn::Vec2 screen,
                               const std::string& assets_dir, dawn::Log* log) {
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    auto g = grid(layer, eye, ppu, screen, {scale_x, scale_y});
    int c0, c1, r0, r1;
    if (!g || !g->cells(layer, {0, 0, screen.x, screen.y}, c0, c1, r0, r1)) return false;
    // cells() clamps to the layer, so a layer smaller than the screen still yields a range; its
    // outer edges must reach every side of the screen.
    if (g->x(c0) > 0 || g->x(c1 + 1) < screen.x || g->y(r0) > 0 || g->y(r1 + 1) < screen.y) return false;
    load_sheets(layer, assets_dir, log);
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!source_of(layer, layer.at(c, r), texture, src) || !scaled_.opaque(texture, src))
                return false;
    return true;
}

}  // namespace dawn::app
