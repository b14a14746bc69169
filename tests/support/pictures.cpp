/*
 * Judges screenshots by their raw pixels. Each function loads its PNG files through load_rgba into
 * one common layout, checks that the sizes or the rectangle fit before touching a pixel, and frees
 * the surfaces before it returns. A failed load becomes a plain result such as false, -1 or 0, so
 * a test can assert on it directly.
 */
#include "support/pictures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <set>

namespace dawn::test {

namespace {
// Returns null when the file can't be read or converted; otherwise the caller owns the surface and
// frees it.
SDL_Surface* load_rgba(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return nullptr;
    // Palette and RGB files end up with the same four bytes a pixel, red first on any byte order,
    // which the comparisons and p[0] to p[2] rely on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return s;
}
}  // namespace

bool same_pixels(const std::string& a, const std::string& b) {
    SDL_Surface* ca = load_rgba(a);
    SDL_Surface* cb = load_rgba(b);
    bool same = ca && cb && ca->w == cb->w && ca->h == cb->h;
    // Goes row by row because pitch may exceed four bytes times the width, and the padding isn't
    // picture. Alpha is compared too.
    for (int y = 0; same && y < ca->h; ++y)
        same = std::memcmp(static_cast<Uint8*>(ca->pixels) + y * ca->pitch,
                           static_cast<Uint8*>(cb->pixels) + y * cb->pitch, size_t(ca->w) * 4) == 0;
    // SDL accepts null here, so a failed load needs no branch.
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
    return same;
}

namespace {
// An empty rectangle is refused. On a picture 1920 wide, x 1900 with w 20 fits and w 21 doesn't.
bool inside(const SDL_Surface* s, PixelRect r) {
    return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= s->w && r.y + r.h <= s->h;
}
// Checks no bounds, so callers test inside() first. The pitch is in bytes, hence the byte pointer.
const Uint8* pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}
}  // namespace

bool same_pixels_in(const std::string& a, const std::string& b, PixelRect r) {
    SDL_Surface* ca = load_rgba(a);
    SDL_Surface* cb = load_rgba(b);
    // The pictures may differ in size as long as the rectangle fits in both.
    bool same = ca && cb && inside(ca, r) && inside(cb, r);
    for (int y = r.y; same && y < r.y + r.h; ++y)
        same = std::memcmp(pixel(ca, r.x, y), pixel(cb, r.x, y), size_t(r.w) * 4) == 0;
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
    return same;
}

int pixels_of_colour(const std::string& png, PixelRect r, unsigned char red, unsigned char green,
                     unsigned char blue) {
    SDL_Surface* s = load_rgba(png);
    // n is both counter and error mark: -1 keeps the loop from starting and is returned as it is.
    int n = s && inside(s, r) ? 0 : -1;
    for (int y = r.y; n >= 0 && y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Uint8* p = pixel(s, x, y);
            n += p[0] == red && p[1] == green && p[2] == blue;
        }
    SDL_FreeSurface(s);
    return n;
}

std::vector<int> rows_of_colour(const std::string& png, int x, int w, unsigned char red, unsigned char green,
                                unsigned char blue) {
    std::vector<int> rows;
    SDL_Surface* s = load_rgba(png);
    // The rectangle spans the full height, so this tests x and w. It also turns away a width of 0,
    // for which every row would match.
    for (int y = 0; s && inside(s, {x, 0, w, s->h}) && y < s->h; ++y) {
        bool all = true;
        for (int i = x; all && i < x + w; ++i) {
            const Uint8* p = pixel(s, i, y);
            all = p[0] == red && p[1] == green && p[2] == blue;
        }
        if (all) rows.push_back(y);
    }
    SDL_FreeSurface(s);
    return rows;
}

int colours_in(const std::string& png) {
    SDL_Surface* s = load_rgba(png);
    if (!s) return 0;
    std::set<Uint32> seen;
    // A 1920 x 1080 picture gives 275 x 155 samples, so a small detail between them can be missed.
    // Colours that differ only in alpha count as distinct.
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7)
            seen.insert(reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x]);
    SDL_FreeSurface(s);
    return int(seen.size());
}

}  // namespace dawn::test
