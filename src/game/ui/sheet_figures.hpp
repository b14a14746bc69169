// Figures drawn from the sprite sheets in assets/sprites at one scale of art pixels, so that a
// bigger frame shows as a bigger figure.
#pragma once

#include <string>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/sprite_sheet.hpp"
#include "engine/widgets.hpp"

namespace dawn {
class Engine;
}

namespace dawn::game {

// The sheet named, read once per assets folder; null when it is missing or bad (logged once).
const SpriteSheet* find_sheet(Engine& e, const std::string& name);

// Shows `sheet` on the sprite (untinted), sized at `unit` world units per art pixel. Returns
// the sheet, or null (the sprite left as it was) when it is missing.
const SpriteSheet* wear_sheet(Engine& e, SpriteRenderer& sprite, const std::string& sheet, float unit);
// The same for a canvas image, `unit` logical pixels per art pixel.
const SpriteSheet* wear_sheet(Engine& e, Image& image, const std::string& sheet, float unit);

// The animator's state of this name lasts as long as the sheet's frames of it, so the state
// ends when its drawing does. States the sheet lacks keep their length.
void match_state_lengths(Animator& animator, const SpriteSheet& sheet);

// A child image that plays the sheet's state "play" once from when it is made (an effect that
// goes with a floating text or tip), `unit` logical pixels per art pixel; null without the sheet.
Image* add_burst(Engine& e, GameObject& parent, const std::string& name, const std::string& sheet,
                 Vec2 centre, float unit);

// The sheet of a map or battle enemy: "boss_lvN" for a boss, else its level table's "enemy_lvN".
std::string enemy_sheet_name(int level, bool boss);

}  // namespace dawn::game
