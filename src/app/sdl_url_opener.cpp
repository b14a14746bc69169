/*
 * Tests the URL's prefix case-sensitively, then reports whether SDL accepted the request.
 */
#include "app/sdl_url_opener.hpp"

#include <SDL.h>

namespace dawn::app {

bool SdlUrlOpener::open(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace dawn::app
