// PNG files read and written through libpng's simplified interface: the sprites, tilesets and
// screenshots are all the PNG the game touches, and SDL2_image brought its other formats'
// libraries (TIFF, JPEG, WebP) into every start.
#pragma once

#include <SDL.h>

#include <string>

namespace dawn::app {

// The picture as an ARGB8888 surface (the caller frees it); null, with `error`, when the file
// cannot be read as a PNG.
SDL_Surface* read_png_file(const std::string& path, std::string& error);
// Writes the surface (any format; with an alpha channel when its format has one); false, with
// `error`, when it cannot.
bool write_png_file(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace dawn::app
