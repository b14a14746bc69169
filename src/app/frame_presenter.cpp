// The frame shown in the window: drawn into a frame texture the window's size at its density and
// copied to the window, or on SDL's software renderer straight into the window's surface,
// sending only the parts that changed; a still screen is neither drawn nor presented again.
#include <algorithm>
#include <cmath>

#include "app/frontend.hpp"
#include "app/renderer.hpp"

namespace dawn::app {

namespace {
constexpr float kMaxDensity = 2;
}  // namespace

void Frontend::fit_frame_to_window() {
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(window_renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
    // A window smaller than the logical screen is drawn at its own size, so the present is a
    // plain copy instead of a scaled one (the layout stays in logical pixels). Larger, whole
    // output pixels per logical pixel, so no copy lands between pixels; at most 2: a 4K frame
    // already holds 33 MB; larger screens scale it up.
    const float fit = std::min(float(ow) / float(kLogicalWidth), float(oh) / float(kLogicalHeight));
    const float density = fit < 1 ? fit : std::min(std::floor(fit), kMaxDensity);
    const int w = int(std::lround(float(kLogicalWidth) * density));
    const int h = int(std::lround(float(kLogicalHeight) * density));
    if (software_window_ && fills_window_at(w, h, ow, oh)) return draw_into_window_at(density);
    direct_ = false;
    if (frame_) {
        int fw = 0, fh = 0;
        SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh);
        if (fw == w && fh == h) return;
    }
    // In the window's own pixel format and without blending, the software renderer scales the
    // frame straight into the window; in another format, or blended, it first copies the frame
    // into temporary surfaces, on every present (3.7 MB allocated anew for a 1280 x 720 window).
    SDL_Texture* frame = make_frame(w, h);
    if (!frame) return;  // the frame there is stays, at its density
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = frame;
    density_ = density;
    if (window_drawer_) window_drawer_->set_density(density);
    fit_drawer_to_frame();
    redraw_ = true;
}

SDL_Texture* Frontend::make_frame(int w, int h) {
    Uint32 format = SDL_GetWindowPixelFormat(window_);
    if (SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_INDEXED(format))
        format = SDL_PIXELFORMAT_ARGB8888;
    return SDL_CreateTexture(window_renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
}

bool Frontend::fills_window_at(int w, int h, int ow, int oh) {
    const float fit = std::min(float(ow) / float(kLogicalWidth), float(oh) / float(kLogicalHeight));
    return std::lround(float(kLogicalWidth) * fit) == w && std::lround(float(kLogicalHeight) * fit) == h;
}

// The window's own surface keeps the last frame as a frame texture would: no second copy of it
// is kept, and the parts that changed are drawn into it and sent.
void Frontend::draw_into_window_at(float density) {
    if (direct_ && !frame_ && density == density_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    direct_ = true;
    density_ = density;
    if (window_drawer_) window_drawer_->set_density(density);
    fit_drawer_to_frame();
    redraw_ = true;
}

void Frontend::fit_drawer_to_frame() {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (frame_) SDL_QueryTexture(frame_, &format, nullptr, nullptr, nullptr);
    if (direct_) format = SDL_GetWindowPixelFormat(window_);  // a format the surface has
    if (window_drawer_) window_drawer_->set_target_format(format);
}

void Frontend::render(dawn::Engine& engine, bool hashed) {
    last_engine_ = &engine;
    present_.reset();
    if (window_drawer_) {
        if (direct_) return draw_into_window(engine, hashed);
        window_drawer_->keep_pixels_in(nullptr, {});  // a frame texture's pixels are SDL's own
        if (frame_) {
            SDL_SetRenderTarget(window_renderer_, frame_);
            SDL_RenderSetScale(window_renderer_, density_, density_);  // a target starts at 1
        }
        // The frame texture keeps the last frame, so a step of the figures redraws only them.
        window_drawer_->draw_changes(engine, frame_ && shown_ && !redraw_, hashed);
        if (frame_) {
            SDL_SetRenderTarget(window_renderer_, nullptr);
            if (presents_in_parts()) return copy_frame_in_parts();
            SDL_SetRenderDrawColor(window_renderer_, 0, 0, 0, 255);
            SDL_RenderClear(window_renderer_);
            SDL_RenderCopy(window_renderer_, frame_, nullptr, nullptr);
        }
    } else {
        drawer().draw(engine);
        SDL_RenderFlush(offscreen_->renderer);
    }
}

// Where the frame fills the window's letter-boxed area at 1:1: below the logical size, and at a
// whole density that fits exactly. A larger window scales the frame up, whole.
bool Frontend::presents_in_parts() const {
    if (!software_window_ || !frame_) return false;
    int fw = 0, fh = 0, ow = 0, oh = 0;
    SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh);
    if (SDL_GetRendererOutputSize(window_renderer_, &ow, &oh) != 0) return false;
    return fills_window_at(fw, fh, ow, oh);
}

void Frontend::copy_frame_in_parts() {
    int fw = 0, fh = 0, ow = 0, oh = 0;
    SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh);
    SDL_GetRendererOutputSize(window_renderer_, &ow, &oh);
    // In window pixels for the copy, the frame in the middle; the logical size comes back after.
    SDL_RenderSetLogicalSize(window_renderer_, 0, 0);
    const SDL_Rect frame{(ow - fw) / 2, (oh - fh) / 2, fw, fh};
    std::vector<SDL_Rect> parts = changed_parts(frame);
    if (window_drawer_->last_areas()) {
        for (const SDL_Rect& dst : parts) {
            const SDL_Rect src{dst.x - frame.x, dst.y - frame.y, dst.w, dst.h};
            SDL_RenderCopy(window_renderer_, frame_, &src, &dst);
        }
    } else {
        SDL_SetRenderDrawColor(window_renderer_, 0, 0, 0, 255);
        SDL_RenderClear(window_renderer_);
        SDL_RenderCopy(window_renderer_, frame_, nullptr, &frame);
    }
    SDL_RenderSetLogicalSize(window_renderer_, kLogicalWidth, kLogicalHeight);
    present_ = std::move(parts);
}

// The window's pixels the last draw changed, `frame` being where the frame lies in the window:
// each area's edges rounded outward and one more pixel each way; the whole window after a
// whole draw.
std::vector<SDL_Rect> Frontend::changed_parts(const SDL_Rect& frame) const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(window_renderer_, &ow, &oh);
    const auto& areas = window_drawer_->last_areas();
    if (!areas || window_drawer_->last_scrolled()) return {{0, 0, ow, oh}};
    std::vector<SDL_Rect> parts;
    const SDL_Rect inside{0, 0, frame.w, frame.h};
    for (const SDL_Rect& a : *areas) {
        const int x0 = int(std::floor(float(a.x) * density_)) - 1,
                  y0 = int(std::floor(float(a.y) * density_)) - 1;
        const SDL_Rect around{x0, y0, int(std::ceil(float(a.x + a.w) * density_)) + 1 - x0,
                              int(std::ceil(float(a.y + a.h) * density_)) + 1 - y0};
        SDL_Rect part{};
        if (!SDL_IntersectRect(&around, &inside, &part)) continue;
        parts.push_back({part.x + frame.x, part.y + frame.y, part.w, part.h});
    }
    return parts;
}

