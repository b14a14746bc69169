// Drawing only what changed: the places of the things whose picture changed since the last
// frame (where each was and where it is), widened until every small thing in them lies whole
// inside, and drawn again under a clip over the frame the target keeps. When the camera moved
// and the tiles with it as one, the kept frame is moved first, and what came into view and
// what does not move with the tiles are drawn over it.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/renderer.hpp"
#include "app/screen_rect.hpp"

namespace dawn::app {

namespace {

// A change this large is drawn whole: the clips would save little.
constexpr float kMostOfTheScreen = 0.5f;
// Widening runs until nothing more is taken in; a chain of overlaps longer than this draws all.
constexpr int kMostWidenings = 8;

const dawn::Rect kScreen{0, 0, float(kLogicalWidth), float(kLogicalHeight)};

dawn::Rect on_screen(const dawn::Rect& r) {
    const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
    const float x1 = std::min(r.x + r.w, kScreen.w), y1 = std::min(r.y + r.h, kScreen.h);
    return x1 > x0 && y1 > y0 ? dawn::Rect{x0, y0, x1 - x0, y1 - y0} : dawn::Rect{};
}

bool same(const dawn::Rect& a, const dawn::Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

void add(std::vector<dawn::Rect>& areas, const dawn::Rect& r) {
    const dawn::Rect s = on_screen(r);
    if (s.w > 0 && s.h > 0) areas.push_back(s);
}

float size_of(const dawn::Rect& r) { return r.w * r.h; }

// Unites every two areas that meet where the one around both is no larger than the two, until
// no two do. Areas that overlap otherwise are each drawn whole (a strip the camera uncovered
// and a panel over it would unite into most of the screen).
void merge(std::vector<dawn::Rect>& areas) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size() && !merged; ++i)
            for (size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (overlaps(outward(areas[i], 1), areas[j]) &&
                    size_of(unite(areas[i], areas[j])) <= size_of(areas[i]) + size_of(areas[j])) {
                    areas[i] = unite(areas[i], areas[j]);
                    areas.erase(areas.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
}

}  // namespace

std::optional<SDL_Point> Renderer::tiles_moved() const {
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    std::optional<SDL_Point> by;
    for (const TileItem& item : tile_layers_)
        if (!TileLayerRenderer::moved_as_one(*item.layer, eye_last_, eye_now_, camera_->pixels_per_unit,
                                             {kScreen.w, kScreen.h}, {scale_x, scale_y}, by))
            return std::nullopt;
    return by ? by : SDL_Point{0, 0};
}

void Renderer::areas_after_scroll(SDL_Point moved, std::vector<dawn::Rect>& areas) const {
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    const float dx = float(moved.x) / scale_x, dy = float(moved.y) / scale_y;
    // What was drawn last now lies where the scroll took it, a pixel either way for the rounding.
    const auto moved_along = [&](const dawn::Rect& r) { return outward({r.x + dx, r.y + dy, r.w, r.h}, 1); };
    for (const Drawn& then : drawn_last_)
        if (then.kind != Drawn::Kind::tiles) add(areas, moved_along(then.bounds));
    for (const Drawn& now : drawn_now_)
        if (now.kind != Drawn::Kind::tiles) add(areas, now.bounds);
    // The strips that came into view.
    if (dx > 0) add(areas, {0, 0, std::ceil(dx) + 1, kScreen.h});
    if (dx < 0) add(areas, {kScreen.w - std::ceil(-dx) - 1, 0, std::ceil(-dx) + 1, kScreen.h});
    if (dy > 0) add(areas, {0, 0, kScreen.w, std::ceil(dy) + 1});
    if (dy < 0) add(areas, {0, kScreen.h - std::ceil(-dy) - 1, kScreen.w, std::ceil(-dy) + 1});
}

bool Renderer::scroll_kept(SDL_Point moved) {
    if (!kept_ || kept_->format->BytesPerPixel != 4) return false;
    const SDL_Rect f = kept_frame_;
    const int w = f.w - std::abs(moved.x), h = f.h - std::abs(moved.y);
    if (f.x < 0 || f.y < 0 || f.x + f.w > kept_->w || f.y + f.h > kept_->h || w <= 0 || h <= 0) return false;
    SDL_RenderFlush(renderer_);  // what is queued lands before it is moved
    if (SDL_MUSTLOCK(kept_) && SDL_LockSurface(kept_) != 0) return false;
    auto* base = static_cast<Uint8*>(kept_->pixels) + f.y * kept_->pitch + f.x * 4;
    const int from_x = std::max(0, -moved.x), to_x = std::max(0, moved.x);
    const int from_y = std::max(0, -moved.y), to_y = std::max(0, moved.y);
    // Rows moving down go from the bottom up, so none is overwritten before it moves.
    for (int i = 0; i < h; ++i) {
        const int row = moved.y > 0 ? h - 1 - i : i;
        std::memmove(base + (row + to_y) * kept_->pitch + to_x * 4,
                     base + (row + from_y) * kept_->pitch + from_x * 4, size_t(w) * 4);
    }
    if (SDL_MUSTLOCK(kept_)) SDL_UnlockSurface(kept_);
    return true;
}

std::optional<std::vector<SDL_Rect>> Renderer::changed_areas() {
    scroll_.reset();
    if (frame_look_now_ != frame_look_last_) return std::nullopt;
    if (camera_ && !world_hidden_ && (eye_now_.x != eye_last_.x || eye_now_.y != eye_last_.y)) {
        // The tiles moved with the camera: as one by whole output pixels, the kept frame is moved
        // with them; apart, everything is drawn again.
        std::optional<SDL_Point> moved = tiles_moved();
        if (!moved) return std::nullopt;
        if (moved->x != 0 || moved->y != 0) {
            if (!kept_) return std::nullopt;
            scroll_ = moved;
        }
    }
    last_index_.clear();
    for (size_t i = 0; i < drawn_last_.size(); ++i) last_index_.emplace(drawn_last_[i].what, i);
    std::vector<bool> matched(drawn_last_.size(), false);
    std::vector<dawn::Rect> areas;
    if (scroll_) areas_after_scroll(*scroll_, areas);
    size_t previous = 0;
    bool any = false;
    for (const Drawn& now : drawn_now_) {
        auto it = last_index_.find(now.what);
        if (it == last_index_.end()) {
            add(areas, now.bounds);  // appeared
            continue;
        }
        // Two things that swapped their order may swap which shows over the other.
        if (any && it->second < previous) return std::nullopt;
        any = true;
        previous = it->second;
        matched[it->second] = true;
        const Drawn& then = drawn_last_[it->second];
        if (scroll_) {
            // A tile layer whose picture changed besides the camera's move is drawn again whole.
            if (then.kind == Drawn::Kind::tiles && then.look != now.look) add(areas, now.bounds);
            continue;
        }
        if (then.look != now.look || then.kind != now.kind || !same(then.bounds, now.bounds)) {
            add(areas, then.bounds);
            add(areas, now.bounds);
        }
    }
    for (size_t i = 0; i < drawn_last_.size(); ++i)
        if (!matched[i] && (!scroll_ || drawn_last_[i].kind == Drawn::Kind::tiles))
            add(areas, drawn_last_[i].bounds);  // went (the rest moved along, above)
    std::vector<SDL_Rect> out;
    if (areas.empty()) return out;
    if (!widen(areas)) return std::nullopt;
    float total = 0;
    for (const dawn::Rect& a : areas) {
        const dawn::Rect r = on_screen(outward(a, 0));
        if (!(r.w > 0 && r.h > 0)) continue;
        total += r.w * r.h;
        out.push_back({int(r.x), int(r.y), int(r.w), int(r.h)});
    }
    if (total > kMostOfTheScreen * kScreen.w * kScreen.h) return std::nullopt;
    return out;
}

// Every small thing an area touches that SDL scales itself goes in whole: such a copy cut by
// the clip may land a pixel apart from the same copy drawn whole.
bool Renderer::widen(std::vector<dawn::Rect>& areas) const {
    for (int pass = 0;; ++pass) {
        if (pass == kMostWidenings) return false;
        merge(areas);
        bool grown = false;
        for (dawn::Rect& area : areas) {
            const dawn::Rect before = area;
            for (const Drawn& d : drawn_now_)
                if (d.whole && overlaps(d.bounds, area)) area = unite(area, d.bounds);
            area = on_screen(area);
            grown = grown || !same(before, area);
        }
        if (!grown) return true;
    }
}

void Renderer::draw_areas(const std::vector<SDL_Rect>& areas) {
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    const dawn::Color bg = camera_ ? camera_->background : dawn::colors::black;
    for (const SDL_Rect& area : areas) {
        // The clip and the background on the output pixels the area's edges round to, as every
        // tile is placed; set at a scale of 1, so SDL does not cut the scaled edges itself.
        const SDL_FRect on_output =
            on_output_pixels({float(area.x), float(area.y), float(area.w), float(area.h)}, scale_x, scale_y);
        const SDL_Rect clip{int(on_output.x * scale_x), int(on_output.y * scale_y),
                            int(on_output.w * scale_x), int(on_output.h * scale_y)};
        set_output_clip(renderer_, &clip);
        scaled_.set_clip(&clip);
        set_draw_color({bg.r, bg.g, bg.b, 255});
        SDL_RenderFillRectF(renderer_, &on_output);
        // A pixel more around: what reaches into the clip's rounded edge is drawn too.
        const dawn::Rect within = outward({float(area.x), float(area.y), float(area.w), float(area.h)}, 1);
        for (const Drawn& item : drawn_now_)
            if (overlaps(item.bounds, within)) draw_item(item, &within);
    }
    set_output_clip(renderer_, nullptr);
    scaled_.set_clip(nullptr);
}

}  // namespace dawn::app
