// The effects of the moments of play that came after the first thirteen: the kinds of hit,
// revival, the gacha's tiers, the map's teleports, gates and regions, the player's defeat.
#pragma once

#include "engine/audio.hpp"
#include "game/audio/sound_effect.hpp"

namespace dawn::game {

// The clip of one of them; none for an effect of the first thirteen or outside the ids.
dawn::ClipRef moment_effect(SoundEffect effect);

}  // namespace dawn::game
