/*
 * Moves pictures between PNG files and SDL surfaces, converting the pixel layout where the two
 * sides differ. Each function ends with a result or with a text in error, and the surfaces it
 * makes only for the conversion are freed before it returns.
 */
#include "app/png_file.hpp"

#include <png.h>

#include <cstring>

namespace dawn::app {

namespace {
std::string message_of(const png_image& image) { return image.message[0] ? image.message : "not a PNG file"; }
}  // namespace

SDL_Surface* read_png_file(const std::string& path, std::string& error) {
    png_image image;
    // libpng needs the struct zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = message_of(image);
        return nullptr;
    }
    // Bytes B, G, R, A in memory: ARGB8888 on a little-endian machine, its alias BGRA32 on any.
    image.format = PNG_FORMAT_BGRA;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, int(image.width), int(image.height), 32, SDL_PIXELFORMAT_BGRA32);
    if (!surface) {
        // png_image_finish_read would release what the begin call allocated, but this path never
        // reaches it.
        png_image_free(&image);
        error = SDL_GetError();
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        error = message_of(image);
        png_image_free(&image);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    // A failed conversion leaves argb null, and that null is what the caller gets with the
    // message.
    if (!argb) error = SDL_GetError();
    return argb;
}

bool write_png_file(SDL_Surface* surface, const std::string& path, std::string& error) {
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
    // Bytes R, G, B (, A) in memory on any machine: the byte orders libpng names.
    SDL_Surface* bytes =
        SDL_ConvertSurfaceFormat(surface, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0);
    if (!bytes) {
        error = SDL_GetError();
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bytes->w);
    image.height = png_uint_32(bytes->h);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // The pitch goes along because SDL pads rows to four bytes: an RGB row 5 pixels wide is 15
    // bytes in a pitch of 16.
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, bytes->pixels, bytes->pitch, nullptr);
    SDL_FreeSurface(bytes);
    if (!written) error = message_of(image);
    return written;
}

}  // namespace dawn::app
