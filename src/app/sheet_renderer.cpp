/*
 * Chooses which frame of a sprite sheet to show and finds its pixels in a texture. The frame comes
 * from an object's Animator or from a named state, in both cases at the engine's game time.
 * source_rect turns the frame number into a pixel rectangle, and draw_sliced cuts that rectangle
 * into a three by three grid.
 */
#include "app/sheet_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "app/screen_rect.hpp"
#include "engine/engine.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"

namespace dawn::app {

const dawn::SpriteSheet* SheetRenderer::sheet(dawn::Engine& engine, const std::string& name) {
    return library_.get(engine.services().assets_dir, name, *engine.services().files, engine.log());
}

int SheetRenderer::frame_of(const dawn::SpriteSheet& sheet, const dawn::GameObject& object,
                            const dawn::Engine& engine) {
    return dawn::sheet_frame(sheet, object.get<dawn::Animator>(), engine.time().game_time);
}

int SheetRenderer::frame_of_state(const dawn::SpriteSheet& sheet, const std::string& state,
                                  const dawn::Engine& engine) {
    const dawn::SheetState* s = sheet.state(state);
    // An unknown state falls back to the sheet's default, and if that is unknown too, to frame 0.
    if (!s) s = sheet.state(sheet.default_state);
    return s ? s->frame_at(engine.time().game_time) : 0;
}

const std::string& SheetRenderer::button_state(const dawn::Button& button, const dawn::Ui& ui) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string normal = "normal", pressed = "pressed", disabled = "disabled";
    if (!button.interactable) return disabled;
    return ui.pressed() == &button ? pressed : normal;
}

SDL_Rect SheetRenderer::source_rect(const dawn::SpriteSheet& sheet, SDL_Texture* texture, int frame,
                                    bool mirrored) {
    dawn::Rect f = sheet.frame_rect(frame);
    SDL_Rect src{int(f.x), int(f.y), int(f.w), int(f.h)};
    if (mirrored) {
        int tw = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, nullptr);
        // Mirroring the whole image also reverses the order of its frames: in a texture 128 wide,
        // the frame at x 0 with width 32 lies at x 96.
        src.x = tw - src.x - src.w;
    }
    return src;
}

void SheetRenderer::draw_sliced(SDL_Renderer* renderer, ScaledCopies& scaled, SDL_Texture* texture,
                                const dawn::SpriteSheet& sheet, int frame, const SDL_FRect& dst) {
    SDL_Rect src = source_rect(sheet, texture, frame, false);
    const int b = sheet.slice;
    // Borders shrink on a box too small for them, so opposite borders never overlap.
    const float d = std::min({float(b) * kSkinPixel, dst.w / 2, dst.h / 2});
    // Cut positions in the source: a frame 16 pixels wide at x 0 with a slice of 4 is cut at 0, 4,
    // 12 and 16.
    const int sx[4] = {src.x, src.x + b, src.x + src.w - b, src.x + src.w};
    const int sy[4] = {src.y, src.y + b, src.y + src.h - b, src.y + src.h};
    // Whole pixels, so the pieces meet without seams.
    const float x0 = std::round(dst.x), y0 = std::round(dst.y);
    const float x3 = std::round(dst.x + dst.w), y3 = std::round(dst.y + dst.h);
    // With a slice of 4 the border is 16 logical pixels, so a box from x 10 to 110 is cut at 10,
    // 26, 94 and 110. A box from 10 to 30 gets a border of 10, and its middle column has no width.
    const float dx[4] = {x0, std::round(x0 + d), std::round(x3 - d), x3};
    const float dy[4] = {y0, std::round(y0 + d), std::round(y3 - d), y3};
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer, &scale_x, &scale_y);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_FRect t{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // Skips pieces without area, such as the borders of a slice of 0 or the middle of a
            // very small box.
            if (s.w > 0 && s.h > 0 && t.w > 0 && t.h > 0) {
                // No seam between pieces below 1:1; each piece a copy made at its size.
                scaled.copy(renderer, texture, s, on_output_pixels(t, scale_x, scale_y));
            }
        }
}

}  // namespace dawn::app
