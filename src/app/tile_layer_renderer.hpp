// Draws the world's tile layers: one texture per tileset image, only the cells the camera
// sees, each at whole-pixel edges so neighbouring tiles meet without seams, through copies of
// the tiles made at the size they land at (an opaque one copies without blending).
#pragma once

#include <SDL2/SDL.h>

#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/scaled_copies.hpp"
#include "engine/widgets.hpp"

namespace dawn {
class Log;
}

namespace dawn::app {

class TileLayerRenderer {
  public:
    // The tilesets' pixels go to `scaled`, which is cleared with this or after it.
    TileLayerRenderer(SDL_Renderer* renderer, ScaledCopies& scaled) : renderer_(renderer), scaled_(scaled) {}
    ~TileLayerRenderer() { clear(); }
    TileLayerRenderer(const TileLayerRenderer&) = delete;
    TileLayerRenderer& operator=(const TileLayerRenderer&) = delete;

    // Draws the layer as seen by a camera at `eye` with `ppu` logical pixels per world unit
    // on a screen of `screen` logical pixels. Images load from `assets_dir` on first use; a
    // missing one is reported to `log` once and its tiles are left out.
    // With `within`, only the cells that touch it.
    void draw(const dawn::TileLayer& layer, dawn::Vec2 eye, float ppu, dawn::Vec2 screen,
              const std::string& assets_dir, dawn::Log* log, const dawn::Rect* within = nullptr);
    // Whether the layer's cells, drawn as draw() draws them, leave no pixel of the screen
    // uncovered and no pixel of theirs see-through: what lies under them never shows.
    bool covers(const dawn::TileLayer& layer, dawn::Vec2 eye, float ppu, dawn::Vec2 screen,
                const std::string& assets_dir, dawn::Log* log);
    // Whether the layer's cells on the screen all moved by the same whole output pixels when the
    // camera went from `from` to `to`, at `scale` output pixels per logical one, each edge placed
    // as draw() places it. A layer seen from neither place moves as one by anything; else `by`
    // is set to its move, or must equal it when set already.
    static bool moved_as_one(const dawn::TileLayer& layer, dawn::Vec2 from, dawn::Vec2 to, float ppu,
                             dawn::Vec2 screen, dawn::Vec2 scale, std::optional<SDL_Point>& by);
    // Drops every texture (another assets folder).
    void clear();

  private:
    // Where the layer's cells land: cell (c, r) spans x(c) to x(c + 1), y(r) to y(r + 1), in
    // logical pixels on whole output pixels at `scale` output pixels per logical one. Each edge
    // is rounded once, on the output: a camera moved by whole output pixels moves every edge by
    // as many, so the tiles move as one.
    struct Grid {
        float left = 0, top = 0, cw = 0, ch = 0;
        dawn::Vec2 scale{1, 1};
        static float edge(float at, float s) {
            return s == 1 ? float(std::lround(at)) : float(std::lround(at * s)) / s;
        }
        float x(int c) const { return edge(left + float(c) * cw, scale.x); }
        float y(int r) const { return edge(top + float(r) * ch, scale.y); }
        // The cells that `r` touches; false when none.
        bool cells(const dawn::TileLayer& layer, const dawn::Rect& r, int& c0, int& c1, int& r0,
                   int& r1) const;
    };
    static std::optional<Grid> grid(const dawn::TileLayer& layer, dawn::Vec2 eye, float ppu,
                                    dawn::Vec2 screen, dawn::Vec2 scale);

    // A tileset image; its pixels are the scaled copies' source.
    struct Sheet {
        SDL_Texture* texture = nullptr;
        int columns = 0;
    };
    Sheet* sheet(const dawn::TileLayer::Tileset& tileset, const std::string& assets_dir, dawn::Log* log);
    // The layer's sheets into scratch_, loaded on first use.
    void load_sheets(const dawn::TileLayer& layer, const std::string& assets_dir, dawn::Log* log);
    // The texture and the part of it that show a tile id, after load_sheets(); false for an empty
    // cell or one whose sheet is missing.
    bool source_of(const dawn::TileLayer& layer, uint32_t id, SDL_Texture*& texture, SDL_Rect& src) const;

    SDL_Renderer* renderer_;
    ScaledCopies& scaled_;
    std::unordered_map<std::string, Sheet> sheets_;  // by image path; a failed load has no texture
    std::vector<Sheet*> scratch_;                    // the layer's sheets, kept between frames
};

}  // namespace dawn::app
