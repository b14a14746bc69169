#include "support/pictures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <set>

namespace dawn::test {

namespace {
SDL_Surface* load_rgba(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return s;
}
}  // namespace

bool same_pixels(const std::string& a, const std::string& b) {
    SDL_Surface* ca = load_rgba(a);
    SDL_Surface* cb = load_rgba(b);
    bool same = ca && cb && ca->w == cb->w && ca->h == cb->h;
    for (int y = 0; same && y < ca->h; ++y)
        same = std::memcmp(static_cast<Uint8*>(ca->pixels) + y * ca->pitch,
                           static_cast<Uint8*>(cb->pixels) + y * cb->pitch, size_t(ca->w) * 4) == 0;
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
    return same;
}

int colours_in(const std::string& png) {
    SDL_Surface* s = load_rgba(png);
    if (!s) return 0;
    std::set<Uint32> seen;
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7)
            seen.insert(reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x]);
    SDL_FreeSurface(s);
    return int(seen.size());
}

}  // namespace dawn::test
