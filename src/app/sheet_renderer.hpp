// Draws frames of sprite sheets (assets/sprites/NAME.json + PNG): the frame that the object's
// Animator selects, stretched, or cut into nine pieces for the UI skin so borders keep their
// pixel size on any panel.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/scaled_copies.hpp"
#include "engine/sprite_sheet.hpp"

namespace dawn {
class Button;
class Engine;
class GameObject;
class SpriteRenderer;
class Ui;
}  // namespace dawn

namespace dawn::app {

// Logical pixels per source pixel of a nine-patch border.
inline constexpr float kSkinPixel = 4;

class SheetRenderer {
  public:
    // The sheet named, or null when it is missing or bad (logged once).
    const dawn::SpriteSheet* sheet(dawn::Engine& engine, const std::string& name);
    void clear() { library_.clear(); }

    // The frame `object` shows now: its Animator's state, else the sheet's default at game time.
    static int frame_of(const dawn::SpriteSheet& sheet, const dawn::GameObject& object,
                        const dawn::Engine& engine);
    // A frame by name of state (UI skins: "normal", "disabled"), at game time.
    static int frame_of_state(const dawn::SpriteSheet& sheet, const std::string& state,
                              const dawn::Engine& engine);

    // The skin state of a button: "disabled" when not interactable, "pressed" while a pointer
    // holds it, else "normal".
    static const std::string& button_state(const dawn::Button& button, const dawn::Ui& ui);

    // Where `frame` lies in `texture` (the sheet's image, or its mirror image when `mirrored`).
    static SDL_Rect source_rect(const dawn::SpriteSheet& sheet, SDL_Texture* texture, int frame,
                                bool mirrored);
    // Nine pieces: corners unscaled at kSkinPixel, edges stretched along, centre both ways;
    // each through a copy made at the size it lands at.
    static void draw_sliced(SDL_Renderer* renderer, ScaledCopies& scaled, SDL_Texture* texture,
                            const dawn::SpriteSheet& sheet, int frame, const SDL_FRect& dst);

  private:
    dawn::SheetLibrary library_;
};

}  // namespace dawn::app
