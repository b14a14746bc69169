// mapgen OUTPUT_DIR: writes the world map's tileset image (world_tiles.png), its tileset
// (world_tiles.tsj) and the map (world.tmj) into the folder, all drawn and laid out by this
// program. The files open in the Tiled map editor; the game reads them from assets/maps.
#include "mapgen.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool write_text(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out.flush());
}

bool write_png(const std::string& path, const mapgen::Image& img) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < img.height; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < img.width; ++x) {
            const mapgen::Rgba& p = img.pixels[size_t(y) * size_t(img.width) + size_t(x)];
            Uint8* px = row + 4 * x;
            px[0] = p.r;
            px[1] = p.g;
            px[2] = p.b;
            px[3] = p.a;
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mapgen OUTPUT_DIR (assets/maps)\n");
        return 2;
    }
    std::string dir = argv[1];
    mapgen::Image tiles = mapgen::draw_tileset();
    bool ok = write_png(dir + "/world_tiles.png", tiles) &&
              write_text(dir + "/world_tiles.tsj",
                         mapgen::tileset_json("world_tiles.png", tiles.width, tiles.height)) &&
              write_text(dir + "/world.tmj", mapgen::world_map_json("world_tiles.tsj"));
    if (!ok) {
        std::fprintf(stderr, "mapgen: cannot write into %s: %s\n", dir.c_str(), SDL_GetError());
        return 1;
    }
    std::printf("mapgen: wrote world_tiles.png, world_tiles.tsj and world.tmj into %s\n", dir.c_str());
    return 0;
}