// Draws in window pixels at the frame's density inside its letter-boxed place; after a whole
// draw the bars around it are made black again (a clear fills the whole window).
void Frontend::draw_into_window(dawn::Engine& engine, bool hashed) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(window_renderer_, &ow, &oh);
    const int fw = int(std::lround(float(kLogicalWidth) * density_));
    const int fh = int(std::lround(float(kLogicalHeight) * density_));
    const SDL_Rect frame{(ow - fw) / 2, (oh - fh) / 2, fw, fh};
    SDL_RenderSetLogicalSize(window_renderer_, 0, 0);  // a viewport set at a scale of 1
    SDL_RenderSetViewport(window_renderer_, &frame);
    SDL_RenderSetScale(window_renderer_, density_, density_);
    // The window's surface is what the software renderer draws into: a camera's move moves it.
    window_drawer_->keep_pixels_in(SDL_GetWindowSurface(window_), frame);
    window_drawer_->draw_changes(engine, shown_ && !redraw_, hashed);
    if (!window_drawer_->last_areas()) {
        SDL_RenderSetViewport(window_renderer_, nullptr);
        SDL_RenderSetScale(window_renderer_, 1, 1);
        const SDL_Rect bars[] = {{0, 0, ow, frame.y},
                                 {0, frame.y + fh, ow, oh - frame.y - fh},
                                 {0, frame.y, frame.x, fh},
                                 {frame.x + fw, frame.y, ow - frame.x - fw, fh}};
        SDL_SetRenderDrawColor(window_renderer_, 0, 0, 0, 255);
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(window_renderer_, &bar);
    }
    present_ = changed_parts(frame);
    SDL_RenderSetLogicalSize(window_renderer_, kLogicalWidth, kLogicalHeight);
}

void Frontend::present() {
    if (!window_renderer_) return;
    if (!present_) return SDL_RenderPresent(window_renderer_);
    // The software renderer's present sends the whole window; the parts go alone.
    SDL_RenderFlush(window_renderer_);
    if (!present_->empty()) SDL_UpdateWindowSurfaceRects(window_, present_->data(), int(present_->size()));
}

bool Frontend::show(dawn::Engine& engine) {
    std::uint64_t hash = drawer().state_hash(engine);
    if (shown_ && !redraw_ && hash == shown_hash_) return false;
    render(engine, true);
    if (window_ && !shown_) {
        // The first picture is ready before the window maps; it goes up right after.
        SDL_RenderFlush(window_renderer_);
        SDL_ShowWindow(window_);
    }
    present();
    shown_ = true;
    redraw_ = false;
    shown_hash_ = hash;
    ++drawn_frames_;
    return true;
}

}  // namespace dawn::app
