// The last frame as a PNG: drawn again at the window's density and read back, or drawn
// offscreen at 1920 x 1080.
#include <cmath>

#include "app/frontend.hpp"
#include "app/png_file.hpp"
#include "app/renderer.hpp"

namespace dawn::app {

bool Frontend::save_png(const std::string& path, std::string& error) {
    if (!last_engine_) {
        error = "no frame has been rendered yet";
        return false;
    }
    // The frame as the window shows it, at its density: drawn again, then read back; drawn
    // into a texture made for it where the window's surface is the frame.
    const int w = int(std::lround(float(kLogicalWidth) * density_));
    const int h = int(std::lround(float(kLogicalHeight) * density_));
    SDL_Texture* target = window_ && direct_ && density_ >= 1 ? make_frame(w, h) : frame_;
    if (window_ && target && density_ >= 1) {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetRenderTarget(window_renderer_, target);
        SDL_RenderSetScale(window_renderer_, density_, density_);
        window_drawer_->draw(*last_engine_);
        SDL_RenderSetScale(window_renderer_, 1, 1);
        bool read = shot && SDL_RenderReadPixels(window_renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                 shot->pixels, shot->pitch) == 0;
        SDL_SetRenderTarget(window_renderer_, nullptr);
        std::string why;
        bool saved = read && write_png_file(shot, path, why);
        if (!saved)
            error = read ? "cannot write " + path + ": " + why
                         : std::string("cannot read the frame: ") + SDL_GetError();
        SDL_FreeSurface(shot);
        if (target != frame_) SDL_DestroyTexture(target);
        redraw_ = true;
        return saved;
    }
    if (window_) {
        // The window's back buffer may be gone after present, and a frame drawn below the
        // logical size would lose detail: draw offscreen at 1920 x 1080.
        if (!offscreen_ && !open_offscreen(error)) return false;
        offscreen_->drawer->draw(*last_engine_);
        SDL_RenderFlush(offscreen_->renderer);
    }
    if (std::string why; !write_png_file(offscreen_->surface, path, why)) {
        error = "cannot write " + path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace dawn::app
